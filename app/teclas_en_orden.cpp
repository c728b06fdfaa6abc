#include "teclas_en_orden.h"

#include <QByteArray>
#include <QtGlobal>

void PedirTeclasEnOrden()
{
    // Answered asynchronously, a fast Enter can overtake the digits before
    // it, and the value is confirmed without them. Qt's IBus input context
    // answers asynchronously unless told otherwise in every version from 6.4
    // to 6.8, the last checked; the variable reaches no other input method.
    if (!qEnvironmentVariableIsSet("IBUS_ENABLE_SYNC_MODE"))
        qputenv("IBUS_ENABLE_SYNC_MODE", QByteArrayLiteral("1"));
}
