// The program's start-up, run and end, in this order:
//   1. the floating-point mode (EstablecerModoFlotante) and the separators
//      of the user's region (LeerSeparadores), before anything else, and
//      keys kept in their order under IBus (teclas_en_orden.h);
//   2. the application object with the program's identity, Qt's own texts
//      in the user's language (traducciones_de_qt.h), the title made from
//      the executable's name (the error box's caption) and the watch on
//      regional changes;
//   3. the main window, then the information window (hidden), each built
//      into its global;
//   4. the main window shown as the launcher asked (presentacion_inicial.h),
//      the program's icon given to every window, and
//      the loop run until the main window closes;
//   5. the information window and then the main window destroyed.
// An error that escapes steps 3 and 4 is shown in the error box; the program
// then ends as after a normal close. The exit code is always 0.
#pragma once

#include "identidad.h"

// The two steps of 3, each building one window into its global.
struct CreacionDeVentanas
{
    void (*principal)();
    void (*informacion)();
};

int Arrancar(int& argc, char** argv, const Identidad& identidad, const CreacionDeVentanas& crear);
