// The force as a screen reader hears it. The results are labels, which take
// no focus, and a screen reader says nothing when a label changes; after the
// force step the focus goes to the new-data button, and a screen reader reads
// the description of the control that receives the focus. So the button's
// description carries both results, each after its caption and as the window
// shows it (with the user's separators), then the button's hint:
//   "Fuerza (F) [N]: 0,05 N. Fuerza (F) [Kgf]: 0,01 Kgf. Borrar"
// With both results empty, after a reset, the description is the hint alone.
#pragma once

class QLabel;
class QPushButton;

// One result as the window shows it: its caption and its value.
struct ResultadoMostrado
{
    const QLabel* rotulo;
    const QLabel* valor;
};

// Brings the button's description up to date with the two results.
void DescribirResultados(QPushButton* boton, ResultadoMostrado newtons, ResultadoMostrado kilogramos);
