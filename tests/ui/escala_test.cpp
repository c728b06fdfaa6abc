// Both windows on screens of any density: every text in a face drawn at the
// screen's scale and inside its control, every picture drawn for the scale.
// These tests run at every scale the test command sets (QT_SCALE_FACTOR 1,
// 1.25, 1.5 and 2); the move from a 1x screen to a 2x one needs the two
// screens of dos_pantallas.json.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "imagen.h"
#include "lectura_de_imagenes.h"
#include "ventanas.h"

namespace {

// A control that shows text, and the part of it where the text stands.
struct TextoMostrado
{
    QWidget* control;
    QString texto;
    QRect caja; // in the control's coordinates
};

QString SinAcelerador(QString texto)
{
    return texto.remove(u'&');
}

std::vector<TextoMostrado> TextosDe(QWidget* ventana)
{
    std::vector<TextoMostrado> textos;
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>())
        textos.push_back({etiqueta, etiqueta->text(), etiqueta->rect()});
    for (QPushButton* boton : ventana->findChildren<QPushButton*>()) {
        QStyleOptionButton opcion;
        opcion.initFrom(boton);
        textos.push_back({boton, SinAcelerador(boton->text()),
                          boton->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, boton)});
    }
    for (QRadioButton* opcion : ventana->findChildren<QRadioButton*>()) {
        QStyleOptionButton estilo;
        estilo.initFrom(opcion);
        estilo.text = opcion->text();
        textos.push_back({opcion, opcion->text(),
                          opcion->style()->subElementRect(QStyle::SE_RadioButtonContents, &estilo, opcion)});
    }
    for (QGroupBox* grupo : ventana->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox opcion;
        opcion.initFrom(grupo);
        opcion.text = grupo->title();
        opcion.subControls = QStyle::SC_GroupBoxLabel;
        opcion.textAlignment = grupo->alignment();
        textos.push_back({grupo, grupo->title(),
                          grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, grupo)});
    }
    return textos;
}

class Escala : public Ventanas
{
protected:
    qreal escala() const { return FormBrenmora->devicePixelRatioF(); }

    std::vector<TextoMostrado> Textos() const
    {
        std::vector<TextoMostrado> textos = TextosDe(FormBrenmora);
        for (const TextoMostrado& texto : TextosDe(FormAcercaDe))
            textos.push_back(texto);
        return textos;
    }
};

// A bitmap face only where it is drawn at its own size, at scale 1, and in
// its only style: Qt 6.4 spreads its letters apart at any other scale, Qt
// 6.8 enlarges them into blocks.
void ExigirUnaCaraDeSuEscala(const TextoMostrado& texto, qreal escala)
{
    const QFont fuente = texto.control->font();
    const QFontInfo cara(fuente);
    const std::string nombre = texto.control->objectName().toStdString();
    if (!QFontDatabase::isSmoothlyScalable(cara.family(), cara.styleName())) {
        EXPECT_EQ(escala, 1) << nombre << " in " << cara.family().toStdString();
        EXPECT_FALSE(fuente.bold() || fuente.italic()) << nombre;
    }
}

TEST_F(Escala, CadaTextoEnUnaCaraQueSeDibujaASuEscala)
{
    for (const TextoMostrado& texto : Textos())
        ExigirUnaCaraDeSuEscala(texto, escala());
}

TEST_F(Escala, NingunTextoRecortado)
{
    for (const TextoMostrado& texto : Textos()) {
        const QFontMetrics medidas(texto.control->font());
        const QString nombre = texto.control->objectName();
        EXPECT_LE(medidas.horizontalAdvance(texto.texto), texto.caja.width()) << nombre.toStdString();
        EXPECT_LE(medidas.height(), texto.caja.height()) << nombre.toStdString();
        const QRect enSuPadre = texto.caja.translated(texto.control->pos());
        EXPECT_TRUE(texto.control->parentWidget()->rect().contains(enSuPadre)) << nombre.toStdString();
    }
}

// How many pixels of each colour a part of a picture has.
QHash<QRgb, int> VecesDeCadaColor(const QImage& imagen, const QRect& parte)
{
    QHash<QRgb, int> veces;
    for (int y = parte.top(); y <= parte.bottom(); ++y)
        for (int x = parte.left(); x <= parte.right(); ++x)
            ++veces[imagen.pixel(x, y)];
    return veces;
}

// The most common colour of those counts: the background.
QRgb ElMasComun(const QHash<QRgb, int>& veces)
{
    QRgb fondo = 0;
    int masVeces = 0;
    for (auto color = veces.cbegin(); color != veces.cend(); ++color) {
        if (color.value() > masVeces) {
            masVeces = color.value();
            fondo = color.key();
        }
    }
    return fondo;
}

// The columns where a picture has ink, anything but its most common colour:
// the first and the last, in its pixels; {-1, -1} where it has none.
std::pair<int, int> ColumnasConTinta(const QImage& imagen)
{
    const QRgb fondo = ElMasComun(VecesDeCadaColor(imagen, imagen.rect()));
    std::pair<int, int> columnas{-1, -1};
    for (int x = 0; x < imagen.width(); ++x) {
        for (int y = 0; y < imagen.height(); ++y) {
            if (imagen.pixel(x, y) != fondo) {
                if (columnas.first < 0)
                    columnas.first = x;
                columnas.second = x;
                break;
            }
        }
    }
    return columnas;
}

// A label's caption drawn as the design has it: in the bitmap MS Sans Serif
// where the label is in one of its faces, on a screen of scale 1.
QImage DibujoDeDiseno(const QLabel* etiqueta)
{
    QFont fuente = etiqueta->font();
    if (fuente.family() == u"Tahoma")
        fuente.setFamily(QStringLiteral("MS Sans Serif"));
    fuente.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // As wide as the caption needs, so that the design's ink is all there.
    const int ancho = std::max(etiqueta->width(), QFontMetrics(fuente).horizontalAdvance(etiqueta->text()) + 4);
    QImage dibujo(ancho, etiqueta->height(), QImage::Format_RGB32);
    dibujo.fill(Qt::white);
    QPainter pintor(&dibujo);
    pintor.setFont(fuente);
    etiqueta->style()->drawItemText(&pintor, QRect(QPoint(), dibujo.size()), etiqueta->alignment(),
                                    etiqueta->palette(), true, etiqueta->text(), QPalette::WindowText);
    return dibujo;
}

// The room between the ink of a label and that of the next label on its
// line, in device pixels.
int Holgura(const QLabel* izquierda, std::pair<int, int> tintaIzquierda, const QLabel* derecha,
            std::pair<int, int> tintaDerecha, qreal escala)
{
    const int finIzquierda = static_cast<int>(std::lround(izquierda->x() * escala)) + tintaIzquierda.second;
    const int inicioDerecha = static_cast<int>(std::lround(derecha->x() * escala)) + tintaDerecha.first;
    return inicioDerecha - finIzquierda - 1;
}

// Each label and the next one on its line, in the same control.
std::vector<std::pair<QLabel*, QLabel*>> Vecinas(QWidget* ventana)
{
    std::vector<std::pair<QLabel*, QLabel*>> vecinas;
    const QList<QLabel*> etiquetas = ventana->findChildren<QLabel*>();
    for (QLabel* izquierda : etiquetas) {
        QLabel* siguiente = nullptr;
        for (QLabel* derecha : etiquetas) {
            const bool enSuLinea = derecha->parentWidget() == izquierda->parentWidget()
                                && derecha->y() < izquierda->geometry().bottom()
                                && izquierda->y() < derecha->geometry().bottom();
            if (enSuLinea && derecha->x() > izquierda->x() && (!siguiente || derecha->x() < siguiente->x()))
                siguiente = derecha;
        }
        if (siguiente && !izquierda->text().isEmpty() && !siguiente->text().isEmpty())
            vecinas.emplace_back(izquierda, siguiente);
    }
    return vecinas;
}

// Neighbouring texts keep at least the design's room, scaled: the status
// caption is followed by the percentage a few pixels after it, and at scale s
// at least s times those pixels.
TEST_F(Escala, CadaTextoGuardaSuHolguraConElSiguiente)
{
    const qreal s = escala();
    for (QWidget* ventana : {static_cast<QWidget*>(FormBrenmora), static_cast<QWidget*>(FormAcercaDe)}) {
        for (const auto& [izquierda, derecha] : Vecinas(ventana)) {
            const std::string par = (izquierda->objectName() + u'/' + derecha->objectName()).toStdString();
            const int deDiseno = Holgura(izquierda, ColumnasConTinta(DibujoDeDiseno(izquierda)), derecha,
                                         ColumnasConTinta(DibujoDeDiseno(derecha)), 1);
            const int vista = Holgura(izquierda, ColumnasConTinta(izquierda->grab().toImage()), derecha,
                                      ColumnasConTinta(derecha->grab().toImage()), s);
            std::printf("  %-28s room at 1x %3d px, at %.2fx %3d px\n", par.c_str(), deDiseno, s, vista);
            EXPECT_GT(deDiseno, 0) << par;
            // Positions at a fractional scale fall between pixels: a pixel's
            // rounding is allowed there.
            EXPECT_GE(vista, std::floor(s * deDiseno)) << par;
        }
    }
}

// How far two pictures of the same size lie apart: the mean difference of
// their channels, 0 to 255.
double Diferencia(const QImage& a, const QImage& b)
{
    const QImage uno = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage otro = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double suma = 0;
    for (int y = 0; y < uno.height(); ++y) {
        for (int x = 0; x < uno.width(); ++x) {
            const QRgb p = uno.pixel(x, y);
            const QRgb q = otro.pixel(x, y);
            suma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                  + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return suma / (4.0 * uno.width() * uno.height());
}

TEST_F(Escala, CadaImagenDibujadaParaLaEscala)
{
    for (Imagen* control : FormBrenmora->findChildren<Imagen*>()) {
        const std::string nombre = control->objectName().toStdString();
        const QPixmap imagen = control->imagen();
        // Never fewer pixels than the screen shows.
        EXPECT_GE(imagen.devicePixelRatio(), escala()) << nombre;
        if (escala() < 2)
            continue;
        // At 2x a picture of its own: neither the blocky nor the smooth
        // enlargement of the 1x one.
        EXPECT_EQ(imagen.devicePixelRatio(), 2) << nombre;
        const QImage doble = imagen.toImage();
        const QImage sencilla = LeerImagen(control->archivo(), 1);
        for (const Qt::TransformationMode modo : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const QImage ampliada = sencilla.scaled(doble.size(), Qt::IgnoreAspectRatio, modo);
            EXPECT_GT(Diferencia(doble, ampliada), 1.0) << nombre << " mode " << modo;
        }
    }
}

// The ink of a part of a picture: how far its pixels lie from the part's
// most common colour, its background, in grey levels.
double Tinta(const QImage& imagen, const QRect& parte)
{
    const QHash<QRgb, int> veces = VecesDeCadaColor(imagen, parte);
    const QRgb fondo = ElMasComun(veces);
    double tinta = 0;
    for (auto color = veces.cbegin(); color != veces.cend(); ++color)
        tinta += color.value() * std::abs(qGray(color.key()) - qGray(fondo)) / 255.0;
    return tinta;
}

// Each text region, moved from a 1x screen to a 2x one, holds about four
// times its ink, in a face drawn at that scale: its letters are drawn twice
// as large, neither spread apart nor enlarged into blocks. The 2x screen is
// one of 192 logical dots per inch, as X11 shows a screen of scale 2: the
// offscreen platform's own ratio (its "dpr") reaches a window's drawing
// under Qt 6.4 but not under 6.8, whose windows take the ratio their
// platform gives them, 1 on the offscreen platform.
TEST_F(Escala, DeUnaPantallaSencillaAUnaDoble)
{
    QScreen* sencilla = nullptr;
    QScreen* doble = nullptr;
    for (QScreen* pantalla : QGuiApplication::screens()) {
        if (pantalla->devicePixelRatio() == 1)
            sencilla = pantalla;
        else if (pantalla->devicePixelRatio() == 2)
            doble = pantalla;
    }
    if (!sencilla || !doble)
        GTEST_SKIP() << "needs a 1x and a 2x screen (dos_pantallas.json)";

    auto capturar = [](QScreen* pantalla) {
        FormBrenmora->setScreen(pantalla);
        FormBrenmora->move(pantalla->availableGeometry().topLeft());
        EXPECT_TRUE(QTest::qWaitFor([pantalla] { return FormBrenmora->devicePixelRatioF() == pantalla->devicePixelRatio(); }));
        return FormBrenmora->grab().toImage();
    };
    const QImage antes = capturar(sencilla);
    const std::vector<TextoMostrado> textosAntes = TextosDe(FormBrenmora);
    const QImage despues = capturar(doble);
    const std::vector<TextoMostrado> textosDespues = TextosDe(FormBrenmora);
    ASSERT_EQ(textosAntes.size(), textosDespues.size());
    for (std::size_t i = 0; i < textosAntes.size(); ++i) {
        const TextoMostrado& uno = textosAntes[i];
        const TextoMostrado& dos = textosDespues[i];
        const QPoint origen = uno.control->mapTo(FormBrenmora, QPoint());
        // The larger of the two regions, as a face change may widen a label.
        const QRect region = uno.caja.united(dos.caja).translated(origen);
        const QRect enDoble(region.topLeft() * 2, region.size() * 2);
        const double razon = Tinta(despues, enDoble) / Tinta(antes, region);
        std::printf("  %-16s %-58s ink 2x/1x %.2f\n", qPrintable(uno.control->objectName()),
                    qPrintable(uno.texto), razon);
        EXPECT_GT(razon, 3.0) << uno.control->objectName().toStdString();
        EXPECT_LT(razon, 5.0) << uno.control->objectName().toStdString();
        ExigirUnaCaraDeSuEscala(dos, 2);
    }
}

} // namespace
