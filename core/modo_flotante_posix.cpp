#include "modo_flotante.h"

#include <cfenv>

void EstablecerModoFlotante()
{
    // glibc's default environment is exactly that mode: on x86-64 the x87
    // control word 0x037F (64-bit precision, nearest, all masked) and MXCSR
    // 0x1F80 (nearest, all masked, no flush-to-zero); on arm64 an FPCR of 0
    // (nearest, no traps, no flush-to-zero); every status flag clear.
    std::fesetenv(FE_DFL_ENV);
}
