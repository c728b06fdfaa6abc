// The windows' pictures: PNG files in the resource file, read by the PNG
// reader built into Qt, named rather than detected. Detecting a picture's
// format would load every image-format plugin of Qt first, which costs the
// start-up more than the pictures themselves; a named format loads none
// (Qt only reads the plugins' list, once).
//
// A picture is drawn for several densities (device pixels per logical
// pixel), one file each, named as Qt names them: name.png at 1 and
// name@<d>x.png at d, for d among 0.5, 1.5, 2, 4 and 8. Its logical size
// is that of name.png.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The picture for a screen of the given scale (device pixels per logical
// pixel): its file of the lowest density at least that scale, or else of
// the highest; its device pixel ratio is that density, so that it keeps its
// logical size. A null image if the picture has no file, or the file chosen
// is damaged or is above 4096 pixels a side.
//   ":/imagenes/formula.png" at 1 -> formula.png, 155 x 42, ratio 1
//   ":/imagenes/formula.png" at 1.25 -> formula@2x.png, 310 x 84, ratio 2
//   ":/imagenes/informacion.png" at 1.25 -> informacion@1.5x.png, 48 x 48, ratio 1.5
//   ":/imagenes/informacion.png" at 3 -> informacion@2x.png, 64 x 64, ratio 2
//   ":/imagenes/enter.png" -> transparent around the arrow
QImage LeerImagen(const QString& recurso, qreal escala = 1);

// Every file of a picture as one size of an icon; an empty icon if it has
// none, or one is damaged.
//   ":/imagenes/brenmora.png" -> 16 x 16, 32 x 32, 48 x 48, 64 x 64, 128 x 128, 256 x 256
QIcon LeerIcono(const QString& recurso);
