// What a screen reader hears of one step of the entry controller. The
// controller writes its texts before it moves the focus (the echo that
// pre-fills the next field, the fields a reset empties), and a screen reader
// told of a field's text before the field has the focus takes the field over
// without saying its name. So while a step runs and an assistive technology
// listens, the step's accessibility events are held; when the step ends they
// go out in their order, except that the control that receives the focus
// tells of its text, and the control that loses it of anything at all, only
// once the focus has moved. A step that moves no focus goes out as it came.
// With no assistive technology listening nothing is held.
#pragma once

#include <cstddef>
#include <vector>

#include <QAccessible>

// One held event: the control it is about and what happened to it.
struct AnuncioRetenido
{
    QAccessible::Id control;
    QAccessible::Event tipo;
};

// The order in which a step's held events go out, as indexes into anuncios;
// pierdeElFoco is the control that had the focus when the step began. With a
// focus event among them (the last one counts), the events before it about
// the control that loses the focus, and the text events before it of the
// control that receives it, go right after it; all else keeps its order.
//   I1 text, bar, I2 text, focus to I2, I2 selection
//     -> bar, focus to I2, I1 text, I2 text, I2 selection
//   no focus event -> the order they came in
std::vector<std::size_t> OrdenDeSalida(const std::vector<AnuncioRetenido>& anuncios, QAccessible::Id pierdeElFoco);

// Holds the accessibility events from its construction to its destruction;
// an inner one inside an outer one holds nothing of its own.
class AnunciosRetenidos
{
public:
    AnunciosRetenidos();
    ~AnunciosRetenidos();
    AnunciosRetenidos(const AnunciosRetenidos&) = delete;
    AnunciosRetenidos& operator=(const AnunciosRetenidos&) = delete;
};
