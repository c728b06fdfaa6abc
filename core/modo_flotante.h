// The floating-point mode of the program: round to nearest (ties to even),
// all exceptions masked (errors are detected by testing operands and
// results, never by traps), subnormals kept, the status flags clear and, on
// the x87, precision control at 64 bits. Where Extendido is the x87 every
// rule of the core relies on it; the portable Extendido computes with
// integers and does not, but the program's doubles still do. The mode is
// each thread's own: the program puts it in force first thing at start-up,
// on the one thread that computes, and nothing else changes it; any other
// thread that computes calls this first.
#pragma once

void EstablecerModoFlotante();
