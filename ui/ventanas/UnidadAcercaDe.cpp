#include "UnidadAcercaDe.h"

#include <QKeyEvent>
#include <QWindow>

#include "montaje_de_ventana.h"
#include "ui_UnidadAcercaDe.h"

TFormAcercaDe* FormAcercaDe = nullptr;

TFormAcercaDe::TFormAcercaDe(QWidget* parent)
    : QDialog(parent, kMarcoFijo | Qt::Dialog), ui(std::make_unique<Ui::TFormAcercaDe>())
{
    MontarFormulario(*ui, this);
}

TFormAcercaDe::~TFormAcercaDe() = default;

int TFormAcercaDe::MostrarModal(QWidget* dueno)
{
    if (!colocada_) {
        Centrar(this);
        colocada_ = true;
    }
    setWindowIcon(dueno->windowIcon());
    winId();
    windowHandle()->setTransientParent(dueno->windowHandle());
    const int resultado = exec();
    dueno->activateWindow();
    return resultado;
}

void TFormAcercaDe::keyPressEvent(QKeyEvent* evento)
{
    evento->ignore();
}
