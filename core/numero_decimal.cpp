#include "numero_decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>

#include "potencias_de_diez.h"

namespace {

constexpr std::uint64_t kDiezALas17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kDiezALas18 = 1'000'000'000'000'000'000ULL;
constexpr int kUmbralDecimalMaximo = kUmbralDecimalMinimo + int(std::size(kUmbralDecimal)) - 1;

double Umbral(int q) { return kUmbralDecimal[q - kUmbralDecimalMinimo]; }

// E with 10^(E-1) <= magnitud < 10^E, exactly: the table holds the smallest
// double not below each power, so comparing doubles decides it.
int ExponenteDecimal(double magnitud)
{
    // floor(e * log10(2)) for magnitud in [2^e, 2^(e+1)); the loops mend the
    // estimate by one at most, except for subnormals, which start at 10^-308.
    const int exponenteBinario = int((std::bit_cast<std::uint64_t>(magnitud) >> 52) & 0x7FF) - 1023;
    int q = (exponenteBinario * 78913) >> 18;
    q = std::clamp(q, kUmbralDecimalMinimo, kUmbralDecimalMaximo);
    while (q < kUmbralDecimalMaximo && magnitud >= Umbral(q + 1))
        ++q;
    while (q > kUmbralDecimalMinimo && magnitud < Umbral(q))
        --q;
    return q + 1;
}

// Scales by 10^m in three stages, each a rounded extended operation:
// 10^(|m| mod 32), then 10^(32 * ((|m| div 32) mod 16)), then
// 10^(512 * (|m| div 512)). For a double, |m| = |18 - E| <= 341, so the
// last factor is always 10^0 and, like every factor 10^0, is left out.
Extendido Escalar(Extendido x, int m)
{
    const int magnitud = m < 0 ? -m : m;
    const Extendido primero = kDiezA[magnitud % 32];
    const Extendido segundo = kDiezATreintaYDosPor[(magnitud / 32) % 16];
    if (magnitud % 32 != 0)
        x = m > 0 ? x * primero : x / primero;
    if ((magnitud / 32) % 16 != 0)
        x = m > 0 ? x * segundo : x / segundo;
    return x;
}

constexpr std::uint64_t kPotencia[19] = {
    1ULL, 10ULL, 100ULL, 1'000ULL, 10'000ULL, 100'000ULL, 1'000'000ULL, 10'000'000ULL,
    100'000'000ULL, 1'000'000'000ULL, 10'000'000'000ULL, 100'000'000'000ULL,
    1'000'000'000'000ULL, 10'000'000'000'000ULL, 100'000'000'000'000ULL,
    1'000'000'000'000'000ULL, 10'000'000'000'000'000ULL, 100'000'000'000'000'000ULL,
    kDiezALas18,
};

} // namespace

BRENMORA_CALCULADO_EN_EXTENDIDO {

CifrasBrutas GenerarCifrasBrutas(double valor)
{
    const double magnitud = std::fabs(valor);
    int exponente = ExponenteDecimal(magnitud);
    auto cifras = RedondearANatural(Escalar(magnitud, 18 - exponente));
    if (cifras >= kDiezALas18) {
        cifras = kDiezALas17;
        ++exponente;
    }
    return {cifras, exponente};
}

NumeroDecimal GenerarCifras(double valor, int precision, int limiteDecimales)
{
    NumeroDecimal numero;
    if (std::isnan(valor)) {
        numero.clase = NumeroDecimal::Clase::NoNumero;
        return numero;
    }
    if (std::isinf(valor)) {
        numero.clase = NumeroDecimal::Clase::Infinito;
        numero.Negativo = std::signbit(valor);
        return numero;
    }
    if (valor == 0)
        return numero;

    const CifrasBrutas brutas = GenerarCifrasBrutas(valor);
    int exponente = brutas.exponente;
    // 64 bits: digitos may be any int, and E + digitos must not wrap.
    const long long pedidas = static_cast<long long>(exponente) + limiteDecimales;
    if (pedidas < 0)
        return numero;
    const int n = static_cast<int>(std::min<long long>(pedidas, precision));

    // The first n raw digits as an integer, rounded up when digit n + 1 is
    // 5 or more; a carry past the first digit leaves the single digit 1.
    std::uint64_t cifras = brutas.cifras;
    if (n < 18) {
        const std::uint64_t divisor = kPotencia[18 - n];
        const bool subir = cifras % divisor >= divisor / 2;
        cifras = cifras / divisor + (subir ? 1 : 0);
        if (cifras == kPotencia[n]) {
            cifras = 1;
            ++exponente;
        }
    }
    if (cifras == 0)
        return numero;
    while (cifras % 10 == 0)
        cifras /= 10;

    numero.Negativo = std::signbit(valor);
    numero.Exponente = static_cast<std::int16_t>(exponente);
    const char* fin = std::to_chars(std::begin(numero.Cifras), std::end(numero.Cifras), cifras).ptr;
    numero.cuantas = static_cast<std::uint8_t>(fin - numero.Cifras);
    return numero;
}

} // BRENMORA_CALCULADO_EN_EXTENDIDO
