// The constants of the force, each the value the force takes, to the last
// bit. The inexact ones are written in binary so that no compiler's rounding
// of a decimal literal can change them; the force's tests check each against
// exact integer arithmetic.
#pragma once

#include "extendido.h"

BRENMORA_CALCULADO_EN_EXTENDIDO {

// The force coefficient, mu0 / 2pi = 2e-7 N/A^2: the double nearest to 2e-7.
inline constexpr double kCoeficienteFuerza = 0x1.ad7f29abcaf48p-23;

// KA to A: 1000, exact.
inline constexpr Extendido kFactorKiloamperio = 1000.0;

// cm to m: 1/100 rounded to extended.
inline constexpr Extendido kFactorCentimetro{0xA3D70A3D70A3D70A, -70};

// N to kgf: 1/9.8, with 9.8 taken as the double nearest to it, rounded to
// extended (0.10204081632653060485).
inline constexpr Extendido kFactorKilogramoFuerza{0xD0FAC687D6343A6E, -67};

} // BRENMORA_CALCULADO_EN_EXTENDIDO
