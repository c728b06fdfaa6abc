// Labels size themselves to their caption: the left edge and the height
// stay, the width follows the text, so a longer caption grows to the right
// instead of being cut. The forms store each label at the width of its
// design caption, so building a window measures no text; a new caption is
// measured here.
#pragma once

class QLabel;

void AjustarAlTexto(QLabel* etiqueta);
