#include "teclas_en_orden.h"

#include <QByteArray>
#include <QtGlobal>

void PedirTeclasEnOrden()
{
    // Answered asynchronously, a fast Enter can overtake the digits before
    // it, and the value is confirmed without them.
    if (!qEnvironmentVariableIsSet("IBUS_ENABLE_SYNC_MODE"))
        qputenv("IBUS_ENABLE_SYNC_MODE", QByteArrayLiteral("1"));
}
