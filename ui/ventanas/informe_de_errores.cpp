#include "informe_de_errores.h"

#include "textos_latin1.h"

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
