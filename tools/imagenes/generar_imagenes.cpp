// Draws the program's pictures and writes them into the source tree:
//   ui/escritorio/imagenes/: the windows' pictures and the program's icon,
//     each a PNG file per pixel density (formula.png, formula@2x.png, ...)
//   data/icons/hicolor/<N>x<N>/apps/es.sorvani.brenmora.png
//   data/icons/brenmora.ico: the program's icon for the Windows executable
// Usage: generar_imagenes <source folder>
// Text is set in DejaVu Serif Condensed, upright and italic (Debian package
// fonts-dejavu-extra), and DejaVu Sans Bold (fonts-dejavu-core).
// Each picture is read back after it is written; any mismatch stops the
// program with an error.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "icono_ico.h"

namespace {

const QColor kNegro(0, 0, 0);
const QColor kBlanco(255, 255, 255);

[[noreturn]] void Fallar(const QString& mensaje)
{
    throw std::runtime_error(mensaje.toStdString());
}

// A font by family, style and pixel size. Stops if fontconfig would give
// another family or style (a slanted stand-in for a missing italic, say), so
// the pictures never change with the machine's fonts.
QFont Fuente(const QString& familia, const QString& estilo, int pixeles)
{
    QFont fuente(familia);
    fuente.setStyleName(estilo);
    fuente.setPixelSize(pixeles);
    fuente.setHintingPreference(QFont::PreferFullHinting);
    const QFontInfo elegida(fuente);
    if (elegida.family() != familia || elegida.styleName() != estilo)
        Fallar(QStringLiteral("the font %1 %2 is not installed (Debian packages fonts-dejavu-core "
                              "and fonts-dejavu-extra)").arg(familia, estilo));
    return fuente;
}

QImage Lienzo(int lado)
{
    QImage lienzo(lado, lado, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    return lienzo;
}

// Antialiased drawing in base x base units on a canvas of lado pixels.
void PrepararPintor(QPainter& pintor, int lado, double base)
{
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.scale(lado / base, lado / base);
}

// Draws text from the pen's position on a baseline and moves the pen on.
struct Renglon
{
    QPainter& pintor;
    double x;
    double lineaBase;

    void Escribir(const QString& texto, const QFont& fuente, double subida = 0)
    {
        pintor.setFont(fuente);
        pintor.drawText(QPointF(x, lineaBase - subida), texto);
        x += QFontMetricsF(fuente).horizontalAdvance(texto);
    }

    void Avanzar(double espacio) { x += espacio; }
};

// ---------------------------------------------------------------- formula

// Moves what is drawn on a white sheet to the middle of a white picture of
// the given size, by whole pixels so the hinted text stays sharp.
QImage Centrar(const QImage& hoja, QSize tamano)
{
    QRect tinta;
    for (int y = 0; y < hoja.height(); ++y)
        for (int x = 0; x < hoja.width(); ++x)
            if (hoja.pixel(x, y) != kBlanco.rgb())
                tinta |= QRect(x, y, 1, 1);
    if (tinta.width() > tamano.width() || tinta.height() > tamano.height())
        Fallar(QStringLiteral("the formula does not fit in %1 x %2").arg(tamano.width()).arg(tamano.height()));

    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(kBlanco);
    QPainter pintor(&imagen);
    pintor.drawImage(QPoint((tamano.width() - tinta.width()) / 2, (tamano.height() - tinta.height()) / 2),
                     hoja, tinta);
    return imagen;
}

// Drawn at escala times its size: fonts, gaps and the bar grow with it, so
// the 2x picture is set anew rather than enlarged.
QImage Formula(int escala)
{
    const double e = escala;
    const QString serif = QStringLiteral("DejaVu Serif");
    const QFont letra = Fuente(serif, QStringLiteral("Condensed Italic"), 15 * escala);
    const QFont recta = Fuente(serif, QStringLiteral("Condensed"), 15 * escala);
    const QFont indice = Fuente(serif, QStringLiteral("Condensed"), 10 * escala);
    const QString punto = QStringLiteral("\u00B7");
    const double hueco = 2.5 * e;

    QImage hoja(240 * escala, 60 * escala, QImage::Format_RGB32);
    hoja.fill(kBlanco);
    QPainter pintor(&hoja);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.setPen(kNegro);

    // The fraction bar lies on the math axis, half an x-height above the
    // baseline, one whole pixel thick at 1x.
    const double lineaBase = 34 * e;
    const int eje = qRound(lineaBase - QFontMetricsF(recta).xHeight() / 2);

    Renglon renglon{pintor, 10 * e, lineaBase};
    renglon.Escribir(QStringLiteral("F"), letra);
    renglon.Avanzar(hueco + e);
    renglon.Escribir(QStringLiteral("="), recta);
    renglon.Avanzar(hueco + e);
    renglon.Escribir(QStringLiteral("2"), recta);
    renglon.Avanzar(hueco);
    renglon.Escribir(punto, recta);
    renglon.Avanzar(hueco);
    renglon.Escribir(QStringLiteral("10"), recta);
    renglon.Escribir(QStringLiteral("\u22127"), indice, 7 * e);
    renglon.Avanzar(hueco);
    renglon.Escribir(punto, recta);
    renglon.Avanzar(hueco);
    renglon.Escribir(QStringLiteral("L"), letra);
    renglon.Avanzar(hueco);
    renglon.Escribir(punto, recta);
    renglon.Avanzar(hueco + e);

    // I1 · I2 over the bar, d centred under it.
    const int inicioFraccion = qRound(renglon.x);
    Renglon numerador{pintor, inicioFraccion + e, eje - 4 * e};
    numerador.Escribir(QStringLiteral("I"), letra);
    numerador.Escribir(QStringLiteral("1"), indice, -3 * e);
    numerador.Avanzar(hueco);
    numerador.Escribir(punto, recta);
    numerador.Avanzar(hueco);
    numerador.Escribir(QStringLiteral("I"), letra);
    numerador.Escribir(QStringLiteral("2"), indice, -3 * e);
    const int finFraccion = qRound(numerador.x + e);
    pintor.fillRect(QRect(inicioFraccion, eje, finFraccion - inicioFraccion, escala), kNegro);

    const QFontMetricsF medidas(letra);
    const double anchoD = medidas.horizontalAdvance(QStringLiteral("d"));
    Renglon denominador{pintor, (inicioFraccion + finFraccion - anchoD) / 2,
                        eje + 3 * e + medidas.ascent() * 0.75};
    denominador.Escribir(QStringLiteral("d"), letra);
    pintor.end();
    return Centrar(hoja, QSize(155, 42) * escala);
}

// ----------------------------------------------------------------- banner

// The family's mark: a lightning bolt in a ring.
void DibujarSimbolo(QPainter& pintor, const QRectF& caja)
{
    const double u = caja.width() / 18;
    pintor.setPen(QPen(QColor(235, 240, 255), 1.4 * u));
    pintor.setBrush(QColor(30, 70, 170));
    pintor.drawEllipse(caja.adjusted(0.7 * u, 0.7 * u, -0.7 * u, -0.7 * u));

    QPolygonF rayo;
    rayo << QPointF(12, 2) << QPointF(4, 10.5) << QPointF(8.5, 10.5) << QPointF(6, 16.5)
         << QPointF(14, 7.5) << QPointF(9.5, 7.5);
    for (QPointF& punto : rayo)
        punto = caja.topLeft() + punto * u;
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(255, 210, 60));
    pintor.drawPolygon(rayo);
}

QImage Banner(int escala)
{
    const double e = escala;
    QImage imagen(97 * escala, 22 * escala, QImage::Format_RGB32);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient fondo(0, 0, 0, imagen.height());
    fondo.setColorAt(0, QColor(16, 40, 128));
    fondo.setColorAt(1, QColor(0, 16, 80));
    pintor.fillRect(imagen.rect(), fondo);

    DibujarSimbolo(pintor, QRectF(3 * e, 2 * e, 18 * e, 18 * e));

    pintor.setPen(QColor(235, 240, 255));
    pintor.setFont(Fuente(QStringLiteral("DejaVu Sans"), QStringLiteral("Bold"), 14 * escala));
    pintor.drawText(QRectF(22 * e, 0, imagen.width() - 22 * e, imagen.height()),
                    Qt::AlignCenter, QStringLiteral("Sorvani"));
    return imagen;
}

// ------------------------------------------------------ information icon

// The drawing's colours and a few of their blends with the black outline,
// which keep the antialiased edges smooth.
const std::vector<QRgb> kPaletaInformacion = {
    qRgb(0, 0, 0),       qRgb(255, 255, 200), qRgb(240, 226, 150), qRgb(200, 184, 110),
    qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(64, 64, 64),    qRgb(220, 220, 220),
    qRgb(130, 170, 255), qRgb(40, 80, 255),   qRgb(0, 0, 160),     qRgb(0, 0, 90),
    qRgb(150, 40, 20),   qRgb(100, 20, 10),   qRgb(80, 60, 30),
};

QImage IconoInformacion(int lado)
{
    QImage lienzo = Lienzo(lado);
    QPainter pintor(&lienzo);
    PrepararPintor(pintor, lado, 48);
    const double trazo = 48.0 / lado;   // one pixel at every size

    // Cover under the pages, showing as a rim at the sides and the foot.
    QPainterPath tapa;
    tapa.moveTo(24, 11);
    tapa.quadTo(13, 5, 1.5, 8.5);
    tapa.lineTo(1.5, 41);
    tapa.quadTo(13, 38, 24, 45.5);
    tapa.quadTo(35, 38, 46.5, 41);
    tapa.lineTo(46.5, 8.5);
    tapa.quadTo(35, 5, 24, 11);
    pintor.setPen(QPen(kNegro, trazo));
    pintor.setBrush(QColor(150, 40, 20));
    pintor.drawPath(tapa);

    // Two pages curving down into the spine, darker near it.
    for (const int sentido : {-1, 1}) {
        QPainterPath pagina;
        pagina.moveTo(24, 8.5);
        pagina.quadTo(24 + sentido * 10, 2, 24 + sentido * 20.5, 5);
        pagina.lineTo(24 + sentido * 20.5, 38);
        pagina.quadTo(24 + sentido * 10, 35, 24, 42);
        pagina.closeSubpath();
        QLinearGradient sombra(24, 0, 24 + sentido * 20.5, 0);
        sombra.setColorAt(0, QColor(240, 226, 150));
        sombra.setColorAt(0.3, QColor(255, 255, 200));
        sombra.setColorAt(1, QColor(255, 255, 200));
        pintor.setBrush(sombra);
        pintor.setPen(QPen(kNegro, trazo));
        pintor.drawPath(pagina);

        // Lines of text, sharp-edged so that they keep one grey.
        if (lado >= 32) {
            pintor.save();
            pintor.setRenderHint(QPainter::Antialiasing, false);
            pintor.setPen(QPen(QColor(128, 128, 128), 0));
            const double paso = lado >= 48 ? 4 : 4.5;   // 4 and 3 pixels apart
            for (double y = 10; y < 38; y += paso) {
                QPainterPath linea;
                linea.moveTo(24 + sentido * 4, y + 2);
                linea.quadTo(24 + sentido * 10, y - 1.5, 24 + sentido * 17.5, y);
                pintor.drawPath(linea);
            }
            pintor.restore();
        }
    }

    // The pen lies across the book from the lower left to the upper right:
    // a steel nib, a blue barrel lit from above and a dark cap.
    pintor.save();
    pintor.translate(24, 25);
    pintor.rotate(-40);
    const double largo = 42;
    const double grueso = lado >= 32 ? 6 : 7;
    const double inicio = -largo / 2;
    QPolygonF punta;
    punta << QPointF(inicio, 0) << QPointF(inicio + 7, -grueso / 2) << QPointF(inicio + 7, grueso / 2);
    pintor.setPen(QPen(kNegro, trazo));
    pintor.setBrush(QColor(220, 220, 220));
    pintor.drawPolygon(punta);
    QLinearGradient cuerpo(0, -grueso / 2, 0, grueso / 2);
    cuerpo.setColorAt(0, QColor(130, 170, 255));
    cuerpo.setColorAt(0.45, QColor(40, 80, 255));
    cuerpo.setColorAt(1, QColor(0, 0, 160));
    pintor.setBrush(cuerpo);
    pintor.drawRect(QRectF(inicio + 7, -grueso / 2, largo - 7, grueso));
    QLinearGradient capuchon(0, -grueso / 2, 0, grueso / 2);
    capuchon.setColorAt(0, QColor(0, 0, 160));
    capuchon.setColorAt(0.5, QColor(0, 0, 90));
    pintor.setBrush(capuchon);
    pintor.drawRect(QRectF(largo / 2 - 10, -grueso / 2, 10, grueso));
    pintor.restore();
    return lienzo;
}

// ------------------------------------------------------------ Enter arrow

const QColor kRojoFlecha(255, 85, 85);

// Straight edges and 45-degree steps: sharp pixels look cleaner than
// antialiased ones here. The outline is one pixel wide at every size.
QImage FlechaEnter(int lado)
{
    QImage lienzo = Lienzo(lado);
    QPainter pintor(&lienzo);
    pintor.scale(lado / 32.0, lado / 32.0);

    // The return symbol: a block rising at the right, a shaft running left
    // from its foot and a broad head pointing left.
    QPolygonF flecha;
    flecha << QPointF(20.5, 4.5) << QPointF(28.5, 4.5) << QPointF(28.5, 21.5)
           << QPointF(13.5, 21.5) << QPointF(13.5, 27.5) << QPointF(2.5, 16.5)
           << QPointF(13.5, 5.5) << QPointF(13.5, 11.5) << QPointF(20.5, 11.5);
    pintor.setPen(QPen(kNegro, 32.0 / lado, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.setBrush(kRojoFlecha);
    pintor.drawPolygon(flecha);
    return lienzo;
}

const std::vector<QRgb> kPaletaFlecha = {qRgb(0, 0, 0), kRojoFlecha.rgb()};

// ------------------------------------------------------------ window icon

const std::vector<QRgb> kPaletaVentana = {
    qRgb(0, 0, 0),     qRgb(224, 224, 224), qRgb(192, 192, 192), qRgb(128, 128, 128),
    qRgb(64, 64, 64),  qRgb(0, 0, 128),     qRgb(0, 128, 128),   qRgb(0, 200, 200),
    qRgb(255, 255, 0), qRgb(200, 160, 0),   qRgb(255, 0, 0),     qRgb(0, 160, 0),
};

// Drawn without antialiasing for the 16-colour and monochrome images, where
// blended edge pixels would only fall onto stray palette colours.
QImage IconoVentana(int lado, bool suavizado)
{
    QImage lienzo = Lienzo(lado);
    QPainter pintor(&lienzo);
    PrepararPintor(pintor, lado, 32);
    pintor.setRenderHint(QPainter::Antialiasing, suavizado);
    // One pixel at 32 px, a little more on the large desktop icons.
    const double trazo = std::max(32.0 / lado, 1.0 / 3);
    const QPen contorno(kNegro, trazo, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pintor.setPen(contorno);

    // System unit: a desktop case with a drive slot and a green lamp.
    pintor.setBrush(QColor(192, 192, 192));
    pintor.drawRect(QRectF(1.5, 19.5, 24, 7));
    pintor.setBrush(QColor(64, 64, 64));
    pintor.drawRect(QRectF(3.5, 22.5, 5, 1));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0, 160, 0));
    pintor.drawRect(QRectF(10, 22, 2, 1));
    pintor.setPen(contorno);

    // Screen on its foot, on top of the case.
    pintor.setBrush(QColor(128, 128, 128));
    pintor.drawRect(QRectF(10.5, 16.5, 7, 3));
    pintor.setBrush(QColor(224, 224, 224));
    pintor.drawRect(QRectF(3.5, 1.5, 21, 15));
    QLinearGradient pantalla(0, 4, 0, 14);
    pantalla.setColorAt(0, QColor(0, 200, 200));
    pantalla.setColorAt(1, QColor(0, 128, 128));
    pintor.setBrush(pantalla);
    pintor.drawRect(QRectF(6.5, 4.5, 15, 9));

    // The software box in front, seen from above and to the left: the back
    // flap stands up, the front flap hangs open over the front and a
    // diskette rises out of it.
    const QColor carton(200, 160, 0);
    pintor.setBrush(carton);
    pintor.drawPolygon(QPolygonF({QPointF(17.5, 16.5), QPointF(28.5, 16.5), QPointF(29.5, 11.5),
                                  QPointF(18.5, 11.5)}));
    pintor.setBrush(QColor(64, 64, 64));
    pintor.drawPolygon(QPolygonF({QPointF(13.5, 19.5), QPointF(24.5, 19.5), QPointF(28.5, 16.5),
                                  QPointF(17.5, 16.5)}));
    pintor.setBrush(QColor(0, 0, 128));
    pintor.drawRect(QRectF(17.5, 9.5, 7, 9));
    pintor.setBrush(QColor(192, 192, 192));
    pintor.drawRect(QRectF(19.5, 9.5, 3, 3));
    pintor.setBrush(QColor(255, 255, 0));
    pintor.drawRect(QRectF(13.5, 19.5, 11, 11));
    pintor.setBrush(carton);
    pintor.drawPolygon(QPolygonF({QPointF(24.5, 19.5), QPointF(28.5, 16.5), QPointF(28.5, 27.5),
                                  QPointF(24.5, 30.5)}));
    pintor.drawPolygon(QPolygonF({QPointF(13.5, 19.5), QPointF(24.5, 19.5), QPointF(23.5, 22.5),
                                  QPointF(12.5, 22.5)}));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(255, 0, 0));
    pintor.drawRect(QRectF(14, 25, 10, 3));
    return lienzo;
}

// --------------------------------------------------- writing and checking

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size())
        Fallar(QStringLiteral("cannot write %1").arg(ruta));
}

// PNG is lossless: the file must read back as the very pixels drawn.
void GuardarPng(const QString& ruta, const QImage& imagen)
{
    if (!QDir().mkpath(QFileInfo(ruta).path()) || !imagen.save(ruta, "PNG"))
        Fallar(QStringLiteral("cannot write %1").arg(ruta));
    const QImage dibujada =
        imagen.convertToFormat(imagen.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (QImage(ruta, "PNG") != dibujada)
        Fallar(QStringLiteral("%1 does not read back as drawn").arg(ruta));
}

// One picture drawn for one density, under the name the program's reader
// looks for: name.png at 1, name@<d>x.png at d (Qt's naming).
void GuardarDensidad(const QDir& carpeta, const QString& nombre, double densidad, const QImage& imagen)
{
    const QString sufijo = densidad == 1 ? QString() : QStringLiteral("@%1x").arg(densidad);
    GuardarPng(carpeta.filePath(nombre + sufijo + QStringLiteral(".png")), imagen);
}

// Reads the file back with Qt's reader: the number of images, and the size
// and the depth of each as stored in the file (Qt keeps that depth in the
// text key "_q_icoOrigDepth", as it hands out every image as 32-bit).
void GuardarIco(const QString& ruta, const std::vector<EntradaDeIcono>& entradas)
{
    const QByteArray bytes = CodificarIco(entradas);
    Escribir(ruta, bytes);

    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly) || archivo.readAll() != bytes)
        Fallar(QStringLiteral("%1 does not read back as written").arg(ruta));
    QImageReader lector(ruta, "ico");
    if (lector.imageCount() != static_cast<int>(entradas.size()))
        Fallar(QStringLiteral("%1 holds %2 images, not %3")
                   .arg(ruta).arg(lector.imageCount()).arg(entradas.size()));
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        if (!lector.jumpToImage(static_cast<int>(i)))
            Fallar(QStringLiteral("%1: cannot reach image %2").arg(ruta).arg(i));
        const QImage leida = lector.read();
        const int bits = leida.text(QStringLiteral("_q_icoOrigDepth")).toInt();
        if (leida.size() != entradas[i].tamano || bits != entradas[i].bitsPorPixel)
            Fallar(QStringLiteral("%1: image %2 reads back as %3 x %4 at %5 bits (%6)")
                       .arg(ruta).arg(i).arg(leida.width()).arg(leida.height()).arg(bits)
                       .arg(lector.errorString()));
        std::printf("  %s image %zu: %d x %d, %d bits per pixel\n",
                    qPrintable(QFileInfo(ruta).fileName()), i, leida.width(), leida.height(), bits);
    }
}

// Each picture at 1x and at the densities of larger scales; each icon also
// in the sizes of its design that no window shows (the 16 x 16 and 48 x 48
// information icon, at 0.5 and 1.5 times its 32 x 32).
void GenerarTodo(const QDir& fuentes)
{
    const QString imagenes = fuentes.filePath(QStringLiteral("ui/escritorio/imagenes"));
    if (!QDir().mkpath(imagenes))
        Fallar(QStringLiteral("cannot create %1").arg(imagenes));
    const QDir carpeta(imagenes);

    for (const int escala : {1, 2}) {
        GuardarDensidad(carpeta, QStringLiteral("formula"), escala, Formula(escala));
        GuardarDensidad(carpeta, QStringLiteral("banner"), escala, Banner(escala));
    }
    for (const int lado : {16, 32, 48, 64})
        GuardarDensidad(carpeta, QStringLiteral("informacion"), lado / 32.0,
                        ComoImagen(Cuantizar(IconoInformacion(lado), kPaletaInformacion, 4)));
    for (const int lado : {32, 64})
        GuardarDensidad(carpeta, QStringLiteral("enter"), lado / 32.0,
                        ComoImagen(Cuantizar(FlechaEnter(lado), kPaletaFlecha, 4)));

    // The two 32 x 32 images of the design, a 16-colour 16 x 16 one for
    // small title bars, and smooth true-colour ones up to 256 x 256 for
    // taskbars, switchers and dense screens. The monochrome one goes only
    // into the Windows executable's icon: a window shows the 16-colour one.
    const QImage ventana = IconoVentana(32, false);
    const ImagenIndexada monocroma = Cuantizar(ventana, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 1);
    const ImagenIndexada deDieciseis = Cuantizar(ventana, kPaletaVentana, 4);
    const ImagenIndexada pequena = Cuantizar(IconoVentana(16, false), kPaletaVentana, 4);
    std::vector<EntradaDeIcono> icono = {EntradaDePaleta(monocroma), EntradaDePaleta(deDieciseis),
                                         EntradaDePaleta(pequena)};
    GuardarDensidad(carpeta, QStringLiteral("brenmora"), 0.5, ComoImagen(pequena));
    GuardarDensidad(carpeta, QStringLiteral("brenmora"), 1, ComoImagen(deDieciseis));
    for (const int lado : {48, 64, 128, 256}) {
        const QImage suave = IconoVentana(lado, true);
        icono.push_back(EntradaDeColor(suave));
        GuardarDensidad(carpeta, QStringLiteral("brenmora"), lado / 32.0, suave);
    }
    GuardarIco(fuentes.filePath(QStringLiteral("data/icons/brenmora.ico")), icono);

    for (const int lado : {32, 48, 64, 128, 256})
        GuardarPng(fuentes.filePath(QStringLiteral("data/icons/hicolor/%1x%1/apps/es.sorvani.brenmora.png")
                                        .arg(lado)),
                   IconoVentana(lado, true));
}

} // namespace

int main(int argc, char* argv[])
{
    // Everything is drawn on images in memory; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: generar_imagenes <source folder>\n");
        return 2;
    }
    try {
        GenerarTodo(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generar_imagenes: %s\n", error.what());
        return 1;
    }
    return 0;
}
