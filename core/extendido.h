// The extended format: 64-bit significand with an explicit integer bit,
// 15-bit exponent (bias 16383), subnormals, signed zeros and infinities, as
// the x87 keeps it in its 80 bits. All exact arithmetic of the core is done
// in the type Extendido, which holds one such value.
//
// Every operation rounds once, to nearest, ties to even, exactly as the x87
// does with precision control at 64 bits and every exception masked: an
// exact result too small for a normal value becomes subnormal or zero, and
// one too large becomes infinity. Nothing ever traps and no flag is kept;
// the conditions the rules report are read off the results.
//
//   Extendido(double d)            exact; a NaN becomes the quiet NaN with
//                                  its payload
//   Extendido(std::uint64_t n)     exact (explicit)
//   Extendido(significando, e)     significando * 2^e, constexpr: the stored
//                                  constants; significando has bit 63 set and
//                                  the value must be a normal extended number
//   a * b, a / b                   the exact result, rounded
//     (2^64-1)*2^-63 * 2 -> 2^2 - 2^-62 (exact)      1 / 3 -> 0xAAAAAAAAAAAAAAABp-65
//     2^16383 * 2 -> +inf          2^-16382 * 2^-63 -> 2^-16445 (smallest subnormal)
//     2^-16445 * 0.5 -> +0 (a tie, to even)          2^-16445 * 0.75 -> 2^-16445
//     zeros and infinities as IEEE 754 has them, the sign always that of
//     the exact result: x / 0 -> inf for x not 0, x / inf -> 0 for x finite,
//     and 0 * inf, 0 / 0, inf / inf -> the default NaN
//   static_cast<double>(a)         rounded to a double, subnormals and
//                                  infinity included: 2^1024 - 2^970 (the
//                                  tie above the largest double) -> +inf,
//                                  2^-1075 -> 0, 2^-1075 + 2^-1138 -> 2^-1074
//   RedondearANatural(a)           the integer nearest to a, ties to even,
//                                  for 0 <= a < 2^64: 2.5 -> 2, 3.5 -> 4
//   a == b, a <=> b                IEEE comparisons: -0 == +0; a NaN is
//                                  unordered, equal to nothing
//   a.EsInfinito(), a.EsNoNumero()
//   a.Bits(), X::DeBits(bits)      the 80 bits of the x87 format, for tests
//
// NaNs, which no rule produces, follow the x87 too: a NaN operand is
// returned quiet; of two, the one with the larger significand, the positive
// one when the significands are equal. The default NaN is negative, with
// significand 0xC000000000000000. A double NaN keeps its sign and the top
// 52 bits of the fraction. Operands are always canonical encodings: bit 63
// of the significand set exactly when the exponent is not 0.
//
// Two implementations give the same bits: ExtendidoX87, the x87 long double
// itself, where it exists (x86 and x86-64), and ExtendidoPortable, plain
// integer arithmetic, everywhere else. The build can force the portable one
// on x86: the CMake option BRENMORA_EXTENDIDO_PORTABLE defines the macro.
#pragma once

#include <cfloat>
#include <cstdint>

// The 80 bits of an x87 extended value: the sign in bit 15 of
// signoYExponente, the biased exponent in bits 0 to 14.
struct BitsExtendido {
    std::uint64_t significando;
    std::uint16_t signoYExponente;

    bool operator==(const BitsExtendido&) const = default;
};

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define BRENMORA_HAY_X87 1
#include "extendido_x87.h"
#else
#define BRENMORA_HAY_X87 0
#endif
#include "extendido_portable.h"

// What is computed in Extendido lives in an inline namespace named after the
// implementation: code built on one can't be linked by mistake to code built
// on the other, and one program can hold both (the benchmark compares them).
#if BRENMORA_HAY_X87 && !defined(BRENMORA_EXTENDIDO_PORTABLE)
using Extendido = ExtendidoX87;
inline constexpr bool kExtendidoEsX87 = true;
#define BRENMORA_CALCULADO_EN_EXTENDIDO inline namespace extendido_x87
inline constexpr const char* kNombreDelExtendido = "x87";
#else
using Extendido = ExtendidoPortable;
inline constexpr bool kExtendidoEsX87 = false;
#define BRENMORA_CALCULADO_EN_EXTENDIDO inline namespace extendido_portable
inline constexpr const char* kNombreDelExtendido = "portable";
#endif
