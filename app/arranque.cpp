#include "arranque.h"

#include <QApplication>
#include <QLocale>

#include "UnidadAcercaDe.h"
#include "UnidadBrenmora.h"
#include "cambio_de_region.h"
#include "crear_ventana.h"
#include "informe_de_errores.h"
#include "lectura_de_imagenes.h"
#include "modo_flotante.h"
#include "numeros.h"
#include "presentacion_inicial.h"
#include "teclas_en_orden.h"
#include "titulo.h"
#include "traducciones_de_qt.h"

int Arrancar(int& argc, char** argv, const Identidad& identidad, const CreacionDeVentanas& crear)
{
    EstablecerModoFlotante();
    LeerSeparadores();
    PedirTeclasEnOrden();

    // The name goes before the application object: the X11 window class is
    // fixed when the first window is made. No display name is set, since Qt
    // would append it to every window's caption.
    QCoreApplication::setApplicationName(identidad.nombre);
    QGuiApplication::setDesktopFileName(identidad.archivoDeEscritorio);
    QApplication aplicacion(argc, argv);
    CargarTraduccionesDeQt(aplicacion, QLocale::system());
    FijarTituloDeAplicacion();
    CambioDeRegion cambioDeRegion;
    aplicacion.installEventFilter(&cambioDeRegion);
#ifdef Q_OS_WIN
    CambioDeRegionEnWindows cambioDeRegionEnWindows;
    aplicacion.installNativeEventFilter(&cambioDeRegionEnWindows);
#endif

    Despachar([&] {
        crear.principal();
        crear.informacion();
        MostrarVentanaPrincipal(*FormBrenmora);
        // The program's icon is every window's. Its images, 16 to 256 pixels,
        // take longer to prepare than the window itself, so they follow it
        // to the screen.
        QGuiApplication::setWindowIcon(LeerIcono(identidad.icono));
        QApplication::exec();
    });
    DestruirVentana(FormAcercaDe);
    DestruirVentana(FormBrenmora);
    return 0;
}
