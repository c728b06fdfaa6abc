// The entry rule on any bytes: it returns a double or throws EOverflow, and
// nothing else; a finite result echoes to a text that reads back to a value
// with the same echo (unless the echo, rounded up to 15 digits, lies beyond
// 2^1024 and reads as infinity).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "errores.h"
#include "modo_flotante.h"
#include "numeros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const bool preparado = (EstablecerModoFlotante(), true);
    (void)preparado;
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    double valor;
    try {
        valor = LeerNumero(texto);
    } catch (const EOverflow&) {
        return 0;
    }
    if (std::isfinite(valor)) {
        const std::string eco = NumeroATexto(valor);
        const double releido = LeerNumero(eco);
        if (std::isfinite(releido) && NumeroATexto(releido) != eco)
            __builtin_trap();
    }
    return 0;
}
