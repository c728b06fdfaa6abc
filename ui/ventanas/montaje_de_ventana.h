// What both windows do around building their form, in this order: the
// typefaces and the window's accessible view, with the role the window gives
// it, made ready (before the first control exists), the form built, then the light look, the typefaces for the
// screen's scale and the frame under Wayland. Both have the same fixed
// frame, and both are centred on the screen when first placed.
#pragma once

#include <QAccessible>
#include <QMetaObject>
#include <Qt>

class QWidget;

// A title bar with the system menu, minimise and close, and no maximise:
// the windows keep the size of their form.
inline constexpr Qt::WindowFlags kMarcoFijo = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                            | Qt::WindowCloseButtonHint;

void PrepararAntesDelFormulario(const QMetaObject& ventana, QAccessible::Role papel);
void AjustarTrasElFormulario(QWidget* ventana);

// Formulario is a form class made from a Designer file (Ui::...), Ventana
// the class of the form's top control, papel the window's role for
// assistive technologies.
template <class Formulario, class Ventana>
void MontarFormulario(Formulario& formulario, Ventana* ventana, QAccessible::Role papel)
{
    PrepararAntesDelFormulario(Ventana::staticMetaObject, papel);
    formulario.setupUi(ventana);
    AjustarTrasElFormulario(ventana);
}

// Centres the window, at its present size, on the primary screen's free area.
void Centrar(QWidget* ventana);
