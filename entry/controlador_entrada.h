// The controller behind the main window's entry fields: the Enter-driven
// entry sequence, the reset and the unit selection. It keeps no state but
// the five quantities; every handler decides from the key, the field's text,
// the quantities and the radio buttons. Handlers catch nothing: an error of
// the core leaves the window as far as the handler got and travels on.
#pragma once

#include "ventana_entrada.h"

struct Magnitudes {
    double I1 = 0;
    double I2 = 0;
    double d = 0;
    double L = 0;
    double F = 0;
};

inline constexpr char kTeclaEnter = 13;
inline constexpr char kTeclaEscape = 27;

class ControladorEntrada {
public:
    explicit ControladorEntrada(VentanaEntrada& ventana) : ventana_(ventana) {}

    // A character typed in a field. Key is read, never changed.
    void EditI1KeyPress(char& Key);
    void EditI2KeyPress(char& Key);
    void EditDKeyPress(char& Key);
    void EditLKeyPress(char& Key);
    void BSalirClick();

    void BorrarDatos();
    void BNuevosDatosClick();
    void RadioButtonAClick();  // each radio handler runs when its button
    void RadioButtonKAClick(); // has just become the checked one
    void RadioButtonmClick();
    void RadioButtoncmClick();
    void FormCreate();

    // The handlers above chosen by their control: a character typed in the
    // field, the radio button become the checked one.
    void TeclaEn(Campo campo, char& Key);
    void ClicEn(Opcion opcion);

    const Magnitudes& magnitudes() const { return magnitudes_; }

private:
    VentanaEntrada& ventana_;
    Magnitudes magnitudes_;
};
