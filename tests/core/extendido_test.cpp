// The extended type, bit for bit, where rounding is hardest: exact ties,
// subnormal results, the overflow threshold, the edges of the double range.
// The expected bits were worked out with exact rational arithmetic (the
// rounding of tools/modelo_exacto.py). The portable type must give them on
// every machine, and the x87 wherever it exists: both run every table.
#include <bit>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "extendido.h"
#include "modo_flotante.h"

void PrintTo(const BitsExtendido& bits, std::ostream* salida)
{
    *salida << std::hex << std::uppercase << "{0x" << bits.significando << ", 0x"
            << bits.signoYExponente << "}" << std::dec;
}

namespace {

// Hidden from the optimiser: the compiler's own folding of x87 constants is
// not what is under test.
template <class V>
V Opaco(V valor)
{
    asm volatile("" : "+m"(valor));
    return valor;
}

template <class T>
class Extendidos : public ::testing::Test {
protected:
    void SetUp() override { EstablecerModoFlotante(); }

    static T Valor(BitsExtendido bits) { return T::DeBits(Opaco(bits)); }
};

#if BRENMORA_HAY_X87
using Implementaciones = ::testing::Types<ExtendidoPortable, ExtendidoX87>;
#else
using Implementaciones = ::testing::Types<ExtendidoPortable>;
#endif

struct NombreDeImplementacion {
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, ExtendidoPortable> ? "portable" : "x87";
    }
};
TYPED_TEST_SUITE(Extendidos, Implementaciones, NombreDeImplementacion);

struct Operacion {
    BitsExtendido a, b, resultado;
};

constexpr BitsExtendido kInfinito{0x8000000000000000, 0x7FFF};
constexpr BitsExtendido kNoNumeroPorDefecto{0xC000000000000000, 0xFFFF};

TYPED_TEST(Extendidos, ProductoRedondeadoUnaVez)
{
    const Operacion casos[] = {
        // Ties go to the even significand.
        {{0x8000000080000000, 0x3FFF}, {0x8000000080000000, 0x3FFF}, {0x8000000100000000, 0x3FFF}},
        {{0xC000000000000000, 0x3FFF}, {0x8000000000000001, 0x3FFF}, {0xC000000000000002, 0x3FFF}},
        // Rounded up into the next power of two.
        {{0xDBC8FBBCBDE5C099, 0x3FFF}, {0x951752072A61BA27, 0x3FFF}, {0x8000000000000000, 0x4000}},
        // Subnormal results: the smallest one, half of it (a tie, to 0),
        // three quarters (up), one and a half (a tie, to 2), and the largest
        // subnormal rounded up to the smallest normal value.
        {{0x8000000000000000, 0x0001}, {0x8000000000000000, 0x3FC0}, {0x0000000000000001, 0x0000}},
        {{0x0000000000000001, 0x0000}, {0x8000000000000000, 0x3FFE}, {0x0000000000000000, 0x0000}},
        {{0x0000000000000001, 0x0000}, {0xC000000000000000, 0x3FFE}, {0x0000000000000001, 0x0000}},
        {{0x0000000000000003, 0x0000}, {0x8000000000000000, 0x3FFE}, {0x0000000000000002, 0x0000}},
        {{0x7FFFFFFFFFFFFFFF, 0x0000}, {0x8000000000000001, 0x3FFF}, {0x8000000000000000, 0x0001}},
        // A subnormal operand with a normal result: 2^-16445 * 2^16000.
        {{0x0000000000000001, 0x0000}, {0x8000000000000000, 0x7E7F}, {0x8000000000000000, 0x3E42}},
        // The overflow threshold, the largest finite value plus half a unit:
        // exactly on it (a tie, to the even infinity), just below it, beyond.
        {{0xF800000000000000, 0x5F43}, {0x8421084210842108, 0x60BA}, kInfinito},
        {{0xF400000000000000, 0x5F44}, {0x864B8A7DE6D1D608, 0x60B9}, {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
        {{0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x8000000000000000, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
        {{0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x8000000000000001, 0x3FFF}, kInfinito},
        {{0x8000000000000000, 0x7FFE}, {0x8000000000000000, 0xC000}, {0x8000000000000000, 0xFFFF}},
    };
    for (const Operacion& c : casos)
        EXPECT_EQ((this->Valor(c.a) * this->Valor(c.b)).Bits(), c.resultado)
            << ::testing::PrintToString(c.a) << " * " << ::testing::PrintToString(c.b);
}

TYPED_TEST(Extendidos, CocienteRedondeadoUnaVez)
{
    const Operacion casos[] = {
        // 1/3 and 1/10 round up, 1/100 down.
        {{0x8000000000000000, 0x3FFF}, {0xC000000000000000, 0x4000}, {0xAAAAAAAAAAAAAAAB, 0x3FFD}},
        {{0x8000000000000000, 0x3FFF}, {0xA000000000000000, 0x4002}, {0xCCCCCCCCCCCCCCCD, 0x3FFB}},
        {{0x8000000000000000, 0x3FFF}, {0xC800000000000000, 0x4005}, {0xA3D70A3D70A3D70A, 0x3FF8}},
        {{0x8000000000000000, 0xBFFF}, {0xE000000000000000, 0x3FFF}, {0x9249249249249249, 0xBFFE}},
        // Equal significands, a power of two: 10/10, the entry's 5/10, the
        // widest significand; then one unit above and below on either side.
        {{0xA000000000000000, 0x4002}, {0xA000000000000000, 0x4002}, {0x8000000000000000, 0x3FFF}},
        {{0xA000000000000000, 0x4001}, {0xA000000000000000, 0x4002}, {0x8000000000000000, 0x3FFE}},
        {{0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0xBFFF}, {0x8000000000000000, 0xBFFF}},
        {{0xA000000000000001, 0x3FFF}, {0xA000000000000000, 0x3FFF}, {0x8000000000000001, 0x3FFF}},
        {{0xA000000000000000, 0x3FFF}, {0xA000000000000001, 0x3FFF}, {0xFFFFFFFFFFFFFFFE, 0x3FFE}},
        // Equal significands with a subnormal result, and with a subnormal
        // dividend (5 * 2^-16445, whose significand normalises to 10's).
        {{0xA000000000000000, 0x0005}, {0xA000000000000000, 0x4010}, {0x0004000000000000, 0x0000}},
        {{0x0000000000000005, 0x0000}, {0xA000000000000000, 0x3FFF}, {0x0000000000000004, 0x0000}},
        // Subnormal results: ties to even exist only there.
        {{0x0000000000000001, 0x0000}, {0x8000000000000000, 0x4000}, {0x0000000000000000, 0x0000}},
        {{0x0000000000000003, 0x0000}, {0x8000000000000000, 0x4000}, {0x0000000000000002, 0x0000}},
        {{0x8000000000000000, 0x0001}, {0xC000000000000000, 0x4000}, {0x2AAAAAAAAAAAAAAB, 0x0000}},
        {{0x7FFFFFFFFFFFFFFF, 0x0000}, {0x8000000000000000, 0x7FFE}, {0x0000000000000000, 0x0000}},
        // Overflow, division by zero, and the invalid quotients.
        {{0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x8000000000000000, 0x3FFE}, kInfinito},
        {{0x8000000000000000, 0xBFFF}, {0x0000000000000000, 0x0000}, {0x8000000000000000, 0xFFFF}},
        {{0x8000000000000000, 0x3FFF}, kInfinito, {0x0000000000000000, 0x0000}},
        {{0x0000000000000000, 0x8000}, {0x8000000000000000, 0x4000}, {0x0000000000000000, 0x8000}},
        {{0x0000000000000000, 0x0000}, {0x0000000000000000, 0x8000}, kNoNumeroPorDefecto},
        {kInfinito, kInfinito, kNoNumeroPorDefecto},
    };
    for (const Operacion& c : casos)
        EXPECT_EQ((this->Valor(c.a) / this->Valor(c.b)).Bits(), c.resultado)
            << ::testing::PrintToString(c.a) << " / " << ::testing::PrintToString(c.b);
}

TYPED_TEST(Extendidos, InfinitosYNoNumeros)
{
    const BitsExtendido silencioso{0xC000000000000001, 0x7FFF};
    const Operacion casos[] = {
        {kInfinito, {0x8000000000000000, 0xC000}, {0x8000000000000000, 0xFFFF}},
        {{0x0000000000000000, 0x8000}, kInfinito, kNoNumeroPorDefecto},
        // Of two NaNs the larger significand, then the positive one; a
        // signalling NaN comes out quiet.
        {{0xC000000000000002, 0xFFFF}, silencioso, {0xC000000000000002, 0xFFFF}},
        {{0xC000000000000001, 0xFFFF}, silencioso, silencioso},
        {{0x8000000000000005, 0x7FFF}, silencioso, silencioso},
        {{0x8000000000000005, 0x7FFF}, {0x8000000000000000, 0x4000}, {0xC000000000000005, 0x7FFF}},
    };
    for (const Operacion& c : casos)
        EXPECT_EQ((this->Valor(c.a) * this->Valor(c.b)).Bits(), c.resultado)
            << ::testing::PrintToString(c.a) << " * " << ::testing::PrintToString(c.b);
}

TYPED_TEST(Extendidos, ADoubleRedondeadoUnaVez)
{
    struct Caso {
        BitsExtendido valor;
        std::uint64_t doble;
    };
    const Caso casos[] = {
        // Ties at the 53rd bit, and a rounding into the next power of two.
        {{0x8000000000000400, 0x3FFF}, 0x3FF0000000000000}, // 1 + 2^-53 -> 1
        {{0x8000000000000C00, 0x3FFF}, 0x3FF0000000000002}, // 1 + 3*2^-53
        {{0x8000000000000401, 0x3FFF}, 0x3FF0000000000001}, // just above the tie
        {{0xFFFFFFFFFFFFFC00, 0x3FFF}, 0x4000000000000000}, // 2 - 2^-53 -> 2
        {{0xAAAAAAAAAAAAAAAB, 0xBFFD}, 0xBFD5555555555555}, // -1/3
        // The top of the double range: 2^1023, the tie 2^1024 - 2^970 above
        // the largest double (to infinity), just below it, and 2^1024.
        {{0x8000000000000000, 0x43FE}, 0x7FE0000000000000},
        {{0xFFFFFFFFFFFFFC00, 0x43FE}, 0x7FF0000000000000},
        {{0xFFFFFFFFFFFFFBFF, 0x43FE}, 0x7FEFFFFFFFFFFFFF},
        {{0x8000000000000000, 0x43FF}, 0x7FF0000000000000},
        // The bottom: 2^-1075 (a tie, to 0), 3 * 2^-1075 (a tie, to 2^-1073),
        // 2^-1075 + 2^-1138 (up), 2^-1022 - 2^-1075 (a tie, to 2^-1022), and
        // an extended subnormal, far below.
        {{0x8000000000000000, 0x3BCC}, 0x0000000000000000},
        {{0xC000000000000000, 0x3BCD}, 0x0000000000000002},
        {{0x8000000000000001, 0x3BCC}, 0x0000000000000001},
        {{0xFFFFFFFFFFFFF800, 0x3C00}, 0x0010000000000000},
        {{0x0000000000000001, 0x8000}, 0x8000000000000000},
        // Infinity, and a NaN: quiet, with the top of its payload.
        {{0x8000000000000000, 0xFFFF}, 0xFFF0000000000000},
        {{0xC000000000000FFF, 0x7FFF}, 0x7FF8000000000001},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(this->Valor(c.valor))), c.doble)
            << ::testing::PrintToString(c.valor);
}

TYPED_TEST(Extendidos, DeDoubleYDeNaturalExactos)
{
    struct Caso {
        std::uint64_t doble;
        BitsExtendido valor;
    };
    const Caso dobles[] = {
        {0x3FF0000000000000, {0x8000000000000000, 0x3FFF}},
        {0x8000000000000000, {0x0000000000000000, 0x8000}},
        {0x0000000000000001, {0x8000000000000000, 0x3BCD}}, // a subnormal double is normal here
        {0x000FFFFFFFFFFFFF, {0xFFFFFFFFFFFFF000, 0x3C00}},
        {0x7FEFFFFFFFFFFFFF, {0xFFFFFFFFFFFFF800, 0x43FE}},
        {0xFFF0000000000000, {0x8000000000000000, 0xFFFF}},
        {0x7FF0000000000001, {0xC000000000000800, 0x7FFF}}, // signalling: made quiet
    };
    for (const Caso& c : dobles)
        EXPECT_EQ(TypeParam(std::bit_cast<double>(Opaco(c.doble))).Bits(), c.valor) << std::hex << c.doble;
    const Caso naturales[] = {
        {0, {0x0000000000000000, 0x0000}},
        {1, {0x8000000000000000, 0x3FFF}},
        {10'000'000'000'000'000'000ULL, {0x8AC7230489E80000, 0x403E}},
        {~0ULL, {0xFFFFFFFFFFFFFFFF, 0x403E}},
    };
    for (const Caso& c : naturales)
        EXPECT_EQ(TypeParam(Opaco(c.doble)).Bits(), c.valor) << c.doble;
}

TYPED_TEST(Extendidos, RedondearANaturalTiesToEven)
{
    struct Caso {
        BitsExtendido valor;
        std::uint64_t natural;
    };
    const Caso casos[] = {
        {{0x0000000000000000, 0x8000}, 0},
        {{0x0000000000000001, 0x0000}, 0},                   // a subnormal
        {{0x8000000000000000, 0x3FFE}, 0},                   // 0.5
        {{0xC000000000000000, 0x3FFF}, 2},                   // 1.5
        {{0xA000000000000000, 0x4000}, 2},                   // 2.5
        {{0x8000000000000001, 0x403C}, 1ULL << 61},          // 2^61 + 0.25
        {{0x8000000000000001, 0x403D}, 1ULL << 62},          // 2^62 + 0.5
        {{0x8000000000000003, 0x403D}, (1ULL << 62) + 2},    // 2^62 + 1.5
        {{0xFFFFFFFFFFFFFFFF, 0x403D}, 1ULL << 63},          // 2^63 - 0.5
        {{0xFFFFFFFFFFFFFFFF, 0x403E}, ~0ULL},               // 2^64 - 1
        // 10^18 - 0.5: the digit generation's carry past 18 digits.
        {{0xDE0B6B3A763FFFF8, 0x403A}, 1'000'000'000'000'000'000ULL},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RedondearANatural(this->Valor(c.valor)), c.natural) << ::testing::PrintToString(c.valor);
}

TYPED_TEST(Extendidos, ComparacionesIEEE)
{
    const auto valor = [this](BitsExtendido bits) { return this->Valor(bits); };
    const TypeParam cero = valor({0, 0x0000});
    const TypeParam menosCero = valor({0, 0x8000});
    const TypeParam subnormal = valor({0x0000000000000001, 0x0000});
    const TypeParam menorNormal = valor({0x8000000000000000, 0x0001});
    const TypeParam maximo = valor({0xFFFFFFFFFFFFFFFF, 0x7FFE});
    const TypeParam menosMaximo = valor({0xFFFFFFFFFFFFFFFF, 0xFFFE});
    const TypeParam menosInfinito = valor({0x8000000000000000, 0xFFFF});
    const TypeParam noNumero = valor(kNoNumeroPorDefecto);

    EXPECT_TRUE(cero == menosCero);
    EXPECT_EQ(cero <=> menosCero, std::partial_ordering::equivalent);
    EXPECT_EQ(subnormal <=> menorNormal, std::partial_ordering::less);
    EXPECT_EQ(menosInfinito <=> menosMaximo, std::partial_ordering::less);
    EXPECT_EQ(valor({0x8000000000000000, 0xBFFF}) <=> valor({0x8000000000000000, 0xBFFE}),
              std::partial_ordering::less); // -1 < -0.5
    EXPECT_EQ(maximo <=> TypeParam(1.0), std::partial_ordering::greater);
    EXPECT_EQ(noNumero <=> noNumero, std::partial_ordering::unordered);
    EXPECT_FALSE(noNumero == noNumero);
    EXPECT_TRUE(noNumero.EsNoNumero() && !noNumero.EsInfinito());
    EXPECT_TRUE(menosInfinito.EsInfinito() && !menosInfinito.EsNoNumero());
    // The entry rule's thresholds, 2^1024 and 2^1023, against the largest double.
    const TypeParam dosA1024{1ULL << 63, 1024 - 63};
    EXPECT_EQ(dosA1024 <=> TypeParam(0x1.fffffffffffffp1023), std::partial_ordering::greater);
    const TypeParam dosA1023{1ULL << 63, 1023 - 63};
    EXPECT_EQ(TypeParam(0x1p1023) <=> dosA1023, std::partial_ordering::equivalent);
}

} // namespace
