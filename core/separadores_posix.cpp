// LeerSeparadores on POSIX systems: the user's numeric locale, read with the
// C library, converted to one Latin-1 character each.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>

#include "numeros.h"

namespace {

// The locale name that governs LC_NUMERIC, as setlocale(LC_NUMERIC, "")
// would choose it.
std::string NombreLocaleNumerico()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* valor = std::getenv(variable);
        if (valor != nullptr && *valor != '\0')
            return valor;
    }
    return "C";
}

// text in the locale's code set as one Latin-1 character, if it is exactly one.
std::optional<char> UnCaracterLatin1(const char* texto, const char* juegoDeCaracteres)
{
    if (texto == nullptr || *texto == '\0')
        return std::nullopt;
    // One ASCII character is itself in these code sets. Opening a converter
    // loads a conversion module, about a millisecond of the program's start.
    const bool ascii = std::strcmp(juegoDeCaracteres, "UTF-8") == 0 ||
                       std::strcmp(juegoDeCaracteres, "ANSI_X3.4-1968") == 0;
    if (ascii && static_cast<unsigned char>(texto[0]) < 0x80 && texto[1] == '\0')
        return texto[0];
    iconv_t conversor = iconv_open("ISO-8859-1", juegoDeCaracteres);
    if (conversor == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string entrada = texto;
    char* origen = entrada.data();
    std::size_t quedanOrigen = entrada.size();
    char salida[2];
    char* destino = salida;
    std::size_t quedanDestino = sizeof salida;
    const std::size_t convertidos = iconv(conversor, &origen, &quedanOrigen, &destino, &quedanDestino);
    iconv_close(conversor);
    const bool uno = convertidos != static_cast<std::size_t>(-1) && quedanOrigen == 0 &&
                     destino - salida == 1;
    return uno ? std::optional<char>(salida[0]) : std::nullopt;
}

} // namespace

void LeerSeparadores()
{
    char decimal = '.';
    char miles = ',';
    const std::string nombre = NombreLocaleNumerico();
    // LC_CTYPE of the same name gives the code set the symbols are written in.
    locale_t local = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, nombre.c_str(), nullptr);
    if (local != nullptr) {
        const char* juego = nl_langinfo_l(CODESET, local);
        decimal = UnCaracterLatin1(nl_langinfo_l(RADIXCHAR, local), juego).value_or(decimal);
        miles = UnCaracterLatin1(nl_langinfo_l(THOUSEP, local), juego).value_or(miles);
        freelocale(local);
    }
    SeparadorDecimal = decimal;
    SeparadorMiles = miles;
}
