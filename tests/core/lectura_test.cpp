// The entry rule, LeerNumero.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errores.h"
#include "modo_flotante.h"
#include "numeros.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Caso {
    std::string texto;
    double valor;
};

// Same double, bit for bit: tells 0 from -0.
void EsperarIgual(double esperado, double obtenido, const std::string& texto)
{
    EXPECT_EQ(std::memcmp(&esperado, &obtenido, sizeof(double)), 0)
        << "text \"" << texto << "\": expected " << esperado << " (" << std::hexfloat << esperado
        << "), got " << obtenido << std::defaultfloat;
}

void ComprobarCasos(const std::vector<Caso>& casos)
{
    EstablecerModoFlotante();
    for (const Caso& caso : casos)
        EsperarIgual(caso.valor, LeerNumero(caso.texto), caso.texto);
}

TEST(LeerNumero, TablaDeLaReglaDeEntrada)
{
    ComprobarCasos({
        {"12.5", 12.5},
        {"250 A", 250},
        {"  .5", 0.5},
        {"5.", 5},
        {"00.50", 0.5},
        {"12,5", 12},
        {"2.5e-7", 2.5e-7},
        {"1E3", 1000},
        {"1e+", 1},
        {"1.2.3", 1.2},
        {"0x1A", 0},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"+INF", kInf},
        {"INF", 0},
        {"+inf", 0},
        {"1e400", kInf},
        {"1e-400", 0},
        {"1e4932", kInf},
    });
    EXPECT_TRUE(std::isnan(LeerNumero("-NAN")));
    EXPECT_THROW(LeerNumero("2e4932"), EOverflow);
}

TEST(LeerNumero, EspaciosYCaracteresFinales)
{
    ComprobarCasos({
        {"\t\n\v\f\r 7", 7},
        {"\xA0" "5", 0}, // no byte of 128 or more is white space
        {"\x1C" "5", 0},
        {std::string("5\0" "9", 3), 5},
        {"7 KA", 7},
        {"1e5x", 1e5},
        {"1ex", 1},
        {"1e-", 1},
        {".", 0},
        {"-", 0},
        {"+.5", 0.5},
        {"-.e5", 0},
    });
}

TEST(LeerNumero, PalabrasSoloTrasSignoYEnMayusculas)
{
    ComprobarCasos({
        {"-INF", -kInf},
        {"+INFINITY", kInf},
        {"+INX", 0},
        {"+IN", 0},
        {"+I", 0},
        {"+NA", 0},
        {"-Nope", 0},
        {"+ INF", 0},
        {"NAN", 0},
        {"-nan", 0},
        {"+Inf", 0},
    });
    EXPECT_TRUE(std::isnan(LeerNumero("+NAN")));
    EXPECT_TRUE(std::isnan(LeerNumero("+NANxyz")));
}

TEST(LeerNumero, SignoDelCero)
{
    ComprobarCasos({
        {"-0", -0.0},
        {"-0.000", -0.0},
        {"-0e999999", -0.0},
        {"-1e-400", -0.0},
        {"-1e-5000", -0.0},
        {"-1e5000", -kInf},
        {"-abc", 0.0},
    });
}

TEST(LeerNumero, DiecinueveCifrasSignificativas)
{
    ComprobarCasos({
        // The 20th digit is dropped without rounding: the value is the
        // midpoint 2^53 + 1, which rounds to even.
        {"90071992547409930001e-4", 9007199254740992.0},
        // Dropped digits before the point still count for the magnitude.
        {"12345678901234567890123", 1.2345678901234567e22},
        // Leading zeros, before or after the point, are not significant.
        {"000000000000000000001234567890123456789", 1234567890123456789.0},
        {"0.0000000000000000000012345678901234567891", 1.234567890123456789e-21},
        // Trailing zeros are significant digits.
        {"1.00000000000000000009", 1},
    });
}

TEST(LeerNumero, LimiteDeLosExponentes)
{
    ComprobarCasos({
        {"1e4933", kInf},   // not evaluated: too large
        {"0.1e4933", kInf}, // even though the value would be 1e4932
        {"1e-4933", 0},
        {"1e-4932", 0},
        {"1e000000000000000000000000005", 1e5},
        {"1.1e4932", kInf},
        // 1 followed by 32,766 zeros: a power above 10^4932, no error.
        {"1" + std::string(32766, '0'), kInf},
    });
    EXPECT_THROW(LeerNumero("1.2e4932"), EOverflow);
    EXPECT_THROW(LeerNumero("10e4932"), EOverflow);
    EXPECT_THROW(LeerNumero("-2e4932"), EOverflow);
    EXPECT_THROW(LeerNumero("1" + std::string(4933, '0')), EOverflow);
}

TEST(LeerNumero, SoloSeMiran32767Caracteres)
{
    // The exponent "e5" ends at character 32,767: read.
    const std::string dentro = "1." + std::string(32763, '0') + "e5";
    // One more zero pushes its digit past the limit: "e" alone, X = 0.
    const std::string fuera = "1." + std::string(32764, '0') + "e5";
    ComprobarCasos({
        {dentro, 1e5},
        {fuera, 1},
        {std::string(50000, ' ') + fuera, 1},
        {"0." + std::string(32765, '0') + "1", 0},
    });
}

TEST(LeerNumero, RedondeoADouble)
{
    ComprobarCasos({
        // From 2^1023 up, toward zero: never infinite below 2^1024.
        {"1.7976931348623159e308", std::numeric_limits<double>::max()},
        {"1797693134862315907e290", std::numeric_limits<double>::max()},
        {"1797693134862315908e290", kInf},
        // Below 2^-1074 (about 4.94e-324): zero, not the smallest subnormal.
        {"3e-324", 0},
        {"4.9e-324", 0},
        {"5e-324", 0x1p-1074},
        {"4.94065645841247E-324", 0x1p-1074},
        {"2.2250738585072014e-308", 0x1p-1022},
    });
}

} // namespace
