/*
 * Draws a picture at the screen's scale and reports clicks and mouse moves. The file is read only
 * when the picture is first wanted or the scale has changed, through Qt's pixmap cache, which
 * widgets showing the same file share.
 */
#include "imagen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "lectura_de_imagenes.h"

namespace {

QPixmap Leer(const QString& archivo, qreal escala)
{
    const QString clave = ClaveDeImagen(archivo, escala);
    QPixmap imagen;
    if (QPixmapCache::find(clave, &imagen))
        return imagen;
    imagen = QPixmap::fromImage(LeerImagen(archivo, escala));
    QPixmapCache::insert(clave, imagen);
    return imagen;
}

} // namespace

QString ClaveDeImagen(const QString& archivo, qreal escala)
{
    // The scale is part of the key, so the same file at 1 and at 1.5 has two entries.
    return archivo + u'@' + QString::number(escala);
}

Imagen::Imagen(QWidget* parent) : QWidget(parent) {}

void Imagen::setArchivo(const QString& archivo)
{
    archivo_ = archivo;
    imagen_ = QPixmap();
    // No screen has scale 0, so the next call to imagen() must read the new file.
    escala_ = 0;
    update();
}

QPixmap Imagen::imagen() const
{
    const qreal escala = devicePixelRatioF();
    if (escala != escala_ && !archivo_.isEmpty()) {
        imagen_ = Leer(archivo_, escala);
        escala_ = escala;
    }
    return imagen_;
}

// A picture drawn for another scale (the 2x one at 1.5, say) is fitted to
// its logical size smoothly.
void Imagen::paintEvent(QPaintEvent*)
{
    const QPixmap dibujo = imagen();
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, dibujo.devicePixelRatio() != devicePixelRatioF());
    pintor.drawPixmap(0, 0, dibujo);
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
    // A press that began here but is released outside is no click.
    const bool encima = rect().contains(evento->position().toPoint());
    const bool eraClic = pulsada_ && encima;
    // Cleared before the signal, so whatever the click runs finds no press pending.
    pulsada_ = false;
    if (eraClic)
        emit clic();
}

// Without mouse tracking Qt sends moves only while a button is held.
void Imagen::mouseMoveEvent(QMouseEvent*)
{
    emit ratonMovido();
}
