// The floating-point mode every rule of the core assumes: round to nearest
// (ties to even), x87 precision control at 64 bits, all exceptions masked
// (errors are detected by testing operands and results, never by traps) and
// the status flags clear. The program puts it in force first thing at
// start-up; nothing else in the program changes it.
#pragma once

void EstablecerModoFlotante();
