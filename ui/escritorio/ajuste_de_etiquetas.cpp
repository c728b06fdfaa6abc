#include "ajuste_de_etiquetas.h"

#include <QLabel>

void AjustarAlTexto(QLabel* etiqueta)
{
    etiqueta->resize(etiqueta->sizeHint().width(), etiqueta->height());
}
