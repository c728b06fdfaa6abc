// How the main window first appears. On Windows the process that started the
// program may ask, through its start-up information, for the window to show
// maximised (SW_SHOWMAXIMIZED, 3) or minimised without taking the focus
// (SW_SHOWMINNOACTIVE, 7): maximised even though the window has a fixed size
// and no maximise button; minimised as the program's taskbar entry alone.
// Any other request, or none, and every other system: shown normally.
#pragma once

class QWidget;

void MostrarVentanaPrincipal(QWidget& ventana);
