// The layout, fonts, colours, pictures and accessible names of the windows,
// read from the widgets; and screenshots of both windows for people to look at.
#include <limits>

#include <QAccessible>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "imagen.h"
#include "figura.h"
#include "ventanas.h"

namespace {

class Disposicion : public Ventanas
{
};

struct CasoDeGeometria
{
    const char* control;
    int izquierda, arriba, ancho, alto; // ancho 0: the label's own width
};

TEST_F(Disposicion, CadaControlEnSuSitio)
{
    const CasoDeGeometria casos[] = {
        {"Label1", 8, 216, 0, 23},        {"Label2", 8, 256, 0, 23},          {"Label3", 8, 296, 0, 23},
        {"Label5", 8, 384, 0, 23},        {"LabelFuerzaN", 192, 384, 0, 23},  {"Label6", 8, 64, 0, 13},
        {"LabelBar", 152, 64, 0, 13},     {"Shape2", 8, 8, 369, 49},          {"Label14", 16, 16, 0, 23},
        {"LabelAcercaDe", 320, 16, 0, 13}, {"Image1", 336, 16, 33, 33},       {"Image2", 8, 448, 33, 33},
        {"Image3", 8, 496, 97, 25},       {"Image4", 344, 216, 33, 33},       {"Image5", 344, 256, 33, 33},
        {"Image6", 344, 296, 33, 33},     {"Shape1", 192, 136, 185, 65},      {"Formula1", 208, 144, 161, 49},
        {"Label4", 8, 336, 0, 23},        {"Image7", 344, 336, 33, 33},       {"Label7", 8, 416, 0, 16},
        {"LabelFuerzaKgf", 192, 416, 0, 16}, {"EditI1", 192, 216, 145, 31},   {"EditI2", 192, 256, 145, 31},
        {"EditD", 192, 296, 145, 31},     {"BSalir", 288, 496, 89, 25},       {"Panel1", 8, 480, 369, 9},
        {"ProgressBar1", 8, 80, 369, 9},  {"BNuevosDatos", 184, 496, 91, 25}, {"GroupBox1", 8, 96, 113, 49},
        {"RadioButtonA", 16, 24, 33, 17}, {"RadioButtonKA", 64, 24, 41, 17},  {"EditL", 192, 336, 145, 31},
        {"GroupBox2", 8, 152, 113, 49},   {"RadioButtonm", 16, 24, 33, 17},   {"RadioButtoncm", 64, 24, 41, 17},
    };
    for (const CasoDeGeometria& caso : casos) {
        QWidget* control = Buscar<QWidget>(caso.control);
        const int ancho = caso.ancho ? caso.ancho : control->sizeHint().width();
        EXPECT_EQ(control->geometry(), QRect(caso.izquierda, caso.arriba, ancho, caso.alto)) << caso.control;
    }
    QLabel* lineaDeAyuda = LineaDeAyuda();
    ASSERT_NE(lineaDeAyuda, nullptr);
    EXPECT_EQ(lineaDeAyuda->text(), QString::fromUtf8("ENTER para pasar al siguiente campo de edición/ESC Salir"));
    EXPECT_EQ(lineaDeAyuda->geometry(), QRect(48, 456, lineaDeAyuda->sizeHint().width(), 13));
}

// The entry controller names the window's controls by the values of its
// enums; the window finds each control by the value's name.
TEST_F(Disposicion, CadaValorDelControladorNombraUnControlDeSuClase)
{
    for (const char* nombre : kNombresDeCampo)
        Buscar<QLineEdit>(nombre);
    for (const char* nombre : kNombresDeEtiqueta)
        Buscar<QLabel>(nombre);
    for (const char* nombre : kNombresDeOpcion)
        Buscar<QRadioButton>(nombre);
    for (const char* nombre : kNombresDeFoco) {
        if (const QWidget* control = Buscar<QWidget>(nombre)) {
            EXPECT_NE(control->focusPolicy(), Qt::NoFocus) << nombre;
        }
    }
}

TEST_F(Disposicion, LasOpcionesEstanEnSuGrupo)
{
    EXPECT_EQ(Buscar<QWidget>("RadioButtonA")->parentWidget(), Buscar<QWidget>("GroupBox1"));
    EXPECT_EQ(Buscar<QWidget>("RadioButtonKA")->parentWidget(), Buscar<QWidget>("GroupBox1"));
    EXPECT_EQ(Buscar<QWidget>("RadioButtonm")->parentWidget(), Buscar<QWidget>("GroupBox2"));
    EXPECT_EQ(Buscar<QWidget>("RadioButtoncm")->parentWidget(), Buscar<QWidget>("GroupBox2"));
}

// Each unit box's frame lies around its radio buttons, below its title, at
// any scale: in a column between the two buttons, where nothing else is
// drawn, its top edge comes after the title and before the buttons, and its
// bottom edge after them.
TEST_F(Disposicion, ElMarcoDeCadaGrupoRodeaSusOpciones)
{
    for (const char* nombre : {"GroupBox1", "GroupBox2"}) {
        auto* grupo = Buscar<QGroupBox>(nombre);
        const QList<QRadioButton*> opciones = grupo->findChildren<QRadioButton*>();
        ASSERT_EQ(opciones.size(), 2) << nombre;
        QStyleOptionGroupBox opcion;
        opcion.initFrom(grupo);
        opcion.text = grupo->title();
        opcion.subControls = QStyle::SC_GroupBoxLabel;
        opcion.textAlignment = grupo->alignment();
        const QRect titulo = grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, grupo);
        const QImage imagen = grupo->grab().toImage();
        const qreal s = imagen.devicePixelRatio();
        const int x = static_cast<int>((opciones[0]->geometry().right() + opciones[1]->x()) / 2.0 * s);
        // The frame's line is a tenth black over the window's grey.
        auto esMarco = [&](int y) { return qGray(imagen.pixel(x, y)) < 230; };
        int arriba = static_cast<int>((titulo.bottom() + 1) * s);
        while (arriba < imagen.height() && !esMarco(arriba))
            ++arriba;
        int abajo = imagen.height() - 1;
        while (abajo > arriba && !esMarco(abajo))
            --abajo;
        EXPECT_LT(arriba, opciones[0]->y() * s) << nombre << ": the frame's top at " << arriba / s;
        EXPECT_GT(abajo, (opciones[0]->geometry().bottom() + 1) * s) << nombre << ": the frame's bottom at " << abajo / s;
    }
}

TEST_F(Disposicion, VentanaFijaCentradaYSinMaximizar)
{
    EXPECT_EQ(FormBrenmora->windowTitle(), "Brenmora");
    EXPECT_EQ(FormBrenmora->size(), QSize(384, 525));
    EXPECT_EQ(FormBrenmora->minimumSize(), QSize(384, 525));
    EXPECT_EQ(FormBrenmora->maximumSize(), QSize(384, 525));
    const Qt::WindowFlags marco = FormBrenmora->windowFlags();
    EXPECT_FALSE(marco.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(marco.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(marco.testFlag(Qt::WindowCloseButtonHint));
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((FormBrenmora->geometry().center() - pantalla.center()).manhattanLength(), 2);
    EXPECT_FALSE(FormBrenmora->windowIcon().isNull());
}

TEST_F(Disposicion, EstadoInicial)
{
    for (const char* campo : {"EditI1", "EditI2", "EditD", "EditL"}) {
        EXPECT_EQ(Campo(campo)->text(), "") << campo;
        EXPECT_EQ(Campo(campo)->maxLength(), std::numeric_limits<int>::max()) << campo;
        EXPECT_FALSE(Campo(campo)->isReadOnly()) << campo;
        EXPECT_EQ(Campo(campo)->echoMode(), QLineEdit::Normal) << campo;
    }
    EXPECT_EQ(Texto("LabelFuerzaN"), "[]");
    EXPECT_EQ(Texto("LabelFuerzaKgf"), "[]");
    EXPECT_EQ(Texto("LabelBar"), "0%");
    EXPECT_EQ(Buscar<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_EQ(Buscar<QProgressBar>("ProgressBar1")->maximum(), 4);
    EXPECT_FALSE(Buscar<QProgressBar>("ProgressBar1")->isTextVisible());
    EXPECT_TRUE(Buscar<QRadioButton>("RadioButtonA")->isChecked());
    EXPECT_TRUE(Buscar<QRadioButton>("RadioButtonm")->isChecked());
    EXPECT_EQ(Buscar<QPushButton>("BNuevosDatos")->text(), "&Nuevos Datos");
    EXPECT_EQ(Buscar<QPushButton>("BSalir")->text(), "&Salir/ESC");
    EXPECT_EQ(Foco(), Campo("EditI1"));
}

struct CasoDeFuente
{
    const char* control;
    int pixeles;
    bool negrita;
    bool cursiva;
    const char* familia; // as the compiled form names it
};

TEST_F(Disposicion, FuentesEnPixelesA96Ppp)
{
    // MS Sans Serif is drawn with its bitmap face at scale 1 only (fuentes.h).
    const QString sinSerifa = FormBrenmora->devicePixelRatioF() == 1 ? "MS Sans Serif" : "Tahoma";
    const CasoDeFuente casos[] = {
        {"Label1", 16, true, false, "Comic Neue"},  {"Label4", 16, true, false, "Comic Neue"},
        {"Label5", 16, true, false, "Comic Neue"},  {"LabelFuerzaN", 16, true, false, "Comic Neue"},
        {"Label14", 16, true, false, "Comic Neue"}, {"Label7", 11, true, false, "Comic Neue"},
        {"LabelFuerzaKgf", 11, true, false, "Comic Neue"}, {"EditI1", 16, true, false, "Comic Neue"},
        {"EditL", 16, true, false, "Comic Neue"},   {"LabelBar", 11, false, false, "MS Sans Serif"},
        {"Label6", 11, false, false, "MS Sans Serif"}, {"BSalir", 11, false, false, "MS Sans Serif"},
        {"RadioButtonKA", 11, false, false, "MS Sans Serif"},
        {"LabelAcercaDe", 11, false, true, "DejaVu Sans"}, // italic: drawn with the scalable substitute
    };
    for (const CasoDeFuente& caso : casos) {
        const QFont fuente = Buscar<QWidget>(caso.control)->font();
        EXPECT_EQ(fuente.pixelSize(), caso.pixeles) << caso.control;
        EXPECT_EQ(fuente.bold(), caso.negrita) << caso.control;
        EXPECT_EQ(fuente.italic(), caso.cursiva) << caso.control;
        if (caso.familia) {
            const QString familia = QString::fromLatin1(caso.familia);
            EXPECT_EQ(fuente.family(), familia == "MS Sans Serif" ? sinSerifa : familia) << caso.control;
        }
    }
}

struct CasoDeColor
{
    const char* control;
    QPalette::ColorRole papel;
    QColor color;
};

TEST_F(Disposicion, ColoresFijos)
{
    const QColor clRed(255, 0, 0), clPurple(128, 0, 128), clTeal(0, 128, 128), clBlack(0, 0, 0);
    const CasoDeColor casos[] = {
        {"Label5", QPalette::WindowText, clRed},          {"LabelFuerzaN", QPalette::WindowText, clRed},
        {"Label14", QPalette::WindowText, clRed},         {"Label7", QPalette::WindowText, clRed},
        {"LabelFuerzaKgf", QPalette::WindowText, clRed},  {"LabelBar", QPalette::WindowText, clPurple},
        {"EditI1", QPalette::Text, clTeal},               {"EditD", QPalette::Text, clTeal},
        {"LabelAcercaDe", QPalette::WindowText, clBlack},
    };
    for (const CasoDeColor& caso : casos)
        EXPECT_EQ(Buscar<QWidget>(caso.control)->palette().color(caso.papel), caso.color) << caso.control;

    // The title strip and the two labels on it share the desktop colour.
    const QColor escritorio = Buscar<Figura>("Shape2")->relleno();
    for (const char* nombre : {"Label14", "LabelAcercaDe"}) {
        auto* etiqueta = Buscar<QLabel>(nombre);
        EXPECT_TRUE(etiqueta->autoFillBackground()) << nombre;
        EXPECT_EQ(etiqueta->palette().color(QPalette::Window), escritorio) << nombre;
    }
    EXPECT_EQ(Buscar<Figura>("Shape2")->lapiz(), clBlack);
    EXPECT_EQ(Buscar<Figura>("Shape2")->anchoLapiz(), 1);
    EXPECT_EQ(Buscar<Figura>("Shape1")->relleno(), QColor(255, 255, 255));
    EXPECT_EQ(Buscar<Figura>("Shape1")->anchoLapiz(), 2);
    auto* panel = Buscar<QFrame>("Panel1");
    EXPECT_EQ(panel->frameShape(), QFrame::Panel);
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
}

struct CasoDeImagen
{
    const char* control;
    QSize tamano;
};

TEST_F(Disposicion, ImagenesATamanoNatural)
{
    const CasoDeImagen casos[] = {
        {"Image1", {32, 32}}, {"Image2", {32, 32}}, {"Image3", {97, 22}},
        {"Image7", {32, 32}}, {"Formula1", {155, 42}},
    };
    for (const CasoDeImagen& caso : casos)
        EXPECT_EQ(Buscar<Imagen>(caso.control)->imagen().deviceIndependentSize(), caso.tamano) << caso.control;
    // The Enter arrow is decoded once and shared by its five controls.
    const qint64 flecha = Buscar<Imagen>("Image2")->imagen().cacheKey();
    for (const char* nombre : {"Image4", "Image5", "Image6", "Image7"})
        EXPECT_EQ(Buscar<Imagen>(nombre)->imagen().cacheKey(), flecha) << nombre;
}

TEST(ArranqueBarato, ConstruirLaVentanaNoDecodificaSusImagenes)
{
    QPixmapCache::clear();
    TFormBrenmora ventana;
    const qreal escala = ventana.devicePixelRatioF();
    QPixmap leida;
    for (const char* archivo : {":/imagenes/formula.png", ":/imagenes/banner.png", ":/imagenes/enter.png",
                                ":/imagenes/informacion.png"})
        EXPECT_FALSE(QPixmapCache::find(ClaveDeImagen(QString::fromLatin1(archivo), escala), &leida)) << archivo;
    // The first painting reads them.
    ventana.grab();
    for (const char* archivo : {":/imagenes/formula.png", ":/imagenes/enter.png"})
        EXPECT_TRUE(QPixmapCache::find(ClaveDeImagen(QString::fromLatin1(archivo), escala), &leida)) << archivo;
}

TEST_F(Disposicion, LasEtiquetasCrecenHaciaLaDerecha)
{
    auto* fuerza = Buscar<QLabel>("LabelFuerzaN");
    const QString largo = "123,456,789,012.00 N";
    FormBrenmora->PonerRotulo(Etiqueta::LabelFuerzaN, largo.toStdString());
    EXPECT_EQ(fuerza->x(), 192);
    EXPECT_EQ(fuerza->height(), 23);
    EXPECT_GE(fuerza->width(), fuerza->fontMetrics().horizontalAdvance(largo));
}

TEST_F(Disposicion, NombresAccesibles)
{
    auto nombre = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(nombre(Campo("EditI1")), "Intensidad (I1) [A]:");
    EXPECT_EQ(nombre(Campo("EditI2")), "Intensidad (I2) [A]:");
    EXPECT_EQ(nombre(Campo("EditD")), QString::fromUtf8("Separación (d) [m]:"));
    EXPECT_EQ(nombre(Campo("EditL")), "Longitud (m) [m]:");
    Clic(Buscar<QWidget>("RadioButtonKA"));
    Clic(Buscar<QWidget>("RadioButtoncm"));
    EXPECT_EQ(nombre(Campo("EditI1")), "Intensidad (I1) [KA]:");
    EXPECT_EQ(nombre(Campo("EditD")), QString::fromUtf8("Separación (d) [cm]:"));

    Confirmar("100");
    Confirmar("100");
    Confirmar("1");
    Confirmar("1");
    QAccessibleInterface* fuerza = QAccessible::queryAccessibleInterface(Buscar<QWidget>("LabelFuerzaN"));
    EXPECT_EQ(fuerza->text(QAccessible::Name), Texto("LabelFuerzaN"));
    EXPECT_EQ(fuerza->text(QAccessible::Description), "Fuerza (F) [N]:");
    QAccessibleInterface* kgf = QAccessible::queryAccessibleInterface(Buscar<QWidget>("LabelFuerzaKgf"));
    EXPECT_EQ(kgf->text(QAccessible::Name), Texto("LabelFuerzaKgf"));
    EXPECT_EQ(kgf->text(QAccessible::Description), "Fuerza (F) [Kgf]:");
}

TEST_F(Disposicion, VentanaDeInformacion)
{
    for (const char* nombre : {"Label1", "Label2", "Label3"}) {
        auto* etiqueta = FormAcercaDe->findChild<QLabel*>(nombre);
        ASSERT_NE(etiqueta, nullptr) << nombre;
        EXPECT_TRUE(etiqueta->font().bold()) << nombre;
        EXPECT_EQ(etiqueta->font().pixelSize(), 11) << nombre;
        EXPECT_EQ(etiqueta->height(), 13) << nombre;
        EXPECT_EQ(etiqueta->x(), 8) << nombre;
        EXPECT_EQ(etiqueta->width(), etiqueta->sizeHint().width()) << nombre;
        EXPECT_LE(etiqueta->geometry().right(), 182) << nombre;
    }
    EXPECT_EQ(FormAcercaDe->findChild<QLabel*>("Label1")->text(), "Sorvani");
}

// Not a check: pictures of both windows for people to compare with the
// design, named after the scale they are drawn at beyond 1x
// (brenmora-2x.png).
TEST_F(Disposicion, CapturasDeAmbasVentanas)
{
    const QDir carpeta(QStringLiteral(CARPETA_DE_CAPTURAS));
    const qreal escala = FormBrenmora->devicePixelRatioF();
    const QString sufijo = escala == 1 ? QString() : QStringLiteral("-%1x").arg(escala);
    auto archivo = [&](const char* nombre) { return carpeta.filePath(QString::fromLatin1(nombre) + sufijo + ".png"); };
    EXPECT_TRUE(FormBrenmora->grab().save(archivo("brenmora")));
    Confirmar("100");
    Confirmar("100");
    Confirmar("1");
    Confirmar("1");
    EXPECT_TRUE(FormBrenmora->grab().save(archivo("brenmora-calculo")));
    AlAbrirseAcercaDe([&] { EXPECT_TRUE(FormAcercaDe->grab().save(archivo("informacion"))); });
    Clic(Buscar<QWidget>("Image1"));
}

} // namespace
