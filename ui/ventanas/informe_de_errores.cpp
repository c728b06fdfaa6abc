/*
 * Turns an error's message into box text and shows it, falling back on Qt's box when
 * CajaDelSistema returns false.
 */
#include "informe_de_errores.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "caja_de_error.h"
#include "textos_latin1.h"
#include "titulo.h"

namespace {

constexpr char kPunto = '.';

} // namespace

QString TextoDeError(const std::string& mensaje)
{
    QString texto = DeLatin1(mensaje);
    // Unsigned, so a Latin-1 é counts as 233, not as a negative below 46.
    if (!mensaje.empty() && static_cast<unsigned char>(mensaje.back()) > kPunto)
        texto += QLatin1Char(kPunto);
    return texto;
}

void MostrarCajaDeError(const std::string& mensaje)
{
    // Becomes null if the window is destroyed while the box is open.
    QPointer<QWidget> activa = QApplication::activeWindow();
    const QString titulo = TituloDeAplicacion();
    const QString texto = TextoDeError(mensaje);
    if (!CajaDelSistema(titulo, texto, activa))
        CajaDeQt(titulo, texto);
    if (activa)
        activa->activateWindow();
}
