// The error box itself (informe_de_errores.h says how it behaves): the
// system's message box where the system has one and Qt's windows are its own
// (Windows, on Qt's windows platform), and Qt's box otherwise, such as on the
// offscreen platform of the window tests, where no system window could own it.
#pragma once

#include <QString>

class QWidget;

// Shows the system's box owned by duena (or task-modal with none) and returns
// once OK is pressed; false, showing nothing, where there is no such box.
bool CajaDelSistema(const QString& titulo, const QString& texto, QWidget* duena);

void CajaDeQt(const QString& titulo, const QString& texto);
