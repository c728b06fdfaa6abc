#include "marco_en_wayland.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's own title bars, told apart by their frame; each centres the title
// and the window must be wide enough for it to end before the buttons.
// "bradient", Qt's only one before 6.8: 3 pixels around and 30 above; the
// title in the application's font at 14 pixels over the whole frame, cut
// 5 pixels before its three buttons (18 pixels each, 5 apart, 8 from the
// right edge): the frame is the title's width and 2 * (18 * 3 + 5 * 2 +
// 8 + 5) more.
constexpr int kPixelesDelTitulo = 14;
constexpr int kMarcoMenosTitulo = 2 * (18 * 3 + 5 * 2 + 8 + 5);
// "adwaita", Qt 6.8's under GNOME: a shadow of 10 and a border of 1 around,
// 49 above; the title in GNOME's title font (bold Cantarell at 10 points
// unless the platform names one), centred over the surface with its
// shadow and then moved right by the left margin. GNOME's layout sets its
// buttons, up to three of 24 pixels 12 apart after the shadow, on either
// side, the title cut 8 pixels before them. Made for all three on the
// right, the worst case: the surface is the title's width and
// 2 * (11 + 10 + 3 * (24 + 12) + 8) more.
const QMargins kMarcoAdwaita(11, 49, 11, 11);
constexpr int kSuperficieMenosTituloAdwaita = 2 * (11 + 10 + 3 * (24 + 12) + 8);

constexpr Qt::WindowStates kGrande = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt's Wayland platform up to 6.6 holds a window to its minimum and maximum
// size whatever size the compositor configures, a maximised size too; from
// 6.7 on it takes the size given ("Do not constrain clients to size hints",
// qtwayland 6.7.0), and the window then follows it. Asked of the Qt the
// program runs on: the package built on Debian 12 (Qt 6.4) runs on Debian 13
// (Qt 6.8).
bool QtSujetaAlTamanoFijo()
{
    static const bool sujeta = QLibraryInfo::version() < QVersionNumber(6, 7);
    return sujeta;
}

class MarcoEnWayland : public QObject
{
public:
    explicit MarcoEnWayland(QWidget* ventana) : QObject(ventana), ventana_(ventana)
    {
        ventana->installEventFilter(this);
    }

protected:
    // The widget's own events, and those of its QWindow, where Qt's
    // platform reports what the compositor configured.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        QWindow* ventana = ventana_->windowHandle();
        if (objeto == ventana_)
            return EventoDeLaVentana(evento->type());
        if (objeto != ventana)
            return false;
        switch (evento->type()) {
        case QEvent::Expose:
            AjustarAlTitulo();
            break;
        case QEvent::WindowStateChange:
            EstadoConfigurado(ventana->windowStates());
            break;
        case QEvent::Resize:
            if (!QtSujetaAlTamanoFijo())
                Sujetar();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool EventoDeLaVentana(QEvent::Type tipo)
    {
        switch (tipo) {
        case QEvent::Show:
            if (QWindow* ventana = ventana_->windowHandle(); ventana && ventana != seguida_) {
                seguida_ = ventana;
                ventana->installEventFilter(this);
            }
            break;
        case QEvent::Hide:
            // Shown again, it is mapped anew, in the normal state.
            configurado_ = Qt::WindowNoState;
            volver_ = false;
            break;
        case QEvent::Paint:
            // Drawn large: once that picture has gone out, back to normal.
            // Asked before it, the compositor would compare the request with
            // the state it last saw drawn and ignore it.
            if (volver_) {
                volver_ = false;
                QTimer::singleShot(0, this, [this] { PedirElEstadoNormal(); });
            }
            break;
        default:
            break;
        }
        return false;
    }

    // The compositor maximised the window or made it fill the screen:
    // Weston's Super+Shift+M and Super+Shift+F, or Qt's own title bar,
    // whose maximise button is there whatever the window's flags. A
    // maximised window must be drawn at exactly the configured size, or the
    // compositor ends the connection, and with it the program; a full screen
    // is an area the window may draw less of. The window draws the state
    // once (at its fixed size, where that is allowed) and asks to be normal
    // again.
    void EstadoConfigurado(Qt::WindowStates estado)
    {
        const Qt::WindowStates antes = configurado_;
        configurado_ = estado;
        if (!(estado & kGrande)) {
            if (antes & kGrande)
                RedibujarTodo();
            return;
        }
        if (antes & kGrande)
            return;
        if ((estado & Qt::WindowMaximized) && QtSujetaAlTamanoFijo()) {
            // Held at its fixed size, the window may not draw the state, and
            // a request for the normal one is ignored until it has: it is
            // mapped anew instead, before it draws anything.
            ventana_->setUpdatesEnabled(false);
            QTimer::singleShot(0, this, [this] { RehacerEnEstadoNormal(); });
        } else {
            volver_ = true;
        }
    }

    // Back from a large state, Qt draws again only what changed, into the
    // new buffer it makes when its title bar goes and comes back with a full
    // screen: the labels that fill their own ground (the title strip's) were
    // left black, on Qt 6.8 each time and on 6.4 now and then (checked on
    // 6.4.2 and 6.8.2).
    void RedibujarTodo()
    {
        ventana_->update();
        for (QWidget* control : ventana_->findChildren<QWidget*>())
            control->update();
    }

    void PedirElEstadoNormal()
    {
        if (ventana_->isVisible())
            ventana_->setWindowState(ventana_->windowState() & ~kGrande);
    }

    // Through the QWindow, not the widget: hiding a dialog would end its
    // modal loop as if it had been closed.
    void RehacerEnEstadoNormal()
    {
        PedirElEstadoNormal();
        QWindow* ventana = ventana_->windowHandle();
        if (ventana && ventana->isVisible()) {
            ventana->destroy();
            ventana->setVisible(true);
        }
        ventana_->setUpdatesEnabled(true);
    }

    // Qt 6.7 and later: back at the fixed size when the compositor
    // configured another, except a maximised one. A size given while the
    // frame is dragged is the most the window may take (Weston gives more
    // than the declared fixed size), and a full screen an area it may fill.
    void Sujetar()
    {
        if (configurado_ & Qt::WindowMaximized)
            return;
        QWindow* ventana = ventana_->windowHandle();
        const QSize tamano = ventana->size();
        const QSize fijo = tamano.expandedTo(ventana->minimumSize()).boundedTo(ventana->maximumSize());
        if (fijo != tamano)
            ventana->resize(fijo);
    }

    // Only Qt's own title bar has frame margins on Wayland; a compositor's
    // lies outside the window. A pixel to spare on each side.
    void AjustarAlTitulo()
    {
        const QMargins marco = ventana_->windowHandle()->frameMargins();
        if (marco.top() == 0)
            return;
        const QString titulo = ventana_->windowTitle();
        int ancho = 0;
        if (marco == kMarcoAdwaita) {
            QFont cantarell(QStringLiteral("Cantarell"), 10);
            QFont delTema = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            cantarell.setBold(true);
            delTema.setBold(true);
            const qreal letras = std::max(QFontMetricsF(cantarell).horizontalAdvance(titulo),
                                          QFontMetricsF(delTema).horizontalAdvance(titulo));
            ancho = AnchoEntero(letras) + kSuperficieMenosTituloAdwaita - marco.left() - marco.right();
        } else {
            QFont fuente = QGuiApplication::font();
            fuente.setPixelSize(kPixelesDelTitulo);
            const qreal letras = QFontMetricsF(fuente).horizontalAdvance(titulo);
            ancho = AnchoEntero(letras) + kMarcoMenosTitulo - marco.left() - marco.right();
        }
        ancho += 2;
        if (ventana_->maximumWidth() < ancho)
            ventana_->setFixedWidth(ancho);
    }

    static int AnchoEntero(qreal ancho) { return static_cast<int>(std::ceil(ancho)); }

    QWidget* ventana_;
    // The QWindow followed.
    QWindow* seguida_ = nullptr;
    // The state the compositor last configured.
    Qt::WindowStates configurado_ = Qt::WindowNoState;
    // Drawn in a large state: the normal one is to be asked for.
    bool volver_ = false;
};

} // namespace

void AdaptarAlMarcoDeWayland(QWidget* ventana)
{
    const bool fija = ventana->minimumSize() == ventana->maximumSize();
    if (fija && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new MarcoEnWayland(ventana);
}
