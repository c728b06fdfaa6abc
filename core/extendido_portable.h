// The extended type in plain integer arithmetic, for machines without the
// x87: the 80 bits kept as the x87 keeps them, every operation rounding as
// extendido.h says, whatever the floating-point mode. Included by extendido.h.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

class ExtendidoPortable {
public:
    constexpr ExtendidoPortable() = default;
    constexpr ExtendidoPortable(double valor);
    constexpr explicit ExtendidoPortable(std::uint64_t entero);
    // Bit 63 of significando weighs 2^(exponente + 63), hence the biased exponent: -70 gives
    // 16376, a leading bit of 2^-7, as 1/100 needs. Nothing is normalised or checked here, so bit
    // 63 must be set and the sum lie between 1 and 32766.
    constexpr ExtendidoPortable(std::uint64_t significando, int exponente)
        : bits_{significando, static_cast<std::uint16_t>(exponente + 63 + kSesgo)}
    {
    }

    explicit operator double() const;

    friend ExtendidoPortable operator*(ExtendidoPortable a, ExtendidoPortable b);
    friend ExtendidoPortable operator/(ExtendidoPortable a, ExtendidoPortable b);
    friend bool operator==(ExtendidoPortable a, ExtendidoPortable b);
    friend std::partial_ordering operator<=>(ExtendidoPortable a, ExtendidoPortable b);
    friend std::uint64_t RedondearANatural(ExtendidoPortable a);

    bool EsInfinito() const { return Exponente() == kExponenteInfinito && bits_.significando == kBitEntero; }
    bool EsNoNumero() const { return Exponente() == kExponenteInfinito && bits_.significando != kBitEntero; }

    BitsExtendido Bits() const { return bits_; }
    // Takes the bits as they are. They must be a canonical encoding, since comparison orders
    // magnitudes by exponent first and significand second.
    static ExtendidoPortable DeBits(BitsExtendido bits)
    {
        ExtendidoPortable x;
        x.bits_ = bits;
        return x;
    }

    static constexpr int kSesgo = 16383;
    static constexpr int kExponenteInfinito = 0x7FFF;
    static constexpr std::uint16_t kBitSigno = 0x8000;
    static constexpr std::uint64_t kBitEntero = 1ULL << 63;
    static constexpr std::uint64_t kBitSilencioso = 1ULL << 62; // of a quiet NaN

private:
    int Exponente() const { return bits_.signoYExponente & kExponenteInfinito; }

    BitsExtendido bits_{0, 0};
};

constexpr ExtendidoPortable::ExtendidoPortable(double valor)
{
    const auto bits = std::bit_cast<std::uint64_t>(valor);
    // Moves the double's sign from bit 63 to bit 15, its place in signoYExponente.
    const auto signo = static_cast<std::uint16_t>((bits >> 48) & kBitSigno);
    const int exponente = static_cast<int>(bits >> 52) & 0x7FF;
    const std::uint64_t fraccion = bits & ((1ULL << 52) - 1);
    if (exponente == 0x7FF) { // infinity, or a NaN made quiet
        // The shift by 11 puts the 52 fraction bits directly below the integer bit, which a double
        // leaves implicit.
        bits_.significando = kBitEntero | (fraccion << 11) | (fraccion != 0 ? kBitSilencioso : 0);
        bits_.signoYExponente = signo | kExponenteInfinito;
    } else if (exponente != 0) {
        bits_.significando = kBitEntero | (fraccion << 11);
        bits_.signoYExponente = static_cast<std::uint16_t>(signo | (exponente - 1023 + kSesgo));
    } else if (fraccion != 0) { // fraccion * 2^-1074: a subnormal double is normal here
        // For the smallest subnormal, fraccion is 1 and ceros 63: the significand becomes bit 63
        // alone and the biased exponent 15309, which is 2^-1074.
        const int ceros = std::countl_zero(fraccion);
        bits_.significando = fraccion << ceros;
        bits_.signoYExponente = static_cast<std::uint16_t>(signo | (63 - ceros - 1074 + kSesgo));
    } else {
        bits_.signoYExponente = signo;
    }
}

constexpr ExtendidoPortable::ExtendidoPortable(std::uint64_t entero)
{
    // Zero keeps the all-zero default, as a shift by its 64 leading zeros would be undefined. For
    // 5, ceros is 61, giving significand 0xA000000000000000 and exponent 16385.
    if (entero != 0) {
        const int ceros = std::countl_zero(entero);
        bits_.significando = entero << ceros;
        bits_.signoYExponente = static_cast<std::uint16_t>(63 - ceros + kSesgo);
    }
}
