#include "seguimiento_de_escala.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMetaObject>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's Wayland windows before 6.6 keep the buffer scale they were made with
// until they enter another output, while the widgets take their screen's
// new ratio: an output's new scale leaves the window drawn at the old one
// and enlarged by the compositor. From 6.6 on the platform announces each
// window's own ratio, which may rightly differ from its output's (a
// fractional scale), and a window made anew would only flicker.
//
// Both this and the next are asked of the Qt the program runs on, not of
// the one it was built against: the package built on Debian 12 (Qt 6.4)
// installs and runs on Debian 13 (Qt 6.8).
bool SeRehaceLaVentanaDeEscalaVieja()
{
    static const bool rehacer = QLibraryInfo::version() < QVersionNumber(6, 6)
                             && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return rehacer;
}

// Qt's styles before 6.8 keep the pictures they draw controls from (a
// button's frame, a radio button's circle) under a key without the device
// pixel ratio, drawn at the ratio the application had then: after a change
// of scale a window kept drawing them at the old one, where a window opened
// anew drew them afresh. Qt 6.8's key holds the ratio.
bool SeVaciaLaCacheDelEstilo()
{
    static const bool vaciar = QLibraryInfo::version() < QVersionNumber(6, 8);
    return vaciar;
}

class SeguimientoDeEscala : public QObject
{
public:
    SeguimientoDeEscala(QWidget* ventana, std::function<void()> alCambiar)
        : QObject(ventana), ventana_(ventana), alCambiar_(std::move(alCambiar)), escala_(ventana->devicePixelRatioF())
    {
        ventana->installEventFilter(this);
    }

protected:
    // The window widget is asked to update, and its QWindow exposed, to be
    // drawn at a new ratio; the QWindow exists from the first showing on.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
            if (objeto == ventana_ && ventana_->windowHandle() && seguida_ != ventana_->windowHandle()) {
                seguida_ = ventana_->windowHandle();
                seguida_->installEventFilter(this);
                connect(seguida_, &QWindow::screenChanged, this, [this] { Comprobar(); });
            }
            Comprobar();
            break;
        case QEvent::Expose:
        case QEvent::UpdateRequest:
        case QEvent::ScreenChangeInternal:
            Comprobar();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Comprobar()
    {
        const qreal escala = ventana_->devicePixelRatioF();
        if (escala == escala_)
            return;
        escala_ = escala;
        if (SeVaciaLaCacheDelEstilo())
            QPixmapCache::clear();
        alCambiar_();
        // Not while Qt handles one of the old window's events.
        if (SeRehaceLaVentanaDeEscalaVieja())
            QMetaObject::invokeMethod(this, [this] { RehacerSiSigueALaEscalaVieja(); }, Qt::QueuedConnection);
    }

    // A native window made anew takes its output's scale. Through the
    // QWindow, not the widget: hiding a dialog would end its modal loop as
    // if it had been closed.
    void RehacerSiSigueALaEscalaVieja()
    {
        QWindow* ventana = ventana_->windowHandle();
        if (!ventana || !ventana->isVisible() || ventana->devicePixelRatio() == ventana->screen()->devicePixelRatio())
            return;
        ventana->destroy();
        ventana->setVisible(true);
    }

    QWidget* ventana_;
    std::function<void()> alCambiar_;
    qreal escala_;
    // The QWindow followed; a new one is followed if Qt makes one.
    QPointer<QWindow> seguida_;
};

} // namespace

void SeguirLaEscala(QWidget* ventana, std::function<void()> alCambiar)
{
    new SeguimientoDeEscala(ventana, std::move(alCambiar));
}
