#include "fuerza.h"

#include <cmath>

#include "errores.h"
#include "potencias_de_diez.h"

namespace {

constexpr long double kFactorKiloamperio = 1000.0L;

// Each operation tests its operands before it runs, so an error stops the
// computation at that step whatever the optimiser does with the rest.
long double Multiplicar(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0))
        throw EInvalidOp();
    return a * b;
}

long double Dividir(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if ((a == 0 && b == 0) || (std::isinf(a) && std::isinf(b)))
        throw EInvalidOp();
    if (b == 0 && std::isfinite(a))
        throw EZeroDivide();
    return a / b;
}

// Rounded to nearest; a finite value beyond the double range overflows.
double ADouble(long double x)
{
    const double resultado = static_cast<double>(x);
    if (std::isinf(resultado) && !std::isinf(x))
        throw EOverflow();
    return resultado;
}

} // namespace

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

    long double fuerza = Multiplicar(kCoeficienteFuerza, corriente1);
    fuerza = Multiplicar(fuerza, corriente2);
    fuerza = Multiplicar(fuerza, L);
    return ADouble(Dividir(fuerza, separacion));
}

double ConvertirAKgf(double fuerzaEnNewtons)
{
    return static_cast<double>(fuerzaEnNewtons * kFactorKilogramoFuerza);
}
