/*
 * Runs the steps that surround a form's setupUi, and places a finished window on the screen.
 */
#include "montaje_de_ventana.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "apariencia_clara.h"
#include "arbol_accesible.h"
#include "fuentes.h"
#include "marco_en_wayland.h"
#include "texto_accesible_de_campo.h"

void PrepararAntesDelFormulario(const QMetaObject& ventana, QAccessible::Role papel)
{
    PrepararFuentes();
    RegistrarVentanaAccesible(ventana, papel);
    PrepararTextoAccesibleDeCampos();
}

void AjustarTrasElFormulario(QWidget* ventana)
{
    PonerAparienciaClara(ventana);
    AjustarFuentes(ventana);
    AdaptarAlMarcoDeWayland(ventana);
}

void Centrar(QWidget* ventana)
{
    // Geometry leaves out the title bar, so the client area is what gets centred: 400 wide in a
    // free 1920 starting at 0 goes to x = 760.
    ventana->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, ventana->size(),
                                             QGuiApplication::primaryScreen()->availableGeometry()));
}
