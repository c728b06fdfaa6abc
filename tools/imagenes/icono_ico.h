// Windows icon files written byte by byte: Qt's own ICO writer stores only
// 32-bit images, and the program's icon holds 16-colour and monochrome
// pictures with a transparency mask, and true-colour images with alpha at
// the large sizes. The icons' palette pictures are made here too.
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

// The palette image as a window shows it: each pixel its palette colour,
// opaque, or wholly transparent where the mask says so.
QImage ComoImagen(const ImagenIndexada& imagen);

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
