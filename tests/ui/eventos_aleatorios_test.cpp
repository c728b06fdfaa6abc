// The main window under tens of thousands of random user events
// (usuario_aleatorio.h). After every event the window must keep its rules:
//  - the program runs on: the main window shown and active, no other
//    window left open; the information window withstood every key in it and
//    the main window took nothing while it was open;
//  - the bar stands at 0 to 4 and the status text is that step's;
//  - Label1 to Label3 name the checked units, and Label4 never changes;
//  - the two result labels show both their design text "[]", both
//    nothing, or both the text of the result rule with its unit: the
//    newton one that of the force last computed from the quantities the
//    window had, the kilogram-force one that of the stored F;
//  - a quantity changes only on Enter in its own field, to exactly what the
//    entry rule reads from the field's text at that moment, and not at all
//    when the rule throws; F only when the length is accepted, to the force
//    in kilogram-force, and not at all when the force throws;
//  - an error box shows exactly when the entry rule or the force throws,
//    with that error's text, and is gone when the event ends.
// A failure prints the seed (BRENMORA_SEMILLA=n replays the run), the events
// before it, and a shorter sequence that breaks the same rule on a fresh
// window. A hang or a crash prints the seed and the last events too.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "errores.h"
#include "fuerza.h"
#include "guardia_de_eventos.h"
#include "informe_de_errores.h"
#include "numeros.h"
#include "textos_latin1.h"
#include "usuario_aleatorio.h"
#include "ventanas.h"

namespace {

constexpr std::uint64_t kSemillaFija = 20261216;
constexpr std::chrono::seconds kLimitePorEvento(30);
constexpr std::chrono::seconds kTiempoParaAcortar(90);
constexpr int kEventosMostrados = 20;

constexpr const char* kCampos[] = {"EditI1", "EditI2", "EditD", "EditL"};
constexpr const char* kEstados[] = {"0%", "25%", "50%", "75%", "100%"};

std::uint64_t Semilla()
{
    const char* semilla = std::getenv("BRENMORA_SEMILLA");
    return semilla && *semilla ? std::strtoull(semilla, nullptr, 10) : kSemillaFija;
}

int Cuantos()
{
    const char* cuantos = std::getenv("BRENMORA_EVENTOS");
    return cuantos && *cuantos ? std::atoi(cuantos) : BRENMORA_EVENTOS_ALEATORIOS;
}

bool Iguales(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Iguales(const Magnitudes& a, const Magnitudes& b)
{
    return Iguales(a.I1, b.I1) && Iguales(a.I2, b.I2) && Iguales(a.d, b.d) && Iguales(a.L, b.L) && Iguales(a.F, b.F);
}

std::string Mostrar(const Magnitudes& m)
{
    char texto[200];
    std::snprintf(texto, sizeof texto, "I1=%.17g I2=%.17g d=%.17g L=%.17g F=%.17g", m.I1, m.I2, m.d, m.L, m.F);
    return texto;
}

std::string MostrarNewtons(double fuerza)
{
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.17g N", fuerza);
    return texto;
}

std::string Utf8(const QString& texto)
{
    return texto.toStdString();
}

struct Fallo
{
    std::size_t indice = 0;
    std::string regla;
    std::string detalle;
};

// Taken just before an event is played: what the main window must still
// show if the event is a visit to the information window, and what the
// quantities, the force in newtons and the error boxes must be after it.
struct Antes
{
    QWidget* foco = nullptr;
    QStringList campos;
    Magnitudes esperadas;
    std::optional<double> fuerzaEnN; // none until a force has been computed
    std::optional<QString> cajaEsperada;
};

class UsuarioAleatorio : public Ventanas
{
protected:
    std::optional<Fallo> Recorrer(const std::vector<Evento>& eventos, GuardiaDeEventos& guardia);
    std::vector<Evento> Acortar(std::vector<Evento> eventos, const Fallo& fallo, GuardiaDeEventos& guardia);

    Antes Observar(const Evento& evento, std::optional<double> fuerzaEnN) const;
    QStringList TextosDeCampos() const;
    std::optional<Fallo> Comprobar(const Evento& evento, const Realizacion& realizacion, const Antes& antes,
                                   int cajas, const VigiaDeCajas& vigia) const;

    int realizados_ = 0;
    int omitidos_ = 0;
    int cajas_ = 0;
    int visitas_ = 0;
    double masLento_ = 0; // ms
    std::string masLentoDescrito_;
};

QStringList UsuarioAleatorio::TextosDeCampos() const
{
    QStringList textos;
    for (const char* campo : kCampos)
        textos << Campo(campo)->text();
    return textos;
}

Antes UsuarioAleatorio::Observar(const Evento& evento, std::optional<double> fuerzaEnN) const
{
    Antes antes;
    antes.foco = Foco();
    antes.campos = TextosDeCampos();
    antes.esperadas = FormBrenmora->magnitudes();
    antes.fuerzaEnN = fuerzaEnN;
    if (!EsIntro(evento))
        return antes;
    // Enter in a field: its quantity becomes what the entry rule reads from
    // the field's Latin-1 text; an accepted length then gives the force in
    // the units checked. Whatever throws leaves the rest as it was.
    double* magnitudes[] = {&antes.esperadas.I1, &antes.esperadas.I2, &antes.esperadas.d, &antes.esperadas.L};
    for (int i = 0; i < 4; ++i) {
        if (antes.foco != Campo(kCampos[i]))
            continue;
        Magnitudes& m = antes.esperadas;
        try {
            *magnitudes[i] = LeerNumero(ALatin1(antes.campos[i]));
            if (i == 3 && m.L > 0) {
                const auto intensidad = Buscar<QRadioButton>("RadioButtonKA")->isChecked() ? UnidadIntensidad::KA
                                                                                           : UnidadIntensidad::A;
                const auto separacion = Buscar<QRadioButton>("RadioButtoncm")->isChecked() ? UnidadSeparacion::cm
                                                                                           : UnidadSeparacion::m;
                const double enN = CalcularFuerza(m.I1, m.I2, m.d, m.L, intensidad, separacion);
                m.F = ConvertirAKgf(enN);
                antes.fuerzaEnN = enN;
            }
        } catch (const Exception& error) {
            antes.cajaEsperada = TextoDeError(error.Message());
        }
    }
    return antes;
}

std::optional<Fallo> UsuarioAleatorio::Comprobar(const Evento& evento, const Realizacion& realizacion,
                                                  const Antes& antes, int cajas, const VigiaDeCajas& vigia) const
{
    auto roto = [](const char* regla, std::string detalle) {
        return std::optional<Fallo>(Fallo{0, regla, std::move(detalle)});
    };

    if (!FormBrenmora->isVisible() || QApplication::activeWindow() != FormBrenmora || FormAcercaDe->isVisible()
        || QApplication::activeModalWidget())
        return roto("the program runs on", "the main window is closed, inactive or under another window");
    if (evento.accion == Accion::Informacion) {
        if (!realizacion.informacionAbierta || !realizacion.informacionAguanto)
            return roto("the information window", realizacion.informacionAbierta ? "a key closed it" : "it did not open");
        if (TextosDeCampos() != antes.campos || Foco() != antes.foco)
            return roto("the information window", "the main window took input while it was open");
    }

    const int barra = Buscar<QProgressBar>("ProgressBar1")->value();
    if (barra < 0 || barra > 4 || Texto("LabelBar") != QLatin1String(kEstados[barra]))
        return roto("bar and status", "bar " + std::to_string(barra) + ", status \"" + Utf8(Texto("LabelBar")) + "\"");

    const bool A = Buscar<QRadioButton>("RadioButtonA")->isChecked();
    const bool m = Buscar<QRadioButton>("RadioButtonm")->isChecked();
    if (A == Buscar<QRadioButton>("RadioButtonKA")->isChecked() || m == Buscar<QRadioButton>("RadioButtoncm")->isChecked())
        return roto("unit captions", "not exactly one unit checked in a group");
    const QString rotulos[] = {
        A ? QStringLiteral("Intensidad (I1) [A]:") : QStringLiteral("Intensidad (I1) [KA]:"),
        A ? QStringLiteral("Intensidad (I2) [A]:") : QStringLiteral("Intensidad (I2) [KA]:"),
        m ? QString::fromUtf8("Separación (d) [m]:") : QString::fromUtf8("Separación (d) [cm]:"),
        QStringLiteral("Longitud (m) [m]:"),
    };
    const char* etiquetas[] = {"Label1", "Label2", "Label3", "Label4"};
    for (int i = 0; i < 4; ++i) {
        if (Texto(etiquetas[i]) != rotulos[i])
            return roto("unit captions", std::string(etiquetas[i]) + " reads \"" + Utf8(Texto(etiquetas[i])) + "\"");
    }

    const QString enN = Texto("LabelFuerzaN");
    const QString enKgf = Texto("LabelFuerzaKgf");
    const Magnitudes& ahora = FormBrenmora->magnitudes();
    const bool ambosDeDiseno = enN == QLatin1String("[]") && enKgf == QLatin1String("[]");
    const bool ambosVacios = enN.isEmpty() && enKgf.isEmpty();
    const bool ambosResultados = antes.fuerzaEnN
                                 && enN == DeLatin1(TextoDeResultado(*antes.fuerzaEnN)) + QLatin1String(" N")
                                 && enKgf == DeLatin1(TextoDeResultado(ahora.F)) + QLatin1String(" Kgf");
    if (!ambosDeDiseno && !ambosVacios && !ambosResultados)
        return roto("result labels", "\"" + Utf8(enN) + "\" and \"" + Utf8(enKgf) + "\" with " + Mostrar(ahora)
                                         + (antes.fuerzaEnN ? " and " + MostrarNewtons(*antes.fuerzaEnN) : ""));

    if (!Iguales(ahora, antes.esperadas))
        return roto("quantities", "expected " + Mostrar(antes.esperadas) + ", found " + Mostrar(ahora));

    const int esperadas = antes.cajaEsperada ? 1 : 0;
    if (cajas != esperadas)
        return roto("error boxes", std::to_string(cajas) + " boxes, expected " + std::to_string(esperadas)
                                       + (vigia.vista() ? ", the last saying \"" + Utf8(vigia.vista()->texto) + "\"" : ""));
    if (antes.cajaEsperada && vigia.vista()->texto != *antes.cajaEsperada)
        return roto("error boxes", "\"" + Utf8(vigia.vista()->texto) + "\", expected \"" + Utf8(*antes.cajaEsperada) + "\"");
    return std::nullopt;
}

std::optional<Fallo> UsuarioAleatorio::Recorrer(const std::vector<Evento>& eventos, GuardiaDeEventos& guardia)
{
    VigiaDeCajas vigia;
    std::optional<double> fuerzaEnN; // the window stores only the force in kilogram-force
    for (std::size_t i = 0; i < eventos.size(); ++i) {
        const Evento& evento = eventos[i];
        const Antes antes = Observar(evento, fuerzaEnN);
        fuerzaEnN = antes.fuerzaEnN;
        const int cajasAntes = vigia.cuantas();
        const std::string descripcion = Describir(evento);
        guardia.Empieza(i, descripcion);
        const auto inicio = std::chrono::steady_clock::now();
        const Realizacion realizacion = Realizar(evento);
        const std::chrono::duration<double, std::milli> duracion = std::chrono::steady_clock::now() - inicio;
        guardia.Termina();

        (realizacion.realizado ? realizados_ : omitidos_) += 1;
        cajas_ += vigia.cuantas() - cajasAntes;
        visitas_ += realizacion.informacionAbierta;
        if (duracion.count() > masLento_) {
            masLento_ = duracion.count();
            masLentoDescrito_ = descripcion;
        }
        if (auto fallo = Comprobar(evento, realizacion, antes, vigia.cuantas() - cajasAntes, vigia)) {
            fallo->indice = i;
            return fallo;
        }
    }
    return std::nullopt;
}

// A shorter sequence that breaks the same rule on a fresh window: first the
// shortest tail that does, then chunks left out while the rule still breaks,
// for as long as kTiempoParaAcortar allows.
std::vector<Evento> UsuarioAleatorio::Acortar(std::vector<Evento> eventos, const Fallo& fallo,
                                               GuardiaDeEventos& guardia)
{
    const auto hasta = std::chrono::steady_clock::now() + kTiempoParaAcortar;
    auto fallaIgual = [&](std::vector<Evento>& candidata) {
        TearDown();
        SetUp();
        const std::optional<Fallo> otro = Recorrer(candidata, guardia);
        if (!otro || otro->regla != fallo.regla)
            return false;
        candidata.resize(otro->indice + 1);
        return true;
    };

    for (std::size_t cola = 1; cola < eventos.size(); cola *= 2) {
        std::vector<Evento> candidata(eventos.end() - static_cast<std::ptrdiff_t>(cola), eventos.end());
        if (fallaIgual(candidata)) {
            eventos = std::move(candidata);
            break;
        }
        if (std::chrono::steady_clock::now() > hasta)
            return eventos;
    }
    std::size_t trozos = 2;
    while (eventos.size() > 1 && std::chrono::steady_clock::now() < hasta) {
        const std::size_t largo = (eventos.size() + trozos - 1) / trozos;
        bool acortada = false;
        for (std::size_t desde = 0; desde < eventos.size() && std::chrono::steady_clock::now() < hasta;
             desde += largo) {
            std::vector<Evento> candidata(eventos.begin(), eventos.begin() + static_cast<std::ptrdiff_t>(desde));
            candidata.insert(candidata.end(), eventos.begin() + static_cast<std::ptrdiff_t>(std::min(desde + largo, eventos.size())),
                             eventos.end());
            if (!candidata.empty() && fallaIgual(candidata)) {
                eventos = std::move(candidata);
                trozos = std::max<std::size_t>(trozos - 1, 2);
                acortada = true;
                break;
            }
        }
        if (!acortada) {
            if (trozos >= eventos.size())
                break;
            trozos = std::min(trozos * 2, eventos.size());
        }
    }
    return eventos;
}

std::string Lista(const std::vector<Evento>& eventos, std::size_t desde, std::size_t hasta)
{
    std::string lista;
    for (std::size_t i = desde; i < hasta; ++i)
        lista += "  #" + std::to_string(i) + " " + Describir(eventos[i]) + "\n";
    return lista;
}

TEST_F(UsuarioAleatorio, LaVentanaGuardaSusReglasTrasCadaEvento)
{
    const std::uint64_t semilla = Semilla();
    const std::vector<Evento> eventos = EventosAleatorios(semilla, Cuantos());
    GuardiaDeEventos guardia(semilla, kLimitePorEvento);

    const std::optional<Fallo> fallo = Recorrer(eventos, guardia);
    std::printf("%zu random events from seed %llu: %d played, %d left out (they would have ended the program), "
                "%d error boxes, %d visits to the information window; the slowest took %.0f ms (%s)\n",
                eventos.size(), static_cast<unsigned long long>(semilla), realizados_, omitidos_, cajas_, visitas_,
                masLento_, masLentoDescrito_.c_str());
    if (!fallo)
        return;

    const std::vector<Evento> hastaElFallo(eventos.begin(), eventos.begin() + static_cast<std::ptrdiff_t>(fallo->indice + 1));
    const std::vector<Evento> corta = Acortar(hastaElFallo, *fallo, guardia);
    const std::size_t desde = fallo->indice + 1 > kEventosMostrados ? fallo->indice + 1 - kEventosMostrados : 0;
    ADD_FAILURE() << "Rule broken: " << fallo->regla << ": " << fallo->detalle << "\n"
                  << "after event #" << fallo->indice << " of seed " << semilla
                  << " (replay with BRENMORA_SEMILLA=" << semilla << "). The events before it:\n"
                  << Lista(eventos, desde, fallo->indice + 1)
                  << "A sequence of " << corta.size() << " events that breaks the same rule on a fresh window:\n"
                  << Lista(corta, 0, corta.size());
}

} // namespace
