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
    for (const char* nombre : {":/imagenes/formula.jpg", ":/imagenes/banner.jpg"}) {
        const QString recurso = QString::fromLatin1(nombre);
        const QImage nuestra = LeerImagen(recurso, QSize(32, 32));
        ASSERT_FALSE(nuestra.isNull()) << nombre;
        EXPECT_EQ(nuestra, QImage(recurso).convertToFormat(QImage::Format_RGB32)) << nombre;
    }
    EXPECT_EQ(LeerImagen(QStringLiteral(":/imagenes/formula.jpg"), QSize(32, 32)).size(), QSize(155, 42));
}

TEST_F(LecturaDeImagenes, CadaTamanoDeUnIconoComoLoLeeQt)
{
    struct Caso {
        const char* recurso;
        QList<QSize> tamanos;
    };
    const Caso casos[] = {
        {":/imagenes/enter.ico", {QSize(32, 32)}},
        {":/imagenes/informacion.ico", {QSize(16, 16), QSize(32, 32), QSize(48, 48)}},
        {":/imagenes/brenmora.ico", {QSize(32, 32)}}, // the 16-colour image, not the monochrome one
    };
    for (const Caso& caso : casos) {
        const QString recurso = QString::fromLatin1(caso.recurso);
        const QIcon icono = LeerIcono(recurso);
        ASSERT_EQ(icono.availableSizes(), caso.tamanos) << caso.recurso;
        for (const QSize tamano : caso.tamanos) {
            EXPECT_EQ(Comparable(icono.pixmap(tamano).toImage()), Comparable(ComoLaLeeQt(recurso, tamano)))
                << caso.recurso << " at " << tamano.width();
        }
    }
}

TEST_F(LecturaDeImagenes, DeUnIconoLaImagenDelTamanoPedidoOSinoLaPrimera)
{
    const QString informacion = QStringLiteral(":/imagenes/informacion.ico");
    for (const QSize tamano : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
        EXPECT_EQ(Comparable(LeerImagen(informacion, tamano)), Comparable(ComoLaLeeQt(informacion, tamano)));
    EXPECT_EQ(LeerImagen(informacion, QSize(24, 24)).size(), QSize(48, 48)); // the first in the file
    const QString brenmora = QStringLiteral(":/imagenes/brenmora.ico");
    EXPECT_EQ(Comparable(LeerImagen(brenmora, QSize(32, 32))), Comparable(ComoLaLeeQt(brenmora, QSize(32, 32))));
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
