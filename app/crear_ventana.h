// How the two windows come into being and go: each global is set to its
// window before the window's construction begins, so that code running
// during construction already finds it; a window whose construction fails
// is not kept (its global goes back to null and its memory is freed) and the
// error travels on.
#pragma once

#include <new>
#include <type_traits>

// Builds a Clase into global: allocate, assign the global, construct in place.
template <typename Clase, typename Ventana>
void CrearVentana(Ventana*& global)
{
    static_assert(std::is_base_of_v<Ventana, Clase> && std::has_virtual_destructor_v<Ventana>);
    void* memoria = ::operator new(sizeof(Clase));
    global = static_cast<Clase*>(memoria);
    try {
        new (memoria) Clase();
    } catch (...) {
        global = nullptr;
        ::operator delete(memoria);
        throw;
    }
}

// Destroys the window of global, if there is one, and leaves it null.
template <typename Ventana>
void DestruirVentana(Ventana*& global)
{
    delete global;
    global = nullptr;
}
