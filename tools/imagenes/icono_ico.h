// Windows icon files written byte by byte: Qt's own ICO writer stores only
// 32-bit images, and the program's icons are 16-colour and monochrome
// pictures with a transparency mask; the window icon adds true-colour
// images with alpha at the large sizes. All are bitmaps: the program reads
// them without Qt's image readers (ui/escritorio/lectura_de_imagenes.h).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

// One square palette image of an icon file: 1 bit (2 colours) or 4 bits
// (16 colours) per pixel, and a mask that makes some pixels transparent.
struct ImagenIndexada
{
    QSize tamano;
    int bitsPorPixel = 4;
    std::vector<QRgb> paleta;            // exactly 2^bitsPorPixel colours
    std::vector<std::uint8_t> indices;   // row by row, top row first
    std::vector<bool> transparente;      // same order as indices
};

// Reduces a drawing to the given colours: pixels less than half opaque become
// transparent, every other pixel takes the nearest colour of the palette.
// The palette is padded with black up to 2^bitsPorPixel colours.
ImagenIndexada Cuantizar(const QImage& dibujo, std::vector<QRgb> paleta, int bitsPorPixel);

// One image of an icon file as it is stored.
struct EntradaDeIcono
{
    QSize tamano;
    int bitsPorPixel = 4;
    int colores = 0;     // palette entries; 0 for a true-colour image
    QByteArray datos;    // a bitmap with its mask
};

// A palette image as a bitmap: header, palette, colour rows and mask rows.
EntradaDeIcono EntradaDePaleta(const ImagenIndexada& imagen);

// A true-colour image with alpha, as a 32-bit bitmap with its mask.
EntradaDeIcono EntradaDeColor(const QImage& imagen);

// The bytes of an .ico file holding the images in the given order.
QByteArray CodificarIco(const std::vector<EntradaDeIcono>& entradas);
