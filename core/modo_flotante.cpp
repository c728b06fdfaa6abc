#include "modo_flotante.h"

#include <cfenv>

void EstablecerModoFlotante()
{
    // glibc's default environment on x86-64 is exactly that mode: x87 control
    // word 0x037F (64-bit precision, nearest, all masked) and MXCSR 0x1F80
    // (nearest, all masked, no flush-to-zero), with every status flag clear.
    std::fesetenv(FE_DFL_ENV);
}
