// The windows as an assistive technology walks them: each window's role,
// the decoration left out of its children, the pictures named by their hints
// and the information picture's press action.
#include <QAccessible>
#include <QSignalSpy>

#include "imagen.h"
#include "ventanas.h"

namespace {

class ArbolAccesible : public Ventanas
{
protected:
    // Qt keeps the interface in its own cache, so callers must not delete it.
    static QAccessibleInterface* Vista(QObject* control) { return QAccessible::queryAccessibleInterface(control); }
};

TEST_F(ArbolAccesible, CadaVentanaConElPapelQueRegistra)
{
    EXPECT_EQ(Vista(FormBrenmora)->role(), QAccessible::Window);
    EXPECT_EQ(Vista(FormAcercaDe)->role(), QAccessible::AlertMessage);
}

TEST_F(ArbolAccesible, LaDecoracionQuedaFueraDeLosHijos)
{
    struct Caso
    {
        const char* control;
        bool hijo;
    };
    const Caso casos[] = {
        {"Shape1", false},  {"Shape2", false}, // shapes
        {"Panel1", false},                     // the divider, a bare frame
        {"Image2", false},  {"Image4", false}, {"Image5", false}, {"Image6", false}, {"Image7", false}, // arrows
        {"Image1", true},   {"Image3", true},  {"Formula1", true}, // named by hint or name
        {"EditI1", true},   {"GroupBox1", true}, {"BNuevosDatos", true},
    };
    QAccessibleInterface* ventana = Vista(FormBrenmora);
    for (const Caso& caso : casos) {
        QAccessibleInterface* control = Vista(Buscar<QWidget>(caso.control));
        // The index is -1 for a control that is not among the children, so its sign alone tells
        // whether the control was left out.
        const int indice = ventana->indexOfChild(control);
        EXPECT_EQ(indice >= 0, caso.hijo) << caso.control;
        if (indice >= 0) {
            // The way back must agree: the child at that index has to be the same interface.
            EXPECT_EQ(ventana->child(indice), control) << caso.control;
        }
    }
    // Covers the children that the table does not name. If a decoration were skipped in one
    // direction but counted in the other, the indices after it would be off by one and this would
    // fail.
    for (int i = 0; i < ventana->childCount(); ++i)
        EXPECT_EQ(ventana->indexOfChild(ventana->child(i)), i);
}

TEST_F(ArbolAccesible, UnaImagenSeNombraPorSuPistaSinRepetirla)
{
    struct Caso
    {
        const char* imagen;
        const char* nombre;
    };
    const Caso casos[] = {
        {"Image1", "Información"},
        {"Image3", "Sorvani: Programa Brenmora"},
        {"Formula1", "F = 2·10⁻⁷ · L · I1 · I2 / d"},
    };
    for (const Caso& caso : casos) {
        QAccessibleInterface* imagen = Vista(Buscar<QWidget>(caso.imagen));
        EXPECT_EQ(imagen->role(), QAccessible::Graphic) << caso.imagen;
        EXPECT_EQ(imagen->text(QAccessible::Name), QString::fromUtf8(caso.nombre)) << caso.imagen;
        // Qt falls back to the tooltip when a widget has no description, so a picture named by its
        // hint would otherwise have the same words read twice.
        EXPECT_EQ(imagen->text(QAccessible::Description), "") << caso.imagen;
    }
}

TEST_F(ArbolAccesible, SoloLaImagenConClicOfrecePulsarla)
{
    for (const char* nombre : {"Image3", "Formula1"}) {
        QAccessibleActionInterface* acciones = Vista(Buscar<QWidget>(nombre))->actionInterface();
        // Passes both when there is no action interface and when there is one without a press;
        // other actions are allowed.
        EXPECT_FALSE(acciones && acciones->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << nombre;
    }
    // Fetched as Imagen, not QWidget, because the spy below needs its clic signal.
    auto* informacion = Buscar<Imagen>("Image1");
    QAccessibleActionInterface* acciones = Vista(informacion)->actionInterface();
    ASSERT_NE(acciones, nullptr);
    ASSERT_TRUE(acciones->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The press is a click, made later: the window it opens is modal.
    QSignalSpy clics(informacion, &Imagen::clic);
    acciones->doAction(QAccessibleActionInterface::pressAction());
    // Still zero, so doAction returned before the click. Otherwise the caller would be held until
    // the modal window closed.
    EXPECT_EQ(clics.count(), 0);
    bool abierta = false;
    // Arming it after doAction is early enough, since the click waits for the event loop, which
    // first runs in qWaitFor below.
    AlAbrirseAcercaDe([&] { abierta = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return abierta; }));
    // One press must make exactly one click.
    EXPECT_EQ(clics.count(), 1);
}

} // namespace
