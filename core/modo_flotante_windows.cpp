// EstablecerModoFlotante on Windows x86-64 (MinGW-w64).
//
// fesetenv(FE_DFL_ENV) is not that mode here: MinGW-w64 takes it as
// _fpreset(), a bare fninit, and leaves MXCSR's rounding, flush-to-zero and
// flags as they were. The CRT's interface (_controlfp_s, _control87) sets
// MXCSR only on x64, where it does not support precision control: the x87
// keeps its precision and rounding. So MXCSR is set through the CRT and the
// x87 with its own instruction. A thread that Windows starts (CreateThread,
// _beginthreadex, QThread) has the x87 at 53-bit precision, control word
// 0x027F: every thread that computes calls this first.
#include "modo_flotante.h"

#include <cfloat>

void EstablecerModoFlotante()
{
    // Round to nearest, every exception masked, subnormals kept: MXCSR 0x1F80.
    unsigned int control;
    _controlfp_s(&control, _RC_NEAR | _MCW_EM | _DN_SAVE, _MCW_RC | _MCW_EM | _MCW_DN);
    _clearfp();
    // Control word 0x037F (64-bit precision, nearest, all masked), status
    // flags clear, registers empty.
    __asm__ volatile("fninit");
}
