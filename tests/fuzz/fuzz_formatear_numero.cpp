// The formatter on any double, format, precision and digit count: it never
// fails, and writes only digits, the two separators, "-", "+" and "E", or
// exactly "INF", "-INF" or "NAN", in at most 43 characters.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "modo_flotante.h"
#include "numeros.h"
#include "separadores_de_prueba.h"

namespace {

bool SoloCaracteresPermitidos(const std::string& texto)
{
    for (const char c : texto) {
        const bool permitido = (c >= '0' && c <= '9') || c == SeparadorDecimal ||
                               c == SeparadorMiles || c == '-' || c == '+' || c == 'E';
        if (!permitido)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const bool preparado = (EstablecerModoFlotante(), true);
    (void)preparado;
    if (tamano < 12)
        return 0;
    double valor;
    std::memcpy(&valor, datos, sizeof valor);
    const auto formato = static_cast<TFloatFormat>(datos[8] % 5);
    const int precision = datos[9] % 31 - 5; // -5 .. 25
    const int digitos = datos[10] % 31 - 5;
    const bool coma = datos[11] & 1;
    const SeparadoresDePrueba separadores(coma ? ',' : '.', coma ? '.' : ',');

    const std::string texto = FormatearNumero(valor, formato, precision, digitos);
    const bool especial = texto == "INF" || texto == "-INF" || texto == "NAN";
    if (std::isnan(valor) != (texto == "NAN") || std::isinf(valor) != (texto.find("INF") != std::string::npos))
        __builtin_trap();
    if (texto.empty() || texto.size() > 43 || (!especial && !SoloCaracteresPermitidos(texto)))
        __builtin_trap();
    return 0;
}
