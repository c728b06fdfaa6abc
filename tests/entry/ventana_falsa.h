// A window for the controller's tests. It keeps the screen that the
// controller's writes change, lets a test play the user's side (typing,
// clicking into a field, checking a radio button) and records every
// operation of the controller in order.
#pragma once

#include <array>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ventana_entrada.h"

// What the user sees of the entry. The defaults are the window as designed,
// after FormCreate: so a scenario names only what differs from the start.
struct Pantalla {
    std::array<std::string, 4> campos{}; // EditI1, EditI2, EditD, EditL
    std::string label1 = "Intensidad (I1) [A]:";
    std::string label2 = "Intensidad (I2) [A]:";
    std::string label3 = "Separaci\xF3n (d) [m]:"; // Latin-1, as the window carries it
    std::string fuerzaN = "[]";
    std::string fuerzaKgf = "[]";
    int barra = 0;
    std::string estado = "0%";
    Foco foco = Foco::EditI1;
    bool cerrada = false;

    bool operator==(const Pantalla&) const = default;
};

void PrintTo(const Pantalla& pantalla, std::ostream* os);

class VentanaFalsa : public VentanaEntrada {
public:
    // As designed, before FormCreate: the status shows "[]", A and m checked.
    VentanaFalsa();

    // The controller's two reads of the screen,
    std::string Texto(Campo campo) const override;
    bool Marcado(Opcion opcion) const override;
    // and its writes, each changing it.
    void PonerTexto(Campo campo, const std::string& texto) override;
    void PonerRotulo(Etiqueta etiqueta, const std::string& rotulo) override;
    void PonerPosicionBarra(int posicion) override;
    void DarFoco(Foco destino) override;
    void Cerrar() override;

    // The user's side; none of these is recorded.
    void Escribir(Campo campo, const std::string& texto); // over the whole text
    void Enfocar(Campo campo);                            // a click into the field
    void Marcar(Opcion opcion);                           // and its partner unchecked

    const Pantalla& pantalla() const { return pantalla_; }

    // Every operation, e.g. `Texto EditI1`, `PonerTexto EditI1 "5 A"`,
    // `Marcado RadioButtonA`, `PonerPosicionBarra 1`, `DarFoco EditI2`.
    std::vector<std::string> Registro() const;
    // The same without the two reads, Texto and Marcado.
    std::vector<std::string> Escrituras() const;
    void OlvidarRegistro() { registro_.clear(); }

private:
    struct Operacion {
        std::string texto;
        bool lectura;
    };

    std::string& Rotulo(Etiqueta etiqueta);

    Pantalla pantalla_;
    std::array<bool, 4> marcados_{true, false, true, false}; // in the order of Opcion
    static_assert(std::tuple_size_v<decltype(marcados_)> == std::size(kCadaOpcion));
    mutable std::vector<Operacion> registro_;
};

// The fake's tables hold one entry for each field and each radio button.
static_assert(std::tuple_size_v<decltype(Pantalla::campos)> == std::size(kCadaCampo));
