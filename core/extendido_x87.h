// The extended type on the x87 itself: long double, whose operations round
// as extendido.h says under the mode of EstablecerModoFlotante (precision
// control at 64 bits, to nearest, all masked). Included by extendido.h.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>

class ExtendidoX87 {
public:
    constexpr ExtendidoX87() = default;
    constexpr ExtendidoX87(double valor) : valor_(valor) {}
    constexpr explicit ExtendidoX87(std::uint64_t entero) : valor_(static_cast<long double>(entero)) {}
    // The product is exact: any 64-bit integer fits the significand, and a power of two moves only
    // the exponent while the result stays normal.
    constexpr ExtendidoX87(std::uint64_t significando, int exponente)
        : valor_(static_cast<long double>(significando) * DosA(exponente))
    {
    }

    explicit operator double() const { return static_cast<double>(valor_); }

    friend ExtendidoX87 operator*(ExtendidoX87 a, ExtendidoX87 b) { return De(a.valor_ * b.valor_); }
    friend ExtendidoX87 operator/(ExtendidoX87 a, ExtendidoX87 b) { return De(a.valor_ / b.valor_); }
    friend bool operator==(ExtendidoX87 a, ExtendidoX87 b) { return a.valor_ == b.valor_; }
    friend std::partial_ordering operator<=>(ExtendidoX87 a, ExtendidoX87 b)
    {
        return a.valor_ <=> b.valor_;
    }
    friend std::uint64_t RedondearANatural(ExtendidoX87 a)
    {
        // rint follows the current rounding mode, so ties go to even only under the mode set at
        // start-up. The cast then drops nothing, but is undefined for a NaN or a result outside 64
        // bits.
        return static_cast<std::uint64_t>(std::rint(a.valor_));
    }

    bool EsInfinito() const { return std::isinf(valor_); }
    bool EsNoNumero() const { return std::isnan(valor_); }

    BitsExtendido Bits() const
    {
        BitsExtendido bits;
        // The value takes ten bytes, significand first; the rest of a long double is padding and
        // is left out.
        std::memcpy(&bits.significando, &valor_, 8);
        std::memcpy(&bits.signoYExponente, reinterpret_cast<const char*>(&valor_) + 8, 2);
        return bits;
    }
    static ExtendidoX87 DeBits(BitsExtendido bits)
    {
        ExtendidoX87 x;
        std::memcpy(&x.valor_, &bits.significando, 8);
        std::memcpy(reinterpret_cast<char*>(&x.valor_) + 8, &bits.signoYExponente, 2);
        return x;
    }

private:
    // Sets the field directly, because passing a result through the double constructor would cut
    // its significand from 64 bits to 53.
    static ExtendidoX87 De(long double valor)
    {
        ExtendidoX87 x;
        x.valor_ = valor;
        return x;
    }

    // 2^e by squaring, exact: every factor is a power of two in range.
    static constexpr long double DosA(int e)
    {
        long double base = e < 0 ? 0.5L : 2.0L;
        long double potencia = 1.0L;
        // Each set bit of n multiplies in one square: for -70, n is 70 and the factors are 2^-2,
        // 2^-4 and 2^-64.
        for (unsigned n = e < 0 ? -unsigned(e) : unsigned(e); n != 0; n >>= 1) {
            if (n & 1)
                potencia *= base;
            // No squaring after the last bit: with n from 8192 up, base would go from 2^8192 to
            // 2^16384, beyond the format.
            if (n > 1)
                base *= base;
        }
        return potencia;
    }

    long double valor_ = 0.0L;
};
