/*
 * Turns drawings into the bytes of a Windows icon file. A drawing goes through Cuantizar, which
 * yields palette indices and a mask, and then EntradaDePaleta, or else straight to EntradaDeColor.
 * Both give a stored image whose bytes are a bitmap header, pixels and a 1-bit mask, and
 * CodificarIco puts the directory in front of those images. The functions that open a stream set
 * it to little-endian first, because QDataStream starts out big-endian.
 */
#include "icono_ico.h"

#include <QDataStream>
#include <QIODevice>

#include <limits>
#include <stdexcept>

namespace {

constexpr int kTamanoCabeceraIco = 6;
constexpr int kTamanoEntradaIco = 16;
constexpr int kTamanoCabeceraBmp = 40;

// Bitmap rows are padded to a whole number of 32-bit words.
int BytesPorFila(int ancho, int bitsPorPixel)
{
    // The integer division does the rounding, so it must come before the multiplication. A
    // 20-pixel row at 1 bit takes (20 + 31) / 32 * 4 = 4 bytes, a 48-pixel row at 4 bits (192 +
    // 31) / 32 * 4 = 24.
    return (ancho * bitsPorPixel + 31) / 32 * 4;
}

// Works the size out from the dimensions and the palette alone, so that EntradaDePaleta can check
// what EscribirImagen really wrote. A 16 by 16 image at 4 bits takes 40 + 4 * 16 + 16 * 8 + 16 * 4
// = 296 bytes.
int TamanoDeImagen(const ImagenIndexada& imagen)
{
    const int alto = imagen.tamano.height();
    const int ancho = imagen.tamano.width();
    return kTamanoCabeceraBmp + 4 * static_cast<int>(imagen.paleta.size())
         + alto * BytesPorFila(ancho, imagen.bitsPorPixel) + alto * BytesPorFila(ancho, 1);
}

// Weighted by how strongly the eye tells the channels apart.
int Distancia(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Black against white gives the largest value, 9 * 255 * 255 = 585225, which fits easily in an
    // int. Alpha takes no part.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::uint8_t ColorMasCercano(QRgb color, const std::vector<QRgb>& paleta)
{
    std::size_t mejor = 0;
    int menorDistancia = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < paleta.size(); ++i) {
        const int distancia = Distancia(color, paleta[i]);
        // The strict comparison keeps the first of several equally near colours, so black padding
        // at the end of a palette does not displace a black listed earlier.
        if (distancia < menorDistancia) {
            menorDistancia = distancia;
            mejor = i;
        }
    }
    return static_cast<std::uint8_t>(mejor);
}

// Packs one row of indices (or mask bits) most significant bits first.
void EscribirFila(QDataStream& salida, const std::uint8_t* valores, int ancho, int bitsPorPixel)
{
    // This holds for depths that divide 8; at 32 bits it would come to 0 pixels a byte, which is
    // why EntradaDeColor writes its colour rows itself.
    const int pixelesPorByte = 8 / bitsPorPixel;
    for (int byte = 0; byte < BytesPorFila(ancho, bitsPorPixel); ++byte) {
        quint8 empaquetado = 0;
        for (int k = 0; k < pixelesPorByte; ++k) {
            const int x = byte * pixelesPorByte + k;
            // The row is longer than the picture when it is padded, so positions past the width
            // give zero bits instead of reading beyond the values.
            const int valor = x < ancho ? valores[x] : 0;
            // At 4 bits the indices 3 and 10 become 0x3A; at 1 bit the first pixel lands in bit 7.
            // A value too large for its bits would spill into its neighbour.
            empaquetado |= static_cast<quint8>(valor << (8 - bitsPorPixel * (k + 1)));
        }
        salida << empaquetado;
    }
}

// BITMAPINFOHEADER, palette, colour rows and mask rows, both bottom-up; the
// header counts the two bitmaps together, hence the doubled height.
void EscribirImagen(QDataStream& salida, const ImagenIndexada& imagen)
{
    const int ancho = imagen.tamano.width();
    const int alto = imagen.tamano.height();
    const int bits = imagen.bitsPorPixel;
    // The casts fix how many bytes go out for each field, and together they must make the 40 bytes
    // that the first field announces.
    salida << quint32(kTamanoCabeceraBmp) << qint32(ancho) << qint32(2 * alto) << quint16(1)
           << quint16(bits) << quint32(0)
           << quint32(alto * (BytesPorFila(ancho, bits) + BytesPorFila(ancho, 1)))
           << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (const QRgb color : imagen.paleta)
        salida << quint8(qBlue(color)) << quint8(qGreen(color)) << quint8(qRed(color)) << quint8(0);

    for (int y = alto - 1; y >= 0; --y)
        EscribirFila(salida, &imagen.indices[static_cast<std::size_t>(y * ancho)], ancho, bits);

    // A vector<bool> has no bytes to point at, so each mask row is unpacked into this buffer
    // before EscribirFila packs it again.
    std::vector<std::uint8_t> mascara(static_cast<std::size_t>(ancho));
    for (int y = alto - 1; y >= 0; --y) {
        for (int x = 0; x < ancho; ++x)
            mascara[static_cast<std::size_t>(x)] = imagen.transparente[static_cast<std::size_t>(y * ancho + x)];
        EscribirFila(salida, mascara.data(), ancho, 1);
    }
}

} // namespace

ImagenIndexada Cuantizar(const QImage& dibujo, std::vector<QRgb> paleta, int bitsPorPixel)
{
    const std::size_t colores = std::size_t{1} << bitsPorPixel;
    if ((bitsPorPixel != 1 && bitsPorPixel != 4) || paleta.empty() || paleta.size() > colores)
        throw std::invalid_argument("a palette image needs 1 or 4 bits and at most 2^bits colours");
    // The stored palette has to be full, 2 or 16 colours, because its size goes into both the
    // bitmap and the directory entry.
    paleta.resize(colores, qRgb(0, 0, 0));

    // In this format a pixel is one QRgb with its colour not multiplied by alpha, so the rows can
    // be read directly and half-transparent colours compare at their true values.
    const QImage argb = dibujo.convertToFormat(QImage::Format_ARGB32);
    ImagenIndexada imagen;
    imagen.tamano = argb.size();
    imagen.bitsPorPixel = bitsPorPixel;
    imagen.paleta = paleta;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // An alpha of 127 is transparent and 128 is opaque; nothing in between survives in a
            // palette image.
            const bool transparente = qAlpha(fila[x]) < 128;
            // Transparent pixels hold black: the mask clears the screen and
            // black leaves it as it was.
            imagen.indices.push_back(transparente ? ColorMasCercano(qRgb(0, 0, 0), paleta)
                                                  : ColorMasCercano(fila[x], paleta));
            imagen.transparente.push_back(transparente);
        }
    }
    return imagen;
}

QImage ComoImagen(const ImagenIndexada& imagen)
{
    QImage dibujo(imagen.tamano, QImage::Format_ARGB32);
    for (int y = 0; y < dibujo.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(dibujo.scanLine(y));
        for (int x = 0; x < dibujo.width(); ++x) {
            // The numbering is the one Cuantizar fills in: in a 16-pixel-wide image, column 3 of
            // row 2 is entry 2 * 16 + 3 = 35.
            const auto i = static_cast<std::size_t>(y * dibujo.width() + x);
            fila[x] = imagen.transparente[i] ? qRgba(0, 0, 0, 0) : imagen.paleta[imagen.indices[i]];
        }
    }
    return dibujo;
}

EntradaDeIcono EntradaDePaleta(const ImagenIndexada& imagen)
{
    EntradaDeIcono entrada{imagen.tamano, imagen.bitsPorPixel, static_cast<int>(imagen.paleta.size()), {}};
    QDataStream salida(&entrada.datos, QIODevice::WriteOnly);
    salida.setByteOrder(QDataStream::LittleEndian);
    EscribirImagen(salida, imagen);
    // A mismatch means that EscribirImagen and TamanoDeImagen no longer agree on the layout; a
    // change to one needs the same change in the other.
    if (entrada.datos.size() != TamanoDeImagen(imagen))
        throw std::logic_error("a palette image came out of the wrong size");
    return entrada;
}

// A 32-bit bitmap: blue, green, red and alpha rows, then a mask that marks
// the wholly transparent pixels, both bottom-up.
EntradaDeIcono EntradaDeColor(const QImage& imagen)
{
    const QImage argb = imagen.convertToFormat(QImage::Format_ARGB32);
    const int ancho = argb.width();
    const int alto = argb.height();
    EntradaDeIcono entrada{argb.size(), 32, 0, {}};
    QDataStream salida(&entrada.datos, QIODevice::WriteOnly);
    salida.setByteOrder(QDataStream::LittleEndian);
    salida << quint32(kTamanoCabeceraBmp) << qint32(ancho) << qint32(2 * alto) << quint16(1) << quint16(32)
           << quint32(0) << quint32(alto * (BytesPorFila(ancho, 32) + BytesPorFila(ancho, 1)))
           << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = alto - 1; y >= 0; --y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < ancho; ++x)
            salida << quint8(qBlue(fila[x])) << quint8(qGreen(fila[x])) << quint8(qRed(fila[x])) << quint8(qAlpha(fila[x]));
    }
    std::vector<std::uint8_t> mascara(static_cast<std::size_t>(ancho));
    for (int y = alto - 1; y >= 0; --y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // Only alpha 0 is masked here, unlike the halfway limit in Cuantizar, since partial
        // transparency is kept in the alpha bytes.
        for (int x = 0; x < ancho; ++x)
            mascara[static_cast<std::size_t>(x)] = qAlpha(fila[x]) == 0;
        EscribirFila(salida, mascara.data(), ancho, 1);
    }
    return entrada;
}

QByteArray CodificarIco(const std::vector<EntradaDeIcono>& entradas)
{
    QByteArray bytes;
    QDataStream salida(&bytes, QIODevice::WriteOnly);
    salida.setByteOrder(QDataStream::LittleEndian);

    salida << quint16(0) << quint16(1) << quint16(entradas.size());
    // Image data starts after the whole directory. With two images the first begins at 6 + 2 * 16
    // = 38, and if it takes 296 bytes the second begins at 334.
    int desplazamiento = kTamanoCabeceraIco + kTamanoEntradaIco * static_cast<int>(entradas.size());
    for (const EntradaDeIcono& entrada : entradas) {
        // A width or height of 256 is stored as 0, and so is a palette of 256
        // or more colours.
        salida << quint8(entrada.tamano.width() & 0xFF) << quint8(entrada.tamano.height() & 0xFF)
               << quint8(entrada.colores & 0xFF) << quint8(0) << quint16(1)
               << quint16(entrada.bitsPorPixel) << quint32(entrada.datos.size()) << quint32(desplazamiento);
        desplazamiento += static_cast<int>(entrada.datos.size());
    }
    // The order must match the directory loop, or the offsets would point at the wrong image. Raw
    // writing matters too: the stream operator for QByteArray would put a length before the data.
    for (const EntradaDeIcono& entrada : entradas)
        salida.writeRawData(entrada.datos.constData(), static_cast<int>(entrada.datos.size()));
    return bytes;
}
