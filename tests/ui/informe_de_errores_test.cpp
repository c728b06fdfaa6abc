// The error report: the full-stop rule, the caption, and the box that every
// handler's error reaches through the one dispatch point.
#include <QApplication>

#include "informe_de_errores.h"
#include "ventanas.h"

namespace {

struct CasoDePunto
{
    const char* mensaje;
    const char* texto;
};

TEST(TextoDeError, PuntoFinalSoloTrasUnCaracterMayorQueElPunto)
{
    // The rule compares the last character's code with 46, the full stop: "/" is 47 and gains one,
    // while "-" is 45 and "!" is 33, so they do not. An empty message has no last character and
    // stays empty.
    const CasoDePunto casos[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Why?", "Why?."},
        {"Ratio 3", "Ratio 3."},
        {"Note:", "Note:."},
        {"Done.", "Done."},
        {"Wow!", "Wow!"},
        {"(x)", "(x)"},
        {"a,", "a,"},
        {"a ", "a "},
        {"a-", "a-"},
        {"/", "/."},
        {"", ""},
    };
    for (const CasoDePunto& caso : casos)
        EXPECT_EQ(TextoDeError(caso.mensaje), QString::fromLatin1(caso.texto)) << caso.mensaje;
}

TEST(TextoDeError, MensajeLatin1)
{
    EXPECT_EQ(TextoDeError("Separaci\xf3n"), QString::fromUtf8("Separación."));
    // The code must be compared as unsigned: as a signed char it would be -65, and no stop would
    // be added.
    EXPECT_EQ(TextoDeError("\xbf"), QString::fromUtf8("¿.")); // 191 > 46
}

class InformeDeErrores : public Ventanas
{
};

TEST_F(InformeDeErrores, LaCajaLlevaElTituloDelEjecutable)
{
    // The watcher has to exist before the error is dispatched, as the box is looked up right after
    // Despachar returns, with no wait in between.
    VigiaDeCajas vigia;
    Despachar([] { throw EZeroDivide(); });
    // Stops the test here when no box was seen, since the next lines dereference it.
    ASSERT_TRUE(vigia.vista());
    EXPECT_EQ(vigia.vista()->titulo, "ui_tests"); // the title rule on this test program's name
    EXPECT_EQ(vigia.vista()->texto, "Floating point division by zero.");
    // No display name: Qt would append it to every window's caption.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
}

TEST_F(InformeDeErrores, SinMemoriaSeInformaIgual)
{
    VigiaDeCajas vigia;
    // A standard exception rather than one of the Exception family, and it is shown with a fixed
    // text instead of its own what().
    Despachar([] { throw std::bad_alloc(); });
    ASSERT_TRUE(vigia.vista());
    EXPECT_EQ(vigia.vista()->texto, "Out of memory.");
}

TEST_F(InformeDeErrores, MensajeVacioCajaVacia)
{
    VigiaDeCajas vigia;
    Despachar([] { throw Exception(""); });
    ASSERT_TRUE(vigia.vista());
    // The box still appears, and no lone full stop is put in it.
    EXPECT_EQ(vigia.vista()->texto, "");
}

TEST_F(InformeDeErrores, TrasOkVuelveLaVentanaActiva)
{
    VigiaDeCajas vigia;
    Despachar([] { throw EOverflow(); });
    ASSERT_TRUE(vigia.vista());
    // Activation comes from the window system through events, so it is waited for before the focus
    // is checked.
    EXPECT_TRUE(QTest::qWaitForWindowActive(FormBrenmora));
    EXPECT_EQ(QApplication::activeWindow(), FormBrenmora);
    EXPECT_EQ(Foco(), Campo("EditI1"));
}

TEST_F(InformeDeErrores, SinErrorNoHayCaja)
{
    VigiaDeCajas vigia;
    bool corrio = false;
    Despachar([&] { corrio = true; });
    // Gives a box that opens late the time to show up before the count is read.
    QTest::qWait(30);
    EXPECT_TRUE(corrio);
    EXPECT_EQ(vigia.cuantas(), 0);
}

TEST_F(InformeDeErrores, DosErroresDosCajas)
{
    VigiaDeCajas vigia;
    Despachar([] { throw EInvalidOp(); });
    Despachar([] { throw EInvalidOp(); });
    // The same error twice is not merged into one box.
    EXPECT_EQ(vigia.cuantas(), 2);
}

} // namespace
