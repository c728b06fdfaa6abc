// A whole calculation typed into the window, and the errors of each kind of
// step reaching the error box with the window left as the step left it.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "titulo.h"
#include "ventanas.h"

namespace {

// The tests type into whichever field has the focus and confirm with Enter, so the order of the
// Confirmar calls decides which value goes where. A test clicks into a field only to break that
// order.
class Calculo : public Ventanas
{
protected:
    // The state the entry sequence leaves on screen.
    void EsperarEstado(int barra, const char* estado, QWidget* foco)
    {
        // The bar counts accepted steps from 0 to 4 and the status shows the same as a percentage,
        // so 2 goes with "50%". They are separate controls and are checked separately.
        EXPECT_EQ(Buscar<QProgressBar>("ProgressBar1")->value(), barra);
        EXPECT_EQ(Texto("LabelBar"), QString::fromLatin1(estado));
        EXPECT_EQ(Foco(), foco);
    }
    // Confirms the text in the focused field, expecting one error box; gives
    // the box's text (the box is closed with OK).
    QString ConfirmarConError(const char* texto)
    {
        // Must exist before the Enter: the box is modal and has to be seen and closed while
        // Confirmar is still running.
        VigiaDeCajas vigia;
        Confirmar(texto);
        EXPECT_EQ(vigia.cuantas(), 1);
        // With no box there is nothing to dereference; the empty string then makes the caller's
        // comparison fail too.
        return vigia.vista() ? vigia.vista()->texto : QString();
    }
};

TEST_F(Calculo, CalculoTipicoConEnterYOtroEnterLimpia)
{
    EXPECT_EQ(Foco(), Campo("EditI1"));
    EsperarEstado(0, "0%", Campo("EditI1"));

    Confirmar("100");
    EXPECT_EQ(Campo("EditI1")->text(), "100 A");
    EXPECT_EQ(Campo("EditI2")->text(), "100 A");
    EsperarEstado(1, "25%", Campo("EditI2"));

    Confirmar("100"); // replaces the selected pre-filled text
    EXPECT_EQ(Campo("EditI2")->text(), "100 A");
    EsperarEstado(2, "50%", Campo("EditD"));

    Confirmar("1");
    EXPECT_EQ(Campo("EditD")->text(), "1 m");
    EXPECT_EQ(Buscar<QProgressBar>("ProgressBar1")->value(), 3);
    EXPECT_EQ(Foco(), Campo("EditL"));

    Confirmar("1");
    EXPECT_EQ(Campo("EditL")->text(), "1 m");
    // 2E-7 · 1 · 100 · 100 / 1 is 0.002 N, which two decimals show as 0.00. Divided by 9.80665 it
    // is 2.04E-04 Kgf, small enough to be shown with an exponent.
    EXPECT_EQ(Texto("LabelFuerzaN"), "0.00 N");
    EXPECT_EQ(Texto("LabelFuerzaKgf"), "2.04E-04 Kgf");
    EsperarEstado(4, "100%", Buscar<QPushButton>("BNuevosDatos"));

    // The focus is on the new-data button, so this Enter presses it.
    Pulsar(Qt::Key_Return);
    for (const char* campo : {"EditI1", "EditI2", "EditD", "EditL"})
        EXPECT_EQ(Campo(campo)->text(), "") << campo;
    // Empty, not the "[]" that the labels show before the first calculation.
    EXPECT_EQ(Texto("LabelFuerzaN"), "");
    EXPECT_EQ(Texto("LabelFuerzaKgf"), "");
    EsperarEstado(0, "0%", Campo("EditI1"));
}

TEST_F(Calculo, EntradaRechazadaVaciaElCampoYNoAvanza)
{
    Confirmar("-5");
    EXPECT_EQ(Campo("EditI1")->text(), "");
    EsperarEstado(0, "0%", Campo("EditI1"));
}

TEST_F(Calculo, EscapeEnUnCampoCierraLaVentana)
{
    Escribir("12");
    Pulsar(Qt::Key_Escape);
    EXPECT_FALSE(FormBrenmora->isVisible());
}

// Each kind of failing step: what the box says, and the screen it leaves.
TEST_F(Calculo, OperacionInvalidaSiLaLongitudVienePrimero)
{
    // Skips both currents and the separation, so the quotient is 0/0, which floating point treats
    // as an invalid operation and not as a division by zero.
    Clic(Campo("EditL"));
    EXPECT_EQ(ConfirmarConError("1"), "Invalid floating point operation.");
    // The length was already echoed with its unit when the calculation failed, while the results,
    // bar and focus did not move on.
    EXPECT_EQ(Campo("EditL")->text(), "1 m");
    EXPECT_EQ(Texto("LabelFuerzaN"), "[]");
    EXPECT_EQ(Texto("LabelFuerzaKgf"), "[]");
    EsperarEstado(0, "0%", Campo("EditL"));
    EXPECT_EQ(QApplication::activeWindow(), FormBrenmora);
}

TEST_F(Calculo, DivisionPorCeroSinSeparacion)
{
    Confirmar("100");
    Confirmar("100");
    // Skips only the separation. With both currents entered the dividend is not zero, so this is a
    // true division by zero, unlike the 0/0 above.
    Clic(Campo("EditL"));
    EXPECT_EQ(ConfirmarConError("1"), "Floating point division by zero.");
    EXPECT_EQ(Campo("EditL")->text(), "1 m");
    EXPECT_EQ(Texto("LabelFuerzaN"), "[]");
    EsperarEstado(2, "50%", Campo("EditL"));
}

TEST_F(Calculo, DesbordamientoAlPasarAKiloamperios)
{
    Clic(Buscar<QRadioButton>("RadioButtonKA"));
    // 1E306 fits in a double, whose largest value is about 1.8E308, so the entry is accepted and
    // echoed. Turned into amperes it is 1E309, which does not fit, and the error comes only with
    // the calculation.
    Confirmar("1e306");
    EXPECT_EQ(Campo("EditI1")->text(), "1E306 KA");
    Confirmar("1");
    Confirmar("1");
    EXPECT_EQ(ConfirmarConError("1"), "Floating point overflow.");
    EXPECT_EQ(Campo("EditL")->text(), "1 m");
    // Already emptied here, whereas the two division errors leave "[]".
    EXPECT_EQ(Texto("LabelFuerzaN"), "");
    EXPECT_EQ(Buscar<QProgressBar>("ProgressBar1")->value(), 3);
    EXPECT_EQ(Foco(), Campo("EditL"));
}

TEST_F(Calculo, DesbordamientoDeLaEntradaConservaElTexto)
{
    Confirmar("5");
    // Beyond even the 80-bit extended range, which ends near 1.19E4932, so reading the text itself
    // overflows. The field is never echoed and keeps what was typed.
    EXPECT_EQ(ConfirmarConError("2e4932"), "Floating point overflow.");
    EXPECT_EQ(Campo("EditI2")->text(), "2e4932");
    EXPECT_EQ(Campo("EditI1")->text(), "5 A");
    EsperarEstado(1, "25%", Campo("EditI2"));
}

TEST_F(Calculo, CajaDeErrorCriticaConUnSoloOkYModalParaTodo)
{
    Clic(Campo("EditL"));
    VigiaDeCajas vigia;
    Confirmar("1");
    // Stops the test here if no box appeared, because the lines below dereference it.
    ASSERT_TRUE(vigia.vista());
    EXPECT_EQ(vigia.cuantas(), 1);
    EXPECT_EQ(vigia.vista()->icono, QMessageBox::Critical);
    EXPECT_EQ(vigia.vista()->botones, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(vigia.vista()->modalidad, Qt::ApplicationModal);
    // Plain text shows the message literally, with no guessing whether it holds markup.
    EXPECT_EQ(vigia.vista()->formato, Qt::PlainText);
    EXPECT_EQ(vigia.vista()->titulo, TituloDeAplicacion());
}

} // namespace
