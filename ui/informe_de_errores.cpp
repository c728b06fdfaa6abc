/*
 * Keeps the application's title and shows error messages under it in a modal box.
 */
#include "informe_de_errores.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include "textos_latin1.h"

namespace {

constexpr char kPunto = '.';

QString& Titulo()
{
    static QString titulo = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return titulo;
}

} // namespace

void PonerTituloDeAplicacion(const QString& titulo)
{
    Titulo() = titulo;
}

QString TituloDeAplicacion()
{
    return Titulo();
}

QString TextoDeError(const std::string& mensaje)
{
    QString texto = DeLatin1(mensaje);
    // Goes by byte value: a final letter, digit or '?' (63) gets the full stop, while '.' (46),
    // ')' (41) and '!' (33) do not. Unsigned, so that accented Latin-1 letters count as above 46.
    if (!mensaje.empty() && static_cast<unsigned char>(mensaje.back()) > kPunto)
        texto += QLatin1Char(kPunto);
    return texto;
}

void MostrarCajaDeError(const std::string& mensaje)
{
    // Turns null if that window is destroyed while the box is open.
    QPointer<QWidget> activa = QApplication::activeWindow();
    QMessageBox caja(QMessageBox::Critical, TituloDeAplicacion(), TextoDeError(mensaje), QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
    if (activa)
        activa->activateWindow();
}
