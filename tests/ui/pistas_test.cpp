// Hints: which controls have one and what it says, and when it shows and
// hides.
#include <QElapsedTimer>
#include <QLabel>
#include <QToolTip>

#include "ventanas.h"

namespace {

// Each case moves the pointer with MoverRaton and then reads QToolTip's static functions. These
// describe the one hint the application can show at a time, not the control it belongs to.
class PistasDeLaVentana : public Ventanas
{
protected:
    // A place with no hint, to start each case from.
    void Descansar() { MoverRaton(Buscar<QWidget>("Formula1")); }
    // Visibility alone would not do: the text tells the expected hint from one left over from the
    // previous control.
    bool PistaVisible(const QString& texto) const { return QToolTip::isVisible() && QToolTip::text() == texto; }
};

struct CasoDePista
{
    const char* control;
    const char* pista; // UTF-8
};

// The radio buttons are checked against the same strings as their group boxes, so a change to a
// group's hint has to reach both of its options.
TEST_F(PistasDeLaVentana, LosSeisControlesConPistaYLasOpcionesConLaDeSuGrupo)
{
    const CasoDePista casos[] = {
        {"Image1", "Información"},
        {"Image3", "Sorvani: Programa Brenmora"},
        {"BSalir", "Salir Programa Brenmora"},
        {"BNuevosDatos", "Borrar"},
        {"GroupBox1", "Seleccionar unidad Intensidad"},
        {"GroupBox2", "Seleccionar unidad Separación"},
        {"RadioButtonA", "Seleccionar unidad Intensidad"},
        {"RadioButtonKA", "Seleccionar unidad Intensidad"},
        {"RadioButtonm", "Seleccionar unidad Separación"},
        {"RadioButtoncm", "Seleccionar unidad Separación"},
    };
    for (const CasoDePista& caso : casos) {
        // Returning to the place without a hint makes each move below enter its control afresh.
        Descansar();
        QWidget* control = Buscar<QWidget>(caso.control);
        // On a group box, a point of its frame away from its radio buttons.
        MoverRaton(control, QString(caso.control).startsWith("GroupBox") ? QPoint(4, 4) : QPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return PistaVisible(QString::fromUtf8(caso.pista)); }, 2000))
            << caso.control;
    }
}

TEST_F(PistasDeLaVentana, LosDemasControlesNoTienenPista)
{
    for (const char* nombre : {"EditI1", "Label1", "LabelFuerzaN", "Label14", "LabelAcercaDe", "Shape2", "Formula1",
                               "Image2", "Panel1", "ProgressBar1"}) {
        MoverRaton(Buscar<QWidget>(nombre), QPoint(2, 2));
        // 800 ms is longer than the 500 ms a hint takes to appear, so one that was going to show
        // would be up by now.
        QTest::qWait(800);
        EXPECT_FALSE(QToolTip::isVisible()) << nombre;
    }
    QLabel* lineaDeAyuda = LineaDeAyuda();
    // Stops the case here, since the lines below would use the null pointer.
    ASSERT_NE(lineaDeAyuda, nullptr);
    MoverRaton(lineaDeAyuda, QPoint(2, 2));
    QTest::qWait(800);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PistasDeLaVentana, AparecePasadosQuinientosMilisegundosEnReposo)
{
    Descansar();
    QElapsedTimer reloj;
    // Started before the move, so the measured time holds the whole delay. The 3000 ms below only
    // limits the wait; the accepted range is 500 to 1499 ms.
    reloj.start();
    MoverRaton(Buscar<QWidget>("BSalir"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PistaVisible("Salir Programa Brenmora"); }, 3000));
    EXPECT_GE(reloj.elapsed(), 500);
    EXPECT_LT(reloj.elapsed(), 1500);
}

TEST_F(PistasDeLaVentana, MientrasUnaSeVeLaSiguienteApareceEnSeguida)
{
    Descansar();
    MoverRaton(Buscar<QWidget>("BSalir"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PistaVisible("Salir Programa Brenmora"); }, 3000));
    MoverRaton(Buscar<QWidget>("BNuevosDatos"));
    // There is no wait here: the second hint has to be up by the time the move returns, with no
    // new 500 ms delay.
    EXPECT_TRUE(PistaVisible("Borrar"));
}

TEST_F(PistasDeLaVentana, SeOcultaALosDosSegundosYMedioYNoVuelveSobreElMismoControl)
{
    Descansar();
    QWidget* nuevos = Buscar<QWidget>("BNuevosDatos");
    MoverRaton(nuevos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return PistaVisible("Borrar"); }, 3000));
    QElapsedTimer reloj;
    // The clock starts once the hint has been seen, slightly after it appeared, so the lower bound
    // of 2300 ms leaves room below the nominal 2500.
    reloj.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    EXPECT_GE(reloj.elapsed(), 2300);
    EXPECT_LT(reloj.elapsed(), 3500);

    // Movement inside the same control must not bring the hint back, even after more than the
    // usual delay.
    MoverRaton(nuevos, QPoint(5, 5));
    QTest::qWait(800);
    EXPECT_FALSE(QToolTip::isVisible());

    // Moving onto another control and back brings it again.
    Descansar();
    MoverRaton(nuevos);
    EXPECT_TRUE(QTest::qWaitFor([&] { return PistaVisible("Borrar"); }, 3000));
}

TEST_F(PistasDeLaVentana, PasarAUnControlSinPistaLaOculta)
{
    Descansar();
    MoverRaton(Buscar<QWidget>("BSalir"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PistaVisible("Salir Programa Brenmora"); }, 3000));
    Descansar();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 500));
    // And the next hint waits its full time again.
    MoverRaton(Buscar<QWidget>("BNuevosDatos"));
    // Checked at once: had the earlier hint still counted as showing, this one would have appeared
    // without delay.
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PistasDeLaVentana, ElFondoDeLaPistaEsElColorDeInformacion)
{
    Descansar();
    MoverRaton(Buscar<QWidget>("BSalir"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PistaVisible("Salir Programa Brenmora"); }, 3000));
    QWidget* bocadillo = nullptr;
    // QToolTip gives no access to its widget, so the hint is found among the top-level windows by
    // its type.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->windowType() == Qt::ToolTip && ventana->isVisible())
            bocadillo = ventana;
    ASSERT_NE(bocadillo, nullptr);
    // The same colour the "[i]" cue takes over the information picture.
    MoverRaton(Buscar<QWidget>("Image1"));
    EXPECT_EQ(bocadillo->palette().color(QPalette::Inactive, QPalette::ToolTipBase),
              Buscar<QLabel>("LabelAcercaDe")->palette().color(QPalette::WindowText));
}

} // namespace
