// The electrodynamic force between two parallel conductors,
// F = 2e-7 * L * I1 * I2 / d, and its conversion to kilogram-force. Their
// constants, to the last bit, are in constantes_de_fuerza.h.
#pragma once

#include "extendido.h"

enum class UnidadIntensidad { A, KA };
enum class UnidadSeparacion { m, cm };

BRENMORA_CALCULADO_EN_EXTENDIDO {

// The force in newtons. Currents in A or KA, separation in m or cm, length
// in m. KA and cm are converted first (each product rounded to double); then
// (((2e-7 * I1) * I2) * L) / d is evaluated left to right in extended and
// rounded once, so a product may leave the double range on the way.
//   100, 100, 1, 1 (A, m)      -> 0.002
//   I1 = inf, others finite > 0 -> inf;   finite / inf -> 0;   inf / 0 -> inf
// Throws, at the step where the condition arises:
//   EZeroDivide: separation 0 under a finite product that is not 0
//   EInvalidOp : 0/0, inf/inf, 0*inf, or any input that is NaN
//   EOverflow  : I1 or I2 times 1000 beyond the largest double (KA), or a
//                force whose rounding to double is beyond it
double CalcularFuerza(double I1, double I2, double d, double L,
                      UnidadIntensidad unidadIntensidad, UnidadSeparacion unidadSeparacion);

// Newtons to kilogram-force: times 1/9.8 in extended, rounded to double.
// Never fails; infinity stays infinity.
double ConvertirAKgf(double fuerzaEnNewtons);

} // BRENMORA_CALCULADO_EN_EXTENDIDO
