#include "numero_decimal.h"

#include <algorithm>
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
    int exponenteBinario = 0;
    std::frexp(magnitud, &exponenteBinario);
    // floor((e - 1) * log10(2)); the loops mend the estimate by one at most.
    int q = ((exponenteBinario - 1) * 78913) >> 18;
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
long double Escalar(long double x, int m)
{
    const int magnitud = m < 0 ? -m : m;
    const long double primero = kDiezA[magnitud % 32];
    const long double segundo = kDiezATreintaYDosPor[(magnitud / 32) % 16];
    if (magnitud % 32 != 0)
        x = m > 0 ? x * primero : x / primero;
    if ((magnitud / 32) % 16 != 0)
        x = m > 0 ? x * segundo : x / segundo;
    return x;
}

} // namespace

CifrasBrutas GenerarCifrasBrutas(double valor)
{
    const double magnitud = std::fabs(valor);
    int exponente = ExponenteDecimal(magnitud);
    const long double escalado = Escalar(magnitud, 18 - exponente);
    // rint rounds to nearest, ties to even, in the mode of EstablecerModoFlotante.
    auto cifras = static_cast<std::uint64_t>(std::rint(escalado));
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
    char cifras[18];
    std::uint64_t resto = brutas.cifras;
    for (int i = 17; i >= 0; --i) {
        cifras[i] = char('0' + resto % 10);
        resto /= 10;
    }

    int exponente = brutas.exponente;
    // 64 bits: digitos may be any int, and E + digitos must not wrap.
    const long long pedidas = static_cast<long long>(exponente) + limiteDecimales;
    if (pedidas < 0)
        return numero;
    int n = static_cast<int>(std::min<long long>(pedidas, precision));

    if (n < 18 && cifras[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && cifras[i] == '9')
            cifras[i--] = '0';
        if (i >= 0) {
            ++cifras[i];
        } else {
            cifras[0] = '1';
            n = 1;
            ++exponente;
        }
    }
    while (n > 0 && cifras[n - 1] == '0')
        --n;
    if (n == 0)
        return numero;

    numero.Negativo = std::signbit(valor);
    numero.Exponente = static_cast<std::int16_t>(exponente);
    numero.cuantas = static_cast<std::uint8_t>(n);
    std::copy(cifras, cifras + n, numero.Cifras);
    return numero;
}
