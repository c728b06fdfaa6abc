// The room between a label and the label after it on its line. The form
// puts the next label a pixel or two after the box of a label's caption, and
// the design face, the bitmap MS Sans Serif, keeps a pixel of its own inside
// each box on either side: the texts stand that room plus two pixels apart.
// The scalable face drawn at other scales is wider for most captions and
// starts some texts at their box's very edge, so a label fitted to its
// caption there would run into the next text. While a label shows the
// form's caption it keeps that room instead: its letters are brought closer,
// by a fraction of a pixel each, until its ink ends that far before the next
// text's. The face, its size and every position stay the design's.
#pragma once

class QLabel;
class QWidget;

// Notes each label's caption and the room the form leaves after it; once,
// right after the form is built.
void RecordarDiseno(QWidget* ventana);

// Fits the label to its caption (ajuste_de_etiquetas.h), keeping the room
// before the next label while it shows the form's caption. The letters'
// spacing is the face's own again first, as at a fresh start.
void AjustarConHolgura(QLabel* etiqueta);
