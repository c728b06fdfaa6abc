#include "pistas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int kEsperaMs = 500;
constexpr int kDuracionMs = 2500;

} // namespace

Pistas::Pistas(QWidget* ventana) : QObject(ventana), ventana_(ventana)
{
    for (QTimer* reloj : {&espera_, &duracion_}) {
        reloj->setSingleShot(true);
        reloj->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    }
    espera_.setInterval(kEsperaMs);
    duracion_.setInterval(kDuracionMs);
    connect(&espera_, &QTimer::timeout, this, &Pistas::Mostrar);
    connect(&duracion_, &QTimer::timeout, this, [] { QToolTip::hideText(); });
    // Mouse moves over controls without mouse tracking reach only the
    // application's filters.
    qApp->installEventFilter(this);
}

bool Pistas::eventFilter(QObject* objeto, QEvent* evento)
{
    // Every event of the application passes here: the type is checked first.
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::ToolTip && tipo != QEvent::MouseMove && tipo != QEvent::Leave)
        return false;
    if (!objeto->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(objeto);
    if (control->window() != ventana_)
        return false;
    switch (tipo) {
    case QEvent::ToolTip:
        return true;
    case QEvent::MouseMove:
        RatonSobre(control, static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return false;
    default:
        if (control == ventana_)
            RatonSobre(nullptr, posicion_); // the mouse left the window
        return false;
    }
}

QWidget* Pistas::ControlConPista(QWidget* bajoElRaton) const
{
    for (QWidget* control = bajoElRaton; control; control = control->parentWidget()) {
        if (!control->toolTip().isEmpty())
            return control;
        if (control == ventana_)
            break;
    }
    return nullptr;
}

void Pistas::RatonSobre(QWidget* bajoElRaton, QPoint posicion)
{
    posicion_ = posicion;
    QWidget* control = bajoElRaton ? ControlConPista(bajoElRaton) : nullptr;
    if (control == control_) {
        // Resting is measured from the last move.
        if (control_ && !mostrada_)
            espera_.start();
        return;
    }
    const bool habiaUnaPista = mostrada_ && duracion_.isActive() && QToolTip::isVisible();
    Ocultar();
    control_ = control;
    mostrada_ = false;
    if (!control_)
        return;
    if (habiaUnaPista)
        Mostrar();
    else
        espera_.start();
}

void Pistas::Mostrar()
{
    if (!control_)
        return;
    mostrada_ = true;
    QToolTip::showText(posicion_, control_->toolTip(), control_);
    duracion_.start();
}

void Pistas::Ocultar()
{
    espera_.stop();
    if (duracion_.isActive()) {
        duracion_.stop();
        QToolTip::hideText();
    }
}
