// The Enter-driven entry sequence: validation, echo, progress, status, focus,
// the force step, its errors and the exit.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controlador_entrada.h"
#include "escenario.h"
#include "fuerza.h"
#include "ventana_falsa.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Any NaN will do as the expected value, since MismasMagnitudes treats all NaNs as the same; the
// sign in "-NAN" does not matter.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Campo EditI1 = Campo::EditI1;
constexpr Campo EditI2 = Campo::EditI2;
constexpr Campo EditD = Campo::EditD;
constexpr Campo EditL = Campo::EditL;

// Both results come from one force: 0.002 N rounds to 0.00 with two decimals, while 0.002 / 9.8 =
// 2.04E-04 is written with an exponent. The row that recovers from an error must end on this same
// screen.
const Pantalla kPantallaDelCalculoTipico = {
    .campos = {"100 A", "100 A", "1 m", "1 m"}, .fuerzaN = "0.00 N", .fuerzaKgf = "2.04E-04 Kgf",
    .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos};

// Bar and status follow the field just confirmed, not the number of fields filled: EditI1 gives 1
// and 25%, EditI2 2 and 50%, EditD 3 and 75%, and EditL 4 and 100% once the force is computed. So
// EditD alone jumps to 75%, and EditI1 after a full calculation falls back to 25%. In the comma
// row "12.5" is still read with a point, but its echo "12,5 A" reads back as 12, so the force is
// 2e-7 * 12.5 * 12 = 3,00E-05 N.
const Escenario kSecuencia[] = {
    // The states of a calculation entered in order, and Enter out of order.
    {"PrimeraIntensidadSeOfreceComoSegunda", {Enter(EditI1, "5")},
     {.campos = {"5 A", "5 A", "", ""}, .barra = 1, .estado = "25%", .foco = Foco::EditI2}},
    {"SegundaIntensidadTecleadaSobreLaOfrecida", {Enter(EditI1, "5"), Enter(EditI2, "7")},
     {.campos = {"5 A", "7 A", "", ""}, .barra = 2, .estado = "50%", .foco = Foco::EditD}},
    {"SegundaIntensidadOfrecidaAceptada", {Enter(EditI1, "250"), Enter(EditI2)},
     {.campos = {"250 A", "250 A", "", ""}, .barra = 2, .estado = "50%", .foco = Foco::EditD}},
    {"SeparacionEnTresCuartos", {Enter(EditI1, "5"), Enter(EditI2), Enter(EditD, "0.5")},
     {.campos = {"5 A", "5 A", "0.5 m", ""}, .barra = 3, .estado = "75%", .foco = Foco::EditL}},
    {"CalculoTipico", CalculoTipico(), kPantallaDelCalculoTipico},
    {"CualquierCampoEnCualquierMomento", {Enter(EditD, "2")},
     {.campos = {"", "", "2 m", ""}, .barra = 3, .estado = "75%", .foco = Foco::EditL}},
    {"EnterHaceRetrocederLaBarraYDejaLosResultados", Tras(CalculoTipico(), {Enter(EditI1, "3")}),
     {.campos = {"3 A", "3 A", "1 m", "1 m"}, .fuerzaN = "0.00 N", .fuerzaKgf = "2.04E-04 Kgf",
      .barra = 1, .estado = "25%", .foco = Foco::EditI2}},
    {"NumeroSeguidoDeTextoSeLeeHastaSuFin", {Enter(EditI1, "250 A"), Enter(EditI2, "12,5")},
     {.campos = {"250 A", "12 A", "", ""}, .barra = 2, .estado = "50%", .foco = Foco::EditD}},
    // With a comma as decimal symbol the offered echo reads back as its integer part.
    {"ComaDecimalDevuelveSoloLaParteEntera",
     {Separadores(',', '.'), Enter(EditI1, "12.5"), Enter(EditI2), Enter(EditD, "1"), Enter(EditL, "1")},
     {.campos = {"12,5 A", "12 A", "1 m", "1 m"}, .fuerzaN = "3,00E-05 N", .fuerzaKgf = "3,06E-06 Kgf",
      .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos}},
    {"InfinitoAceptadoDaFuerzaInfinita",
     {Enter(EditI1, "+INF"), Enter(EditI2, "100"), Enter(EditD, "1"), Enter(EditL, "1")},
     {.campos = {"INF A", "100 A", "1 m", "1 m"}, .fuerzaN = "INF N", .fuerzaKgf = "INF Kgf",
      .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos}},
    {"MasAllaDelRangoEsInfinito", {Enter(EditI1, "1e400")},
     {.campos = {"INF A", "INF A", "", ""}, .barra = 1, .estado = "25%", .foco = Foco::EditI2}},
    {"SoloSeparacionDaFuerzaCero", {Enter(EditD, "1"), Enter(EditL, "1")},
     {.campos = {"", "", "1 m", "1 m"}, .fuerzaN = "0.00E+00 N", .fuerzaKgf = "0.00E+00 Kgf",
      .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos}},
    // A rejected number stays stored and enters the next force.
    {"CeroRechazadoAnulaLaFuerza",
     {Enter(EditI1, "100"), Enter(EditI2), Enter(EditD, "1"), Enter(EditI1, "0"), Enter(EditL, "1")},
     {.campos = {"", "100 A", "1 m", "1 m"}, .fuerzaN = "0.00E+00 N", .fuerzaKgf = "0.00E+00 Kgf",
      .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos}},
    {"SeparacionNegativaRechazadaDaFuerzaNegativa",
     {Enter(EditI1, "100"), Enter(EditI2), Enter(EditD, "-1"), Enter(EditL, "1")},
     {.campos = {"100 A", "100 A", "", "1 m"}, .fuerzaN = "0.00 N", .fuerzaKgf = "-2.04E-04 Kgf",
      .barra = 4, .estado = "100%", .foco = Foco::BNuevosDatos}},
    // An error ends the step where it arises: the echo of L stays, nothing after it happens.
    {"SoloLongitudEsOperacionInvalida", {Enter(EditL, "1")},
     {.campos = {"", "", "", "1 m"}, .foco = Foco::EditL}, {Error::InvalidOp}},
    {"IntensidadesSinSeparacionEsDivisionPorCero", {Enter(EditI1, "100"), Enter(EditI2), Enter(EditL, "1")},
     {.campos = {"100 A", "100 A", "", "1 m"}, .barra = 2, .estado = "50%", .foco = Foco::EditL},
     {Error::ZeroDivide}},
    {"FuerzaFueraDelRangoEsDesbordamiento",
     {Enter(EditI1, "1e200"), Enter(EditI2), Enter(EditD, "1e-200"), Enter(EditL, "1")},
     {.campos = {"1E200 A", "1E200 A", "1E-200 m", "1 m"}, .barra = 3, .estado = "75%", .foco = Foco::EditL},
     {Error::Overflow}},
    {"NoNumeroRechazadoYLuegoOperacionInvalida",
     {Enter(EditI1, "-NAN"), Enter(EditI2, "100"), Enter(EditD, "1"), Enter(EditL, "1")},
     {.campos = {"", "100 A", "1 m", "1 m"}, .barra = 3, .estado = "75%", .foco = Foco::EditL},
     {Error::InvalidOp}},
    {"ErrorDejaElResultadoAnterior", Tras(CalculoTipico(), {Enter(EditD, "0"), Enter(EditL, "2")}),
     {.campos = {"100 A", "100 A", "", "2 m"}, .fuerzaN = "0.00 N", .fuerzaKgf = "2.04E-04 Kgf",
      .barra = 4, .estado = "100%", .foco = Foco::EditL},
     {Error::ZeroDivide}},
    {"TrasUnErrorLaEntradaSigue",
     {Enter(EditL, "1"), Enter(EditI1, "100"), Enter(EditI2), Enter(EditD, "1"), Enter(EditL)},
     kPantallaDelCalculoTipico, {Error::InvalidOp}},
    // The entry rule's own overflow: the typed text and the old state stay.
    {"TextoQueDesbordaSeQuedaEnElCampo", {Enter(EditI1, "5"), Enter(EditI1, "2e4932")},
     {.campos = {"2e4932", "5 A", "", ""}, .barra = 1, .estado = "25%", .foco = Foco::EditI1},
     {Error::Overflow}},
    {"EscapeCierraLaVentana", {Enter(EditI1, "5"), Tecla(EditD, kTeclaEscape)},
     {.campos = {"5 A", "5 A", "", ""}, .barra = 1, .estado = "25%", .foco = Foco::EditD, .cerrada = true}},
    {"BotonSalirCierraLaVentana", {Salir()}, {.cerrada = true}},
};

using SecuenciaDeEntrada = TablaDeEntrada<Escenario>;

// The quantities start at zero in each row, which decides the error: the length alone computes 0 *
// 0 / 0, an invalid operation, while currents of 100 without a separation divide a nonzero product
// by 0. With 1e200 A twice and 1e-200 m the force would be about 2e593 N, beyond a double. The
// steps after an error run on the same controller, so what was stored before it still counts.
TEST_P(SecuenciaDeEntrada, PantallaYErrores)
{
    ComprobarEscenario(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Escenarios, SecuenciaDeEntrada, ::testing::ValuesIn(kSecuencia), kNombreDeFila);

// A number is stored before it is judged, so rejected entries such as -1 or a NaN appear here,
// while a text that overflows leaves the old number in place. In the last row the length 2 is
// stored before the force step fails, so F still belongs to the earlier entries. F is kept in Kgf,
// not in N. A quantity left out of a row is expected to hold its default.
const Guardado kGuardadoEnLaSecuencia[] = {
    {"RechazoGuardaElNumeroLeido",
     {Enter(EditI1, "-1"), Enter(EditI2, "0"), Enter(EditD, "-NAN"), Enter(EditL, "-2")},
     {.I1 = -1, .I2 = 0, .d = kNaN, .L = -2}},
    {"TextoQueDesbordaNoGuardaNada",
     {Enter(EditI1, "5"), Enter(EditI2, "6"), Enter(EditD, "7"), Enter(EditI1, "2e4932"),
      Enter(EditI2, "2e4932"), Enter(EditD, "2e4932"), Enter(EditL, "2e4932")},
     {.I1 = 5, .I2 = 6, .d = 7}},
    {"InfinitoGuardado", {Enter(EditI1, "1e400")}, {.I1 = kInf}},
    // The offered echo has 15 significant digits; the first current keeps all of its own.
    {"SegundaIntensidadOfrecidaConQuinceCifras", {Enter(EditI1, "0.333333333333333333"), Enter(EditI2)},
     {.I1 = 0.333333333333333333, .I2 = 0.333333333333333}},
    {"ComaDecimalGuardaLaParteEntera", {Separadores(',', '.'), Enter(EditI1, "12.5"), Enter(EditI2)},
     {.I1 = 12.5, .I2 = 12}},
    {"FuerzaTerminaEnKilogramosFuerza", CalculoTipico(),
     {.I1 = 100, .I2 = 100, .d = 1, .L = 1, .F = ConvertirAKgf(0.002)}},
    {"ErrorDejaLaFuerzaAnteriorYLaNuevaLongitud", Tras(CalculoTipico(), {Enter(EditD, "0"), Enter(EditL, "2")}),
     {.I1 = 100, .I2 = 100, .d = 0, .L = 2, .F = ConvertirAKgf(0.002)}},
};

using MagnitudesDeLaSecuencia = TablaDeEntrada<Guardado>;

// Some rows raise errors on the way, but only the quantities are judged here; the screen table
// above checks the errors.
TEST_P(MagnitudesDeLaSecuencia, Guardadas)
{
    ComprobarGuardado(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Escenarios, MagnitudesDeLaSecuencia, ::testing::ValuesIn(kGuardadoEnLaSecuencia),
                         kNombreDeFila);

class ReglaDeRechazo : public PruebaEntrada {};

// Whatever is not greater than zero empties the field and changes nothing
// else on the screen, but the number read stays stored.
TEST_F(ReglaDeRechazo, NoMayorQueCeroVaciaElCampoYSeGuarda)
{
    struct Caso {
        const char* texto;
        double guardado;
    };
    // Text with no number at its start reads as 0, and so does INF without a sign, although "+INF"
    // is accepted as infinity. "0x1A" stops after its leading 0, and "1e-400" is too small for a
    // double and becomes 0 without an error. "-0" must keep its sign, which the bitwise comparison
    // checks. A NaN is rejected because it is not greater than zero; a test for less than or equal
    // to zero would let it through, as every ordered comparison with a NaN is false.
    const Caso casos[] = {
        {"", 0},    {"   ", 0},     {"abc", 0},     {"INF", 0},      {"0x1A", 0},    {"1e-400", 0},
        {"0", 0},   {"-0", -0.0},   {"-5", -5},     {"-INF", -kInf}, {"-NAN", kNaN}, {"+NAN", kNaN},
    };
    // The "5 A" in EditI2 is the offer left by the first Enter. That Enter moved the focus to
    // EditI2; the click of the second step brings it back to EditI1, and a rejection does not move
    // it on.
    const Pantalla esperada = {.campos = {"", "5 A", "", ""}, .barra = 1, .estado = "25%", .foco = Foco::EditI1};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // All cases share one window and one controller, so each pass first enters 5 to return to
        // a known screen before the rejected text.
        EXPECT_TRUE(Ejecutar({Enter(EditI1, "5"), Enter(EditI1, caso.texto)}).empty());
        EXPECT_EQ(ventana.pantalla(), esperada);
        // I2 is still at its default although EditI2 shows "5 A": the offer is only text on the
        // screen until Enter is pressed in that field.
        EXPECT_PRED2(MismasMagnitudes, controlador.magnitudes(), (Magnitudes{.I1 = caso.guardado}));
    }
}

// The steps in antes only prepare the state; escrituras lists the writes of paso alone, in order.
struct Orden {
    const char* nombre;
    std::vector<Paso> antes;
    Paso paso;
    std::vector<std::string> escrituras;
};

// This overload has to share the namespace of Orden, since GoogleTest finds it by
// argument-dependent lookup; without it a failing row would be printed as raw bytes.
void PrintTo(const Orden& orden, std::ostream* os)
{
    *os << orden.nombre;
}

// The echo comes first and the focus last. For EditL the force is computed between the echo and
// everything else, so a failure, such as 0 * 0 / 0 with nothing entered before, leaves the echo as
// the only write. A rejected number produces just the emptied field.
const Orden kOrdenes[] = {
    {"PrimeraIntensidadEcoBarraEstadoOfertaFoco", {}, Enter(EditI1, "5"),
     {"PonerTexto EditI1 \"5 A\"", "PonerPosicionBarra 1", "PonerRotulo LabelBar \"25%\"",
      "PonerTexto EditI2 \"5 A\"", "DarFoco EditI2"}},
    {"SegundaIntensidad", {}, Enter(EditI2, "7"),
     {"PonerTexto EditI2 \"7 A\"", "PonerPosicionBarra 2", "PonerRotulo LabelBar \"50%\"", "DarFoco EditD"}},
    {"Separacion", {}, Enter(EditD, "0.5"),
     {"PonerTexto EditD \"0.5 m\"", "PonerPosicionBarra 3", "PonerRotulo LabelBar \"75%\"", "DarFoco EditL"}},
    {"LongitudYFuerza", {Enter(EditI1, "100"), Enter(EditI2), Enter(EditD, "1")}, Enter(EditL, "1"),
     {"PonerTexto EditL \"1 m\"", "PonerRotulo LabelFuerzaN \"0.00 N\"",
      "PonerRotulo LabelFuerzaKgf \"2.04E-04 Kgf\"", "PonerPosicionBarra 4", "PonerRotulo LabelBar \"100%\"",
      "DarFoco BNuevosDatos"}},
    {"FuerzaFallidaSoloEscribeElEcoDeLaLongitud", {}, Enter(EditL, "1"), {"PonerTexto EditL \"1 m\""}},
    {"RechazoEnEditI1", {}, Enter(EditI1, "-1"), {"PonerTexto EditI1 \"\""}},
    {"RechazoEnEditI2", {}, Enter(EditI2, "-1"), {"PonerTexto EditI2 \"\""}},
    {"RechazoEnEditD", {}, Enter(EditD, "-1"), {"PonerTexto EditD \"\""}},
    {"RechazoEnEditL", {}, Enter(EditL, "-1"), {"PonerTexto EditL \"\""}},
    {"TextoQueDesbordaNoEscribeNada", {}, Enter(EditD, "2e4932"), {}},
    {"BotonSalir", {}, Salir(), {"Cerrar"}},
};

using OrdenDeEscritura = TablaDeEntrada<Orden>;

TEST_P(OrdenDeEscritura, DelPaso)
{
    Ejecutar(GetParam().antes);
    // Clearing the log here removes the writes of the preparing steps.
    ventana.OlvidarRegistro();
    Ejecutar({GetParam().paso});
    // Reads are left out, so the rows do not fix how often the controller asks for a text or a
    // button. The user's own click and typing are not logged either, so they never appear among
    // the expected writes.
    EXPECT_EQ(ventana.Escrituras(), GetParam().escrituras);
}

INSTANTIATE_TEST_SUITE_P(Pasos, OrdenDeEscritura, ::testing::ValuesIn(kOrdenes), kNombreDeFila);

class Teclas : public PruebaEntrada {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: it calls FormCreate and clears the log, which this
        // override would otherwise skip.
        PruebaEntrada::SetUp();
        // A full calculation with four different nonzero numbers leaves every quantity, F
        // included, at a value where an unwanted change would show.
        Ejecutar({Enter(EditI1, "5"), Enter(EditI2, "6"), Enter(EditD, "7"), Enter(EditL, "8")});
        guardadas_ = controlador.magnitudes();
    }

    // Only the key counts: the field is not even read, whatever it holds.
    void ComprobarTecla(char tecla, const std::vector<std::string>& registro)
    {
        for (const Campo campo : kCadaCampo) {
            // Each text would leave a trace if the key were taken for Enter: the empty one would
            // store 0, 9 and -1 would store themselves, and 2e4932 would raise an overflow.
            for (const char* texto : {"", "9", "-1", "2e4932"}) {
                SCOPED_TRACE(std::string(Nombre(campo)) + " \"" + texto + "\" key "
                             + std::to_string(static_cast<int>(tecla)));
                ventana.OlvidarRegistro();
                EXPECT_TRUE(Ejecutar({Tecla(campo, tecla, texto)}).empty());
                // Registro also holds the reads, so even a call to Texto without any effect would
                // fail this comparison.
                EXPECT_EQ(ventana.Registro(), registro);
                EXPECT_PRED2(MismasMagnitudes, controlador.magnitudes(), guardadas_);
            }
        }
    }

    // A copy taken after the calculation, against which the quantities are compared after each
    // key.
    Magnitudes guardadas_;
};

TEST_F(Teclas, EscapeCierraDesdeCadaCampo)
{
    // The loop goes on after the first Escape, which works because closing the fake window only
    // sets a flag and it still accepts calls.
    ComprobarTecla(kTeclaEscape, {"Cerrar"});
}

TEST_F(Teclas, SoloEnterSigue)
{
    // '\n' is in the list, so a line feed does not count as Enter. '\xF3' lies outside ASCII and
    // is negative where char is signed, in which case the trace shows it as -13.
    for (char tecla : {'5', 'a', ' ', '.', '\b', '\t', '\n', '\x7f', '\xF3'})
        ComprobarTecla(tecla, {});
}

} // namespace
