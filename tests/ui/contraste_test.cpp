// The contrast of the texts against what they are drawn on, read from
// pictures of the windows, with the desktop's palette light, dark and high
// contrast. The windows keep their designed light palette on every desktop
// (apariencia_clara.h), so every text keeps the contrast it has in the design.
#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "apariencia_clara.h"
#include "ventanas.h"

namespace {

double Luminancia(QColor color)
{
    auto lineal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineal(color.redF()) + 0.7152 * lineal(color.greenF()) + 0.0722 * lineal(color.blueF());
}

// The contrast ratio of two colours, 1 to 21.
double Contraste(QColor a, QColor b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Oscura()
{
    QPalette paleta(QColor(53, 53, 53));
    paleta.setColor(QPalette::Window, QColor(53, 53, 53));
    paleta.setColor(QPalette::WindowText, QColor(238, 238, 236));
    paleta.setColor(QPalette::Base, QColor(45, 45, 45));
    paleta.setColor(QPalette::Text, QColor(238, 238, 236));
    paleta.setColor(QPalette::Button, QColor(53, 53, 53));
    paleta.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    paleta.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    paleta.setColor(QPalette::ToolTipText, QColor(238, 238, 236));
    return paleta;
}

QPalette AltoContraste()
{
    QPalette paleta(Qt::black);
    for (const auto papel : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase})
        paleta.setColor(papel, Qt::black);
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        paleta.setColor(papel, Qt::white);
    paleta.setColor(QPalette::Highlight, QColor(0, 255, 255));
    return paleta;
}

QPalette DelEstilo()
{
    return QApplication::style()->standardPalette();
}

struct Escritorio
{
    const char* nombre; // of the test, too
    QPalette (*paleta)();
    const char* estilo = nullptr; // the desktop's style, if not Qt's own
};

void PrintTo(const Escritorio& escritorio, std::ostream* salida)
{
    *salida << escritorio.nombre;
}

// The windows built on a desktop of the given palette.
class Contrastes : public Ventanas, public ::testing::WithParamInterface<Escritorio>
{
protected:
    void SetUp() override
    {
        paleta_ = QApplication::palette();
        estilo_ = QApplication::style()->name();
        if (GetParam().estilo) {
            ASSERT_NE(QApplication::setStyle(QString::fromLatin1(GetParam().estilo)), nullptr) << GetParam().estilo;
        }
        QApplication::setPalette(GetParam().paleta());
        Ventanas::SetUp();
    }
    void TearDown() override
    {
        Ventanas::TearDown();
        QApplication::setStyle(estilo_);
        QApplication::setPalette(paleta_);
    }

private:
    QPalette paleta_;
    QString estilo_;
};

// The most common colour of a part of a picture: the ground its text stands on.
QColor Fondo(const QImage& imagen, const QRect& parte)
{
    QHash<QRgb, int> veces;
    for (int y = parte.top(); y <= parte.bottom(); ++y)
        for (int x = parte.left(); x <= parte.right(); ++x)
            ++veces[imagen.pixel(x, y)];
    auto mas = std::max_element(veces.cbegin(), veces.cend());
    return QColor::fromRgb(mas.key());
}

// Of the colours in a part of a picture, the one that stands out most from
// its ground: the full colour of the text's strokes.
QColor Tinta(const QImage& imagen, const QRect& parte, QColor fondo)
{
    QColor tinta = fondo;
    for (int y = parte.top(); y <= parte.bottom(); ++y) {
        for (int x = parte.left(); x <= parte.right(); ++x) {
            const QColor color = imagen.pixelColor(x, y);
            if (Contraste(color, fondo) > Contraste(tinta, fondo))
                tinta = color;
        }
    }
    return tinta;
}

struct ColorFijo
{
    const char* control;
    QColor color;
    double minimo;
};

TEST_P(Contrastes, CadaTextoContraSuFondo)
{
    const QColor clRed(255, 0, 0), clTeal(0, 128, 128), clPurple(128, 0, 128), clBlack(0, 0, 0);
    // The design's red reaches 4:1 at most, on white; on the window's
    // face it stands at 3.5:1 and on the title strip at 3:1.
    const ColorFijo fijos[] = {
        {"Label5", clRed, 3.4},         {"LabelFuerzaN", clRed, 3.4}, {"Label7", clRed, 3.4},
        {"LabelFuerzaKgf", clRed, 3.4}, {"Label14", clRed, 3.0},      {"LabelBar", clPurple, 4.5},
        {"EditI1", clTeal, 4.5},        {"EditI2", clTeal, 4.5},      {"EditD", clTeal, 4.5},
        {"EditL", clTeal, 4.5},         {"LabelAcercaDe", clBlack, 4.5},
    };
    for (const char* campo : {"EditI1", "EditI2", "EditD", "EditL"})
        Campo(campo)->setText("250 A");
    Buscar<QWidget>("BNuevosDatos")->setFocus(); // no caret in the fields
    const QImage imagen = FormBrenmora->grab().toImage();
    const qreal escala = imagen.devicePixelRatio();
    auto parteDe = [&](QWidget* control) {
        const QRect logica(control->mapTo(FormBrenmora, QPoint()), control->size());
        return QRect((QPointF(logica.topLeft()) * escala).toPoint(), (QSizeF(logica.size()) * escala).toSize());
    };

    for (const ColorFijo& fijo : fijos) {
        QWidget* control = Buscar<QWidget>(fijo.control);
        const QRect parte = parteDe(control);
        const QColor fondo = Fondo(imagen, parte);
        const double contraste = Contraste(fijo.color, fondo);
        std::printf("  %-14s %-14s %s on %s  %.2f:1\n", GetParam().nombre, fijo.control,
                    qPrintable(fijo.color.name()), qPrintable(fondo.name()), contraste);
        // The text is drawn in its designed colour (the thin strokes of a
        // small slanted face may stop short of it), and stands out enough.
        const QColor tinta = Tinta(imagen, parte, fondo);
        EXPECT_LE(std::max({std::abs(tinta.red() - fijo.color.red()), std::abs(tinta.green() - fijo.color.green()),
                            std::abs(tinta.blue() - fijo.color.blue())}),
                  16)
            << fijo.control << " drawn in " << tinta.name().toStdString();
        EXPECT_GE(contraste, fijo.minimo) << fijo.control;
    }

    // Every other text, in both windows.
    auto demas = [&](QWidget* ventana, const QImage& dibujo, auto partir) {
        QList<QWidget*> textos;
        for (QLabel* etiqueta : ventana->findChildren<QLabel*>())
            textos.append(etiqueta);
        for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>())
            textos.append(boton);
        for (QGroupBox* grupo : ventana->findChildren<QGroupBox*>())
            textos.append(grupo);
        for (QWidget* control : textos) {
            if (std::any_of(std::begin(fijos), std::end(fijos),
                            [&](const ColorFijo& fijo) { return control->objectName() == fijo.control; }))
                continue;
            const QRect parte = partir(control);
            const QColor fondo = Fondo(dibujo, parte);
            EXPECT_GE(Contraste(Tinta(dibujo, parte, fondo), fondo), 4.5) << control->objectName().toStdString();
        }
    };
    demas(FormBrenmora, imagen, parteDe);
    AlAbrirseAcercaDe([&] {
        const QImage informacion = FormAcercaDe->grab().toImage();
        demas(FormAcercaDe, informacion, [&](QWidget* control) {
            return QRect(control->pos() * escala, control->size() * escala);
        });
    });
    Clic(Buscar<QWidget>("Image1"));
}

INSTANTIATE_TEST_SUITE_P(Escritorios, Contrastes,
                         ::testing::Values(Escritorio{"Claro", PaletaClara}, Escritorio{"Oscuro", Oscura},
                                           Escritorio{"AltoContraste", AltoContraste}
#ifndef _WIN32
                                           // The dark Adwaita style is a Linux desktop's (adwaita-qt6).
                                           , Escritorio{"AdwaitaOscuro", DelEstilo, "Adwaita-Dark"}
#endif
                                           ),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
