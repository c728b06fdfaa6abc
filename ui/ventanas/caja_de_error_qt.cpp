#include "informe_de_errores.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "titulo.h"

void MostrarCajaDeError(const std::string& mensaje)
{
    QPointer<QWidget> activa = QApplication::activeWindow();
    QMessageBox caja(QMessageBox::Critical, TituloDeAplicacion(), TextoDeError(mensaje), QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
    if (activa)
        activa->activateWindow();
}
