#include "fuerza.h"

#include <cmath>

#include "constantes_de_fuerza.h"
#include "errores.h"

namespace {

// Each operation tests its operands before it runs, so an error stops the
// computation at that step whatever the optimiser does with the rest.
Extendido Multiplicar(Extendido a, Extendido b)
{
    if (a.EsNoNumero() || b.EsNoNumero())
        throw EInvalidOp();
    if ((a == 0 && b.EsInfinito()) || (a.EsInfinito() && b == 0))
        throw EInvalidOp();
    return a * b;
}

Extendido Dividir(Extendido a, Extendido b)
{
    if (a.EsNoNumero() || b.EsNoNumero())
        throw EInvalidOp();
    if ((a == 0 && b == 0) || (a.EsInfinito() && b.EsInfinito()))
        throw EInvalidOp();
    if (b == 0 && !a.EsInfinito())
        throw EZeroDivide();
    return a / b;
}

// Rounded to nearest; a finite value beyond the double range overflows.
double ADouble(Extendido x)
{
    const double resultado = static_cast<double>(x);
    if (std::isinf(resultado) && !x.EsInfinito())
        throw EOverflow();
    return resultado;
}

} // namespace

BRENMORA_CALCULADO_EN_EXTENDIDO {

double CalcularFuerza(double I1, double I2, double d, double L,
                      UnidadIntensidad unidadIntensidad, UnidadSeparacion unidadSeparacion)
{
    double corriente1 = I1;
    double corriente2 = I2;
    if (unidadIntensidad == UnidadIntensidad::KA) {
        corriente1 = ADouble(Multiplicar(I1, kFactorKiloamperio));
        corriente2 = ADouble(Multiplicar(I2, kFactorKiloamperio));
    }
    double separacion = d;
    if (unidadSeparacion == UnidadSeparacion::cm)
        separacion = ADouble(Multiplicar(d, kFactorCentimetro));

    Extendido fuerza = Multiplicar(kCoeficienteFuerza, corriente1);
    fuerza = Multiplicar(fuerza, corriente2);
    fuerza = Multiplicar(fuerza, L);
    return ADouble(Dividir(fuerza, separacion));
}

double ConvertirAKgf(double fuerzaEnNewtons)
{
    return static_cast<double>(Extendido(fuerzaEnNewtons) * kFactorKilogramoFuerza);
}

} // BRENMORA_CALCULADO_EN_EXTENDIDO
