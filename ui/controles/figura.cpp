#include "figura.h"

#include <QPainter>

Figura::Figura(QWidget* parent) : QWidget(parent) {}

void Figura::setRelleno(const QColor& color)
{
    relleno_ = color;
    update();
}

void Figura::setLapiz(const QColor& color)
{
    lapiz_ = color;
    update();
}

void Figura::setAnchoLapiz(int ancho)
{
    anchoLapiz_ = ancho;
    update();
}

void Figura::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QRect todo = rect();
    const QRect interior = todo.adjusted(anchoLapiz_, anchoLapiz_, -anchoLapiz_, -anchoLapiz_);
    // The outline lies inside the edges (a stroked pen would straddle
    // them): the pen colour fills the whole and the brush the inside.
    pintor.fillRect(todo, lapiz_);
    pintor.fillRect(interior, relleno_);
}

void Figura::mouseMoveEvent(QMouseEvent*)
{
    emit ratonMovido();
}
