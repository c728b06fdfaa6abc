#include "presentacion_inicial.h"

#include <windows.h>

#include <QWidget>

void MostrarVentanaPrincipal(QWidget& ventana)
{
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    GetStartupInfoW(&inicio);
    // Windows applies the request to the first ShowWindow itself only when
    // that call asks for the default show (Qt asks for SW_SHOWNORMAL), and
    // Wine not at all: the request is read here and turned into Qt's states.
    const WORD pedido = (inicio.dwFlags & STARTF_USESHOWWINDOW) ? inicio.wShowWindow : SW_SHOWDEFAULT;
    switch (pedido) {
    case SW_SHOWMAXIMIZED:
        ventana.showMaximized();
        break;
    case SW_SHOWMINNOACTIVE:
        // A window first shown minimised is shown without activation
        // (SW_SHOWMINNOACTIVE in Qt's Windows platform).
        ventana.showMinimized();
        break;
    default:
        ventana.show();
        break;
    }
}
