// The entry fields' text as a screen reader asks for it: the line at any
// offset, the caret's end included, is the whole text, and the text's
// attribute runs, joined as Orca joins them to split a line by language,
// cover the whole text.
#include <algorithm>

#include <QAccessible>

#include "ventanas.h"

namespace {

QAccessibleTextInterface* TextoAccesible(QLineEdit* campo)
{
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(campo);
    return interfaz ? interfaz->textInterface() : nullptr;
}

// Orca asks the run at an offset, takes it from that offset on and goes to
// its end, or one character further when the run is empty; runs of the same
// attributes are joined. Returns where the joined runs end.
int FinDeLasCarrerasUnidas(QAccessibleTextInterface* texto, int desde, int hasta)
{
    int fin = desde;
    for (int posicion = desde; posicion < hasta;) {
        int inicio = 0;
        int finDeCarrera = 0;
        texto->attributes(posicion, &inicio, &finDeCarrera);
        fin = finDeCarrera;
        posicion = std::max(finDeCarrera, posicion + 1);
    }
    return fin;
}

class TextoAccesibleDeCampo : public Ventanas
{};

TEST_F(TextoAccesibleDeCampo, LaLineaEsTodoElTextoEnCadaPosicion)
{
    struct Caso
    {
        const char* campo;
        const char* texto;
    };
    const Caso casos[] = {{"EditI1", "12345"}, {"EditI2", "2e4932"}, {"EditD", "7"}, {"EditL", "0,25"}};
    for (const Caso& caso : casos) {
        QLineEdit* campo = Campo(caso.campo);
        campo->setText(QString::fromLatin1(caso.texto));
        QAccessibleTextInterface* texto = TextoAccesible(campo);
        ASSERT_NE(texto, nullptr) << caso.campo;
        const int largo = static_cast<int>(campo->text().size());
        ASSERT_EQ(texto->characterCount(), largo) << caso.campo;
        for (int posicion = 0; posicion <= largo; ++posicion) {
            campo->setCursorPosition(posicion);
            // The caret's own place, asked for as -2, and each offset.
            for (const int pregunta : {-2, posicion}) {
                int inicio = -1;
                int fin = -1;
                EXPECT_EQ(texto->textAtOffset(pregunta, QAccessible::LineBoundary, &inicio, &fin), campo->text())
                    << caso.campo << " at " << pregunta << " caret " << posicion;
                EXPECT_EQ(inicio, 0) << caso.campo << " at " << pregunta;
                EXPECT_EQ(fin, largo) << caso.campo << " at " << pregunta;
            }
            EXPECT_EQ(FinDeLasCarrerasUnidas(texto, posicion, largo), largo)
                << caso.campo << " from " << posicion;
        }
        EXPECT_EQ(texto->text(0, largo), campo->text()) << caso.campo;
    }
}

TEST_F(TextoAccesibleDeCampo, UnCampoVacioNoTieneLineaNiCarreras)
{
    QLineEdit* campo = Campo("EditI1");
    campo->clear();
    QAccessibleTextInterface* texto = TextoAccesible(campo);
    ASSERT_NE(texto, nullptr);
    int inicio = -1;
    int fin = -1;
    EXPECT_EQ(texto->textAtOffset(0, QAccessible::LineBoundary, &inicio, &fin), QString());
    texto->attributes(0, &inicio, &fin);
    EXPECT_EQ(inicio, 0);
    EXPECT_EQ(fin, 0);
}

// What Qt's own view gives of the rest: the field's value, its selection and
// its caret, as a sighted user sees them.
TEST_F(TextoAccesibleDeCampo, ElValorLaSeleccionYElCursorSonLosDelCampo)
{
    QLineEdit* campo = Campo("EditI1");
    Escribir("12345");
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(campo);
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(interfaz->role(), QAccessible::EditableText);
    EXPECT_EQ(interfaz->text(QAccessible::Value), "12345");
    EXPECT_EQ(interfaz->text(QAccessible::Name), "Intensidad (I1) [A]:");
    EXPECT_TRUE(interfaz->state().editable);
    EXPECT_TRUE(interfaz->state().focused);
    QAccessibleTextInterface* texto = interfaz->textInterface();
    EXPECT_EQ(texto->cursorPosition(), 5);
    EXPECT_EQ(texto->selectionCount(), 0);
    texto->setSelection(0, 1, 3);
    EXPECT_EQ(campo->selectedText(), "23");
    int inicio = -1;
    int fin = -1;
    texto->selection(0, &inicio, &fin);
    EXPECT_EQ(std::pair(inicio, fin), std::pair(1, 3));
    texto->removeSelection(0);
    EXPECT_FALSE(campo->hasSelectedText());
    EXPECT_NE(interfaz->editableTextInterface(), nullptr);
    interfaz->setText(QAccessible::Value, QStringLiteral("678"));
    EXPECT_EQ(campo->text(), "678");
    interfaz->setText(QAccessible::Value, QStringLiteral("12345"));
    // A character's box lies inside the field, each to the right of the last.
    const QRect campoEnPantalla(campo->mapToGlobal(QPoint()), campo->size());
    for (int i = 0; i < 5; ++i) {
        const QRect caja = texto->characterRect(i);
        EXPECT_TRUE(campoEnPantalla.contains(caja)) << i;
        if (i > 0) {
            EXPECT_GT(caja.left(), texto->characterRect(i - 1).left()) << i;
        }
        EXPECT_EQ(texto->offsetAtPoint(caja.center()), i) << i;
    }
}

} // namespace
