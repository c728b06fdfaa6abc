// Brenmora: the program with its identity (identidad.h) and its two
// windows. The start-up sequence itself is in arranque.h.
#include "UnidadAcercaDe.h"
#include "UnidadBrenmora.h"
#include "arranque.h"
#include "crear_ventana.h"

namespace {

void CrearPrincipal()
{
    CrearVentana<TFormBrenmora>(FormBrenmora);
}

void CrearInformacion()
{
    CrearVentana<TFormAcercaDe>(FormAcercaDe);
}

} // namespace

int main(int argc, char* argv[])
{
    return Arrancar(argc, argv, kBrenmora, {CrearPrincipal, CrearInformacion});
}
