#include "UnidadAcercaDe.h"

#include <QKeyEvent>
#include <QWindow>

#include "montaje_de_ventana.h"
#include "ui_UnidadAcercaDe.h"

TFormAcercaDe* FormAcercaDe = nullptr;

TFormAcercaDe::TFormAcercaDe(QWidget* parent)
    : QDialog(parent, kMarcoFijo | Qt::Dialog), ui(std::make_unique<Ui::TFormAcercaDe>())
{
    // As Qt exposes its own information boxes: screen readers read an alert
    // whole when it opens.
    MontarFormulario(*ui, this, QAccessible::AlertMessage);
}

TFormAcercaDe::~TFormAcercaDe() = default;

void TFormAcercaDe::MostrarModal(QWidget* dueno)
{
    if (!colocada_) {
        Centrar(this);
        colocada_ = true;
    }
    setWindowIcon(dueno->windowIcon());
    winId();
    windowHandle()->setTransientParent(dueno->windowHandle());
    exec();
    dueno->activateWindow();
}

void TFormAcercaDe::keyPressEvent(QKeyEvent* evento)
{
    evento->ignore();
}
