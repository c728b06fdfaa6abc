// The user's two separators are globals of the number rules. A test that
// sets them holds one of these: when it goes, the separators it found are
// back, whatever the test set in between.
//   SeparadoresDePrueba separadores;           // keeps them as they are
//   SeparadoresDePrueba separadores(',', '.'); // decimal comma for the test
#pragma once

#include "numeros.h"

class SeparadoresDePrueba
{
public:
    SeparadoresDePrueba() = default;
    SeparadoresDePrueba(char decimal, char miles) { Poner(decimal, miles); }
    ~SeparadoresDePrueba() { Poner(decimal_, miles_); }
    SeparadoresDePrueba(const SeparadoresDePrueba&) = delete;
    SeparadoresDePrueba& operator=(const SeparadoresDePrueba&) = delete;

    void Poner(char decimal, char miles) const
    {
        SeparadorDecimal = decimal;
        SeparadorMiles = miles;
    }

private:
    const char decimal_ = SeparadorDecimal;
    const char miles_ = SeparadorMiles;
};
