// The shape check of result texts that the random-event test relies on:
// it must take every text the result rule writes, and no other.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include "forma_de_resultado.h"
#include "modo_flotante.h"
#include "numeros.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Separadores
{
    char decimal;
    char miles;
};

// GoogleTest finds this by its name and argument, and uses it to show the parameter in its
// messages instead of raw bytes.
void PrintTo(const Separadores& separadores, std::ostream* os)
{
    *os << "decimal " << separadores.decimal << " miles " << separadores.miles;
}

// Runs each test once per pair of separators. The pair goes into the global separators, which the
// code under test reads, so it must be set before any text is written or judged.
class FormaDeResultado : public ::testing::TestWithParam<Separadores>
{
protected:
    void SetUp() override
    {
        EstablecerModoFlotante();
        SeparadorDecimal = GetParam().decimal;
        SeparadorMiles = GetParam().miles;
    }
    void TearDown() override
    {
        // The separators outlive the test, so the defaults are put back for whichever test runs
        // next in this process.
        SeparadorDecimal = '.';
        SeparadorMiles = ',';
    }
    static QString Resultado(double valor) { return QString::fromLatin1(TextoDeResultado(valor)); }
    // A text written with "." and "," put in the separators of the test.
    static QString ConSeparadores(const char* texto)
    {
        QString local = QString::fromLatin1(texto);
        // One pass over the characters, so that a swapped pair works: two whole replacements in a
        // row, "." to "," and then "," to ".", would turn every separator into ".".
        for (QChar& c : local) {
            if (c == QLatin1Char('.'))
                c = QLatin1Char(SeparadorDecimal);
            else if (c == QLatin1Char(','))
                c = QLatin1Char(SeparadorMiles);
        }
        return local;
    }
};

TEST_P(FormaDeResultado, TomaTodoLoQueEscribeLaReglaDelResultado)
{
    // Values on both sides of each change of form: 0.00099949 stays at 9.99E-04 while 0.0009995
    // rounds up to 1.00E-03, and 999999.5 rounds up to the exponent form. A small negative such as
    // -0.002 must lose its sign once it shows zero.
    const double bordes[] = {
        0.0, -0.0, kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
        0.001, std::nextafter(0.001, 0.0), -0.001, 0.0009995, 0.00099949, 0.005, -0.005, 0.0049, -0.002,
        0.125, 999999.49, 999999.5, -999999.5, 1234567, 123456.78, 100000, 1e6, 1e7,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), -1e-300,
    };
    for (const double valor : bordes)
        EXPECT_TRUE(EsTextoDeResultado(Resultado(valor))) << valor << " -> " << TextoDeResultado(valor);

    // Every magnitude and sign, and any bit pattern at all.
    std::mt19937_64 azar(20261216);
    // Wider than the range of double at both ends, so the powers also come out as zero and as
    // infinity.
    std::uniform_real_distribution<double> decada(-330.0, 310.0);
    for (int i = 0; i < 200000; ++i) {
        // Odd turns take raw bits, NaNs and denormals included; even turns take a power of ten,
        // negative when i is a multiple of 4.
        const double valor = i % 2 ? std::bit_cast<double>(azar()) : std::copysign(std::pow(10.0, decada(azar)),
                                                                                    i % 4 ? 1.0 : -1.0);
        ASSERT_TRUE(EsTextoDeResultado(Resultado(valor))) << valor << " -> " << TextoDeResultado(valor);
    }
}

TEST_P(FormaDeResultado, RechazaLoQueLaReglaNoEscribe)
{
    // Near misses, each breaking one form by a little: a stray space, a sign on zero, wrong
    // grouping, a trailing zero in the mantissa, or an exponent out of range or badly padded.
    const char* ajenos[] = {
        "", " 1.00", "1.00 ", "1.00 N", "inf", "+INF", "-NAN", "nan",
        "-0.00", "0.0", "0.000", "1", "1.", ".50", "01.00", "00.00", "+1.00",
        "1234.50", "1,2345.00", "12,34.00", ",123.00", "1,234,567.00", "1234567.00",
        "123,456.70", "12,345.67", // a seventh significant digit
        "1E5", "1.0E6", "1.234567E6", "1E309", "1E-6", "1E+6", "1.00E6", "-1.E6",
        "9.99E-02", "2.00E-03", "0.00E+01", "-0.00E+00", "1.00E+00", "1.0E-04", "1.000E-04",
        "1.00E-4", "1.00E04", "1.00E-325", "0.12E-04", "10.00E-05",
    };
    for (const char* texto : ajenos)
        EXPECT_FALSE(EsTextoDeResultado(ConSeparadores(texto))) << texto;
}

TEST_P(FormaDeResultado, LosSeparadoresSonLosVigentes)
{
    EXPECT_TRUE(EsTextoDeResultado(ConSeparadores("1,234.50")));
    EXPECT_TRUE(EsTextoDeResultado(ConSeparadores("9.99E-04")));
    // The replacement must not be the decimal separator in force. In the comma pair it is the
    // thousands separator, and "12.50" still fails because a group needs three digits.
    const QChar otroDecimal = SeparadorDecimal == '.' ? QLatin1Char(';') : QLatin1Char('.');
    EXPECT_FALSE(EsTextoDeResultado(ConSeparadores("12.50").replace(QLatin1Char(SeparadorDecimal), otroDecimal)));
}

// The defaults, and the pair of a region that writes decimals with a comma.
INSTANTIATE_TEST_SUITE_P(Separadores, FormaDeResultado,
                         ::testing::Values(Separadores{'.', ','}, Separadores{',', '.'}));

} // namespace
