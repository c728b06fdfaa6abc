// The keyboard where Qt's defaults differ from the program's: characters
// for the entry handlers, the tab order through the radio groups, Enter on buttons,
// accelerators, arrow keys in a group, radio handlers, automatic selection.
#include <vector>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "tecla_de_campo.h"
#include "ventanas.h"

namespace {

// --- The character a key hands to the entry handlers -----------------------

struct CasoDeTecla
{
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    // Text carried by the key event, in UTF-16. The euro sign is the single unit 0x20AC, which has
    // no 8-bit code, so its case expects no character.
    QString texto;
    std::vector<int> caracteres; // what the handler receives, as unsigned codes
};

// Sends one synthetic key press to a new field per case and collects what the signal delivers.
// Enter must arrive as 13 from both the main keys and the keypad, while Shift, Tab and characters
// beyond 8 bits must deliver nothing.
TEST(TeclaDeCampo, EntregaElCaracterYNoSeTragaLaTecla)
{
    const std::vector<CasoDeTecla> casos = {
        {Qt::Key_Return, Qt::NoModifier, "\r", {13}},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", {13}},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", {27}},
        {Qt::Key_5, Qt::NoModifier, "5", {'5'}},
        {Qt::Key_Period, Qt::KeypadModifier, ".", {'.'}},
        {Qt::Key_Ntilde, Qt::NoModifier, QString(QChar(0xF1)), {0xF1}},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", {8}},
        {Qt::Key_currency, Qt::NoModifier, QString(QChar(0x20AC)), {}},
        {Qt::Key_Shift, Qt::ShiftModifier, "", {}},
        {Qt::Key_Tab, Qt::NoModifier, "\t", {}},
    };
    for (const CasoDeTecla& caso : casos) {
        QLineEdit campo;
        auto* teclas = new TeclaDeCampo(&campo);
        std::vector<int> recibidos;
        // Where char is signed, 0xF1 would be collected as -15 instead of 241; the cast keeps the
        // codes comparable with the table.
        QObject::connect(teclas, &TeclaDeCampo::teclaPulsada,
                         [&](char Key) { recibidos.push_back(static_cast<unsigned char>(Key)); });
        QKeyEvent pulsacion(QEvent::KeyPress, caso.tecla, caso.modificadores, caso.texto);
        QCoreApplication::sendEvent(&campo, &pulsacion);
        EXPECT_EQ(recibidos, caso.caracteres) << caso.texto.toStdString();
    }
}

TEST(TeclaDeCampo, ElCampoEscribeDespuesDelAviso)
{
    QLineEdit campo;
    auto* teclas = new TeclaDeCampo(&campo);
    QString visto;
    // Copies the field's text at the moment of the signal. sendEvent returns only after the field
    // has handled the key, so the two checks below see the states before and after typing without
    // waiting.
    QObject::connect(teclas, &TeclaDeCampo::teclaPulsada, [&](char) { visto = campo.text(); });
    QKeyEvent pulsacion(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QString(QChar(0xF1)));
    QCoreApplication::sendEvent(&campo, &pulsacion);
    EXPECT_EQ(visto, "");                      // announced before the field handles it
    EXPECT_EQ(campo.text(), QString(QChar(0xF1))); // and then typed
}

// --- Tab order ----------------------------------------------------------------

class Teclado : public Ventanas
{
protected:
    // Records the focus after each key press, so the starting control is not in the list unless
    // the walk comes back to it.
    std::vector<QWidget*> Recorrido(Qt::Key tecla, Qt::KeyboardModifiers modificadores, int pasos)
    {
        std::vector<QWidget*> visitados;
        for (int i = 0; i < pasos; ++i) {
            Pulsar(tecla, modificadores);
            visitados.push_back(Foco());
        }
        return visitados;
    }
    // Looks up the names in order, giving a list of pointers that can be compared directly with
    // what Recorrido returns.
    std::vector<QWidget*> Controles(std::initializer_list<const char*> nombres)
    {
        std::vector<QWidget*> controles;
        for (const char* nombre : nombres)
            controles.push_back(Buscar<QWidget>(nombre));
        return controles;
    }
};

TEST_F(Teclado, TabulaPorLasParadasYSoloLaOpcionMarcada)
{
    // The ring has eight stops, so eight steps end on EditI1 again and the backward walk starts
    // from the same place. Each radio group contributes one stop, its checked option.
    EXPECT_EQ(Recorrido(Qt::Key_Tab, Qt::NoModifier, 8),
              Controles({"EditI2", "EditD", "BNuevosDatos", "BSalir", "RadioButtonA", "EditL", "RadioButtonm",
                         "EditI1"}));
    EXPECT_EQ(Recorrido(Qt::Key_Backtab, Qt::ShiftModifier, 8),
              Controles({"RadioButtonm", "EditL", "RadioButtonA", "BSalir", "BNuevosDatos", "EditD", "EditI2",
                         "EditI1"}));
}

TEST_F(Teclado, LaParadaSigueALaMarcaTrasElegirKAYcm)
{
    Clic(Buscar<QRadioButton>("RadioButtonKA"));
    Clic(Buscar<QRadioButton>("RadioButtoncm"));
    // Choosing a unit leaves the focus in EditI1, and the expected walk depends on that starting
    // point.
    ASSERT_EQ(Foco(), Campo("EditI1"));
    EXPECT_EQ(Recorrido(Qt::Key_Tab, Qt::NoModifier, 8),
              Controles({"EditI2", "EditD", "BNuevosDatos", "BSalir", "RadioButtonKA", "EditL", "RadioButtoncm",
                         "EditI1"}));
    EXPECT_EQ(Recorrido(Qt::Key_Backtab, Qt::ShiftModifier, 4),
              Controles({"RadioButtoncm", "EditL", "RadioButtonKA", "BSalir"}));
}

// --- Enter, Space and Escape on buttons and radio buttons -----------------------

TEST_F(Teclado, EnterYEspacioPulsanElBotonConFoco)
{
    auto* nuevos = Buscar<QPushButton>("BNuevosDatos");
    // Each round relies on the one before: the button empties the fields and returns the focus to
    // EditI1, where the next "7" is typed. The keypad Enter is sent with its modifier, as a real
    // keyboard does.
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Escribir("7");
        nuevos->setFocus(Qt::TabFocusReason);
        Pulsar(tecla, tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(Campo("EditI1")->text(), "") << tecla;
        EXPECT_EQ(Foco(), Campo("EditI1")) << tecla;
    }
}

TEST_F(Teclado, EnterEnSalirCierraLaVentana)
{
    Buscar<QPushButton>("BSalir")->setFocus(Qt::TabFocusReason);
    Pulsar(Qt::Key_Return);
    EXPECT_FALSE(FormBrenmora->isVisible());
}

TEST_F(Teclado, NingunBotonEsPorDefectoNiDeCancelar)
{
    for (const char* nombre : {"BNuevosDatos", "BSalir"})
        EXPECT_FALSE(Buscar<QPushButton>(nombre)->isDefault()) << nombre;
    // Enter in a field does not press a button: it confirms the field.
    Escribir("7");
    Pulsar(Qt::Key_Return);
    // The added unit is the sign of confirmation: "7" becomes "7 A", where a press of the button
    // would have left the field empty.
    EXPECT_EQ(Campo("EditI1")->text(), "7 A");
}

TEST_F(Teclado, EscapeEnUnBotonOUnaOpcionNoHaceNada)
{
    Escribir("7");
    for (const char* nombre : {"BNuevosDatos", "BSalir", "RadioButtonA", "RadioButtonm"}) {
        Buscar<QWidget>(nombre)->setFocus(Qt::TabFocusReason);
        Pulsar(Qt::Key_Escape);
        EXPECT_TRUE(FormBrenmora->isVisible()) << nombre;
        EXPECT_EQ(Foco(), Buscar<QWidget>(nombre)) << nombre;
    }
    // Still "7" and not "7 A": neither moving the focus away nor Escape confirms or clears the
    // entry.
    EXPECT_EQ(Campo("EditI1")->text(), "7");
}

// --- Accelerators ------------------------------------------------------------------

TEST_F(Teclado, AltNBorraDesdeCualquierParte)
{
    Escribir("7");
    Pulsar(Qt::Key_N, Qt::AltModifier);
    // An accelerator animates its button and the click lands about 100 ms later, so the result is
    // waited for rather than read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Campo("EditI1")->text().isEmpty(); }, 1000));
    EXPECT_EQ(Texto("LabelFuerzaN"), "");
}

TEST_F(Teclado, AltSSaleDesdeCualquierParte)
{
    Clic(Campo("EditL"));
    Pulsar(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return !FormBrenmora->isVisible(); }, 1000));
}

TEST_F(Teclado, LaLetraSolaPulsaElBotonDesdeBotonesYOpciones)
{
    // The same letter without Alt, tried from a push button and from a radio button. Typing "7" in
    // the second round works because the first press returned the focus to EditI1.
    for (const char* nombre : {"BSalir", "RadioButtonA"}) {
        Escribir("7");
        Buscar<QWidget>(nombre)->setFocus(Qt::TabFocusReason);
        Pulsar(Qt::Key_N);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Campo("EditI1")->text().isEmpty(); }, 1000)) << nombre;
    }
    Buscar<QWidget>("RadioButtonm")->setFocus(Qt::TabFocusReason);
    // This comes last because it closes the window the other steps need.
    Pulsar(Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([] { return !FormBrenmora->isVisible(); }, 1000));
}

TEST_F(Teclado, EnUnCampoLasLetrasSeEscriben)
{
    Escribir("ns");
    QTest::qWait(200); // longer than an animated click
    // Both letters are also accelerators of the two buttons, so a key wrongly taken as one would
    // have emptied the field or closed the window by now.
    EXPECT_EQ(Campo("EditI1")->text(), "ns");
    EXPECT_TRUE(FormBrenmora->isVisible());
}

// --- Radio buttons ----------------------------------------------------------------

TEST_F(Teclado, LasFlechasMuevenLaMarcaYBorranComoUnClic)
{
    Escribir("7");
    Buscar<QWidget>("RadioButtonA")->setFocus(Qt::TabFocusReason);
    // The group has two options, so Right from A reaches KA. The move has the full effect of a
    // click: new caption, emptied field and focus back in EditI1.
    Pulsar(Qt::Key_Right);
    EXPECT_TRUE(Buscar<QRadioButton>("RadioButtonKA")->isChecked());
    EXPECT_EQ(Texto("Label1"), "Intensidad (I1) [KA]:");
    EXPECT_EQ(Campo("EditI1")->text(), "");
    EXPECT_EQ(Foco(), Campo("EditI1"));

    // Round the end of the group, in either direction.
    Buscar<QWidget>("RadioButtonKA")->setFocus(Qt::TabFocusReason);
    // KA is the last option, so Down wraps to A; Up from A below wraps back to KA.
    Pulsar(Qt::Key_Down);
    EXPECT_TRUE(Buscar<QRadioButton>("RadioButtonA")->isChecked());
    EXPECT_EQ(Texto("Label1"), "Intensidad (I1) [A]:");
    // The focus has to be set again because the change of option has just sent it to EditI1.
    Buscar<QWidget>("RadioButtonA")->setFocus(Qt::TabFocusReason);
    Pulsar(Qt::Key_Up);
    EXPECT_TRUE(Buscar<QRadioButton>("RadioButtonKA")->isChecked());
}

TEST_F(Teclado, ClicEnLaOpcionYaMarcadaNoBorra)
{
    Escribir("7");
    Clic(Buscar<QRadioButton>("RadioButtonA"));
    Clic(Buscar<QRadioButton>("RadioButtonm"));
    EXPECT_EQ(Campo("EditI1")->text(), "7");
    // "[]" is the text the label has from loading, and a reset leaves it empty, so this also shows
    // that no reset ran.
    EXPECT_EQ(Texto("LabelFuerzaN"), "[]");
}

TEST_F(Teclado, AlCargarseNoCorreNingunaOpcion)
{
    // A reset would have emptied the result labels.
    EXPECT_EQ(Texto("LabelFuerzaN"), "[]");
    EXPECT_EQ(Texto("LabelFuerzaKgf"), "[]");
}

TEST_F(Teclado, DentroDelManejadorLaCompanieraYaEstaDesmarcada)
{
    // The reset writes the A caption if A reads checked and then the KA one
    // if KA does: only an unchecked partner leaves the new unit's caption.
    Clic(Buscar<QRadioButton>("RadioButtonKA"));
    EXPECT_EQ(Texto("Label2"), "Intensidad (I2) [KA]:");
    Clic(Buscar<QRadioButton>("RadioButtonA"));
    EXPECT_EQ(Texto("Label2"), "Intensidad (I2) [A]:");
    Clic(Buscar<QRadioButton>("RadioButtoncm"));
    EXPECT_EQ(Texto("Label3"), QString::fromUtf8("Separación (d) [cm]:"));
    Clic(Buscar<QRadioButton>("RadioButtonm"));
    EXPECT_EQ(Texto("Label3"), QString::fromUtf8("Separación (d) [m]:"));
}

// --- Automatic selection --------------------------------------------------------------

TEST_F(Teclado, ElFocoDelProgramaSeleccionaTodo)
{
    Confirmar("100");
    // Confirming the first current fills the second with the same value and selects it, so the
    // next key replaces the whole text.
    EXPECT_EQ(Campo("EditI2")->selectedText(), "100 A");
    Escribir("7"); // replaces the pre-filled text
    EXPECT_EQ(Campo("EditI2")->text(), "7");
}

TEST_F(Teclado, ElFocoDelProgramaSeleccionaAunqueElCampoTengaTexto)
{
    // EditL gets its text first, so that confirming EditD moves the focus to a field that is not
    // empty. The selection must cover the "5" already there.
    Clic(Campo("EditL"));
    Escribir("5");
    Clic(Campo("EditD"));
    Confirmar("2");
    EXPECT_EQ(Foco(), Campo("EditL"));
    EXPECT_EQ(Campo("EditL")->selectedText(), "5");
}

TEST_F(Teclado, TabSeleccionaYUnClicColocaElCursor)
{
    Escribir("1234");
    Pulsar(Qt::Key_Tab);
    // Going away and back with the keyboard is what selects the text; after typing alone the caret
    // is just at its end.
    Pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Campo("EditI1")->selectedText(), "1234");

    // Leaves the field first, so that the click is what brings the focus back. At x = 3 it falls
    // before the first digit, hence caret position 0 and no selection.
    Pulsar(Qt::Key_Tab);
    Clic(Campo("EditI1"), QPoint(3, Campo("EditI1")->height() / 2));
    EXPECT_EQ(Foco(), Campo("EditI1"));
    EXPECT_FALSE(Campo("EditI1")->hasSelectedText());
    EXPECT_EQ(Campo("EditI1")->cursorPosition(), 0);
}

TEST_F(Teclado, LaSeleccionNoSeVeMientrasLaVentanaNoEstaActiva)
{
    Confirmar("100");
    QLineEdit* campo = Campo("EditI2");
    ASSERT_TRUE(campo->hasSelectedText());
    const QColor resaltado = campo->palette().color(QPalette::Active, QPalette::Highlight);
    // Draws the field into an image and counts the pixels that have exactly the active highlight
    // colour. This tests what is visible, which hasSelectedText cannot tell: the selection itself
    // survives while the window is inactive.
    auto resaltados = [&] {
        const QImage imagen = campo->grab().toImage();
        int cuantos = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                cuantos += QColor(imagen.pixel(x, y)) == resaltado;
        return cuantos;
    };
    EXPECT_GT(resaltados(), 0);

    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    EXPECT_EQ(resaltados(), 0);

    // Activating the window again must restore the focus, the selected text and its highlight
    // without further input.
    FormBrenmora->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormBrenmora));
    EXPECT_EQ(Foco(), campo);
    EXPECT_EQ(campo->selectedText(), "100 A");
    EXPECT_GT(resaltados(), 0);
}

} // namespace
