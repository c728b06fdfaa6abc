#include "informe_de_errores.h"

#include <windows.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "titulo.h"

void MostrarCajaDeError(const std::string& mensaje)
{
    QPointer<QWidget> activa = QApplication::activeWindow();
    const QString titulo = TituloDeAplicacion();
    const QString texto = TextoDeError(mensaje);
    // Owned by the active window, the box has no taskbar entry of its own and
    // that window is disabled until OK. With no window yet (an error at
    // start-up), task-modal disables every window of the thread.
    HWND duena = activa ? reinterpret_cast<HWND>(activa->winId()) : nullptr;
    MessageBoxW(duena, reinterpret_cast<LPCWSTR>(texto.utf16()), reinterpret_cast<LPCWSTR>(titulo.utf16()),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    if (activa)
        activa->activateWindow();
}
