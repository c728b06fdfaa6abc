// The reset (BorrarDatos and its callers), the unit selection and the
// window's first status text.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controlador_entrada.h"
#include "escenario.h"
#include "fuerza.h"
#include "ventana_falsa.h"

namespace {

constexpr Campo EditI1 = Campo::EditI1;
constexpr Campo EditI2 = Campo::EditI2;
constexpr Campo EditD = Campo::EditD;
constexpr Campo EditL = Campo::EditL;
constexpr Opcion A = Opcion::RadioButtonA;
constexpr Opcion KA = Opcion::RadioButtonKA;
constexpr Opcion m = Opcion::RadioButtonm;
constexpr Opcion cm = Opcion::RadioButtoncm;

const char* const kLabel1KA = "Intensidad (I1) [KA]:";
const char* const kLabel2KA = "Intensidad (I2) [KA]:";
// The hex escape ends at the n, which is not a hex digit, so the accented letter is the single
// byte 0xF3. Captions are compared byte for byte with what the controller writes.
const char* const kLabel3cm = "Separaci\xF3n (d) [cm]:";

// 1 KA, 1 KA, 10 cm and 1 m: the double just below 2 N.
const std::vector<Paso> kCalculoEnKAycm = {
    Unidad(KA), Unidad(cm), Enter(EditI1, "1"), Enter(EditI2), Enter(EditD, "10"), Enter(EditL, "1")};

// The force is 2e-7 * 1000 A * 1000 A * 1 m / 0.1 m = 2 N, and 2 / 9.8 gives the 0.20 Kgf. Members
// left out of a Pantalla keep its defaults, which describe the screen right after FormCreate.
const Pantalla kPantallaEnKAycm = {
    .campos = {"1 KA", "1 KA", "10 cm", "1 m"}, .label1 = kLabel1KA, .label2 = kLabel2KA,
    .label3 = kLabel3cm, .fuerzaN = "2.00 N", .fuerzaKgf = "0.20 Kgf", .barra = 4, .estado = "100%",
    .foco = Foco::BNuevosDatos};

// The reset leaves every field empty, the bar at 0 and the focus in EditI1,
// which is the start; the result labels lose their design captions.
const Escenario kReinicio[] = {
    {"ReinicioTrasElArranqueSoloVaciaLosResultados", {NuevosDatos()}, {.fuerzaN = "", .fuerzaKgf = ""}},
    {"NuevosDatosTrasElCalculo", Tras(CalculoTipico(), {NuevosDatos()}), {.fuerzaN = "", .fuerzaKgf = ""}},
    {"KiloamperiosEnMitadDeLaEntradaLoVaciaTodo",
     {Enter(EditI1, "5"), Enter(EditI2), Enter(EditD, "1"), Enter(EditL, "1"), Unidad(KA)},
     {.label1 = kLabel1KA, .label2 = kLabel2KA, .fuerzaN = "", .fuerzaKgf = ""}},
    {"CentimetrosSoloCambianLaSeparacion", {Unidad(cm)}, {.label3 = kLabel3cm, .fuerzaN = "", .fuerzaKgf = ""}},
    {"VueltaAAmperiosYMetros", {Unidad(KA), Unidad(cm), Unidad(A), Unidad(m)}, {.fuerzaN = "", .fuerzaKgf = ""}},
    {"EcosYFuerzaEnKAycm", kCalculoEnKAycm, kPantallaEnKAycm},
    {"RepetirLaLongitudDaLaMismaFuerza", Tras(kCalculoEnKAycm, {Enter(EditL)}), kPantallaEnKAycm},
    // The reset keeps the quantities: only the length is typed again.
    {"ReinicioConservaLasMagnitudes", Tras(CalculoTipico(), {NuevosDatos(), Enter(EditL, "1")}),
     {.campos = {"", "", "", "1 m"}, .fuerzaN = "0.00 N", .fuerzaKgf = "2.04E-04 Kgf", .barra = 4,
      .estado = "100%", .foco = Foco::BNuevosDatos}},
    {"KiloamperiosSeAplicanALasIntensidadesGuardadas", Tras(CalculoTipico(), {Unidad(KA), Enter(EditL, "1")}),
     {.campos = {"", "", "", "1 m"}, .label1 = kLabel1KA, .label2 = kLabel2KA, .fuerzaN = "2,000.00 N",
      .fuerzaKgf = "204.08 Kgf", .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos}},
    {"KiloamperiosFueraDelRangoEsDesbordamiento",
     {Unidad(KA), Enter(EditI1, "1e306"), Enter(EditI2, "1"), Enter(EditD, "1"), Enter(EditL, "1")},
     {.campos = {"1E306 KA", "1 KA", "1 m", "1 m"}, .label1 = kLabel1KA, .label2 = kLabel2KA,
      .fuerzaN = "", .fuerzaKgf = "", .barra = 3, .estado = "75%", .foco = Foco::EditL},
     {Error::Overflow}},
};

using ReinicioYUnidades = TablaDeEntrada<Escenario>;

// Each row gets a fresh window and controller. In the row that applies KA to stored currents, the
// kept 100 and 100 count as 100,000 A each, so the force is 2e-7 * 1e5 * 1e5 = 2000 N, or 2000 /
// 9.8 = 204.08 Kgf. In the overflow row 1e306 KA would be 1e309 A, above the largest double of
// about 1.8e308; the echo of the length is already written by then, but the bar stays at 3.
TEST_P(ReinicioYUnidades, PantallaYErrores)
{
    ComprobarEscenario(GetParam());
}

// The row's nombre becomes part of the test name, so it must be unique within the table and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Escenarios, ReinicioYUnidades, ::testing::ValuesIn(kReinicio), kNombreDeFila);

// The comparison is bit for bit, so F is derived with ConvertirAKgf from the exact force and not
// from the rounded text on the screen. In the second row the force is one double below 2, which
// still shows as 2.00 N. The extra Enter on EditL computes a second time: had the first
// computation stored 1000 A or 0.1 m, the units would now be applied twice and F would differ.
const Guardado kGuardadoTrasElReinicio[] = {
    {"ReinicioYUnidadesNoTocanLasMagnitudes",
     Tras(CalculoTipico(), {NuevosDatos(), Unidad(KA), Unidad(cm), Unidad(A), Unidad(m)}),
     {.I1 = 100, .I2 = 100, .d = 1, .L = 1, .F = ConvertirAKgf(0.002)}},
    // KA and cm are applied inside the computation; the entries stay as typed.
    {"EntradasQuedanComoSeTeclearon", Tras(kCalculoEnKAycm, {Enter(EditL)}),
     {.I1 = 1, .I2 = 1, .d = 10, .L = 1, .F = ConvertirAKgf(std::nextafter(2.0, 0.0))}},
};

using MagnitudesTrasElReinicio = TablaDeEntrada<Guardado>;

TEST_P(MagnitudesTrasElReinicio, Guardadas)
{
    ComprobarGuardado(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Escenarios, MagnitudesTrasElReinicio, ::testing::ValuesIn(kGuardadoTrasElReinicio),
                         kNombreDeFila);

// These tests compare the log and not just the final screen, because only the log shows the order
// of the calls and the questions put to the buttons.
class BorrarDatos : public PruebaEntrada {};

// Each caption asks both buttons of its pair in order and writes for each
// checked one. The caption of Label4 is out of the controller's reach.
TEST_F(BorrarDatos, EscribeEnSuOrdenConAyM)
{
    // SetUp left the log empty, so every entry comes from this call. No button is marked here; the
    // test relies on A and m being checked in a new window.
    controlador.BorrarDatos();
    EXPECT_EQ(ventana.Registro(), (std::vector<std::string>{
                                      "PonerTexto EditI1 \"\"",
                                      "PonerTexto EditI2 \"\"",
                                      "PonerTexto EditD \"\"",
                                      "PonerTexto EditL \"\"",
                                      "Marcado RadioButtonA",
                                      "PonerRotulo Label1 \"Intensidad (I1) [A]:\"",
                                      "Marcado RadioButtonKA",
                                      "Marcado RadioButtonA",
                                      "PonerRotulo Label2 \"Intensidad (I2) [A]:\"",
                                      "Marcado RadioButtonKA",
                                      "Marcado RadioButtonm",
                                      "PonerRotulo Label3 \"Separaci\xF3n (d) [m]:\"",
                                      "Marcado RadioButtoncm",
                                      "PonerRotulo LabelFuerzaN \"\"",
                                      "PonerRotulo LabelFuerzaKgf \"\"",
                                      "PonerPosicionBarra 0",
                                      "PonerRotulo LabelBar \"0%\"",
                                      "DarFoco EditI1",
                                  }));
}

TEST_F(BorrarDatos, EscribeEnSuOrdenConKAycm)
{
    // Marcar changes the buttons without a log entry and without running a handler. A Unidad step
    // would call the handler, whose own reset would fill the log before the call under test.
    ventana.Marcar(KA);
    ventana.Marcar(cm);
    controlador.BorrarDatos();
    EXPECT_EQ(ventana.Registro(), (std::vector<std::string>{
                                      "PonerTexto EditI1 \"\"",
                                      "PonerTexto EditI2 \"\"",
                                      "PonerTexto EditD \"\"",
                                      "PonerTexto EditL \"\"",
                                      "Marcado RadioButtonA",
                                      "Marcado RadioButtonKA",
                                      "PonerRotulo Label1 \"Intensidad (I1) [KA]:\"",
                                      "Marcado RadioButtonA",
                                      "Marcado RadioButtonKA",
                                      "PonerRotulo Label2 \"Intensidad (I2) [KA]:\"",
                                      "Marcado RadioButtonm",
                                      "Marcado RadioButtoncm",
                                      "PonerRotulo Label3 \"Separaci\xF3n (d) [cm]:\"",
                                      "PonerRotulo LabelFuerzaN \"\"",
                                      "PonerRotulo LabelFuerzaKgf \"\"",
                                      "PonerPosicionBarra 0",
                                      "PonerRotulo LabelBar \"0%\"",
                                      "DarFoco EditI1",
                                  }));
}

// The new-data button and every unit button that becomes checked do exactly
// what BorrarDatos does with the buttons as they then stand.
TEST_F(BorrarDatos, EsLoQueHacenBotonYUnidades)
{
    // Starting from A and m, each unit step picks the button that is unchecked at that moment, so
    // each one is a real change: A to KA and back, then m to cm and back.
    for (const Paso& paso : {NuevosDatos(), Unidad(KA), Unidad(A), Unidad(cm), Unidad(m)}) {
        ventana.OlvidarRegistro();
        Ejecutar({paso});
        // The step's log is copied before it is cleared for the direct call. BorrarDatos only asks
        // the buttons and never sets them, so both runs see the same units and their logs can be
        // compared.
        const std::vector<std::string> registro = ventana.Registro();
        ventana.OlvidarRegistro();
        controlador.BorrarDatos();
        EXPECT_EQ(registro, ventana.Registro());
    }
}

// At creation only the status gets its text; everything else keeps its design.
TEST(FormCreate, SoloPoneElEstadoInicial)
{
    // The test builds its own window and controller because the SetUp of PruebaEntrada has already
    // run FormCreate and cleared the log, which would hide the write checked here.
    VentanaFalsa ventana;
    ControladorEntrada controlador(ventana);
    controlador.FormCreate();
    EXPECT_EQ(ventana.Registro(), std::vector<std::string>{"PonerRotulo LabelBar \"0%\""});
    // A new window has "[]" as its status, so this equality also depends on FormCreate having
    // replaced it.
    EXPECT_EQ(ventana.pantalla(), Pantalla{});
}

} // namespace
