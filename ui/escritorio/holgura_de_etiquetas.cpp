#include "holgura_de_etiquetas.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

#include "ajuste_de_etiquetas.h"

namespace {

constexpr char kRotuloDeDiseno[] = "rotuloDeDiseno";
constexpr char kSiguiente[] = "siguienteEnSuLinea";
constexpr char kHolguraDeDiseno[] = "holguraDeDiseno";
// The design face's own pixel inside the box, on each side of the room.
constexpr qreal kMargenDeLaCara = 2;
// Spacing in steps of 1/64 px, the unit of the glyph positions.
constexpr qreal kPaso = 1.0 / 64;
// Letters brought closer by more than this would touch: a caption that needs
// more keeps this much and runs into the room.
constexpr qreal kEspacioMaximo = 0.5;

QLabel* SiguienteEnSuLinea(const QLabel* etiqueta)
{
    QLabel* siguiente = nullptr;
    for (QLabel* otra : etiqueta->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const bool enSuLinea = otra->y() < etiqueta->geometry().bottom() && etiqueta->y() < otra->geometry().bottom();
        if (enSuLinea && otra->x() > etiqueta->x() && (!siguiente || otra->x() < siguiente->x()))
            siguiente = otra;
    }
    return siguiente;
}

// Where the ink of a label's text begins and ends, in its parent.
qreal InicioDeTinta(const QLabel* etiqueta)
{
    return etiqueta->x() + QFontMetricsF(etiqueta->font()).tightBoundingRect(etiqueta->text()).left();
}

qreal FinDeTinta(const QLabel* etiqueta, const QFont& fuente)
{
    return etiqueta->x() + QFontMetricsF(fuente).tightBoundingRect(etiqueta->text()).right();
}

} // namespace

void RecordarDiseno(QWidget* ventana)
{
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        etiqueta->setProperty(kRotuloDeDiseno, etiqueta->text());
        if (QLabel* siguiente = SiguienteEnSuLinea(etiqueta)) {
            etiqueta->setProperty(kSiguiente, QVariant::fromValue<QObject*>(siguiente));
            etiqueta->setProperty(kHolguraDeDiseno, siguiente->x() - etiqueta->geometry().right() - 1);
        }
    }
}

void AjustarConHolgura(QLabel* etiqueta)
{
    QFont fuente = etiqueta->font();
    if (fuente.letterSpacing() != 0) {
        fuente.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        etiqueta->setFont(fuente);
    }
    const auto* siguiente = qobject_cast<const QLabel*>(etiqueta->property(kSiguiente).value<QObject*>());
    const auto huecos = etiqueta->text().size() - 1;
    if (siguiente && !siguiente->text().isEmpty() && etiqueta->text() == etiqueta->property(kRotuloDeDiseno)
        && huecos > 0) {
        const qreal limite = InicioDeTinta(siguiente) - etiqueta->property(kHolguraDeDiseno).toInt() - kMargenDeLaCara;
        const qreal exceso = FinDeTinta(etiqueta, fuente) - limite;
        if (exceso > 0) {
            // Each gap between letters takes its share of the excess; the
            // rounding of the glyph positions may want a step or two more.
            qreal espacio = std::min(kEspacioMaximo, std::max(0.0, std::floor(exceso / huecos / kPaso) - 2) * kPaso);
            do {
                espacio = std::min(kEspacioMaximo, espacio + kPaso);
                fuente.setLetterSpacing(QFont::AbsoluteSpacing, -espacio);
            } while (FinDeTinta(etiqueta, fuente) > limite && espacio < kEspacioMaximo);
            etiqueta->setFont(fuente);
        }
    }
    AjustarAlTexto(etiqueta);
}
