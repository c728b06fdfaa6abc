// The formatter, its digit generation, and the echo and result rules.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modo_flotante.h"
#include "numero_decimal.h"
#include "numeros.h"
#include "separadores_de_prueba.h"

namespace {

// These tests pin the exact text that numbers are written as, and the decimal digits behind that
// text. Some cases go through NumeroATexto and TextoDeResultado, which take only the value; others
// call FormatearNumero with a format, a precision and a digit count, or look at the raw digits
// from GenerarCifrasBrutas before any rounding to a precision. The last test closes the loop by
// feeding echoes back to LeerNumero. Expected texts depend on the separators in force, which the
// fixture holds and some tests switch part way.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Google Test builds a new fixture for each test, so a test that ends with a decimal comma doesn't
// pass it on: the next one starts again with "." and ",".
class Formato : public ::testing::Test {
protected:
    void SetUp() override { EstablecerModoFlotante(); }

    SeparadoresDePrueba separadores_{'.', ','};
};

struct Caso {
    double valor;
    const char* texto;
};

TEST_F(Formato, ReglaDeEco)
{
    // The rows bracket both changes of notation. Writing a value as 0.ddd * 10^E, 1e14 has E = 15,
    // which still fits the 15 digits, while 1e15 has E = 16 and goes exponential. Trailing zeros
    // are dropped, so 0.1 + 0.2, slightly above 0.3, comes out as "0.3".
    const Caso casos[] = {
        {0.5, "0.5"},
        {12.5, "12.5"},
        {250, "250"},
        {-12.5, "-12.5"},
        {0.000123, "0.000123"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.6, "1E15"}, // 15 digits round up to 10^15
        {0.0, "0"},
        {-0.0, "0"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {9.97e-206, "9.97E-206"},
        {0x1p-1074, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NumeroATexto(c.valor), c.texto) << c.valor;
}

TEST_F(Formato, ReglaDeEcoConComaDecimal)
{
    separadores_.Poner(',', '.');
    EXPECT_EQ(NumeroATexto(12.5), "12,5");
    EXPECT_EQ(NumeroATexto(1234567.5), "1234567,5"); // never grouped
    EXPECT_EQ(NumeroATexto(1.5e-7), "1,5E-7");
    // The entry rule reads only the integer part of such an echo.
    EXPECT_EQ(LeerNumero(NumeroATexto(12.5) + " A"), 12);
}

TEST_F(Formato, ReglaDeResultado)
{
    struct CasoDoble {
        double valor;
        const char* punto;
        const char* coma;
    };
    // The lower limit is tested on the value before rounding: 0.001 gives "0.00", but the double
    // just below it gives "1.00E-03". The upper one depends on the rounded digits: 999999.49 keeps
    // six integer digits, while 999999.5 rounds to 10^6, needs seven, and loses the two-decimal
    // form. Between them, six significant digits cap the decimals, so 12345.678 becomes 12345.7
    // and is padded to "12,345.70".
    const CasoDoble casos[] = {
        {0.5, "0.50", "0,50"},
        {12.5, "12.50", "12,50"},
        {250, "250.00", "250,00"},
        {-12.5, "-12.50", "-12,50"},
        {1234.5, "1,234.50", "1.234,50"},
        {12345.678, "12,345.70", "12.345,70"},
        {123456.78, "123,457.00", "123.457,00"},
        {999999.5, "1E6", "1E6"},
        {1234567, "1.23457E6", "1,23457E6"},
        {0.125, "0.13", "0,13"},
        {0.001, "0.00", "0,00"},
        {0.005, "0.01", "0,01"},
        {-0.002, "0.00", "0,00"},
        {0.000999, "9.99E-04", "9,99E-04"},
        {0.0009996, "1.00E-03", "1,00E-03"},
        {0.000123, "1.23E-04", "1,23E-04"},
        {-0.0004, "-4.00E-04", "-4,00E-04"},
        {0, "0.00E+00", "0,00E+00"},
        {1e-300, "1.00E-300", "1,00E-300"},
        {kInf, "INF", "INF"},
        {-kInf, "-INF", "-INF"},
        {2.675, "2.67", "2,67"}, // its double lies just below 2.675
        {std::nextafter(0.001, 0.0), "1.00E-03", "1,00E-03"},
        {-0.001, "0.00", "0,00"},
        {999999.49, "999,999.00", "999.999,00"},
    };
    for (const CasoDoble& c : casos) {
        // Set again for each row, because the previous row left the comma in force.
        separadores_.Poner('.', ',');
        EXPECT_EQ(TextoDeResultado(c.valor), c.punto) << c.valor;
        separadores_.Poner(',', '.');
        EXPECT_EQ(TextoDeResultado(c.valor), c.coma) << c.valor;
    }
}

TEST_F(Formato, CifrasBrutas)
{
    struct CasoBruto {
        double valor;
        std::uint64_t cifras;
        int exponente;
    };
    // The 18 digits are read as a fraction: value = 0.cifras * 10^exponente. So 250 is 0.250 *
    // 10^3, with exponent 3, and 0.125 has exponent 0. The sign is not part of the result, as -250
    // shows.
    const CasoBruto casos[] = {
        {2.675, 267499999999999982ULL, 1},
        {0.125, 125000000000000000ULL, 0},
        {1.0, 100000000000000000ULL, 1},
        {0.1, 100000000000000006ULL, 0},
        {-250, 250000000000000000ULL, 3},
        {0x1p-1074, 494065645841246544ULL, -323},
        {std::numeric_limits<double>::max(), 179769313486231571ULL, 309},
    };
    for (const CasoBruto& c : casos) {
        const CifrasBrutas brutas = GenerarCifrasBrutas(c.valor);
        EXPECT_EQ(brutas.cifras, c.cifras) << c.valor;
        EXPECT_EQ(brutas.exponente, c.exponente) << c.valor;
    }
}

TEST_F(Formato, RedondeoMitadLejosDeCero)
{
    // Two decimals keep E + 2 digits of 0.ddd * 10^E. For 0.0049, E is -2, so none is kept and the
    // leading 4 rounds down to zero; a leading 5 in the same place would give 0.01.
    const Caso casos[] = {
        {0.125, "0.13"},  // raw 125000000000000000: half goes up
        {0.375, "0.38"},
        {-0.125, "-0.13"},
        {9.995, "9.99"},  // its double lies below 9.995
        {0.995, "0.99"},  // below as well
        {99.995, "100.00"}, // its double lies above: the carry adds a digit
        {0.0049, "0.00"}, // no digit left: zero, not negative
        {-0.0049, "0.00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatearNumero(c.valor, ffNumber, 6, 2), c.texto) << c.valor;
}

TEST_F(Formato, FormatoGeneral)
{
    // Small values stay in plain notation down to E = -3; the third case has E = -4 and turns
    // exponential.
    EXPECT_EQ(FormatearNumero(0.001234, ffGeneral, 15, 0), "0.001234");
    EXPECT_EQ(FormatearNumero(0.0001234, ffGeneral, 15, 0), "0.0001234"); // E = -3
    EXPECT_EQ(FormatearNumero(0.00001234, ffGeneral, 15, 0), "1.234E-5");
    EXPECT_EQ(FormatearNumero(123456, ffGeneral, 6, 0), "123456");         // E = P
    EXPECT_EQ(FormatearNumero(1234567, ffGeneral, 6, 0), "1.23457E6");
    EXPECT_EQ(FormatearNumero(1e100, ffGeneral, 15, 0), "1E100");
    // precision below 2 counts as 2, above 18 as 18
    EXPECT_EQ(FormatearNumero(1.0 / 3, ffGeneral, -5, 0), "0.33");
    EXPECT_EQ(FormatearNumero(1.0 / 3, ffGeneral, 1, 0), "0.33");
    EXPECT_EQ(FormatearNumero(1.0 / 3, ffGeneral, 40, 0), "0.333333333333333315");
}

TEST_F(Formato, FormatoExponencial)
{
    // Here the precision counts all mantissa digits, including the one before the point, and the
    // last argument is the minimum number of exponent digits.
    EXPECT_EQ(FormatearNumero(1234, ffExponent, 2, 0), "1.2E+3");
    EXPECT_EQ(FormatearNumero(1234, ffExponent, 2, 3), "1.2E+003");
    EXPECT_EQ(FormatearNumero(1234, ffExponent, 2, 4), "1.2E+3");   // 4 or more: no minimum
    EXPECT_EQ(FormatearNumero(1234, ffExponent, 2, -1), "1.2E+3");
    EXPECT_EQ(FormatearNumero(-1234, ffExponent, 5, 2), "-1.2340E+03");
    // Zero is padded to the full precision like other values, and a negative zero loses its sign.
    EXPECT_EQ(FormatearNumero(0.0, ffExponent, 4, 1), "0.000E+0");
    EXPECT_EQ(FormatearNumero(-0.0, ffExponent, 3, 2), "0.00E+00");
    EXPECT_EQ(FormatearNumero(9.99e-100, ffExponent, 2, 2), "1.0E-99"); // carry raises E
}

TEST_F(Formato, FormatoNumero)
{
    EXPECT_EQ(FormatearNumero(1234567, ffNumber, 7, 2), "1,234,567.00");
    EXPECT_EQ(FormatearNumero(123, ffNumber, 7, 0), "123");           // no decimals
    EXPECT_EQ(FormatearNumero(1234.5, ffNumber, 6, 0), "1,235");
    // A negative digit count moves the rounding place left of the point: E = 4 minus 2 keeps two
    // digits, 12, and zeros fill the rest. For 49 no digit is kept, and the leading 4 rounds down.
    EXPECT_EQ(FormatearNumero(1234.5, ffNumber, 6, -2), "1,200");     // rounds to hundreds
    EXPECT_EQ(FormatearNumero(49, ffNumber, 6, -2), "0");
    EXPECT_EQ(FormatearNumero(0.05, ffNumber, 6, 3), "0.050");
    EXPECT_EQ(FormatearNumero(0.5, ffNumber, 18, 25),                 // above 18 counts as 18
              "0.500000000000000000");
    // A small value doesn't switch this format to exponential notation, unlike ffGeneral.
    EXPECT_EQ(FormatearNumero(1e-10, ffNumber, 6, 12), "0.000000000100");
    // Doubles are 16 apart at this size, so the literal is stored as 123456789012345680; the final
    // 80 is the exact value, not a rounding by the formatter.
    EXPECT_EQ(FormatearNumero(123456789012345678.0, ffNumber, 18, 1),
              "123,456,789,012,345,680.0");
    EXPECT_EQ(FormatearNumero(1234567, ffNumber, 6, 2), "1.23457E6"); // E above P
}

TEST_F(Formato, FormatosFijoYMoneda)
{
    EXPECT_EQ(FormatearNumero(1234.5, ffFixed, 6, 2), "1234.50");
    // Currency groups thousands as ffNumber does and adds no symbol; ffFixed differs only in
    // leaving out the grouping.
    EXPECT_EQ(FormatearNumero(1234.5, ffCurrency, 6, 2), "1,234.50");
    EXPECT_EQ(FormatearNumero(-kInf, ffFixed, 6, 2), "-INF");
    EXPECT_EQ(FormatearNumero(1234567, ffFixed, 6, 2), "1.23457E6");
    // A value outside the enumeration is written as ffGeneral.
    EXPECT_EQ(FormatearNumero(1e300, static_cast<TFloatFormat>(9), 6, 2), "1E300");
}

TEST_F(Formato, IdaYVuelta)
{
    // With "." as decimal symbol, reading an echo gives a double that echoes
    // the same, and that lies within one step of the correctly rounded
    // reading (the entry rule rounds twice, through extended).
    std::mt19937_64 azar(20261216);
    // Random bit patterns spread the values over the whole exponent range, subnormals included,
    // where random decimal values would cluster. The constant seed makes a failure repeatable.
    for (int i = 0; i < 200000; ++i) {
        double v;
        const std::uint64_t bits = azar();
        std::memcpy(&v, &bits, sizeof v);
        // An exponent field of all ones is an infinity or a NaN, about one pattern in 2048; those
        // have no digits to read back.
        if (!std::isfinite(v))
            continue;
        const std::string eco = NumeroATexto(v);
        const double leido = LeerNumero(eco);
        // The texts are compared, not the doubles: 15 digits don't identify every double, so leido
        // may differ from v.
        ASSERT_EQ(NumeroATexto(leido), eco) << std::hexfloat << v;
        const double exacto = std::strtod(eco.c_str(), nullptr);
        // ASSERT rather than EXPECT, so that a broken rule stops at its first value instead of
        // reporting thousands.
        ASSERT_TRUE(leido == exacto || leido == std::nextafter(exacto, -kInf) ||
                    leido == std::nextafter(exacto, kInf))
            << std::hexfloat << v << " echo " << eco;
    }
}

} // namespace
