// The information window, opened modally from the information picture or
// with F1, and the "[i]" cue that the mouse drives over the title strip.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "ventanas.h"

namespace {

// Whatever a test wants to check about the open window goes into the callback handed to
// AbrirAcercaDe. The window is modal, so the callback is armed before the click that opens it, and
// by the time the helper returns the window is expected to be hidden again.
class AcercaDe : public Ventanas
{
protected:
    void AbrirAcercaDe(std::function<void()> accion)
    {
        AlAbrirseAcercaDe(std::move(accion));
        Clic(Buscar<QWidget>("Image1"));
    }
    // Reads the colour from the label's palette, not from its pixels, so it cannot tell whether
    // the label was redrawn; ContadorDePintadas covers that.
    QColor ColorDelEnlace() const { return Buscar<QLabel>("LabelAcercaDe")->palette().color(QPalette::WindowText); }
    // The colour of the lit cue, taken from the tooltip palette at run time, so the expectation
    // follows the style in use.
    static QColor clInfoBk() { return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase); }
};

TEST_F(AcercaDe, ClicEnLaImagenLaAbreModalYCentrada)
{
    // Proves that the callback ran. Without it a window that never opened would skip the checks
    // inside and the test would still pass.
    bool vista = false;
    AbrirAcercaDe([&] {
        vista = true;
        EXPECT_TRUE(FormAcercaDe->isModal());
        EXPECT_EQ(QGuiApplication::modalWindow(), FormAcercaDe->windowHandle());
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        // The distance adds the horizontal and vertical offsets, so one pixel off in each
        // direction still passes; integer centres round.
        EXPECT_LE((FormAcercaDe->geometry().center() - pantalla.center()).manhattanLength(), 2);
        EXPECT_EQ(FormAcercaDe->windowHandle()->transientParent(), FormBrenmora->windowHandle());
        EXPECT_FALSE(FormAcercaDe->windowIcon().isNull());
    });
    EXPECT_TRUE(vista);
    EXPECT_FALSE(FormAcercaDe->isVisible());
}

TEST_F(AcercaDe, MarcoFijoConMinimizarYSinMaximizar)
{
    EXPECT_EQ(FormAcercaDe->size(), QSize(182, 61));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(FormAcercaDe->minimumSize(), FormAcercaDe->maximumSize());
    const Qt::WindowFlags marco = FormAcercaDe->windowFlags();
    EXPECT_TRUE(marco.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(marco.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(marco.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(marco.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(FormAcercaDe->windowTitle(), QString::fromUtf8("información"));
    EXPECT_FALSE(FormAcercaDe->isVisible());
}

TEST_F(AcercaDe, EscapeYEnterNoLaCierran)
{
    AbrirAcercaDe([] {
        // Visibility is checked after each key, so a failure names the key that closed the window.
        for (Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(FormAcercaDe->windowHandle(), tecla);
            EXPECT_TRUE(FormAcercaDe->isVisible()) << tecla;
        }
    });
}

TEST_F(AcercaDe, BloqueaLaVentanaPrincipalYDevuelveElFoco)
{
    // The 5 is accepted and moves the focus to EditI2, where the 7 replaces the pre-filled text.
    // That leaves one finished field and one half typed, both of which must survive the modal
    // window.
    Confirmar("5");
    Escribir("7");
    ASSERT_EQ(Foco(), Campo("EditI2"));
    AbrirAcercaDe([this] {
        Escribir("9");
        // In a field this key closes the main window, so the main window still being visible below
        // shows that the key was blocked.
        Pulsar(Qt::Key_Escape);
        // The reset would empty both fields; "7" and "5 A" still standing show that the click did
        // not get through.
        Clic(Buscar<QWidget>("BNuevosDatos"));
        Clic(Buscar<QWidget>("Image1"));
        EXPECT_TRUE(FormBrenmora->isVisible());
        EXPECT_EQ(Campo("EditI2")->text(), "7");
        EXPECT_EQ(Campo("EditI1")->text(), "5 A");
    });
    EXPECT_TRUE(QTest::qWaitForWindowActive(FormBrenmora));
    EXPECT_EQ(Foco(), Campo("EditI2"));
    // Gives "78" only if the focus came back without selecting the text again; a fresh selection
    // would leave just "8".
    Escribir("8");
    EXPECT_EQ(Campo("EditI2")->text(), "78");
}

TEST_F(AcercaDe, LaMismaVentanaVuelveDondeSeDejo)
{
    QPoint dejada;
    AbrirAcercaDe([&] {
        FormAcercaDe->move(FormAcercaDe->pos() + QPoint(40, 25));
        // Read back after the move instead of computed, so the second opening is compared with the
        // position the window really got.
        dejada = FormAcercaDe->pos();
    });
    TFormAcercaDe* primera = FormAcercaDe;
    AbrirAcercaDe([&] {
        EXPECT_EQ(FormAcercaDe, primera);
        EXPECT_EQ(FormAcercaDe->pos(), dejada);
    });
}

TEST_F(AcercaDe, F1LaAbreDesdeCualquierControlYNoEscribeNada)
{
    Escribir("12");
    for (const char* nombre : {"EditI1", "BNuevosDatos", "BSalir", "RadioButtonA", "EditL"}) {
        QWidget* control = Buscar<QWidget>(nombre);
        control->setFocus(Qt::TabFocusReason);
        bool abierta = false;
        // Armed again on each pass, before the key, because F1 opens the window modally.
        AlAbrirseAcercaDe([&] { abierta = true; });
        Pulsar(Qt::Key_F1);
        EXPECT_TRUE(abierta) << nombre;
        EXPECT_TRUE(QTest::qWaitForWindowActive(FormBrenmora)) << nombre;
        EXPECT_EQ(Foco(), control) << nombre;
    }
    EXPECT_EQ(Campo("EditI1")->text(), "12");
    EXPECT_EQ(Campo("EditL")->text(), "");
}

TEST_F(AcercaDe, ClicEnElEnlaceNoHaceNada)
{
    Clic(Buscar<QWidget>("LabelAcercaDe"));
    // Gives a window opened by a delayed event time to appear; checked at once, the test could
    // pass too early.
    QTest::qWait(50);
    EXPECT_FALSE(FormAcercaDe->isVisible());
}

// --- The "[i]" cue ---------------------------------------------------------------

// Counts the repaints of a control.
class ContadorDePintadas : public QObject
{
public:
    // A counter may live on the stack: Qt drops an event filter when the filter object is
    // destroyed.
    explicit ContadorDePintadas(QWidget* control) { control->installEventFilter(this); }
    int cuantas = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The comparison adds 1 for a paint event and 0 for others. Returning false lets the event
        // go on, so the control is still drawn.
        cuantas += evento->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(AcercaDe, ElEnlaceCambiaDeColorSoloSobreLaImagenYLaFranja)
{
    QWidget* franja = Buscar<QWidget>("Shape2");
    QWidget* imagen = Buscar<QWidget>("Image1");
    const QPoint franjaLibre(200, 40); // below the title, left of the picture
    const QColor negro(0, 0, 0);
    // If the tooltip colour were black, the lit and unlit cue would look the same and the steps
    // below would prove nothing.
    ASSERT_NE(clInfoBk(), negro);
    EXPECT_EQ(ColorDelEnlace(), negro);

    struct Paso
    {
        QWidget* sobre;
        QPoint donde;
        QColor color;
        bool repinta;
    };
    // The order matters, since each step starts from the colour the last one left. Label14 appears
    // twice for this reason: it keeps the lit colour after the picture and black after the bare
    // strip. Only steps that change the colour expect a repaint, and leaving the picture straight
    // for EditI1 leaves the cue lit.
    const Paso pasos[] = {
        {imagen, QPoint(), clInfoBk(), true},
        {imagen, QPoint(3, 3), clInfoBk(), false},
        {Buscar<QWidget>("LabelAcercaDe"), QPoint(2, 2), clInfoBk(), false},
        {Buscar<QWidget>("Label14"), QPoint(5, 5), clInfoBk(), false},
        {franja, franjaLibre, negro, true},
        {franja, franjaLibre + QPoint(5, 0), negro, false},
        {Buscar<QWidget>("Label14"), QPoint(5, 5), negro, false},
        {imagen, QPoint(), clInfoBk(), true},
        {Campo("EditI1"), QPoint(), clInfoBk(), false},
    };
    ContadorDePintadas pintadas(Buscar<QWidget>("LabelAcercaDe"));
    int paso = 0;
    for (const Paso& p : pasos) {
        FormBrenmora->repaint(); // paint everything now, so that only the cue's own repaints count after
        pintadas.cuantas = 0;
        MoverRaton(p.sobre, p.donde);
        // Lets a scheduled repaint arrive before the count is read.
        QTest::qWait(20);
        EXPECT_EQ(ColorDelEnlace(), p.color) << "paso " << paso;
        EXPECT_EQ(pintadas.cuantas > 0, p.repinta) << "paso " << paso;
        ++paso;
    }
}

TEST_F(AcercaDe, ElEnlaceConservaSuColorTrasLaVentanaYElBorrado)
{
    // Lights the cue. Nothing that follows moves the mouse over the bare strip, which is what
    // turns it black.
    MoverRaton(Buscar<QWidget>("Image1"));
    AbrirAcercaDe([] {});
    EXPECT_EQ(ColorDelEnlace(), clInfoBk());
    Pulsar(Qt::Key_N, Qt::AltModifier);
    QTest::qWait(200);
    Clic(Buscar<QWidget>("RadioButtonKA"));
    EXPECT_EQ(ColorDelEnlace(), clInfoBk());
}

} // namespace
