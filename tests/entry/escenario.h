// Scenarios for the controller: the user's actions in order, run against the
// fake window. The core's errors are caught per action, as the application's
// error box catches them, so a scenario goes on after an error.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controlador_entrada.h"
#include "separadores_de_prueba.h"
#include "ventana_falsa.h"

struct Paso {
    enum class Tipo { Tecla, Unidad, NuevosDatos, Salir, Separadores };
    Tipo tipo;
    Campo campo = Campo::EditI1;
    std::optional<std::string> texto = std::nullopt; // typed over the field before the key
    char tecla = kTeclaEnter;
    Opcion opcion = Opcion::RadioButtonA;
    char decimal = '.';
    char miles = ',';
};

// A click into the field, the text typed over what it held, then Enter.
Paso Enter(Campo campo, std::string texto);
// A click into the field and Enter on what it holds.
Paso Enter(Campo campo);
// A click into the field, optionally a text typed over it, then the key.
Paso Tecla(Campo campo, char tecla, std::optional<std::string> texto = std::nullopt);
// The button becomes checked, its partner unchecked, then its handler runs.
Paso Unidad(Opcion opcion);
Paso NuevosDatos();
Paso Salir();
// The user's regional decimal and grouping symbols change.
Paso Separadores(char decimal, char miles);

enum class Error { InvalidOp, ZeroDivide, Overflow };
std::ostream& operator<<(std::ostream& os, Error error);

// 100 A, 100 A, 1 m and 1 m, each confirmed with Enter: 0.002 N.
std::vector<Paso> CalculoTipico();
std::vector<Paso> Tras(std::vector<Paso> antes, const std::vector<Paso>& despues);

// Same double bit for bit (0 and -0 differ), or both not a number.
bool MismasMagnitudes(const Magnitudes& a, const Magnitudes& b);
void PrintTo(const Magnitudes& magnitudes, std::ostream* os);

// Table rows: what the user does, then the whole screen and the errors
// reported, or then the quantities stored.
struct Escenario {
    const char* nombre;
    std::vector<Paso> pasos;
    Pantalla pantalla;
    std::vector<Error> errores = {};
};

struct Guardado {
    const char* nombre;
    std::vector<Paso> pasos;
    Magnitudes magnitudes;
};

void PrintTo(const Escenario& escenario, std::ostream* os);
void PrintTo(const Guardado& guardado, std::ostream* os);

// The window as created: FormCreate has run and its write is forgotten; the
// separators are "." and ",".
class PruebaEntrada : public ::testing::Test {
protected:
    void SetUp() override;
    // Runs the steps in order; returns the core's errors, one per failing step.
    std::vector<Error> Ejecutar(const std::vector<Paso>& pasos);
    void ComprobarEscenario(const Escenario& escenario);
    void ComprobarGuardado(const Guardado& guardado);

    SeparadoresDePrueba separadores{'.', ','};
    VentanaFalsa ventana;
    ControladorEntrada controlador{ventana};
};

template <class Fila>
class TablaDeEntrada : public PruebaEntrada, public ::testing::WithParamInterface<Fila> {};

// Names each instance of a table's test after its row.
inline constexpr auto kNombreDeFila = [](const auto& info) { return std::string(info.param.nombre); };
