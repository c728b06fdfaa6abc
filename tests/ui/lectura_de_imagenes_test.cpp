// The pictures read without Qt's image plugins are exactly the pictures Qt
// reads, and what is not a picture, or is damaged, reads as nothing.
#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTemporaryFile>

#include <gtest/gtest.h>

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

QByteArray Contenido(const QString& recurso)
{
    QFile archivo(recurso);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << recurso.toStdString();
    return archivo.readAll();
}

// Qt's own reading of the image of the given size in an icon file, the
// deepest one when there are several (Qt's icon reader notes the depth each
// image had in the file).
QImage ComoLaLeeQt(const QString& recurso, QSize tamano)
{
    QImageReader lector(recurso);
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

class LecturaDeImagenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CargarImagenes(); }
};

TEST_F(LecturaDeImagenes, JpegComoLoLeeQt)
{
    struct Caso {
        const char* recurso;
        qreal escala;
        const char* leido; // the file that picture comes from
        QSize tamano;
    };
    const Caso casos[] = {
        {":/imagenes/formula.jpg", 1, ":/imagenes/formula.jpg", {155, 42}},
        {":/imagenes/banner.jpg", 1, ":/imagenes/banner.jpg", {97, 22}},
        {":/imagenes/formula.jpg", 2, ":/imagenes/formula@2x.jpg", {310, 84}},
        {":/imagenes/banner.jpg", 1.5, ":/imagenes/banner@2x.jpg", {194, 44}},
    };
    for (const Caso& caso : casos) {
        const QImage nuestra = LeerImagen(QString::fromLatin1(caso.recurso), QSize(32, 32), caso.escala);
        ASSERT_FALSE(nuestra.isNull()) << caso.leido;
        EXPECT_EQ(nuestra.size(), caso.tamano) << caso.leido;
        EXPECT_EQ(nuestra.devicePixelRatio(), caso.escala > 1 ? 2 : 1) << caso.leido;
        QImage deQt(QString::fromLatin1(caso.leido));
        deQt.setDevicePixelRatio(nuestra.devicePixelRatio());
        EXPECT_EQ(nuestra, deQt.convertToFormat(QImage::Format_RGB32)) << caso.leido;
    }
}

TEST_F(LecturaDeImagenes, CadaTamanoDeUnIconoComoLoLeeQt)
{
    struct Caso {
        const char* recurso;
        QList<QSize> tamanos;
    };
    const Caso casos[] = {
        {":/imagenes/enter.ico", {QSize(32, 32), QSize(64, 64)}},
        {":/imagenes/informacion.ico", {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}},
        // 32 x 32: the 16-colour image, not the monochrome one; from 48 up true colour
        {":/imagenes/brenmora.ico",
         {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(256, 256)}},
    };
    for (const Caso& caso : casos) {
        const QString recurso = QString::fromLatin1(caso.recurso);
        const QIcon icono = LeerIcono(recurso);
        ASSERT_EQ(icono.availableSizes(), caso.tamanos) << caso.recurso;
        for (const QSize tamano : caso.tamanos) {
            EXPECT_EQ(Comparable(icono.pixmap(tamano, 1.0).toImage()), Comparable(ComoLaLeeQt(recurso, tamano)))
                << caso.recurso << " at " << tamano.width();
        }
    }
}

TEST_F(LecturaDeImagenes, DeUnIconoLaImagenParaLaEscala)
{
    struct Caso {
        const char* recurso;
        int lado;      // the logical size asked for
        qreal escala;
        int elegida;   // the side of the image read
    };
    const Caso casos[] = {
        {":/imagenes/informacion.ico", 16, 1, 16},  {":/imagenes/informacion.ico", 32, 1, 32},
        {":/imagenes/informacion.ico", 48, 1, 48},  {":/imagenes/informacion.ico", 32, 1.25, 48},
        {":/imagenes/informacion.ico", 32, 1.5, 48}, {":/imagenes/informacion.ico", 32, 2, 64},
        {":/imagenes/informacion.ico", 32, 3, 64},  // none large enough: the largest
        {":/imagenes/informacion.ico", 24, 1, 32},  // no 24: the smallest larger one
        {":/imagenes/enter.ico", 32, 2, 64},        {":/imagenes/brenmora.ico", 32, 1, 32},
    };
    for (const Caso& caso : casos) {
        const QString recurso = QString::fromLatin1(caso.recurso);
        const QImage imagen = LeerImagen(recurso, QSize(caso.lado, caso.lado), caso.escala);
        const QSize tamano(caso.elegida, caso.elegida);
        EXPECT_EQ(Comparable(imagen), Comparable(ComoLaLeeQt(recurso, tamano)))
            << caso.recurso << " " << caso.lado << " at " << caso.escala;
        EXPECT_DOUBLE_EQ(imagen.devicePixelRatio(), static_cast<double>(caso.elegida) / caso.lado);
    }
    const QImage enter = LeerImagen(QStringLiteral(":/imagenes/enter.ico"), QSize(32, 32));
    EXPECT_EQ(qAlpha(enter.pixel(0, 0)), 0); // the corner lies outside the arrow
}

TEST_F(LecturaDeImagenes, LoQueNoEsImagenOEstaDanadoNoSeLee)
{
    const QByteArray icono = Contenido(QStringLiteral(":/imagenes/informacion.ico"));
    const QByteArray foto = Contenido(QStringLiteral(":/imagenes/formula.jpg"));
    struct Caso {
        const char* que;
        QByteArray datos;
    };
    const Caso casos[] = {
        {"nothing", QByteArray()},
        {"text", QByteArray("no es una imagen")},
        {"icon directory cut short", icono.left(10)},
        {"icon image cut short", icono.left(icono.size() - 100)},
        {"JPEG header cut short", foto.left(20)},
    };
    for (const Caso& caso : casos) {
        QTemporaryFile archivo;
        ASSERT_TRUE(archivo.open());
        archivo.write(caso.datos);
        archivo.close();
        EXPECT_TRUE(LeerImagen(archivo.fileName(), QSize(32, 32)).isNull()) << caso.que;
        EXPECT_TRUE(LeerIcono(archivo.fileName()).isNull()) << caso.que;
    }
    EXPECT_TRUE(LeerImagen(QStringLiteral(":/imagenes/no-existe.jpg"), QSize(32, 32)).isNull());
}

} // namespace
