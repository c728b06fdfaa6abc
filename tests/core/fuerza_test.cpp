// The force, its conversion to kilogram-force and its constants.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "constantes_de_fuerza.h"
#include "errores.h"
#include "fuerza.h"
#include "modo_flotante.h"
#include "natural128.h"
#include "numeros.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr auto A = UnidadIntensidad::A;
constexpr auto KA = UnidadIntensidad::KA;
constexpr auto m = UnidadSeparacion::m;
constexpr auto cm = UnidadSeparacion::cm;

class Fuerza : public ::testing::Test {
protected:
    void SetUp() override { EstablecerModoFlotante(); }
};

TEST_F(Fuerza, CalculoTipico)
{
    const double F = CalcularFuerza(100, 100, 1, 1, A, m);
    EXPECT_EQ(F, 0.002);
    EXPECT_EQ(TextoDeResultado(F), "0.00");
    EXPECT_EQ(FormatearNumero(ConvertirAKgf(F), ffGeneral, 3, 0), "0.000204");
}

TEST_F(Fuerza, KiloamperiosYCentimetros)
{
    const double F = CalcularFuerza(1, 1, 10, 1, KA, cm);
    EXPECT_EQ(F, CalcularFuerza(1000, 1000, 0.1, 1, A, m));
    EXPECT_EQ(F, std::nextafter(2.0, 0.0)); // the double just below 2
    EXPECT_EQ(FormatearNumero(ConvertirAKgf(F), ffGeneral, 3, 0), "0.204");
    // The computation keeps no state: the same inputs, the same force.
    EXPECT_EQ(CalcularFuerza(1, 1, 10, 1, KA, cm), F);
}

TEST_F(Fuerza, ProductoFueraDelRangoDoubleEnElCamino)
{
    // (1e200 * 1e200) leaves the double range; the quotient is back in it.
    const double F = CalcularFuerza(1e200, 1e200, 1e200, 1, A, m);
    EXPECT_NEAR(F / 2e193, 1.0, 1e-15);
}

TEST_F(Fuerza, ValoresSinError)
{
    struct Caso {
        double I1, I2, d, L;
        UnidadIntensidad ui;
        double esperado;
    };
    const Caso casos[] = {
        {0, 100, 1, 1, A, 0.0},          // a current still 0
        {kInf, 100, 1, 1, A, kInf},      // infinite current
        {100, 100, 1, kInf, A, kInf},    // infinite length
        {100, 100, kInf, 1, A, 0.0},     // finite over infinite separation
        {kInf, 100, 0, 1, A, kInf},      // infinite product over 0
        {-kInf, 100, 0, 1, A, -kInf},
        {100, 100, -1, 1, A, -0.002},    // negative inputs give the sign
        {kInf, 1, 1, 1, KA, kInf},       // infinity times 1000 is no overflow
    };
    for (const Caso& c : casos) {
        const double F = CalcularFuerza(c.I1, c.I2, c.d, c.L, c.ui, m);
        EXPECT_EQ(F, c.esperado) << c.I1 << " " << c.I2 << " " << c.d << " " << c.L;
        EXPECT_EQ(std::signbit(F), std::signbit(c.esperado));
    }
    EXPECT_EQ(ConvertirAKgf(kInf), kInf);
    EXPECT_EQ(ConvertirAKgf(0.0), 0.0);
}

TEST_F(Fuerza, Errores)
{
    enum class Error { ZeroDivide, InvalidOp, Overflow };
    struct Caso {
        double I1, I2, d, L;
        UnidadIntensidad ui;
        UnidadSeparacion us;
        Error error;
    };
    const Caso casos[] = {
        // Division by zero: a finite, non-zero product over a separation of 0.
        {100, 100, 0, 1, A, m, Error::ZeroDivide},
        {100, 100, -0.0, 1, A, m, Error::ZeroDivide},
        {100, 100, 0, 1, A, cm, Error::ZeroDivide},
        // Invalid operation: 0/0, inf/inf, 0*inf, or any NaN.
        {0, 0, 0, 1, A, m, Error::InvalidOp}, // only L confirmed
        {kInf, 1, kInf, 1, A, m, Error::InvalidOp},
        {kInf, 0, 1, 1, A, m, Error::InvalidOp},
        {0, 1, 1, kInf, A, m, Error::InvalidOp},
        {kNaN, 1, 1, 1, A, m, Error::InvalidOp},
        {1, 1, kNaN, 1, A, m, Error::InvalidOp},
        {1, 1, 1, kNaN, A, m, Error::InvalidOp},
        {kNaN, 1, 1, 1, KA, cm, Error::InvalidOp},
        // Overflow: a KA current beyond the double range, or the force itself.
        {1e306, 1, 1, 1, KA, m, Error::Overflow},
        {1, -1e306, 1, 1, KA, m, Error::Overflow},
        {1e200, 1e200, 1e-200, 1, A, m, Error::Overflow},
    };
    for (const Caso& c : casos) {
        const auto calcular = [&c] { CalcularFuerza(c.I1, c.I2, c.d, c.L, c.ui, c.us); };
        SCOPED_TRACE(::testing::Message() << c.I1 << " " << c.I2 << " " << c.d << " " << c.L
                                          << (c.ui == KA ? " kA" : " A") << (c.us == cm ? " cm" : " m"));
        switch (c.error) {
        case Error::ZeroDivide: EXPECT_THROW(calcular(), EZeroDivide); break;
        case Error::InvalidOp: EXPECT_THROW(calcular(), EInvalidOp); break;
        case Error::Overflow: EXPECT_THROW(calcular(), EOverflow); break;
        }
    }
}

TEST_F(Fuerza, ElErrorSurgeEnSuPaso)
{
    // The KA conversion of I1 comes first: its overflow wins over a NaN
    // separation and over a second current that is not a number.
    EXPECT_THROW(CalcularFuerza(1e306, kNaN, kNaN, 1, KA, cm), EOverflow);
    // In A, nothing is converted: the NaN current fails in the product.
    EXPECT_THROW(CalcularFuerza(kNaN, 1, 0, 1, A, m), EInvalidOp);
    // 0 * inf in the product comes before the division by zero.
    EXPECT_THROW(CalcularFuerza(0, kInf, 0, 1, A, m), EInvalidOp);
}

TEST_F(Fuerza, ConstantesEnExtendido)
{
    // 1/9.8, 9.8 taken as a double, rounded to extended.
    EXPECT_EQ(ConvertirAKgf(9.8), 1.0);
    EXPECT_EQ(ConvertirAKgf(1.0), static_cast<double>(Extendido(1.0) / 9.8));
}

// A constant as s * 2^-k, s with the full width of its format.
struct Binario {
    std::uint64_t s;
    int k;
};

Binario Descomponer(double x)
{
    int e;
    const double mantisa = std::frexp(x, &e); // x = mantisa * 2^e, 1/2 <= mantisa < 1
    return {static_cast<std::uint64_t>(std::ldexp(mantisa, 53)), 53 - e};
}

Binario Descomponer(Extendido x)
{
    const BitsExtendido bits = x.Bits();
    EXPECT_EQ(bits.signoYExponente >> 15, 0);    // positive
    EXPECT_EQ(bits.significando >> 63, 1u);      // normal
    return {bits.significando, 16383 + 63 - (bits.signoYExponente & 0x7FFF)};
}

// Whether s * 2^-k is the nearest number of its width to p / q: then
// |s*q - p*2^k| < q/2. Exact in 128-bit naturals, apart from the arithmetic
// under test.
bool EsLaMasCercana(Binario x, std::uint64_t p, std::uint64_t q)
{
    const Natural128 redondeado = Producto(x.s, q);
    const Natural128 exacto = Natural128(p) << x.k;
    const Natural128 diferencia = redondeado > exacto ? redondeado - exacto : exacto - redondeado;
    return diferencia + diferencia < q;
}

TEST(ConstantesDeFuerza, CadaUnaEsLaMasCercanaAlValorExacto)
{
    EXPECT_TRUE(EsLaMasCercana(Descomponer(kCoeficienteFuerza), 2, 10'000'000));
    EXPECT_TRUE(EsLaMasCercana(Descomponer(kFactorCentimetro), 1, 100));
    // The double 9.8 is n * 2^-j, so its reciprocal is 2^j / n.
    const Binario nueveOcho = Descomponer(9.8);
    EXPECT_TRUE(EsLaMasCercana(Descomponer(kFactorKilogramoFuerza), 1ULL << nueveOcho.k, nueveOcho.s));
}

} // namespace
