// The 128-bit natural's product and quotient: the 32-bit-digit forms give
// the exact results on every machine, and the same as the compiler's 128-bit
// integer wherever it has one.
#include <cstdint>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include "natural128.h"

void PrintTo(const Natural128& n, std::ostream* salida)
{
    *salida << std::hex << std::uppercase << "{0x" << n.alto << ", 0x" << n.bajo << "}" << std::dec;
}

void PrintTo(const CocienteYResto& q, std::ostream* salida)
{
    *salida << std::hex << std::uppercase << "{0x" << q.cociente << ", 0x" << q.resto << "}" << std::dec;
}

namespace {

constexpr std::uint64_t kMaximo = ~0ULL;

TEST(Natural128, ProductoExacto)
{
    struct Caso {
        std::uint64_t a, b;
        Natural128 producto;
    };
    const Caso casos[] = {
        {kMaximo, kMaximo, {0xFFFFFFFFFFFFFFFE, 0x1}},
        {kMaximo, 1, {0x0, kMaximo}},
        {0, kMaximo, {0x0, 0x0}},
        {1ULL << 63, 1ULL << 63, {0x4000000000000000, 0x0}},
        // Each digit product at its largest, and carries out of the middle.
        {0xFFFFFFFF, 0xFFFFFFFF, {0x0, 0xFFFFFFFE00000001}},
        {0x100000000, 0xFFFFFFFF00000001, {0xFFFFFFFF, 0x100000000}},
        {0x8AC7230489E80000, 0xDE0B6B3A763FFFF8, {0x785EE10D5DA46D8B, 0xB90A51DBB0C00000}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ProductoEnMitades(c.a, c.b), c.producto) << std::hex << c.a << " * " << c.b;
        EXPECT_EQ(Producto(c.a, c.b), c.producto) << std::hex << c.a << " * " << c.b;
    }
}

TEST(Natural128, CocienteYRestoExactos)
{
    struct Caso {
        Natural128 dividendo;
        std::uint64_t divisor;
        CocienteYResto resultado;
    };
    const Caso casos[] = {
        // The largest quotient, with the divisor's top bit set and not.
        {{0x7FFFFFFFFFFFFFFF, kMaximo}, 1ULL << 63, {kMaximo, 0x7FFFFFFFFFFFFFFF}},
        {{0xFFFFFFFFFFFFFFFE, kMaximo}, kMaximo, {kMaximo, 0xFFFFFFFFFFFFFFFE}},
        {{0xFFFFFFFE, kMaximo}, 0xFFFFFFFF, {kMaximo, 0xFFFFFFFE}},
        {{0x7FFFFFFFFFFFFFFF, kMaximo}, 0x8000000000000001, {0xFFFFFFFFFFFFFFFE, 0x1}},
        {{0x1, 0x0}, 1ULL << 63, {0x2, 0x0}},
        // Quotients next to 2^64 and 2^63, as the extended division forms them.
        {{0x9FFFFFFFFFFFFFFF, 0x0}, 0xA000000000000000, {0xFFFFFFFFFFFFFFFE, 0x4000000000000000}},
        {{0x5000000000000000, 0x0}, 0xA000000000000001, {0x7FFFFFFFFFFFFFFF, 0x2000000000000001}},
        // Small divisors, shifted far before dividing.
        {{0x5, 0x7}, 0x6, {0xD555555555555556, 0x3}},
        {{0x0, kMaximo}, 0x3, {0x5555555555555555, 0x0}},
        {{0x12345, 0xFEDCBA9876543210}, 0x123456789, {0x1000085009700, 0x59426310}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CocienteEnMitades(c.dividendo, c.divisor), c.resultado)
            << ::testing::PrintToString(c.dividendo) << " / " << std::hex << c.divisor;
        EXPECT_EQ(Cociente(c.dividendo, c.divisor), c.resultado)
            << ::testing::PrintToString(c.dividendo) << " / " << std::hex << c.divisor;
    }
}

TEST(Natural128, DesplazamientosYAcarreos)
{
    const Natural128 n{0x0123456789ABCDEF, 0xFEDCBA9876543210};
    EXPECT_EQ(n << 0, n);
    EXPECT_EQ(n >> 0, n);
    EXPECT_EQ(n << 4, Natural128(0x123456789ABCDEFF, 0xEDCBA98765432100));
    EXPECT_EQ(n >> 4, Natural128(0x00123456789ABCDE, 0xFFEDCBA987654321));
    EXPECT_EQ(n << 64, Natural128(0xFEDCBA9876543210, 0));
    EXPECT_EQ(n >> 64, Natural128(0, 0x0123456789ABCDEF));
    EXPECT_EQ(n << 127, Natural128(0, 0));
    EXPECT_EQ(Natural128(1) << 127, Natural128(1ULL << 63, 0));
    EXPECT_EQ(Natural128(1ULL << 63, 0) >> 127, Natural128(1));
    // Carries and borrows across the halves, and the wrap at 2^128.
    EXPECT_EQ(Natural128(0, kMaximo) + 1, Natural128(1, 0));
    EXPECT_EQ(Natural128(1, 0) - 1, Natural128(0, kMaximo));
    EXPECT_EQ(Natural128(0) - 1, Natural128(kMaximo, kMaximo));
    EXPECT_EQ(Natural128(kMaximo, kMaximo) + 1, Natural128(0));
    EXPECT_LT(Natural128(0, kMaximo), Natural128(1, 0));
    EXPECT_GT(Natural128(2, 0), Natural128(1, kMaximo));
}

#if BRENMORA_HAY_INT128
// Operands of every shape the digit algorithm treats apart (top bits set or
// clear, digits all ones or zero, divisors of one digit or two) against the
// compiler's own 128-bit arithmetic.
TEST(Natural128, MitadesComoElEnteroDe128Bits)
{
    std::mt19937_64 azar(128);
    const std::uint64_t formas[] = {kMaximo, 0xFFFFFFFF, 0xFFFFFFFF00000000, 0x80000000FFFFFFFF,
                                    0x7FFFFFFFFFFFFFFF, 0x8000000000000000};
    const auto operando = [&] {
        const std::uint64_t x = azar();
        switch (azar() % 4) {
        case 0: return x;
        case 1: return x >> (azar() % 64);
        case 2: return x | formas[azar() % std::size(formas)];
        default: return x & formas[azar() % std::size(formas)];
        }
    };
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t a = operando(), b = operando();
        ASSERT_EQ(ProductoEnMitades(a, b), Producto(a, b)) << std::hex << a << " * " << b;
        const std::uint64_t divisor = b == 0 ? 1 : b;
        const Natural128 dividendo{a % divisor, operando()};
        ASSERT_EQ(CocienteEnMitades(dividendo, divisor), Cociente(dividendo, divisor))
            << ::testing::PrintToString(dividendo) << " / " << std::hex << divisor;
    }
}
#endif

} // namespace
