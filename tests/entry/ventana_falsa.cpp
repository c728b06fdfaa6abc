#include "ventana_falsa.h"

#include <cstddef>

namespace {

std::size_t Indice(Campo campo)
{
    return static_cast<std::size_t>(campo);
}

} // namespace

const char* Nombre(Campo campo)
{
    switch (campo) {
    case Campo::EditI1: return "EditI1";
    case Campo::EditI2: return "EditI2";
    case Campo::EditD: return "EditD";
    case Campo::EditL: return "EditL";
    }
    return "?";
}

const char* Nombre(Etiqueta etiqueta)
{
    switch (etiqueta) {
    case Etiqueta::Label1: return "Label1";
    case Etiqueta::Label2: return "Label2";
    case Etiqueta::Label3: return "Label3";
    case Etiqueta::LabelFuerzaN: return "LabelFuerzaN";
    case Etiqueta::LabelFuerzaKgf: return "LabelFuerzaKgf";
    case Etiqueta::LabelBar: return "LabelBar";
    }
    return "?";
}

const char* Nombre(Opcion opcion)
{
    switch (opcion) {
    case Opcion::RadioButtonA: return "RadioButtonA";
    case Opcion::RadioButtonKA: return "RadioButtonKA";
    case Opcion::RadioButtonm: return "RadioButtonm";
    case Opcion::RadioButtoncm: return "RadioButtoncm";
    }
    return "?";
}

const char* Nombre(Foco foco)
{
    switch (foco) {
    case Foco::EditI1: return "EditI1";
    case Foco::EditI2: return "EditI2";
    case Foco::EditD: return "EditD";
    case Foco::EditL: return "EditL";
    case Foco::BNuevosDatos: return "BNuevosDatos";
    }
    return "?";
}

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
    pantalla_.estado = "[]";
}

std::string VentanaFalsa::Texto(Campo campo) const
{
    registro_.push_back({std::string("Texto ") + Nombre(campo), true});
    return pantalla_.campos[Indice(campo)];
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

bool VentanaFalsa::Marcado(Opcion opcion) const
{
    registro_.push_back({std::string("Marcado ") + Nombre(opcion), true});
    return marcados_[static_cast<std::size_t>(opcion)];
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
    switch (campo) {
    case Campo::EditI1: pantalla_.foco = Foco::EditI1; break;
    case Campo::EditI2: pantalla_.foco = Foco::EditI2; break;
    case Campo::EditD: pantalla_.foco = Foco::EditD; break;
    case Campo::EditL: pantalla_.foco = Foco::EditL; break;
    }
}

void VentanaFalsa::Marcar(Opcion opcion)
{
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
    return pantalla_.estado;
}
