#include "lectura_de_imagenes.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <utility>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>

#include <jpeglib.h>

namespace {

constexpr int kLadoMaximo = 4096;

QByteArray Contenido(const QString& recurso)
{
    QFile archivo(recurso);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// ---- JPEG ----

struct ErrorDeJpeg
{
    jpeg_error_mgr gestor;
    std::jmp_buf salida;
};

[[noreturn]] void AbandonarJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorDeJpeg*>(info->err)->salida, 1);
}

void CallarJpeg(j_common_ptr) {}

// Decodes datos into *imagen. Only plain C data lives in this function, so a
// libjpeg error can jump back to setjmp without skipping a destructor.
bool DecodificarJpeg(const QByteArray& datos, QImage* imagen)
{
    jpeg_decompress_struct info;
    ErrorDeJpeg error;
    info.err = jpeg_std_error(&error.gestor);
    error.gestor.error_exit = AbandonarJpeg;
    error.gestor.output_message = CallarJpeg;
    if (setjmp(error.salida)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(datos.constData()),
                 static_cast<unsigned long>(datos.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const bool cabe = info.output_width <= kLadoMaximo && info.output_height <= kLadoMaximo &&
                      info.output_components == 3;
    if (cabe)
        *imagen = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                         QImage::Format_RGB888);
    if (!cabe || imagen->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW fila = imagen->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &fila, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

QImage LeerJpeg(const QByteArray& datos)
{
    QImage imagen;
    if (!DecodificarJpeg(datos, &imagen))
        return {};
    return imagen.convertToFormat(QImage::Format_RGB32);
}

// ---- Icon files ----
// An icon file is a directory of images; each image is a bitmap: a
// BITMAPINFOHEADER (its height counting the colour rows and the mask rows),
// the colour rows and a 1-bit mask whose set bits are transparent; rows
// bottom-up, each padded to 4 bytes. The shipped icons hold monochrome and
// 16-colour images, each with its palette, and true-colour images with
// alpha (the window icon from 48 x 48 up); nothing else is read.

constexpr qsizetype kCabeceraDeIcono = 6;
constexpr qsizetype kEntradaDeIcono = 16;
constexpr qsizetype kCabeceraDeMapa = 40;

std::uint32_t Leer16(const uchar* p)
{
    return p[0] | p[1] << 8;
}

std::uint32_t Leer32(const uchar* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool EsIcono(const QByteArray& datos)
{
    const auto* p = reinterpret_cast<const uchar*>(datos.constData());
    return datos.size() >= kCabeceraDeIcono && Leer16(p) == 0 && Leer16(p + 2) == 1 &&
           datos.size() >= kCabeceraDeIcono + kEntradaDeIcono * Leer16(p + 4);
}

// The palette index of one pixel of a colour row, at 1 or 4 bits.
std::uint32_t Indice(const uchar* fila, int x, int bits)
{
    if (bits == 1)
        return (fila[x >> 3] >> (7 - (x & 7))) & 1;
    return (fila[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
}

QImage LeerMapaDeBits(const uchar* p, qsizetype largo)
{
    if (largo < kCabeceraDeMapa || Leer32(p) < kCabeceraDeMapa || Leer32(p) > largo)
        return {};
    const qsizetype cabecera = Leer32(p);
    const int ancho = static_cast<std::int32_t>(Leer32(p + 4));
    const int alto = static_cast<std::int32_t>(Leer32(p + 8)) / 2;
    const int bits = static_cast<int>(Leer16(p + 14));
    const std::uint32_t compresion = Leer32(p + 16);
    const bool conPaleta = bits == 1 || bits == 4;
    if (ancho < 1 || ancho > kLadoMaximo || alto < 1 || alto > kLadoMaximo || compresion != 0 ||
        !(conPaleta || bits == 32))
        return {};
    const std::uint32_t usados = Leer32(p + 32);
    const qsizetype colores = conPaleta ? (usados != 0 ? usados : 1u << bits) : 0;
    const qsizetype pasoDeColor = (static_cast<qsizetype>(ancho) * bits + 31) / 32 * 4;
    const qsizetype pasoDeMascara = (static_cast<qsizetype>(ancho) + 31) / 32 * 4;
    const qsizetype inicioDeColor = cabecera + 4 * colores;
    const qsizetype inicioDeMascara = inicioDeColor + pasoDeColor * alto;
    if ((conPaleta && colores > (1 << bits)) || inicioDeMascara + pasoDeMascara * alto > largo)
        return {};

    const uchar* paleta = p + cabecera;
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    if (imagen.isNull())
        return {};
    for (int y = 0; y < alto; ++y) {
        const uchar* color = p + inicioDeColor + pasoDeColor * (alto - 1 - y);
        const uchar* mascara = p + inicioDeMascara + pasoDeMascara * (alto - 1 - y);
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            QRgb pixel;
            if (conPaleta) {
                const std::uint32_t i = Indice(color, x, bits);
                if (i >= colores)
                    return {};
                const uchar* c = paleta + 4 * i;
                pixel = qRgb(c[2], c[1], c[0]);
            } else {
                const uchar* c = color + 4 * x;
                pixel = qRgba(c[2], c[1], c[0], c[3]);
            }
            const bool transparente = (mascara[x >> 3] >> (7 - (x & 7))) & 1;
            destino[x] = transparente ? qRgba(0, 0, 0, 0) : pixel;
        }
    }
    return imagen;
}

// An image of an icon file as its header describes it, before it is decoded.
struct Entrada
{
    QSize tamano;
    int bits = 0;
    int indice = 0;       // its place in the file
    QByteArray datos;     // the bitmap
};

// The images of an icon file, one for each size: of several of the same
// size the deepest, and of those the first in the file (a 16-colour image
// wins over a monochrome one). Ordered by size, smallest first; none if its
// directory or an image's header is damaged.
std::map<std::pair<int, int>, Entrada> MejorImagenPorTamano(const QByteArray& datos)
{
    std::map<std::pair<int, int>, Entrada> elegidas;
    if (!EsIcono(datos))
        return elegidas;
    const auto* p = reinterpret_cast<const uchar*>(datos.constData());
    const int cuantas = static_cast<int>(Leer16(p + 4));
    for (int i = 0; i < cuantas; ++i) {
        const uchar* entrada = p + kCabeceraDeIcono + kEntradaDeIcono * i;
        const qsizetype largo = Leer32(entrada + 8);
        const qsizetype inicio = Leer32(entrada + 12);
        if (inicio > datos.size() || largo > datos.size() - inicio || largo < kCabeceraDeMapa)
            return {};
        const uchar* cabecera = p + inicio;
        Entrada leida{QSize(static_cast<std::int32_t>(Leer32(cabecera + 4)),
                            static_cast<std::int32_t>(Leer32(cabecera + 8)) / 2),
                      static_cast<int>(Leer16(cabecera + 14)), i, datos.sliced(inicio, largo)};
        const auto [lugar, nueva] = elegidas.try_emplace({leida.tamano.width(), leida.tamano.height()}, leida);
        if (!nueva && leida.bits > lugar->second.bits)
            lugar->second = std::move(leida);
    }
    return elegidas;
}

QImage Decodificar(const Entrada& entrada)
{
    return LeerMapaDeBits(reinterpret_cast<const uchar*>(entrada.datos.constData()), entrada.datos.size());
}

} // namespace

QImage LeerImagen(const QString& recurso, QSize tamanoDeIcono, qreal escala)
{
    if (escala > 1) {
        const QFileInfo archivo(recurso);
        const QString doble = archivo.path() + u'/' + archivo.completeBaseName() + QStringLiteral("@2x.")
                            + archivo.suffix();
        const QByteArray datos = Contenido(doble);
        if (datos.startsWith("\xFF\xD8")) {
            QImage imagen = LeerJpeg(datos);
            imagen.setDevicePixelRatio(2);
            return imagen;
        }
    }
    const QByteArray datos = Contenido(recurso);
    if (datos.startsWith("\xFF\xD8"))
        return LeerJpeg(datos);
    const auto elegidas = MejorImagenPorTamano(datos);
    if (elegidas.empty())
        return {};
    // The first one wide enough, or else the widest.
    const int pedido = static_cast<int>(std::ceil(tamanoDeIcono.width() * escala - 0.001));
    auto elegida = std::find_if(elegidas.begin(), elegidas.end(),
                                [pedido](const auto& candidata) { return candidata.second.tamano.width() >= pedido; });
    if (elegida == elegidas.end())
        elegida = std::prev(elegidas.end());
    QImage imagen = Decodificar(elegida->second);
    if (tamanoDeIcono.width() > 0)
        imagen.setDevicePixelRatio(static_cast<qreal>(imagen.width()) / tamanoDeIcono.width());
    return imagen;
}

// Each image decoded once per process: the application and its main window
// are given the same icon.
QIcon LeerIcono(const QString& recurso)
{
    QIcon icono;
    for (const auto& [tamano, entrada] : MejorImagenPorTamano(Contenido(recurso))) {
        const QString clave = recurso + u'#' + QString::number(entrada.indice);
        QPixmap imagen;
        if (!QPixmapCache::find(clave, &imagen)) {
            // Kept as decoded: handed to the window system, the icon goes out
            // in this format, and a conversion would copy each image.
            imagen = QPixmap::fromImage(Decodificar(entrada), Qt::NoFormatConversion);
            if (imagen.isNull())
                return {};
            QPixmapCache::insert(clave, imagen);
        }
        icono.addPixmap(imagen);
    }
    return icono;
}
