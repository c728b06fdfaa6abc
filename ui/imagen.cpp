#include "imagen.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize kTamanoDeIcono(32, 32);

} // namespace

Imagen::Imagen(QWidget* parent) : QWidget(parent) {}

void Imagen::setImagen(const QPixmap& imagen)
{
    imagen_ = imagen;
    update();
}

void Imagen::setIcono(const QIcon& icono)
{
    icono_ = icono;
    setImagen(icono.pixmap(kTamanoDeIcono));
}

void Imagen::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, imagen_);
}

void Imagen::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        pulsada_ = true;
}

void Imagen::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton)
        return;
    const bool encima = rect().contains(evento->position().toPoint());
    const bool eraClic = pulsada_ && encima;
    pulsada_ = false;
    if (eraClic)
        emit clic();
}

void Imagen::mouseMoveEvent(QMouseEvent*)
{
    emit ratonMovido();
}
