// A step's accessibility events as a screen reader receives them, with
// accessibility switched on in the program: held while the step runs, the
// focus told before the texts of the control that receives it and before
// anything of the control that loses it, each text with its text, and the
// hold over, with the handler that was there before back, once the step ends.
#include <algorithm>

#include <QLineEdit>

#include "escucha_accesible.h"
#include "ventanas.h"

namespace {

class AnunciosRetenidos : public Ventanas
{
protected:
    // The events of one Enter in EditI1, which echoes the current into it and
    // fills EditI2 before the focus moves to EditI2.
    void ConfirmarPrimeraCorriente()
    {
        Escribir("500");
        escucha_.Olvidar();
        Pulsar(Qt::Key_Return);
        ASSERT_EQ(Foco(), Campo("EditI2"));
    }
    const std::vector<EventoOido>& Oidos() const { return escucha_.oidos(); }

private:
    EscuchaAccesible escucha_;
};

TEST_F(AnunciosRetenidos, ElFocoDeUnPasoVaAntesDeLosTextosDeSuControlYDelQueLoPierde)
{
    ConfirmarPrimeraCorriente();
    const auto& oidos = Oidos();
    const auto foco = std::find_if(oidos.begin(), oidos.end(), [](const EventoOido& oido) {
        return oido.tipo == QAccessible::Focus && oido.control == "EditI2";
    });
    ASSERT_NE(foco, oidos.end());
    for (auto oido = oidos.begin(); oido != foco; ++oido) {
        EXPECT_FALSE(oido->control == "EditI2" && EsDeTexto(oido->tipo)) << "text of EditI2 before its focus";
        EXPECT_NE(oido->control.toStdString(), "EditI1") << "EditI1 before the focus left it";
    }
    const auto despues = [&](const char* control, bool soloTextos) {
        return std::any_of(foco, oidos.end(), [&](const EventoOido& oido) {
            return oido.control == control && (!soloTextos || EsDeTexto(oido.tipo));
        });
    };
    EXPECT_TRUE(despues("EditI2", true)) << "the step wrote nothing into EditI2";
    EXPECT_TRUE(despues("EditI1", false)) << "the step told nothing of EditI1";
}

TEST_F(AnunciosRetenidos, CadaTextoRetenidoLlevaSuTexto)
{
    ConfirmarPrimeraCorriente();
    // A field's last written text, as told, is the text it shows.
    for (const char* nombre : {"EditI1", "EditI2"}) {
        const auto& oidos = Oidos();
        const auto ultimo = std::find_if(oidos.rbegin(), oidos.rend(), [&](const EventoOido& oido) {
            return oido.control == nombre &&
                   (oido.tipo == QAccessible::TextInserted || oido.tipo == QAccessible::TextUpdated);
        });
        ASSERT_NE(ultimo, oidos.rend()) << nombre;
        EXPECT_EQ(ultimo->texto.toStdString(), Campo(nombre)->text().toStdString()) << nombre;
    }
    for (const EventoOido& oido : Oidos()) {
        if (oido.tipo == QAccessible::TextInserted || oido.tipo == QAccessible::TextRemoved ||
            oido.tipo == QAccessible::TextUpdated) {
            EXPECT_FALSE(oido.texto.isEmpty()) << oido.control.toStdString() << " event " << oido.tipo;
        }
    }
}

TEST_F(AnunciosRetenidos, AlAcabarElPasoVuelveElManejadorAnterior)
{
    ConfirmarPrimeraCorriente();
    const QAccessible::UpdateHandler puesto = QAccessible::installUpdateHandler(EscuchaAccesible::Manejador());
    EXPECT_EQ(puesto, EscuchaAccesible::Manejador());
}

TEST_F(AnunciosRetenidos, SinPasoNadaSeRetiene)
{
    for (int vez = 0; vez < 2; ++vez) { // before any step, and after one
        Campo("EditL")->setText(QStringLiteral("7"));
        ASSERT_FALSE(Oidos().empty()) << vez;
        EXPECT_EQ(Oidos().back().control.toStdString(), "EditL") << vez;
        EXPECT_EQ(Oidos().back().texto.toStdString(), "7") << vez;
        Campo("EditL")->clear();
        if (vez == 0)
            ConfirmarPrimeraCorriente();
    }
}

} // namespace
