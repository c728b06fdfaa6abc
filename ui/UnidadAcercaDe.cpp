/*
 * Sets up a dialog with the program's fonts and look, and shows it modally over the window that
 * asks for it.
 */
#include "UnidadAcercaDe.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "arbol_accesible.h"
#include "aspecto_claro.h"
#include "fuentes.h"
#include "marco_en_wayland.h"

TFormAcercaDe* FormAcercaDe = nullptr;

TFormAcercaDe::TFormAcercaDe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    PrepararFuentes();
    PrepararArbolAccesible();
    ui.setupUi(this);
    PonerAspectoClaro(this);
    AjustarFuentes(this);
    AdaptarAlMarcoDeWayland(this);
}

int TFormAcercaDe::MostrarModal(QWidget* dueno)
{
    // Only the first showing centres the dialog; later ones leave it where the user last had it.
    if (!colocada_) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        QGuiApplication::primaryScreen()->availableGeometry()));
        colocada_ = true;
    }
    setWindowIcon(dueno->windowIcon());
    // Asking for the id creates the native window, without which windowHandle() could still be
    // null on the next line.
    winId();
    windowHandle()->setTransientParent(dueno->windowHandle());
    const int resultado = exec();
    dueno->activateWindow();
    return resultado;
}

void TFormAcercaDe::keyPressEvent(QKeyEvent* evento)
{
    // QDialog's own handling is bypassed, so Escape does not close the dialog from here.
    evento->ignore();
}
