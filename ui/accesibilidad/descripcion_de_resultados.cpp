/*
 * Joins the two captioned results and the button's hint into one description, and writes it only
 * when it differs from the one the button has.
 */
#include "descripcion_de_resultados.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

QString Resultado(ResultadoMostrado resultado)
{
    return resultado.rotulo->text() + QLatin1Char(' ') + resultado.valor->text();
}

} // namespace

void DescribirResultados(QPushButton* boton, ResultadoMostrado newtons, ResultadoMostrado kilogramos)
{
    QString descripcion;
    // One filled value is enough for both results to be described.
    if (!newtons.valor->text().isEmpty() || !kilogramos.valor->text().isEmpty())
        descripcion = QStringList{Resultado(newtons), Resultado(kilogramos), boton->toolTip()}.join(QLatin1String(". "));
    if (boton->accessibleDescription() != descripcion)
        boton->setAccessibleDescription(descripcion);
}
