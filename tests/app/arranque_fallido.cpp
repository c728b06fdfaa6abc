// Test program: Brenmora's own start-up with a window whose construction
// fails, which the shipped program has no way to do.
//   BrenmoraFallida principal | informacion
// The named window throws at the end of its construction, after checking
// that its global already points at it. The program prints the text of
// every message box as it is shown ("caja: ...") and, once the start-up has
// returned, whether both globals are null again.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include "UnidadAcercaDe.h"
#include "UnidadBrenmora.h"
#include "arranque.h"
#include "crear_ventana.h"
#include "errores.h"

namespace {

const char* VentanaQueFalla = "";

// "La descripción de la ventana no se pudo leer", in Latin-1 like every message.
const char kMensaje[] = "La descripci\xF3n de la ventana no se pudo leer";

template <typename Ventana>
void Fallar(const char* cual, Ventana* global, Ventana* esta)
{
    std::printf("%s: global %s\n", cual, global == esta ? "puesto antes de construir" : "NO puesto");
    std::fflush(stdout);
    throw Exception(kMensaje);
}

class PrincipalQueFalla : public TFormBrenmora
{
public:
    PrincipalQueFalla() { Fallar<TFormBrenmora>("principal", FormBrenmora, this); }
};

class InformacionQueFalla : public TFormAcercaDe
{
public:
    InformacionQueFalla() { Fallar<TFormAcercaDe>("informacion", FormAcercaDe, this); }
};

// Prints the text of each message box when it is shown.
class Observador : public QObject
{
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
                std::printf("caja: %s\n", caja->text().toUtf8().constData());
                std::fflush(stdout);
            }
        }
        return false;
    }
};

// Set by main; joins the application object as soon as the start-up has made it.
QObject* ObservadorDeCajas = nullptr;

void CrearPrincipal()
{
    qApp->installEventFilter(ObservadorDeCajas);
    if (std::strcmp(VentanaQueFalla, "principal") == 0)
        CrearVentana<PrincipalQueFalla>(FormBrenmora);
    else
        CrearVentana<TFormBrenmora>(FormBrenmora);
}

void CrearInformacion()
{
    if (std::strcmp(VentanaQueFalla, "informacion") == 0)
        CrearVentana<InformacionQueFalla>(FormAcercaDe);
    else
        CrearVentana<TFormAcercaDe>(FormAcercaDe);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || (std::strcmp(argv[1], "principal") != 0 && std::strcmp(argv[1], "informacion") != 0)) {
        std::fprintf(stderr, "uso: %s principal|informacion\n", argv[0]);
        return 2;
    }
    VentanaQueFalla = argv[1];
    Observador observador;
    ObservadorDeCajas = &observador;
    const int codigo = Arrancar(argc, argv, kBrenmora, {CrearPrincipal, CrearInformacion});
    std::printf("globales %s\n", FormBrenmora == nullptr && FormAcercaDe == nullptr ? "nulas" : "NO nulas");
    return codigo;
}
