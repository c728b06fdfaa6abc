// The Enter-driven entry sequence over the four fields, the force step that
// ends it and the exit button. Each key decides from the key, the field's
// text, the quantities and the radio buttons alone, never from the progress
// reached, so Enter in a field always performs that field's step.
#include <string>

#include "controlador_entrada.h"
#include "fuerza.h"
#include "numeros.h"
#include "progreso.h"

namespace {

UnidadIntensidad IntensidadMarcada(const VentanaEntrada& ventana)
{
    return ventana.Marcado(Opcion::RadioButtonKA) ? UnidadIntensidad::KA : UnidadIntensidad::A;
}

UnidadSeparacion SeparacionMarcada(const VentanaEntrada& ventana)
{
    return ventana.Marcado(Opcion::RadioButtoncm) ? UnidadSeparacion::cm : UnidadSeparacion::m;
}

// The echo of a current carries the unit the next force will read it in.
std::string EcoDeIntensidad(const VentanaEntrada& ventana, double valor)
{
    return NumeroATexto(valor) + (IntensidadMarcada(ventana) == UnidadIntensidad::KA ? " KA" : " A");
}

std::string EcoDeSeparacion(const VentanaEntrada& ventana, double valor)
{
    return NumeroATexto(valor) + (SeparacionMarcada(ventana) == UnidadSeparacion::cm ? " cm" : " m");
}

// Escape closes the window; only Enter goes on. The number is stored before
// it is tested, so a rejected one stays and a later force uses it; when the
// entry rule throws, the assignment never happens and the old value stays.
// True when the stored number is accepted.
bool Confirmar(VentanaEntrada& ventana, char tecla, Campo campo, double& magnitud)
{
    if (tecla == kTeclaEscape)
        ventana.Cerrar();
    if (tecla != kTeclaEnter)
        return false;
    magnitud = LeerNumero(ventana.Texto(campo));
    if (!(magnitud > 0)) { // not a number is rejected too
        ventana.PonerTexto(campo, "");
        return false;
    }
    return true;
}

// An error of the computation arises before anything is written, so the
// results, the bar, the status and the focus stay as they were.
void MostrarFuerza(VentanaEntrada& ventana, Magnitudes& magnitudes)
{
    const UnidadIntensidad unidadIntensidad = IntensidadMarcada(ventana);
    const UnidadSeparacion unidadSeparacion = SeparacionMarcada(ventana);
    magnitudes.F = CalcularFuerza(magnitudes.I1, magnitudes.I2, magnitudes.d, magnitudes.L,
                                  unidadIntensidad, unidadSeparacion);
    ventana.PonerRotulo(Etiqueta::LabelFuerzaN, TextoDeResultado(magnitudes.F) + " N");
    magnitudes.F = ConvertirAKgf(magnitudes.F);
    ventana.PonerRotulo(Etiqueta::LabelFuerzaKgf, TextoDeResultado(magnitudes.F) + " Kgf");
    MostrarProgreso(ventana, Progreso::Fuerza);
    ventana.DarFoco(Foco::BNuevosDatos);
}

} // namespace

void ControladorEntrada::EditI1KeyPress(char& Key)
{
    if (!Confirmar(ventana_, Key, Campo::EditI1, magnitudes_.I1))
        return;
    const std::string eco = EcoDeIntensidad(ventana_, magnitudes_.I1);
    ventana_.PonerTexto(Campo::EditI1, eco);
    MostrarProgreso(ventana_, Progreso::PrimeraIntensidad);
    // Offers the first current as the second; I2 changes only on its own Enter.
    ventana_.PonerTexto(Campo::EditI2, eco);
    ventana_.DarFoco(Foco::EditI2);
}

void ControladorEntrada::EditI2KeyPress(char& Key)
{
    if (!Confirmar(ventana_, Key, Campo::EditI2, magnitudes_.I2))
        return;
    ventana_.PonerTexto(Campo::EditI2, EcoDeIntensidad(ventana_, magnitudes_.I2));
    MostrarProgreso(ventana_, Progreso::SegundaIntensidad);
    ventana_.DarFoco(Foco::EditD);
}

void ControladorEntrada::EditDKeyPress(char& Key)
{
    if (!Confirmar(ventana_, Key, Campo::EditD, magnitudes_.d))
        return;
    ventana_.PonerTexto(Campo::EditD, EcoDeSeparacion(ventana_, magnitudes_.d));
    MostrarProgreso(ventana_, Progreso::Separacion);
    ventana_.DarFoco(Foco::EditL);
}

void ControladorEntrada::EditLKeyPress(char& Key)
{
    if (!Confirmar(ventana_, Key, Campo::EditL, magnitudes_.L))
        return;
    // Written before the computation, so it stays when the computation fails.
    ventana_.PonerTexto(Campo::EditL, NumeroATexto(magnitudes_.L) + " m");
    MostrarFuerza(ventana_, magnitudes_);
}

void ControladorEntrada::TeclaEn(Campo campo, char& Key)
{
    switch (campo) {
    case Campo::EditI1: return EditI1KeyPress(Key);
    case Campo::EditI2: return EditI2KeyPress(Key);
    case Campo::EditD: return EditDKeyPress(Key);
    case Campo::EditL: return EditLKeyPress(Key);
    }
}

void ControladorEntrada::BSalirClick()
{
    ventana_.Cerrar();
}
