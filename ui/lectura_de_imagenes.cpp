#include "lectura_de_imagenes.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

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
// An icon file is a directory of images; each image is a PNG file or a
// bitmap: a BITMAPINFOHEADER (its height counting the colour rows and the
// mask rows), a palette up to 8 bits per pixel, the colour rows (at 32 bits
// with alpha) and a 1-bit mask whose set bits are transparent; rows
// bottom-up, each padded to 4 bytes.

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

// The bits of one pixel of a colour row.
std::uint32_t Indice(const uchar* fila, int x, int bits)
{
    switch (bits) {
    case 1: return (fila[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (fila[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    default: return fila[x];
    }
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
    const bool conPaleta = bits == 1 || bits == 4 || bits == 8;
    if (ancho < 1 || ancho > kLadoMaximo || alto < 1 || alto > kLadoMaximo || compresion != 0 ||
        !(conPaleta || bits == 24 || bits == 32))
        return {};
    const std::uint32_t usados = Leer32(p + 32);
    const qsizetype colores = conPaleta ? (usados != 0 ? usados : 1u << bits) : 0;
    const qsizetype pasoDeColor = (static_cast<qsizetype>(ancho) * bits + 31) / 32 * 4;
    const qsizetype pasoDeMascara = (static_cast<qsizetype>(ancho) + 31) / 32 * 4;
    const qsizetype inicioDeColor = cabecera + 4 * colores;
    const qsizetype inicioDeMascara = inicioDeColor + pasoDeColor * alto;
    if ((conPaleta && colores > (1 << bits)) || inicioDeMascara + pasoDeMascara * alto > largo)
        return {};

    // A 32-bit image carries its alpha, unless every alpha byte is 0, as in
    // icons from before alpha was used: then only the mask counts.
    const uchar* paleta = p + cabecera;
    bool conAlfa = false;
    if (bits == 32) {
        for (qsizetype i = inicioDeColor + 3; i < inicioDeMascara && !conAlfa; i += 4)
            conAlfa = p[i] != 0;
    }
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
                const uchar* c = color + x * (bits / 8);
                pixel = qRgba(c[2], c[1], c[0], conAlfa ? c[3] : 0xFF);
            }
            const bool transparente = (mascara[x >> 3] >> (7 - (x & 7))) & 1;
            destino[x] = transparente ? qRgba(0, 0, 0, 0) : pixel;
        }
    }
    return imagen;
}

// An image of an icon file as its directory and its header describe it,
// before it is decoded.
struct Entrada
{
    QSize tamano;
    int bits = 0;
    int indice = 0;       // its place in the file
    QByteArray datos;     // a bitmap or a PNG file
};

const QByteArray kFirmaPng("\x89PNG", 4);

// The images of an icon file, in file order; none if its directory or an
// image's header is damaged.
std::vector<Entrada> EntradasDelIcono(const QByteArray& datos)
{
    std::vector<Entrada> entradas;
    if (!EsIcono(datos))
        return entradas;
    const auto* p = reinterpret_cast<const uchar*>(datos.constData());
    const int cuantas = static_cast<int>(Leer16(p + 4));
    for (int i = 0; i < cuantas; ++i) {
        const uchar* entrada = p + kCabeceraDeIcono + kEntradaDeIcono * i;
        const qsizetype largo = Leer32(entrada + 8);
        const qsizetype inicio = Leer32(entrada + 12);
        if (inicio > datos.size() || largo > datos.size() - inicio)
            return {};
        Entrada leida{{}, 32, i, datos.sliced(inicio, largo)};
        if (leida.datos.startsWith(kFirmaPng)) {
            // The directory's 0 stands for 256.
            leida.tamano = QSize(entrada[0] ? entrada[0] : 256, entrada[1] ? entrada[1] : 256);
        } else {
            if (largo < kCabeceraDeMapa)
                return {};
            const uchar* cabecera = p + inicio;
            leida.tamano = QSize(static_cast<std::int32_t>(Leer32(cabecera + 4)),
                                 static_cast<std::int32_t>(Leer32(cabecera + 8)) / 2);
            leida.bits = static_cast<int>(Leer16(cabecera + 14));
        }
        entradas.push_back(std::move(leida));
    }
    return entradas;
}

QImage Decodificar(const Entrada& entrada)
{
    if (entrada.datos.startsWith(kFirmaPng))
        return QImage::fromData(entrada.datos, "PNG");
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
    auto entradas = EntradasDelIcono(datos);
    if (entradas.empty())
        return {};
    // Ordered by width, the deepest first: the first one wide enough, or
    // else the first of the widest.
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        return std::pair(a.tamano.width(), -a.bits) < std::pair(b.tamano.width(), -b.bits);
    });
    const int pedido = static_cast<int>(std::ceil(tamanoDeIcono.width() * escala - 0.001));
    const int ancho = std::min(pedido, entradas.back().tamano.width());
    const auto elegida = std::find_if(entradas.begin(), entradas.end(),
                                      [ancho](const Entrada& entrada) { return entrada.tamano.width() >= ancho; });
    QImage imagen = Decodificar(*elegida);
    if (tamanoDeIcono.width() > 0)
        imagen.setDevicePixelRatio(static_cast<qreal>(imagen.width()) / tamanoDeIcono.width());
    return imagen;
}

// Each image decoded once per process: the application and its main window
// are given the same icon.
QIcon LeerIcono(const QString& recurso)
{
    std::map<std::pair<int, int>, const Entrada*> porTamano;
    const std::vector<Entrada> entradas = EntradasDelIcono(Contenido(recurso));
    for (const Entrada& entrada : entradas) {
        const Entrada*& elegida = porTamano[{entrada.tamano.width(), entrada.tamano.height()}];
        if (elegida == nullptr || entrada.bits > elegida->bits)
            elegida = &entrada;
    }
    QIcon icono;
    for (const auto& [tamano, entrada] : porTamano) {
        const QString clave = recurso + u'#' + QString::number(entrada->indice);
        QPixmap imagen;
        if (!QPixmapCache::find(clave, &imagen)) {
            // Kept as decoded: handed to the window system, the icon goes out
            // in this format, and a conversion would copy each image.
            imagen = QPixmap::fromImage(Decodificar(*entrada), Qt::NoFormatConversion);
            if (imagen.isNull())
                return {};
            QPixmapCache::insert(clave, imagen);
        }
        icono.addPixmap(imagen);
    }
    return icono;
}
