// The labels' widths back on a screen of scale 1: a window first shown there
// keeps the widths its form stores, but one that comes back from a screen of
// another scale has had its labels fitted to another face, and fits them
// again to the face of scale 1. Needs a 1x and a 2x screen
// (dos_pantallas.json).
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ventanas.h"

namespace {

class Fuentes : public Ventanas
{
};

TEST_F(Fuentes, DeVueltaAUnaPantallaSencillaCadaEtiquetaSeAjustaASuTexto)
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

    for (QScreen* pantalla : {doble, sencilla}) {
        FormBrenmora->setScreen(pantalla);
        FormBrenmora->move(pantalla->availableGeometry().topLeft());
        ASSERT_TRUE(QTest::qWaitFor(
            [pantalla] { return FormBrenmora->devicePixelRatioF() == pantalla->devicePixelRatio(); }));
    }
    int medidas = 0;
    for (QLabel* etiqueta : FormBrenmora->findChildren<QLabel*>()) {
        if (etiqueta->font().family() != "MS Sans Serif" || etiqueta->text().isEmpty())
            continue;
        ++medidas;
        EXPECT_EQ(etiqueta->width(), etiqueta->sizeHint().width()) << etiqueta->objectName().toStdString();
    }
    EXPECT_GT(medidas, 0);
}

} // namespace
