// The entry rule, LeerNumero: see numeros.h for its cases.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "errores.h"
#include "numeros.h"
#include "potencias_de_diez.h"

namespace {

constexpr std::size_t kCaracteresMirados = 32767;
constexpr int kDigitosSignificativos = 19;
constexpr int kExponenteMaximo = 4932;

bool EsEspacio(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool EsCifra(char c) { return c >= '0' && c <= '9'; }

// 10^m for 0 <= m <= 4932: 10^(m mod 8) times the stored 10^8, 10^16, ...
// 10^4096 of each bit set in m div 8, in increasing order, each product
// rounded to extended.
Extendido PotenciaDeDiez(int m)
{
    Extendido potencia = kDiezA[m % 8];
    int bits = m / 8;
    for (int i = 0; bits != 0; ++i, bits >>= 1) {
        if (bits & 1)
            potencia = potencia * kDiezAOchoPorDosA[i];
    }
    return potencia;
}

constexpr Extendido kDosA1024{1ULL << 63, 1024 - 63};
constexpr Extendido kDosA1023 = 0x1p1023;
constexpr Extendido kDosAMenos1074 = 0x1p-1074;

// A magnitude to double: toward zero from 2^1023 up, zero below 2^-1074,
// otherwise to nearest (ties to even).
double RedondearADouble(Extendido magnitud)
{
    if (magnitud >= kDosA1024)
        return std::numeric_limits<double>::infinity();
    if (magnitud < kDosAMenos1074)
        return 0.0;
    const double resultado = static_cast<double>(magnitud);
    // From 2^1023 up: the nearest double, or the one below it if the
    // nearest lies above (infinity included).
    if (magnitud >= kDosA1023 && resultado > magnitud)
        return std::nextafter(resultado, 0.0);
    return resultado;
}

struct Mantisa {
    std::uint64_t M = 0;
    int n = 0;         // significant digits kept in M, at most 19
    long p = 0;        // place of the point
    bool hayCifra = false;
};

Mantisa LeerMantisa(std::string_view texto, std::size_t& pos)
{
    Mantisa mantisa;
    // One digit: kept in M while fewer than 19 are, counted in any case.
    const auto cifra = [&](char c) {
        mantisa.hayCifra = true;
        if (mantisa.n < kDigitosSignificativos) {
            mantisa.M = mantisa.M * 10 + std::uint64_t(c - '0');
            ++mantisa.n;
        }
    };
    for (; pos < texto.size() && texto[pos] == '0'; ++pos)
        mantisa.hayCifra = true;
    for (; pos < texto.size() && EsCifra(texto[pos]); ++pos) {
        cifra(texto[pos]);
        ++mantisa.p;
    }
    if (pos < texto.size() && texto[pos] == '.') {
        ++pos;
        if (mantisa.n == 0) {
            // Zeros between the point and the first significant digit.
            for (; pos < texto.size() && texto[pos] == '0'; ++pos) {
                mantisa.hayCifra = true;
                --mantisa.p;
            }
        }
        for (; pos < texto.size() && EsCifra(texto[pos]); ++pos)
            cifra(texto[pos]);
    }
    return mantisa;
}

// The exponent after "e" or "E"; 0 when no digit follows (the letter and the
// sign are then passed over). Saturates far above 4932: such an exponent is
// not evaluated anyway.
long LeerExponente(std::string_view texto, std::size_t pos)
{
    if (pos >= texto.size() || (texto[pos] != 'e' && texto[pos] != 'E'))
        return 0;
    ++pos;
    bool negativo = false;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-'))
        negativo = texto[pos++] == '-';
    long exponente = 0;
    for (; pos < texto.size() && EsCifra(texto[pos]); ++pos)
        exponente = std::min(exponente * 10 + (texto[pos] - '0'), 100'000L);
    return negativo ? -exponente : exponente;
}

} // namespace

BRENMORA_CALCULADO_EN_EXTENDIDO {

double LeerNumero(std::string_view texto)
{
    std::size_t inicio = 0;
    while (inicio < texto.size() && EsEspacio(texto[inicio]))
        ++inicio;
    texto = texto.substr(inicio, kCaracteresMirados);

    std::size_t pos = 0;
    bool negativo = false;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-')) {
        negativo = texto[pos++] == '-';
        if (pos < texto.size() && (texto[pos] == 'I' || texto[pos] == 'N')) {
            const std::string_view palabra = texto.substr(pos, 3);
            if (palabra == "INF")
                return negativo ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
            if (palabra == "NAN")
                return std::numeric_limits<double>::quiet_NaN();
            return 0.0;
        }
    }

    const Mantisa mantisa = LeerMantisa(texto, pos);
    if (!mantisa.hayCifra)
        return 0.0;
    const long X = LeerExponente(texto, pos);

    const double signo = negativo ? -1.0 : 1.0;
    if (mantisa.n == 0)
        return std::copysign(0.0, signo);
    if (X > kExponenteMaximo)
        return signo * std::numeric_limits<double>::infinity();
    if (X < -kExponenteMaximo)
        return std::copysign(0.0, signo);

    const long k = X + mantisa.p - mantisa.n;
    // A power of ten above 10^4932 counts as infinite: the product is
    // infinite and the quotient 0, without error.
    if (k > kExponenteMaximo)
        return signo * std::numeric_limits<double>::infinity();
    if (k < -kExponenteMaximo)
        return std::copysign(0.0, signo);

    Extendido valor(mantisa.M);
    if (k > 0) {
        valor = valor * PotenciaDeDiez(static_cast<int>(k));
        if (valor.EsInfinito())
            throw EOverflow();
    } else if (k < 0) {
        valor = valor / PotenciaDeDiez(static_cast<int>(-k));
    }
    const double magnitud = RedondearADouble(valor);
    return negativo ? -magnitud : magnitud;
}

} // BRENMORA_CALCULADO_EN_EXTENDIDO
