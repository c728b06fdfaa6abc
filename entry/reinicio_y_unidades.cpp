// The reset that starts the entry over, its callers (the new-data button and
// every unit button that becomes checked) and the window's first status
// text. None of them touches the quantities: a reset keeps them all.
#include "controlador_entrada.h"
#include "progreso.h"

namespace {

// Both buttons of the pair are asked, in order, and each checked one writes
// its caption.
void PonerRotuloDeUnidad(VentanaEntrada& ventana, Etiqueta etiqueta,
                         Opcion primera, const char* rotuloPrimera,
                         Opcion segunda, const char* rotuloSegunda)
{
    if (ventana.Marcado(primera))
        ventana.PonerRotulo(etiqueta, rotuloPrimera);
    if (ventana.Marcado(segunda))
        ventana.PonerRotulo(etiqueta, rotuloSegunda);
}

} // namespace

void ControladorEntrada::BorrarDatos()
{
    for (const Campo campo : kCadaCampo)
        ventana_.PonerTexto(campo, "");
    PonerRotuloDeUnidad(ventana_, Etiqueta::Label1,
                        Opcion::RadioButtonA, "Intensidad (I1) [A]:",
                        Opcion::RadioButtonKA, "Intensidad (I1) [KA]:");
    PonerRotuloDeUnidad(ventana_, Etiqueta::Label2,
                        Opcion::RadioButtonA, "Intensidad (I2) [A]:",
                        Opcion::RadioButtonKA, "Intensidad (I2) [KA]:");
    // \xF3 is the Latin-1 "ó" that the window interface carries.
    PonerRotuloDeUnidad(ventana_, Etiqueta::Label3,
                        Opcion::RadioButtonm, "Separaci\xF3n (d) [m]:",
                        Opcion::RadioButtoncm, "Separaci\xF3n (d) [cm]:");
    ventana_.PonerRotulo(Etiqueta::LabelFuerzaN, "");
    ventana_.PonerRotulo(Etiqueta::LabelFuerzaKgf, "");
    MostrarProgreso(ventana_, Progreso::Inicio);
    ventana_.DarFoco(Foco::EditI1);
}

void ControladorEntrada::BNuevosDatosClick()
{
    BorrarDatos();
}

void ControladorEntrada::RadioButtonAClick()
{
    BorrarDatos();
}

void ControladorEntrada::RadioButtonKAClick()
{
    BorrarDatos();
}

void ControladorEntrada::RadioButtonmClick()
{
    BorrarDatos();
}

void ControladorEntrada::RadioButtoncmClick()
{
    BorrarDatos();
}

void ControladorEntrada::ClicEn(Opcion opcion)
{
    switch (opcion) {
    case Opcion::RadioButtonA: return RadioButtonAClick();
    case Opcion::RadioButtonKA: return RadioButtonKAClick();
    case Opcion::RadioButtonm: return RadioButtonmClick();
    case Opcion::RadioButtoncm: return RadioButtoncmClick();
    }
}

// The fields, captions and result labels keep their design texts until the
// first reset; only the status gets its starting text.
void ControladorEntrada::FormCreate()
{
    ventana_.PonerRotulo(Etiqueta::LabelBar, TextoDeProgreso(Progreso::Inicio));
}
