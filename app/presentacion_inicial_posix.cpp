#include "presentacion_inicial.h"

#include <QWidget>

// An X11 or Wayland program receives no show request from its launcher.
void MostrarVentanaPrincipal(QWidget& ventana)
{
    ventana.show();
}
