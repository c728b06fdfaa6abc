#include "caja_de_error.h"

#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

bool CajaDelSistema(const QString& titulo, const QString& texto, QWidget* duena)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return false;
    // Owned by the active window, the box has no taskbar entry of its own and
    // that window is disabled until OK. With no window yet (an error at
    // start-up), task-modal disables every window of the thread.
    HWND ventana = duena ? reinterpret_cast<HWND>(duena->winId()) : nullptr;
    MessageBoxW(ventana, reinterpret_cast<LPCWSTR>(texto.utf16()), reinterpret_cast<LPCWSTR>(titulo.utf16()),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    return true;
}
