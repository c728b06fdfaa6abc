#include "seleccion_automatica.h"

#include <QLineEdit>
#include <QPalette>

void OcultarSeleccionSinFoco(QLineEdit* campo)
{
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                    paleta.color(QPalette::Inactive, QPalette::Base));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Inactive, QPalette::Text));
    campo->setPalette(paleta);
}

void EnfocarYSeleccionar(QLineEdit* campo)
{
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
}
