// The window operations the entry controller needs, and nothing else of the
// window. The main window implements them; tests use a recording fake.
// Texts cross this interface as 8-bit Latin-1.
#pragma once

#include <string>

enum class Campo { EditI1, EditI2, EditD, EditL };
enum class Etiqueta { Label1, Label2, Label3, LabelFuerzaN, LabelFuerzaKgf, LabelBar };
enum class Opcion { RadioButtonA, RadioButtonKA, RadioButtonm, RadioButtoncm };
enum class Foco { EditI1, EditI2, EditD, EditL, BNuevosDatos };

class VentanaEntrada {
public:
    virtual ~VentanaEntrada() = default;

    virtual std::string Texto(Campo campo) const = 0;
    virtual void PonerTexto(Campo campo, const std::string& texto) = 0;
    virtual void PonerRotulo(Etiqueta etiqueta, const std::string& rotulo) = 0;
    virtual void PonerPosicionBarra(int posicion) = 0; // ProgressBar1, 0 to 4
    virtual bool Marcado(Opcion opcion) const = 0;
    // A field given the focus this way selects its whole text.
    virtual void DarFoco(Foco destino) = 0;
    // Closing the main window ends the program.
    virtual void Cerrar() = 0;
};
