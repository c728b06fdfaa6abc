#include <windows.h>

#include <QCoreApplication>
#include <QEvent>

#include "cambio_de_region.h"

bool CambioDeRegionEnWindows::nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*)
{
    // The announcement reaches each of the program's top-level windows: each
    // copy reads the same settings again.
    if (tipo == "windows_generic_MSG" && static_cast<const MSG*>(mensaje)->message == WM_SETTINGCHANGE) {
        SetThreadLocale(LOCALE_USER_DEFAULT);
        QEvent cambio(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &cambio);
    }
    // Qt's own handling (theme, screens) follows.
    return false;
}
