// The portable extended type against the x87, operation by operation, on
// any canonical operands: both give the same bits, or the target crashes.
// The first byte chooses the operation; operands follow.
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "extendido.h"
#include "modo_flotante.h"

namespace {

// Takes values from the front of the input; zeros once it runs out.
class Lector {
public:
    Lector(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), quedan_(tamano) {}

    template <class T>
    T Leer()
    {
        T valor{};
        const std::size_t n = sizeof valor < quedan_ ? sizeof valor : quedan_;
        std::memcpy(&valor, datos_, n);
        datos_ += n;
        quedan_ -= n;
        return valor;
    }

private:
    const std::uint8_t* datos_;
    std::size_t quedan_;
};

// Any canonical value. A byte clears up to 63 low bits of the significand:
// exact results and exact ties, rare among random bits, then come often.
BitsExtendido Operando(Lector& lector)
{
    BitsExtendido bits{lector.Leer<std::uint64_t>(), lector.Leer<std::uint16_t>()};
    bits.significando &= ~0ULL << (lector.Leer<std::uint8_t>() % 64);
    if ((bits.signoYExponente & 0x7FFF) != 0)
        bits.significando |= 1ULL << 63;
    else
        bits.significando &= ~(1ULL << 63);
    return bits;
}

void Igual(bool iguales)
{
    if (!iguales)
        __builtin_trap();
}

void Igual(ExtendidoX87 x87, ExtendidoPortable portable) { Igual(x87.Bits() == portable.Bits()); }
void Igual(double x87, double portable)
{
    Igual(std::bit_cast<std::uint64_t>(x87) == std::bit_cast<std::uint64_t>(portable));
}

enum Operacion : std::uint8_t {
    kProducto,
    kCociente,
    kADouble,
    kDeDouble,
    kDeNatural,
    kComparacion,
    kRedondeoANatural,
    kDeSignificandoYExponente,
    kOperaciones
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const bool preparado = (EstablecerModoFlotante(), true);
    (void)preparado;
    Lector lector(datos, tamano);
    const auto operacion = static_cast<Operacion>(lector.Leer<std::uint8_t>() % kOperaciones);
    const BitsExtendido a = Operando(lector);
    const BitsExtendido b = Operando(lector);
    const auto a87 = ExtendidoX87::DeBits(a);
    const auto b87 = ExtendidoX87::DeBits(b);
    const auto ap = ExtendidoPortable::DeBits(a);
    const auto bp = ExtendidoPortable::DeBits(b);

    switch (operacion) {
    case kProducto:
        Igual(a87 * b87, ap * bp);
        break;
    case kCociente:
        Igual(a87 / b87, ap / bp);
        break;
    case kADouble:
        Igual(static_cast<double>(a87), static_cast<double>(ap));
        break;
    case kDeDouble: {
        const double d = std::bit_cast<double>(a.significando);
        Igual(ExtendidoX87(d), ExtendidoPortable(d));
        break;
    }
    case kDeNatural:
        Igual(ExtendidoX87(a.significando), ExtendidoPortable(a.significando));
        break;
    case kComparacion:
        Igual((a87 <=> b87) == (ap <=> bp) && (a87 == b87) == (ap == bp));
        break;
    case kRedondeoANatural: {
        // Defined for 0 <= a < 2^64: the sign cleared, exponents from 2^64 up skipped.
        const BitsExtendido positivo{a.significando, std::uint16_t(a.signoYExponente & 0x7FFF)};
        if (positivo.signoYExponente >= 16383 + 64)
            break;
        Igual(RedondearANatural(ExtendidoX87::DeBits(positivo)) ==
              RedondearANatural(ExtendidoPortable::DeBits(positivo)));
        break;
    }
    case kDeSignificandoYExponente: {
        // Any normal value, as the stored constants are written.
        const int exponente = int(a.signoYExponente % 32766) + 1 - 16383 - 63;
        const std::uint64_t significando = a.significando | 1ULL << 63;
        Igual(ExtendidoX87(significando, exponente), ExtendidoPortable(significando, exponente));
        break;
    }
    case kOperaciones:
        break;
    }
    return 0;
}
