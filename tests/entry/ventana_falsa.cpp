/*
 * Plays the window for the controller with a screen held in memory and a log of calls. What the
 * controller asks or writes is added to registro_ as text, with a flag that marks reads, and
 * writes also change pantalla_. Escribir, Enfocar and Marcar act for the user and change the state
 * without a log entry, so the log holds only the controller's doings.
 */
#include "ventana_falsa.h"

#include <cstddef>

namespace {

std::size_t Indice(Campo campo)
{
    // The enumerator is used directly as an index, so the order of Campo must match that of
    // campos: EditI1, EditI2, EditD, EditL.
    return static_cast<std::size_t>(campo);
}

} // namespace

void PrintTo(const Pantalla& pantalla, std::ostream* os)
{
    *os << "{campos \"" << pantalla.campos[0] << "\" \"" << pantalla.campos[1] << "\" \""
        << pantalla.campos[2] << "\" \"" << pantalla.campos[3] << "\"; rotulos \""
        << pantalla.label1 << "\" \"" << pantalla.label2 << "\" \"" << pantalla.label3
        << "\"; fuerza \"" << pantalla.fuerzaN << "\" \"" << pantalla.fuerzaKgf << "\"; barra "
        << pantalla.barra << " \"" << pantalla.estado << "\"; foco " << Nombre(pantalla.foco)
        << (pantalla.cerrada ? "; cerrada}" : "}");
}

VentanaFalsa::VentanaFalsa()
{
    // This marks a status nobody has written yet, so a test can tell whether FormCreate has run.
    pantalla_.estado = "[]";
}

std::string VentanaFalsa::Texto(Campo campo) const
{
    // Reads are logged from const methods, so registro_ has to be mutable.
    registro_.push_back({std::string("Texto ") + Nombre(campo), true});
    return pantalla_.campos[Indice(campo)];
}

bool VentanaFalsa::Marcado(Opcion opcion) const
{
    registro_.push_back({std::string("Marcado ") + Nombre(opcion), true});
    return marcados_[static_cast<std::size_t>(opcion)];
}

void VentanaFalsa::PonerTexto(Campo campo, const std::string& texto)
{
    registro_.push_back({std::string("PonerTexto ") + Nombre(campo) + " \"" + texto + "\"", false});
    pantalla_.campos[Indice(campo)] = texto;
}

void VentanaFalsa::PonerRotulo(Etiqueta etiqueta, const std::string& rotulo)
{
    registro_.push_back({std::string("PonerRotulo ") + Nombre(etiqueta) + " \"" + rotulo + "\"", false});
    Rotulo(etiqueta) = rotulo;
}

void VentanaFalsa::PonerPosicionBarra(int posicion)
{
    registro_.push_back({"PonerPosicionBarra " + std::to_string(posicion), false});
    pantalla_.barra = posicion;
}

void VentanaFalsa::DarFoco(Foco destino)
{
    registro_.push_back({std::string("DarFoco ") + Nombre(destino), false});
    pantalla_.foco = destino;
}

void VentanaFalsa::Cerrar()
{
    registro_.push_back({"Cerrar", false});
    pantalla_.cerrada = true;
}

void VentanaFalsa::Escribir(Campo campo, const std::string& texto)
{
    pantalla_.campos[Indice(campo)] = texto;
}

void VentanaFalsa::Enfocar(Campo campo)
{
    pantalla_.foco = FocoEn(campo);
}

void VentanaFalsa::Marcar(Opcion opcion)
{
    // Only the pair that holds the button is touched. Marcar(RadioButtonKA) unchecks RadioButtonA
    // and checks RadioButtonKA, while the two separation buttons stay as they were; exactly one
    // button of the pair ends up checked.
    const bool intensidad = opcion == Opcion::RadioButtonA || opcion == Opcion::RadioButtonKA;
    const Opcion primera = intensidad ? Opcion::RadioButtonA : Opcion::RadioButtonm;
    const Opcion segunda = intensidad ? Opcion::RadioButtonKA : Opcion::RadioButtoncm;
    marcados_[static_cast<std::size_t>(primera)] = opcion == primera;
    marcados_[static_cast<std::size_t>(segunda)] = opcion == segunda;
}

std::vector<std::string> VentanaFalsa::Registro() const
{
    std::vector<std::string> todas;
    for (const Operacion& operacion : registro_)
        todas.push_back(operacion.texto);
    return todas;
}

std::vector<std::string> VentanaFalsa::Escrituras() const
{
    // The order of the calls is kept; only the entries flagged as reads drop out.
    std::vector<std::string> escrituras;
    for (const Operacion& operacion : registro_)
        if (!operacion.lectura)
            escrituras.push_back(operacion.texto);
    return escrituras;
}

std::string& VentanaFalsa::Rotulo(Etiqueta etiqueta)
{
    switch (etiqueta) {
    case Etiqueta::Label1: return pantalla_.label1;
    case Etiqueta::Label2: return pantalla_.label2;
    case Etiqueta::Label3: return pantalla_.label3;
    case Etiqueta::LabelFuerzaN: return pantalla_.fuerzaN;
    case Etiqueta::LabelFuerzaKgf: return pantalla_.fuerzaKgf;
    case Etiqueta::LabelBar: return pantalla_.estado;
    }
    // Reached only with a value outside the enumerators; the function must return a reference to
    // something that outlives the call.
    return pantalla_.estado;
}
