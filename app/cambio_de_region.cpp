#include "cambio_de_region.h"

#include <QCoreApplication>
#include <QEvent>

#include "numeros.h"

bool CambioDeRegion::eventFilter(QObject* objeto, QEvent* evento)
{
    // Every window gets the change too; the application's own copy is read once.
    if (evento->type() == QEvent::LocaleChange && objeto == QCoreApplication::instance())
        LeerSeparadores();
    return QObject::eventFilter(objeto, evento);
}
