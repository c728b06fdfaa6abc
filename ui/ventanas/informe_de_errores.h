// The one place where the windows' handlers run. An error that escapes a
// handler ends the handling of that event and is reported in the error box,
// and the program goes on; whatever the handler changed before the error
// stays changed. Handlers themselves catch nothing.
//
// The error box: a critical icon, one OK button, modal to the whole
// application; its caption is the application's title (titulo.h) and its
// text the error's message under the full-stop rule (TextoDeError). Every
// window is blocked while it is open; after OK the window that was active
// before is active again. On Windows it is the system's own message box,
// elsewhere Qt's (caja_de_error.h).
#pragma once

#include <new>
#include <string>

#include <QString>

#include "errores.h"

// A message ending in a character whose code is above that of "." (46)
// gains a full stop; others stay as they are, and so does an empty one.
//   "Floating point overflow" -> "Floating point overflow."
//   "Why?" -> "Why?."     "Done." "Wow!" "(x)" "a," "a " -> unchanged
//   "" -> ""
QString TextoDeError(const std::string& mensaje);

void MostrarCajaDeError(const std::string& mensaje);

template <typename Manejador>
void Despachar(Manejador&& manejador)
{
    try {
        manejador();
    } catch (const Exception& error) {
        MostrarCajaDeError(error.Message());
    } catch (const std::bad_alloc&) {
        MostrarCajaDeError("Out of memory");
    }
}
