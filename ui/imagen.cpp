/*
 * Shows a picture loaded by file name on first use and turns mouse events into signals. setArchivo
 * only drops the held picture; the next paint or call to imagen() fetches it through the
 * application's pixmap cache.
 */
#include "imagen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "lectura_de_imagenes.h"

namespace {

constexpr QSize kTamanoDeIcono(32, 32);

QPixmap Leer(const QString& archivo)
{
    QPixmap imagen;
    if (QPixmapCache::find(archivo, &imagen))
        return imagen;
    imagen = QPixmap::fromImage(LeerImagen(archivo, kTamanoDeIcono));
    QPixmapCache::insert(archivo, imagen);
    return imagen;
}

} // namespace

Imagen::Imagen(QWidget* parent) : QWidget(parent) {}

void Imagen::setArchivo(const QString& archivo)
{
    archivo_ = archivo;
    imagen_ = QPixmap();
    update();
}

QPixmap Imagen::imagen() const
{
    // Null stands for not loaded yet, so a file that gives no picture is looked up again at each
    // call.
    if (imagen_.isNull() && !archivo_.isEmpty())
        imagen_ = Leer(archivo_);
    return imagen_;
}

void Imagen::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, imagen());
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
    // Qt sends the release to the widget that was pressed even if the pointer has left it.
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
