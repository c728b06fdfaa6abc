// The floating-point mode: EstablecerModoFlotante restores it whatever a
// caller left. On the x87 the rules need it (round to nearest at 64-bit
// precision); the portable type computes with integers and gives the same
// results in any mode.
#include <cfenv>

#include <gtest/gtest.h>

#include "extendido.h"
#include "fuerza.h"
#include "modo_flotante.h"
#include "numeros.h"

#if BRENMORA_HAY_X87
#include <fpu_control.h>
#endif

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

// Another rounding direction and, on the x87, 53-bit precision.
void OtroModo(int redondeo)
{
    std::fesetround(redondeo);
#if BRENMORA_HAY_X87
    fpu_control_t palabra;
    _FPU_GETCW(palabra);
    palabra = (palabra & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(palabra);
#endif
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
}

TEST(ModoFlotante, RestableceElModoQueDejoOtro)
{
    EstablecerModoFlotante();
    const Resultados correctos = Calcular();

    for (const int redondeo : {FE_UPWARD, FE_TOWARDZERO}) {
        OtroModo(redondeo);
        if (kExtendidoEsX87)
            EXPECT_NE(Calcular(), correctos) << "the inputs must notice the mode";
        else
            EXPECT_EQ(Calcular(), correctos) << "the portable type depends on no mode";
        EstablecerModoFlotante();
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(Calcular(), correctos);
    }
}

} // namespace
