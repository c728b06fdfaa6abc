#include "descripcion_de_resultados.h"

#include "ui_UnidadBrenmora.h"

namespace {

QString Resultado(const QLabel* rotulo, const QLabel* valor)
{
    return rotulo->text() + QLatin1Char(' ') + valor->text();
}

} // namespace

void DescribirResultados(const Ui::TFormBrenmora& ui)
{
    QPushButton* boton = ui.BNuevosDatos;
    QString descripcion;
    if (!ui.LabelFuerzaN->text().isEmpty() || !ui.LabelFuerzaKgf->text().isEmpty()) {
        descripcion = QStringList{Resultado(ui.Label5, ui.LabelFuerzaN), Resultado(ui.Label7, ui.LabelFuerzaKgf),
                                  boton->toolTip()}
                          .join(QLatin1String(". "));
    }
    if (boton->accessibleDescription() != descripcion)
        boton->setAccessibleDescription(descripcion);
}
