#include "informe_de_errores.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "textos_latin1.h"
#include "titulo.h"

namespace {

constexpr char kPunto = '.';

} // namespace

QString TextoDeError(const std::string& mensaje)
{
    QString texto = DeLatin1(mensaje);
    if (!mensaje.empty() && static_cast<unsigned char>(mensaje.back()) > kPunto)
        texto += QLatin1Char(kPunto);
    return texto;
}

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
