// The windows' pictures, read straight from the resource file: the JPEG
// pictures with libjpeg, the icons by a small reader of the palette and
// true-colour images an icon file holds. Reading them through Qt would look
// up and load its image-format plugins first, which costs the start-up more
// than the pictures themselves.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A JPEG picture, or of an icon file its image of the size tamanoDeIcono
// (the deepest one if there are several of that size) or else its first
// image; which of the two the resource holds is read from its content. A
// null image if it is neither or is damaged.
//   ":/imagenes/formula.jpg" -> 155 x 42, RGB
//   ":/imagenes/informacion.ico" at 32 x 32 -> its 32 x 32 image
//   ":/imagenes/enter.ico" -> 32 x 32, transparent where the mask says so
QImage LeerImagen(const QString& recurso, QSize tamanoDeIcono);

// Every size of an icon file, for each size its deepest image (a 16-colour
// image wins over a monochrome one); an empty icon if the resource is not an
// icon file or is damaged.
//   ":/imagenes/informacion.ico" -> 48 x 48, 32 x 32 and 16 x 16
QIcon LeerIcono(const QString& recurso);
