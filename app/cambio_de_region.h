// Changed regional settings: when the system announces a locale change to
// the application, the separators are read again (LeerSeparadores), so that
// the next number written follows them. Texts already on screen stay as
// they are.
#pragma once

#include <QObject>
#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#endif

class CambioDeRegion : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

#ifdef Q_OS_WIN
// Windows announces changed settings to every top-level window with
// WM_SETTINGCHANGE (WM_WININICHANGE, the same message), which Qt's Windows
// platform does not turn into a locale change. This filter first sets the
// thread's locale back to the user's default, whose settings the separators
// are read from, and then hands the application the locale change the
// other platforms send, so that CambioDeRegion reads them.
class CambioDeRegionEnWindows : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr* resultado) override;
};
#endif
