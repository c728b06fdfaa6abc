// What both windows do around building their form, in this order: the
// typefaces and the accessible views made ready (before the first control
// exists), the form built, then the light look, the typefaces for the
// screen's scale and the frame under Wayland. Both have the same fixed
// frame, and both are centred on the screen when first placed.
#pragma once

#include <Qt>

class QWidget;

// A title bar with the system menu, minimise and close, and no maximise:
// the windows keep the size of their form.
inline constexpr Qt::WindowFlags kMarcoFijo = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                            | Qt::WindowCloseButtonHint;

void PrepararAntesDelFormulario();
void AjustarTrasElFormulario(QWidget* ventana);

// Formulario is a form class made from a Designer file (Ui::...), Ventana
// the class of the form's top control.
template <class Formulario, class Ventana>
void MontarFormulario(Formulario& formulario, Ventana* ventana)
{
    PrepararAntesDelFormulario();
    formulario.setupUi(ventana);
    AjustarTrasElFormulario(ventana);
}

// Centres the window, at its present size, on the primary screen's free area.
void Centrar(QWidget* ventana);
