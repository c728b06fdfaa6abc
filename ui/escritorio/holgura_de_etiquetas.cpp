#include "holgura_de_etiquetas.h"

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
    if (siguiente && !siguiente->text().isEmpty() && etiqueta->text() == etiqueta->property(kRotuloDeDiseno)) {
        const qreal limite = InicioDeTinta(siguiente) - etiqueta->property(kHolguraDeDiseno).toInt() - kMargenDeLaCara;
        qreal espacio = 0;
        while (FinDeTinta(etiqueta, fuente) > limite) {
            espacio += kPaso;
            fuente.setLetterSpacing(QFont::AbsoluteSpacing, -espacio);
        }
        if (espacio > 0)
            etiqueta->setFont(fuente);
    }
    AjustarAlTexto(etiqueta);
}
