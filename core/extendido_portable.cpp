// The portable extended type: see extendido.h for the contract. A finite
// value is taken apart into an integer significand and a power of two, the
// exact result is formed in 128 bits, and one rounding brings it back.
#include <algorithm>

#include "extendido.h"
#include "natural128.h"

namespace {

using E = ExtendidoPortable;

constexpr std::uint64_t kNoNumeroPorDefecto = E::kBitEntero | E::kBitSilencioso;

bool Negativo(BitsExtendido x) { return (x.signoYExponente & E::kBitSigno) != 0; }
int Exponente(BitsExtendido x) { return x.signoYExponente & E::kExponenteInfinito; }
bool EsCero(BitsExtendido x) { return Exponente(x) == 0 && x.significando == 0; }
bool EsNoNumero(BitsExtendido x) { return Exponente(x) == E::kExponenteInfinito && x.significando != E::kBitEntero; }
std::uint16_t Signo(bool negativo) { return negativo ? E::kBitSigno : 0; }

E Cero(bool negativo) { return E::DeBits({0, Signo(negativo)}); }
E Infinito(bool negativo) { return E::DeBits({E::kBitEntero, std::uint16_t(Signo(negativo) | E::kExponenteInfinito)}); }
E NoNumeroPorDefecto() { return E::DeBits({kNoNumeroPorDefecto, E::kBitSigno | E::kExponenteInfinito}); }

// As the x87 chooses: the NaN operand made quiet; of two, the one with the
// larger significand, the positive one when the significands are equal.
E NoNumeroDeOperandos(BitsExtendido a, BitsExtendido b)
{
    BitsExtendido elegido = a;
    if (!EsNoNumero(a))
        elegido = b;
    else if (EsNoNumero(b) && (b.significando > a.significando ||
                               (b.significando == a.significando && !Negativo(b))))
        elegido = b;
    elegido.significando |= E::kBitSilencioso;
    return E::DeBits(elegido);
}

// A finite value that is not zero as significando * 2^exponente, with bit 63
// of significando set. Subnormals have the exponent of the smallest normal.
struct Normalizado {
    std::uint64_t significando;
    int exponente;
};

Normalizado Normalizar(BitsExtendido x)
{
    const int ceros = std::countl_zero(x.significando);
    const int sesgado = std::max(Exponente(x), 1);
    return {x.significando << ceros, sesgado - E::kSesgo - 63 - ceros};
}

// (m + something below 1 when hayResto) / 2^descarte, rounded to an integer:
// to nearest, ties to even. descarte is at least 1 and may exceed the width
// of m.
Natural128 DividirPorDosA(Natural128 m, bool hayResto, int descarte)
{
    if (descarte > 128)
        return 0; // below one half
    const Natural128 cociente = descarte == 128 ? 0 : m >> descarte;
    const Natural128 mitad = Natural128(1) << (descarte - 1);
    const Natural128 resto = m & ((mitad << 1) - 1); // all of m when descarte is 128
    const bool subir = resto > mitad || (resto == mitad && (hayResto || (cociente.bajo & 1) != 0));
    return cociente + (subir ? 1 : 0);
}

// m * 2^exponente, m with bit 127 set, rounded to the extended format: 64
// bits for a normal result, fewer for a subnormal one, infinity above the
// largest finite value.
E Redondear(bool negativo, Natural128 m, bool hayResto, int exponente)
{
    int sesgado = exponente + 127 + E::kSesgo;
    const int descarte = 64 + std::max(0, 1 - sesgado);
    Natural128 significando = DividirPorDosA(m, hayResto, descarte);
    if (significando.alto != 0) { // rounded up into the next binade
        significando = significando >> 1;
        ++sesgado;
    }
    if (sesgado < 1) // subnormal, unless rounded up to the smallest normal
        sesgado = (significando.bajo >> 63) != 0 ? 1 : 0;
    if (sesgado >= E::kExponenteInfinito)
        return Infinito(negativo);
    return E::DeBits({significando.bajo, std::uint16_t(Signo(negativo) | sesgado)});
}

} // namespace

E operator*(E a, E b)
{
    const bool negativo = Negativo(a.bits_) != Negativo(b.bits_);
    if (a.EsNoNumero() || b.EsNoNumero())
        return NoNumeroDeOperandos(a.bits_, b.bits_);
    if (a.EsInfinito() || b.EsInfinito())
        return EsCero(a.bits_) || EsCero(b.bits_) ? NoNumeroPorDefecto() : Infinito(negativo);
    if (EsCero(a.bits_) || EsCero(b.bits_))
        return Cero(negativo);

    const Normalizado x = Normalizar(a.bits_);
    const Normalizado y = Normalizar(b.bits_);
    Natural128 producto = Producto(x.significando, y.significando); // in [2^126, 2^128)
    int exponente = x.exponente + y.exponente;
    if (producto.alto >> 63 == 0) {
        producto = producto << 1;
        --exponente;
    }
    return Redondear(negativo, producto, false, exponente);
}

E operator/(E a, E b)
{
    const bool negativo = Negativo(a.bits_) != Negativo(b.bits_);
    if (a.EsNoNumero() || b.EsNoNumero())
        return NoNumeroDeOperandos(a.bits_, b.bits_);
    if (a.EsInfinito())
        return b.EsInfinito() ? NoNumeroPorDefecto() : Infinito(negativo);
    if (b.EsInfinito())
        return Cero(negativo);
    if (EsCero(b.bits_))
        return EsCero(a.bits_) ? NoNumeroPorDefecto() : Infinito(negativo);
    if (EsCero(a.bits_))
        return Cero(negativo);

    const Normalizado x = Normalizar(a.bits_);
    const Normalizado y = Normalizar(b.bits_);
    // A quotient of exactly 64 bits: x * 2^63 / y when x >= y, else x * 2^64 / y.
    const int desplazamiento = x.significando >= y.significando ? 63 : 64;
    const Natural128 dividendo = Natural128(x.significando) << desplazamiento;
    const CocienteYResto q = Cociente(dividendo, y.significando);
    // One bit more, for the rounding: it is set when twice the remainder
    // reaches y (compared without doubling, which could leave 64 bits).
    const bool bitSiguiente = q.resto >= y.significando - q.resto;
    const std::uint64_t resto = bitSiguiente ? q.resto - (y.significando - q.resto) : 2 * q.resto;
    // The 65 bits of the quotient, placed with their top bit at bit 127.
    const Natural128 cociente{q.cociente, bitSiguiente ? 1ULL << 63 : 0};
    return Redondear(negativo, cociente, resto != 0,
                     x.exponente - y.exponente - desplazamiento - 1 - 63);
}

E::operator double() const
{
    const std::uint64_t signo = std::uint64_t(Negativo(bits_)) << 63;
    if (EsNoNumero()) // quiet, with the top 52 bits of the fraction
        return std::bit_cast<double>(signo | (0x7FFULL << 52) | (1ULL << 51) |
                                     ((bits_.significando >> 11) & ((1ULL << 52) - 1)));
    if (EsInfinito())
        return std::bit_cast<double>(signo | (0x7FFULL << 52));
    if (EsCero(bits_))
        return std::bit_cast<double>(signo);

    const Normalizado x = Normalizar(bits_);
    const int exponenteAlto = x.exponente + 63;
    if (exponenteAlto > 1023)
        return std::bit_cast<double>(signo | (0x7FFULL << 52));
    // The place of the double's last bit: 2^-1074 for a subnormal result.
    int ultimo = std::max(exponenteAlto - 52, -1074);
    auto significando = DividirPorDosA(x.significando, false, ultimo - x.exponente).bajo;
    if (significando >> 53 != 0) { // rounded up into the next binade
        significando >>= 1;
        ++ultimo;
    }
    if (significando >> 52 == 0) // subnormal or zero
        return std::bit_cast<double>(signo | significando);
    const auto sesgado = std::uint64_t(ultimo + 52 + 1023);
    if (sesgado >= 0x7FF)
        return std::bit_cast<double>(signo | (0x7FFULL << 52));
    return std::bit_cast<double>(signo | (sesgado << 52) | (significando & ((1ULL << 52) - 1)));
}

bool operator==(E a, E b) { return (a <=> b) == 0; }

std::partial_ordering operator<=>(E a, E b)
{
    if (a.EsNoNumero() || b.EsNoNumero())
        return std::partial_ordering::unordered;
    if (EsCero(a.bits_) && EsCero(b.bits_))
        return std::partial_ordering::equivalent;
    if (Negativo(a.bits_) != Negativo(b.bits_))
        return Negativo(a.bits_) ? std::partial_ordering::less : std::partial_ordering::greater;
    // Canonical encodings order their magnitudes as (exponent, significand).
    const auto magnitud = [](BitsExtendido x) { return Natural128(std::uint64_t(Exponente(x)), x.significando); };
    const Natural128 ma = magnitud(a.bits_);
    const Natural128 mb = magnitud(b.bits_);
    if (ma == mb)
        return std::partial_ordering::equivalent;
    return (ma > mb) != Negativo(a.bits_) ? std::partial_ordering::greater
                                          : std::partial_ordering::less;
}

std::uint64_t RedondearANatural(E a)
{
    if (EsCero(a.bits_))
        return 0;
    const Normalizado x = Normalizar(a.bits_);
    if (x.exponente >= 0) // from 2^63 up: an integer already
        return x.significando;
    return DividirPorDosA(x.significando, false, -x.exponente).bajo;
}
