// The floating-point mode: the rules assume round to nearest at 64-bit
// precision, and EstablecerModoFlotante restores it whatever a caller left.
#include <cfenv>
#include <fpu_control.h>

#include <gtest/gtest.h>

#include "fuerza.h"
#include "modo_flotante.h"
#include "numeros.h"

namespace {

struct Resultados {
    double leido;
    std::string eco;
    std::string resultado;
    double fuerza;

    bool operator==(const Resultados&) const = default;
};

Resultados Calcular()
{
    // Inputs whose results change with the rounding direction or precision.
    return {LeerNumero("0.3"), NumeroATexto(2.0 / 3), TextoDeResultado(0.125),
            CalcularFuerza(3, 7, 0.3, 11, UnidadIntensidad::KA, UnidadSeparacion::cm)};
}

void PrecisionDoble()
{
    fpu_control_t palabra;
    _FPU_GETCW(palabra);
    palabra = (palabra & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(palabra);
}

TEST(ModoFlotante, RestableceElModoQueDejoOtro)
{
    EstablecerModoFlotante();
    const Resultados correctos = Calcular();

    std::fesetround(FE_UPWARD);
    EXPECT_NE(Calcular(), correctos); // proves the inputs notice the mode
    EstablecerModoFlotante();
    EXPECT_EQ(Calcular(), correctos);

    PrecisionDoble();
    std::fesetround(FE_TOWARDZERO);
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
    EXPECT_NE(Calcular(), correctos);
    EstablecerModoFlotante();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(Calcular(), correctos);
}

} // namespace
