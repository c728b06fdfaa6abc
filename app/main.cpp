// Brenmora: the program's identity and its two windows. The start-up
// sequence itself is in arranque.h.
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
    // One id names the menu entry, the icons and the metainfo
    // (data/es.sorvani.Brenmora.*); the name is the entry's StartupWMClass.
    const Identidad brenmora{QStringLiteral("Brenmora"), QStringLiteral("es.sorvani.Brenmora"),
                             QStringLiteral(":/imagenes/brenmora.ico")};
    return Arrancar(argc, argv, brenmora, {CrearPrincipal, CrearInformacion});
}
