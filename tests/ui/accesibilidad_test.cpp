// What a screen reader is told beyond Qt's own view of the window: the
// results with the button that takes the focus after them, and the order in
// which the accessibility events of a step go out.
#include <vector>

#include <QAccessible>
#include <QPushButton>

#include "anuncios_retenidos.h"
#include "separadores_de_prueba.h"
#include "ventanas.h"

namespace {

class Accesibilidad : public Ventanas
{
protected:
    QString DescripcionDeNuevosDatos() const
    {
        return QAccessible::queryAccessibleInterface(Buscar<QPushButton>("BNuevosDatos"))
            ->text(QAccessible::Description);
    }

private:
    SeparadoresDePrueba separadores_{',', '.'};
};

TEST_F(Accesibilidad, LosResultadosDescribenElBotonQueRecibeElFoco)
{
    EXPECT_EQ(DescripcionDeNuevosDatos(), "Borrar");
    for (const char* valor : {"500", "500", "1", "1"})
        Confirmar(valor);
    ASSERT_EQ(Foco(), Buscar<QWidget>("BNuevosDatos"));
    EXPECT_EQ(DescripcionDeNuevosDatos(), "Fuerza (F) [N]: 0,05 N. Fuerza (F) [Kgf]: 0,01 Kgf. Borrar");

    Pulsar(Qt::Key_Return); // the reset empties the results
    EXPECT_EQ(DescripcionDeNuevosDatos(), "Borrar");
}

// --- The order of a step's events -------------------------------------------

struct CasoDeOrden
{
    const char* paso;
    std::vector<AnuncioRetenido> anuncios;
    QAccessible::Id pierdeElFoco;
    std::vector<std::size_t> orden;
};

TEST(OrdenDeSalida, ElFocoAntesDeLosTextosDeSuControlYDelQueLoPierde)
{
    // Controls by number: the fields, the bar and its status, the results,
    // the new-data button.
    constexpr QAccessible::Id I1 = 1, I2 = 2, L = 3, barra = 4, estado = 5, fuerza = 6, boton = 7;
    const std::vector<CasoDeOrden> casos = {
        {"first current accepted",
         {{I1, QAccessible::TextRemoved}, {I1, QAccessible::TextInserted}, {barra, QAccessible::ValueChanged},
          {estado, QAccessible::NameChanged}, {I2, QAccessible::TextCaretMoved}, {I2, QAccessible::TextInserted},
          {I2, QAccessible::Focus}, {I2, QAccessible::TextSelectionChanged}},
         I1,
         {2, 3, 6, 0, 1, 4, 5, 7}},
        {"force shown: the button's new description goes before its focus",
         {{L, QAccessible::TextInserted}, {fuerza, QAccessible::NameChanged}, {boton, QAccessible::DescriptionChanged},
          {barra, QAccessible::ValueChanged}, {boton, QAccessible::Focus}},
         L,
         {1, 2, 3, 4, 0}},
        {"reset from the button: the button's description waits until it has lost the focus",
         {{I1, QAccessible::TextRemoved}, {I2, QAccessible::TextRemoved}, {boton, QAccessible::DescriptionChanged},
          {barra, QAccessible::ValueChanged}, {I1, QAccessible::Focus}},
         boton,
         {1, 3, 4, 0, 2}},
        {"entry rejected: no focus moves, nothing moves",
         {{I1, QAccessible::TextRemoved}, {I1, QAccessible::TextCaretMoved}},
         I1,
         {0, 1}},
    };
    for (const CasoDeOrden& caso : casos)
        EXPECT_EQ(OrdenDeSalida(caso.anuncios, caso.pierdeElFoco), caso.orden) << caso.paso;
}

} // namespace
