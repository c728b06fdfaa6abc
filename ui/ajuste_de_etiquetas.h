// Labels size themselves to their caption: the left edge and the height
// stay, the width follows the text, so a longer caption grows to the right
// instead of being cut.
#pragma once

class QLabel;
class QWidget;

void AjustarAlTexto(QLabel* etiqueta);

// Every label of the window, once its fonts are final.
void AjustarEtiquetas(QWidget* ventana);
