#include "lectura_de_imagenes.h"

#include <algorithm>
#include <iterator>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// The densities pictures are drawn for, lowest first.
constexpr qreal kDensidades[] = {0.5, 1, 1.5, 2, 4, 8};
// A scale a rounding error above a density (a product of two scale
// factors, say) still takes that density.
constexpr qreal kHolgura = 1e-6;
constexpr int kLadoMaximo = 4096;

struct Archivo
{
    QString ruta;
    qreal densidad;
};

// The files a picture has, lowest density first.
QList<Archivo> Archivos(const QString& recurso)
{
    const QFileInfo base(recurso);
    QList<Archivo> archivos;
    for (const qreal densidad : kDensidades) {
        const QString ruta = densidad == 1 ? recurso
                                           : base.path() + u'/' + base.completeBaseName() + u'@'
                                                 + QString::number(densidad) + QStringLiteral("x.") + base.suffix();
        if (QFileInfo::exists(ruta))
            archivos.append({ruta, densidad});
    }
    return archivos;
}

// The picture of a file, with the given device pixel ratio: Qt's reader
// would take it from an "@<N>x" in the name, for a whole N only.
QImage LeerPng(const QString& ruta, qreal proporcion)
{
    QFile dispositivo(ruta);
    if (!dispositivo.open(QIODevice::ReadOnly))
        return {};
    // With detection left on, Qt would load every plugin, the format named or not.
    QImageReader lector(&dispositivo, "png");
    lector.setAutoDetectImageFormat(false);
    const QSize tamano = lector.size();
    if (tamano.isEmpty() || tamano.width() > kLadoMaximo || tamano.height() > kLadoMaximo)
        return {};
    QImage imagen = lector.read();
    imagen.setDevicePixelRatio(proporcion);
    return imagen;
}

} // namespace

QImage LeerImagen(const QString& recurso, qreal escala)
{
    const QList<Archivo> archivos = Archivos(recurso);
    if (archivos.isEmpty())
        return {};
    auto elegido = std::find_if(archivos.begin(), archivos.end(),
                                [escala](const Archivo& archivo) { return archivo.densidad >= escala - kHolgura; });
    if (elegido == archivos.end())
        elegido = std::prev(archivos.end());
    return LeerPng(elegido->ruta, elegido->densidad);
}

// Each file decoded once per process: the application and its main window
// are given the same icon. An icon tells its sizes apart by their pixels,
// so each has the ratio 1.
QIcon LeerIcono(const QString& recurso)
{
    QIcon icono;
    for (const Archivo& archivo : Archivos(recurso)) {
        QPixmap imagen;
        if (!QPixmapCache::find(archivo.ruta, &imagen)) {
            // Kept as decoded: handed to the window system, the icon goes out
            // in this format, and a conversion would copy each image.
            imagen = QPixmap::fromImage(LeerPng(archivo.ruta, 1), Qt::NoFormatConversion);
            if (imagen.isNull())
                return {};
            QPixmapCache::insert(archivo.ruta, imagen);
        }
        icono.addPixmap(imagen);
    }
    return icono;
}
