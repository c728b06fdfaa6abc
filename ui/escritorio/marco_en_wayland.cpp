#include "marco_en_wayland.h"

#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's title bar: its title in the application's font at this size, and
// the frame at least the title's width and this much more for the title to
// end before the buttons: 18 * 3 + 5 * 2 + 8 + 5 on the right, mirrored by
// the centring, and a pixel to spare on each side.
constexpr int kPixelesDelTitulo = 14;
constexpr int kMarcoMenosTitulo = 2 * (18 * 3 + 5 * 2 + 8 + 5) + 2;
constexpr int kBordesDelMarco = 3 + 3;

bool Grande(Qt::WindowStates estado)
{
    return estado & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

class MarcoEnWayland : public QObject
{
public:
    explicit MarcoEnWayland(QWidget* ventana) : QObject(ventana), ventana_(ventana)
    {
        ventana->installEventFilter(this);
    }

protected:
    // Watched on the widget and on its QWindow, which get some of the same
    // events: each is taken from the one it is about.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == ventana_->windowHandle()) {
            if (evento->type() == QEvent::Expose)
                AjustarAlTitulo();
            return false;
        }
        if (objeto != ventana_)
            return false;
        switch (evento->type()) {
        case QEvent::Show:
            Seguir();
            break;
        case QEvent::WindowStateChange:
            volver_ = Grande(ventana_->windowState());
            break;
        case QEvent::Paint:
            // Drawn maximised: once that picture has gone out, back to
            // normal. Asked before it, the compositor would compare the
            // request with the state it last saw and ignore it.
            if (volver_) {
                volver_ = false;
                QTimer::singleShot(0, ventana_, [ventana = ventana_] { ventana->showNormal(); });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A request to maximise, from the title bar or from the program, changes
    // the QWindow's state at once, before the compositor answers. The title
    // bar comes with the window's first configuration, which exposes the
    // QWindow.
    void Seguir()
    {
        QWindow* ventana = ventana_->windowHandle();
        if (seguida_ || !ventana)
            return;
        seguida_ = true;
        ventana->installEventFilter(this);
        connect(ventana, &QWindow::windowStateChanged, this, [this, ventana](Qt::WindowState estado) {
            ventana->setMaximumSize(Grande(estado) ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : ventana_->maximumSize());
        });
    }

    // Only Qt's own title bar has frame margins on Wayland; a compositor's
    // lies outside the window.
    void AjustarAlTitulo()
    {
        const QWindow* ventana = ventana_->windowHandle();
        if (!ventana || ventana->frameMargins().top() == 0)
            return;
        QFont fuente = QGuiApplication::font();
        fuente.setPixelSize(kPixelesDelTitulo);
        const int titulo = static_cast<int>(std::ceil(QFontMetricsF(fuente).horizontalAdvance(ventana_->windowTitle())));
        const int ancho = titulo + kMarcoMenosTitulo - kBordesDelMarco;
        if (ventana_->maximumWidth() < ancho)
            ventana_->setFixedWidth(ancho);
    }

    QWidget* ventana_;
    bool seguida_ = false;
    bool volver_ = false;
};

} // namespace

void AdaptarAlMarcoDeWayland(QWidget* ventana)
{
    const bool fija = ventana->minimumSize() == ventana->maximumSize();
    if (fija && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new MarcoEnWayland(ventana);
}
