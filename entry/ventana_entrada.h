// The window operations the entry controller needs, and nothing else of the
// window. The main window implements them; tests use a recording fake.
// Texts cross this interface as 8-bit Latin-1.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

// Each value stands for the window's control of the same name (its
// objectName), and Nombre gives that name.
enum class Campo { EditI1, EditI2, EditD, EditL };
enum class Etiqueta { Label1, Label2, Label3, LabelFuerzaN, LabelFuerzaKgf, LabelBar };
enum class Opcion { RadioButtonA, RadioButtonKA, RadioButtonm, RadioButtoncm };
enum class Foco { EditI1, EditI2, EditD, EditL, BNuevosDatos }; // the fields first, as in Campo

inline constexpr Campo kCadaCampo[] = {Campo::EditI1, Campo::EditI2, Campo::EditD, Campo::EditL};
inline constexpr Opcion kCadaOpcion[] = {Opcion::RadioButtonA, Opcion::RadioButtonKA, Opcion::RadioButtonm,
                                         Opcion::RadioButtoncm};

// The names, in the order of each enum.
inline constexpr const char* kNombresDeCampo[] = {"EditI1", "EditI2", "EditD", "EditL"};
inline constexpr const char* kNombresDeEtiqueta[] = {"Label1",       "Label2",         "Label3",
                                                     "LabelFuerzaN", "LabelFuerzaKgf", "LabelBar"};
inline constexpr const char* kNombresDeOpcion[] = {"RadioButtonA", "RadioButtonKA", "RadioButtonm",
                                                   "RadioButtoncm"};
inline constexpr const char* kNombresDeFoco[] = {"EditI1", "EditI2", "EditD", "EditL", "BNuevosDatos"};

// A value added to an enum without its name would read past its table.
static_assert(std::size(kNombresDeCampo) == static_cast<std::size_t>(Campo::EditL) + 1);
static_assert(std::size(kCadaCampo) == std::size(kNombresDeCampo));
static_assert(std::size(kNombresDeEtiqueta) == static_cast<std::size_t>(Etiqueta::LabelBar) + 1);
static_assert(std::size(kNombresDeOpcion) == static_cast<std::size_t>(Opcion::RadioButtoncm) + 1);
static_assert(std::size(kCadaOpcion) == std::size(kNombresDeOpcion));
static_assert(std::size(kNombresDeFoco) == static_cast<std::size_t>(Foco::BNuevosDatos) + 1);

constexpr const char* Nombre(Campo campo) { return kNombresDeCampo[static_cast<std::size_t>(campo)]; }
constexpr const char* Nombre(Etiqueta etiqueta) { return kNombresDeEtiqueta[static_cast<std::size_t>(etiqueta)]; }
constexpr const char* Nombre(Opcion opcion) { return kNombresDeOpcion[static_cast<std::size_t>(opcion)]; }
constexpr const char* Nombre(Foco foco) { return kNombresDeFoco[static_cast<std::size_t>(foco)]; }

// The focus on a field.
constexpr Foco FocoEn(Campo campo) { return static_cast<Foco>(campo); }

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
