#include "seguimiento_de_escala.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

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
        alCambiar_();
        // Qt 6.4's Wayland windows keep the buffer scale they were made with
        // until they enter another output: an output's new scale leaves the
        // window drawn at the old one and enlarged by the compositor. A native
        // window made anew takes its output's scale. Not while Qt handles one
        // of the old window's events.
        QMetaObject::invokeMethod(this, [this] { RehacerSiSigueALaEscalaVieja(); }, Qt::QueuedConnection);
    }

    // Through the QWindow, not the widget: hiding a dialog would end its
    // modal loop as if it had been closed.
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
