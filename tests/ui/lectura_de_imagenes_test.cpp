// The pictures are read at the density of the screen's scale, the icons
// with their transparent parts, the program's icon as the Windows
// executable carries it, and what is not a picture, or is damaged or too
// large, reads as nothing.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "icono_del_programa.h"
#include "lectura_de_imagenes.h"

// Qt wants this outside any namespace.
static void CargarImagenes()
{
    Q_INIT_RESOURCE(imagenes);
}

namespace {

// Transparent pixels compare equal whatever colour they hide.
QImage Comparable(const QImage& imagen)
{
    return imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class LecturaDeImagenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CargarImagenes(); }
};

TEST_F(LecturaDeImagenes, CadaEscalaTomaLaDensidadQueLaCubre)
{
    struct Caso {
        const char* recurso;
        qreal escala;
        int ancho;          // of the file read, in pixels
        qreal proporcion;   // its density
    };
    const Caso casos[] = {
        {":/imagenes/formula.png", 1, 155, 1},
        {":/imagenes/formula.png", 1.25, 310, 2},
        {":/imagenes/banner.png", 1, 97, 1},
        {":/imagenes/banner.png", 2, 194, 2},
        {":/imagenes/banner.png", 3, 194, 2},            // none dense enough: the densest
        {":/imagenes/enter.png", 1, 32, 1},
        {":/imagenes/enter.png", 1.5, 64, 2},
        {":/imagenes/informacion.png", 0.5, 16, 0.5},
        {":/imagenes/informacion.png", 0.75, 32, 1},
        {":/imagenes/informacion.png", 1, 32, 1},
        {":/imagenes/informacion.png", 1.25, 48, 1.5},
        {":/imagenes/informacion.png", 1.5 + 1e-9, 48, 1.5},   // a rounding error above 1.5
        {":/imagenes/informacion.png", 1.75, 64, 2},
    };
    for (const Caso& caso : casos) {
        const QImage imagen = LeerImagen(QString::fromLatin1(caso.recurso), caso.escala);
        EXPECT_EQ(imagen.width(), caso.ancho) << caso.recurso << " at " << caso.escala;
        EXPECT_EQ(imagen.devicePixelRatio(), caso.proporcion) << caso.recurso << " at " << caso.escala;
    }
    EXPECT_EQ(LeerImagen(QStringLiteral(":/imagenes/formula.png")).size(), QSize(155, 42));
    EXPECT_EQ(LeerImagen(QStringLiteral(":/imagenes/banner.png")).size(), QSize(97, 22));
}

// The photographs are opaque; the icons are 16-colour pictures whose mask
// leaves each pixel either opaque or wholly transparent, the corners
// transparent, at every density.
TEST_F(LecturaDeImagenes, LosIconosTienenMascaraYLasFotosNo)
{
    for (const char* foto : {":/imagenes/formula.png", ":/imagenes/banner.png"}) {
        for (const qreal escala : {1, 2})
            EXPECT_FALSE(LeerImagen(QString::fromLatin1(foto), escala).hasAlphaChannel()) << foto;
    }
    for (const char* icono : {":/imagenes/enter.png", ":/imagenes/informacion.png"}) {
        for (const qreal escala : {0.5, 1.0, 1.5, 2.0}) {
            const QImage imagen = LeerImagen(QString::fromLatin1(icono), escala);
            ASSERT_FALSE(imagen.isNull()) << icono << " at " << escala;
            QSet<QRgb> colores;
            bool soloOpacosOTransparentes = true;
            for (int y = 0; y < imagen.height(); ++y) {
                for (int x = 0; x < imagen.width(); ++x) {
                    const QRgb pixel = imagen.pixel(x, y);
                    soloOpacosOTransparentes &= qAlpha(pixel) == 0 || qAlpha(pixel) == 255;
                    if (qAlpha(pixel) == 255)
                        colores.insert(pixel);
                }
            }
            EXPECT_TRUE(soloOpacosOTransparentes) << icono << " at " << escala;
            EXPECT_LE(colores.size(), 16) << icono << " at " << escala;
            EXPECT_EQ(qAlpha(imagen.pixel(0, 0)), 0) << icono << " at " << escala;
            EXPECT_EQ(qAlpha(imagen.pixel(imagen.width() - 1, imagen.height() - 1)), 0) << icono << " at " << escala;
        }
    }
}

// The image of each size in the Windows executable's icon file, the
// deepest one of a size (Qt's icon reader notes the depth each image had
// in the file).
QImage DelEjecutable(QSize tamano)
{
    QImageReader lector(QStringLiteral(ICONO_DEL_EJECUTABLE), "ico");
    QImage mejor;
    int bitsDeLaMejor = -1;
    do {
        const QImage imagen = lector.read();
        const int bits = imagen.text(QStringLiteral("_q_icoOrigDepth")).toInt();
        if (imagen.size() == tamano && bits > bitsDeLaMejor) {
            mejor = imagen;
            bitsDeLaMejor = bits;
        }
    } while (lector.jumpToNextImage());
    return mejor;
}

// A window shows the program's icon as the Windows executable does, the
// mask of each of its images included.
TEST_F(LecturaDeImagenes, ElIconoDelProgramaEsElDelEjecutable)
{
    const QIcon icono = LeerIcono(QString::fromLatin1(kIconoDelPrograma));
    const QList<QSize> tamanos = {QSize(16, 16), QSize(32, 32), QSize(48, 48),
                                  QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    ASSERT_EQ(icono.availableSizes(), tamanos);
    for (const QSize tamano : tamanos) {
        EXPECT_EQ(Comparable(icono.pixmap(tamano, 1.0).toImage()), Comparable(DelEjecutable(tamano)))
            << tamano.width();
    }
}

TEST_F(LecturaDeImagenes, LoQueNoEsImagenOEstaDanadoNoSeLee)
{
    QFile enter(QStringLiteral(":/imagenes/enter.png"));
    ASSERT_TRUE(enter.open(QIODevice::ReadOnly));
    const QByteArray png = enter.readAll();
    QByteArray alterada = png;
    alterada[png.indexOf("IDAT") + 10] = static_cast<char>(alterada[png.indexOf("IDAT") + 10] ^ 0x5A);
    QImage ancha(5000, 1, QImage::Format_RGB32); // above 4096 pixels a side
    ancha.fill(Qt::white);
    QBuffer grande;
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && ancha.save(&grande, "PNG"));
    struct Caso {
        const char* que;
        QByteArray datos;
    };
    const Caso casos[] = {
        {"nothing", QByteArray()},
        {"text", QByteArray("no es una imagen")},
        {"header cut short", png.left(20)},
        {"image data cut short", png.left(png.size() - 30)},
        {"image data altered", alterada},
        {"too large", grande.data()},
    };
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("danada.png"));
    for (const Caso& caso : casos) {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(caso.datos);
        archivo.close();
        EXPECT_TRUE(LeerImagen(ruta).isNull()) << caso.que;
        EXPECT_TRUE(LeerIcono(ruta).isNull()) << caso.que;
    }
    EXPECT_TRUE(LeerImagen(QStringLiteral(":/imagenes/no-existe.png")).isNull());
}

} // namespace
