/*
 * Turns lists of user steps into calls on the controller and compares what comes out with the rows
 * of the test tables. The builders fill a Paso, Ejecutar plays each one through Realizar on the
 * fixture's window and controller, and the Comprobar methods then look at the screen, the errors
 * or the stored quantities. A Separadores step changes global symbols, which belong to neither the
 * window nor the controller.
 */
#include "escenario.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "errores.h"
#include "modo_flotante.h"
#include "numeros.h"

Paso Enter(Campo campo, std::string texto)
{
    return {.tipo = Paso::Tipo::Tecla, .campo = campo, .texto = std::move(texto)};
}

Paso Enter(Campo campo)
{
    // The text stays nullopt, so Realizar leaves the field as it is; an empty string would erase
    // it first.
    return {.tipo = Paso::Tipo::Tecla, .campo = campo};
}

Paso Tecla(Campo campo, char tecla, std::optional<std::string> texto)
{
    return {.tipo = Paso::Tipo::Tecla, .campo = campo, .texto = std::move(texto), .tecla = tecla};
}

Paso Unidad(Opcion opcion)
{
    return {.tipo = Paso::Tipo::Unidad, .opcion = opcion};
}

Paso NuevosDatos()
{
    return {.tipo = Paso::Tipo::NuevosDatos};
}

Paso Salir()
{
    return {.tipo = Paso::Tipo::Salir};
}

Paso Separadores(char decimal, char miles)
{
    return {.tipo = Paso::Tipo::Separadores, .decimal = decimal, .miles = miles};
}

std::ostream& operator<<(std::ostream& os, Error error)
{
    switch (error) {
    case Error::InvalidOp: return os << "EInvalidOp";
    case Error::ZeroDivide: return os << "EZeroDivide";
    case Error::Overflow: return os << "EOverflow";
    }
    return os;
}

namespace {

void Realizar(ControladorEntrada& controlador, VentanaFalsa& ventana, const Paso& paso)
{
    switch (paso.tipo) {
    case Paso::Tipo::Tecla: {
        ventana.Enfocar(paso.campo);
        if (paso.texto)
            ventana.Escribir(paso.campo, *paso.texto);
        // The handler gets a local copy, which the check below compares with the step's key. If
        // the handler throws, that check is skipped.
        char tecla = paso.tecla;
        controlador.TeclaEn(paso.campo, tecla);
        EXPECT_EQ(tecla, paso.tecla) << "the handler changed the key";
        break;
    }
    case Paso::Tipo::Unidad:
        // The button has to be checked before the handler runs, because the reset asks the window
        // which units are checked to choose the captions.
        ventana.Marcar(paso.opcion);
        controlador.ClicEn(paso.opcion);
        break;
    case Paso::Tipo::NuevosDatos:
        controlador.BNuevosDatosClick();
        break;
    case Paso::Tipo::Salir:
        controlador.BSalirClick();
        break;
    case Paso::Tipo::Separadores:
        SeparadorDecimal = paso.decimal;
        SeparadorMiles = paso.miles;
        break;
    }
}

bool MismoDouble(double a, double b)
{
    // Plain == would not do: it takes 0 and -0 as equal and a NaN as different from itself. The
    // isnan test covers NaNs whose sign or payload bits differ.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(double)) == 0;
}

} // namespace

std::vector<Paso> CalculoTipico()
{
    return {Enter(Campo::EditI1, "100"), Enter(Campo::EditI2, "100"), Enter(Campo::EditD, "1"),
            Enter(Campo::EditL, "1")};
}

std::vector<Paso> Tras(std::vector<Paso> antes, const std::vector<Paso>& despues)
{
    antes.insert(antes.end(), despues.begin(), despues.end());
    return antes;
}

bool MismasMagnitudes(const Magnitudes& a, const Magnitudes& b)
{
    return MismoDouble(a.I1, b.I1) && MismoDouble(a.I2, b.I2) && MismoDouble(a.d, b.d)
        && MismoDouble(a.L, b.L) && MismoDouble(a.F, b.F);
}

void PrintTo(const Magnitudes& magnitudes, std::ostream* os)
{
    *os << std::hexfloat << "{I1 " << magnitudes.I1 << ", I2 " << magnitudes.I2 << ", d "
        << magnitudes.d << ", L " << magnitudes.L << ", F " << magnitudes.F << "}"
        << std::defaultfloat;
}

void PrintTo(const Escenario& escenario, std::ostream* os)
{
    *os << escenario.nombre;
}

void PrintTo(const Guardado& guardado, std::ostream* os)
{
    *os << guardado.nombre;
}

std::vector<Error> PruebaEntrada::Ejecutar(const std::vector<Paso>& pasos)
{
    std::vector<Error> errores;
    for (const Paso& paso : pasos) {
        // The try sits inside the loop, so an error ends only its own step; what that step had
        // already written stays, and the next step runs.
        try {
            Realizar(controlador, ventana, paso);
        } catch (const EInvalidOp&) {
            errores.push_back(Error::InvalidOp);
        } catch (const EZeroDivide&) {
            errores.push_back(Error::ZeroDivide);
        } catch (const EOverflow&) {
            errores.push_back(Error::Overflow);
        }
    }
    return errores;
}

void PruebaEntrada::SetUp()
{
    EstablecerModoFlotante();
    controlador.FormCreate();
    // Without this, tests that compare the log would find the status text of FormCreate ahead of
    // their own entries.
    ventana.OlvidarRegistro();
}

void PruebaEntrada::ComprobarEscenario(const Escenario& escenario)
{
    EXPECT_EQ(Ejecutar(escenario.pasos), escenario.errores);
    EXPECT_EQ(ventana.pantalla(), escenario.pantalla);
}

void PruebaEntrada::ComprobarGuardado(const Guardado& guardado)
{
    // The errors are dropped, since a Guardado row has no place for them.
    Ejecutar(guardado.pasos);
    EXPECT_PRED2(MismasMagnitudes, controlador.magnitudes(), guardado.magnitudes);
}
