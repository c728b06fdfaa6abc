// The windows' pictures, read straight from the resource file: the JPEG
// pictures with libjpeg, the icons by a small reader of the bitmaps the
// program's icon files hold (monochrome, 16 colours, true colour with
// alpha). Reading them through Qt would look up and load its image-format
// plugins first, which costs the start-up more than the pictures themselves.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The picture of a resource for a screen of the given scale (device pixels
// per logical pixel), its device pixel ratio set so that it keeps its
// logical size. A JPEG picture is read from its 2x file (name@2x.jpg, Qt's
// name for it) when the scale is above 1 and that file exists. Of an icon
// file: the image of tamanoDeIcono times the scale, or else the smallest
// larger one, or else the largest; the deepest of equal sizes. Which of the
// two the resource holds is read from its content. A null image if it is
// neither or is damaged.
//   ":/imagenes/formula.jpg" at 1 -> 155 x 42, RGB, ratio 1
//   ":/imagenes/formula.jpg" at 2 -> formula@2x.jpg, 310 x 84, ratio 2
//   ":/imagenes/informacion.ico", 32 x 32, at 1 -> its 32 x 32 image
//   ":/imagenes/informacion.ico", 32 x 32, at 1.25 -> its 48 x 48 image, ratio 1.5
//   ":/imagenes/enter.ico", 32 x 32, at 2 -> its 64 x 64 image, ratio 2
//   ":/imagenes/enter.ico" -> transparent where the mask says so
QImage LeerImagen(const QString& recurso, QSize tamanoDeIcono, qreal escala = 1);

// Every size of an icon file, for each size its deepest image (a 16-colour
// image wins over a monochrome one); an empty icon if the resource is not an
// icon file or is damaged.
//   ":/imagenes/informacion.ico" -> 16 x 16, 32 x 32, 48 x 48 and 64 x 64
//   ":/imagenes/brenmora.ico" -> 16 x 16 up to 256 x 256
QIcon LeerIcono(const QString& recurso);
