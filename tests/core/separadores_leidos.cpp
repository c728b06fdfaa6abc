// Test helper for separadores_windows_test.cpp: prints the two separators
// that LeerSeparadores reads in a new process, decimal first, as two bytes.
#include <cstdio>

#include "numeros.h"

int main()
{
    LeerSeparadores();
    std::fputc(SeparadorDecimal, stdout);
    std::fputc(SeparadorMiles, stdout);
    return 0;
}
