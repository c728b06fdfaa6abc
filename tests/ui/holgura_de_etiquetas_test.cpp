// A label showing the form's caption keeps the form's room before the next
// label: its letters are brought closer by the least that does it, and by
// no more than half a pixel each, however little room there is.
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "holgura_de_etiquetas.h"

namespace {

constexpr qreal kEspacioMaximo = 0.5;
constexpr qreal kPaso = 1.0 / 64;

qreal FinDeTinta(const QLabel& etiqueta, const QFont& fuente)
{
    return etiqueta.x() + QFontMetricsF(fuente).tightBoundingRect(etiqueta.text()).right();
}

// Two labels on one line as a form stores them: the caption in a box of the
// given width, the next label this far after its box.
struct Linea
{
    QWidget padre;
    QLabel* rotulo = new QLabel(QStringLiteral("Intensidad (I1) [A]:"), &padre);
    QLabel* siguiente = new QLabel(QStringLiteral("[]"), &padre);

    Linea(int ancho, int hueco)
    {
        QFont fuente(QStringLiteral("DejaVu Sans"));
        fuente.setPixelSize(11);
        padre.setFont(fuente);
        rotulo->setGeometry(8, 10, ancho, 16);
        siguiente->setGeometry(8 + ancho + hueco, 10, 40, 16);
        RecordarDiseno(&padre);
        // The form's room before the next label's ink, with the design
        // face's own pixel on each side.
        limite = siguiente->x() + QFontMetricsF(siguiente->font()).tightBoundingRect(siguiente->text()).left() - hueco - 2;
    }

    // Where the caption's ink must end.
    qreal limite = 0;
};

TEST(HolguraDeEtiquetas, LasLetrasSeAcercanLoJustoParaGuardarLaHolgura)
{
    const int natural = static_cast<int>(QFontMetricsF(Linea(100, 2).rotulo->font()).horizontalAdvance(
        QStringLiteral("Intensidad (I1) [A]:")));
    struct Caso
    {
        const char* que;
        int ancho; // the caption's box in the form
    };
    const Caso casos[] = {{"room to spare", natural + 6}, {"a pixel short", natural - 1}, {"six short", natural - 6}};
    for (const Caso& caso : casos) {
        Linea linea(caso.ancho, 2);
        AjustarConHolgura(linea.rotulo);
        const QFont fuente = linea.rotulo->font();
        const qreal espacio = -fuente.letterSpacing();
        EXPECT_LE(FinDeTinta(*linea.rotulo, fuente), linea.limite) << caso.que;
        if (espacio > 0) {
            // The least spacing that does it: a step less would not.
            QFont menos = fuente;
            menos.setLetterSpacing(QFont::AbsoluteSpacing, -(espacio - kPaso));
            EXPECT_GT(FinDeTinta(*linea.rotulo, menos), linea.limite) << caso.que;
        }
        EXPECT_LE(espacio, kEspacioMaximo) << caso.que;
        EXPECT_EQ(linea.rotulo->width(), linea.rotulo->sizeHint().width()) << caso.que;
    }
}

// A next label that starts inside the caption's first letter leaves no
// spacing that would do: the fitting ends, at the closest spacing allowed,
// and the label holds its whole caption.
TEST(HolguraDeEtiquetas, UnRotuloQueNoCabeAcabaConSusLetrasAlMaximoDeCerca)
{
    Linea linea(1, 1);
    AjustarConHolgura(linea.rotulo);
    EXPECT_DOUBLE_EQ(linea.rotulo->font().letterSpacing(), -kEspacioMaximo);
    EXPECT_EQ(linea.rotulo->width(), linea.rotulo->sizeHint().width());
    EXPECT_GT(linea.rotulo->width(), 60);
}

// A caption of one letter has no gap to close.
TEST(HolguraDeEtiquetas, UnRotuloDeUnaLetraNoCambiaSuEspacio)
{
    Linea linea(1, 1);
    linea.rotulo->setText(QStringLiteral("I"));
    RecordarDiseno(&linea.padre);
    AjustarConHolgura(linea.rotulo);
    EXPECT_EQ(linea.rotulo->font().letterSpacing(), 0);
}

} // namespace
