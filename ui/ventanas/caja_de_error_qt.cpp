#include "caja_de_error.h"

#include <QMessageBox>

void CajaDeQt(const QString& titulo, const QString& texto)
{
    QMessageBox caja(QMessageBox::Critical, titulo, texto, QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
}

#ifndef _WIN32
// On X11 and Wayland a program's message boxes are its toolkit's.
bool CajaDelSistema(const QString&, const QString&, QWidget*)
{
    return false;
}
#endif
