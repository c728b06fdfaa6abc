// Brenmora's start-up: the floating-point mode and the separators first,
// then the two windows (the information window stays hidden), then the
// message loop until the main window closes.
#include <new>

#include <QApplication>

#include "UnidadAcercaDe.h"
#include "UnidadBrenmora.h"
#include "modo_flotante.h"
#include "numeros.h"

namespace {

// The window's global is set before its construction begins, so that code
// running during construction already finds it; it goes back to null if the
// construction fails.
template <typename Ventana>
void CrearVentana(Ventana*& global)
{
    void* memoria = ::operator new(sizeof(Ventana));
    global = static_cast<Ventana*>(memoria);
    try {
        new (memoria) Ventana();
    } catch (...) {
        global = nullptr;
        ::operator delete(memoria);
        throw;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    EstablecerModoFlotante();
    LeerSeparadores();
    QApplication aplicacion(argc, argv);

    CrearVentana(FormBrenmora);
    CrearVentana(FormAcercaDe);
    FormBrenmora->show();
    aplicacion.exec();

    delete FormAcercaDe;
    delete FormBrenmora;
    return 0;
}
