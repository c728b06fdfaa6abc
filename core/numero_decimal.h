// Digit generation: a double as at most 18 decimal digits and an exponent,
// the intermediate form of every text the formatter writes.
#pragma once

#include <cstdint>
#include <limits>

#include "extendido.h"

struct NumeroDecimal {
    enum class Clase : std::uint8_t { Finito, Infinito, NoNumero };

    Clase clase = Clase::Finito;
    bool Negativo = false;      // the sign; never set for zero or NaN
    std::int16_t Exponente = 0; // the value is 0.Cifras * 10^Exponente
    std::uint8_t cuantas = 0;   // how many of Cifras are used (0 means zero)
    char Cifras[18] = {};       // '1'..'9' first and last, no terminator
};

inline constexpr int kSinLimiteDeDecimales = std::numeric_limits<int>::max();

// Raw digits: |valor| scaled in extended by 10^(18-E) and rounded to an
// integer, ties to even, where 10^(E-1) <= |valor| < 10^E. Example: 2.675
// gives 267499999999999982 and E = 1. If the rounding reaches 10^18 the digits
// are 1 and seventeen zeros and E grows by one. The value must be finite and
// not zero.
struct CifrasBrutas {
    std::uint64_t cifras; // 10^17 <= cifras < 10^18
    int exponente;
};
BRENMORA_CALCULADO_EN_EXTENDIDO {

CifrasBrutas GenerarCifrasBrutas(double valor);

// The digits kept: E + limiteDecimales of them, at most precision (2..18),
// rounded half away from zero on the raw digits, without trailing zeros.
// A result without digits is zero, not negative, with exponent 0.
NumeroDecimal GenerarCifras(double valor, int precision, int limiteDecimales);

} // BRENMORA_CALCULADO_EN_EXTENDIDO
