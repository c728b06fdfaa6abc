// The core against an exact model of its rules. tools/modelo_exacto.py
// computes every case with exact integer arithmetic and writes the expected
// results into tests/core/modelo/; this test replays them: doubles bit for
// bit, texts byte for byte, errors by class. Set BRENMORA_CASOS_MODELO to
// another folder of case files to replay a larger set.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errores.h"
#include "fuerza.h"
#include "modo_flotante.h"
#include "numero_decimal.h"
#include "numeros.h"
#include "separadores_de_prueba.h"

namespace {

// Reads lines of text cases, runs each through the number and force functions, and compares the
// outcome as text with the field that holds the expected one. Every test goes the same way:
// LeerCasos picks the lines of one kind, the helpers decode their fields, and the result is
// encoded as the file writes it, so that string equality decides. The kind itself is not kept in
// the fields, so index 0 is the first input. A mismatch is reported with its line and the loop
// goes on, so one run shows every differing case.
struct Caso {
    int linea;
    std::string original;
    std::vector<std::string> campos;
};

std::filesystem::path CarpetaDeCasos()
{
    // A variable that is set but empty still wins: the path is then empty and the files are looked
    // up in the current directory.
    if (const char* otra = std::getenv("BRENMORA_CASOS_MODELO"))
        return otra;
    return BRENMORA_CASOS_MODELO;
}

// The cases of one kind (the first field) from one file of the folder.
std::vector<Caso> LeerCasos(const std::string& archivo, const std::string& clase)
{
    std::ifstream entrada(CarpetaDeCasos() / archivo);
    // An ASSERT cannot be used in a function that returns a value, so a file that fails to open
    // goes on to the empty result and fails below as well.
    EXPECT_TRUE(entrada) << "no case file " << (CarpetaDeCasos() / archivo);
    std::vector<Caso> casos;
    std::string linea;
    // Counts skipped lines too, so that the reported number is the line's place in the file.
    for (int numero = 1; std::getline(entrada, linea); ++numero) {
        std::istringstream campos(linea);
        std::string tipo;
        if (!(campos >> tipo) || tipo != clase)
            continue;
        Caso caso{numero, linea, {}};
        for (std::string campo; campos >> campo;)
            caso.campos.push_back(campo);
        casos.push_back(std::move(caso));
    }
    // Without this, a kind with no lines would let its test pass after comparing nothing.
    EXPECT_FALSE(casos.empty()) << "no case of kind " << clase << " in " << archivo;
    return casos;
}

double DobleDeBits(const std::string& hex)
{
    // Copies the bit pattern with no decimal conversion: 3ff0000000000000 gives exactly 1.0.
    return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

std::string BitsDeDoble(double valor)
{
    // All NaNs become one text, whatever their sign or payload. Other values keep every bit, so
    // 0.0 and -0.0 differ.
    if (std::isnan(valor))
        return "nan";
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(valor)));
    return hex;
}

char ByteDeHex(const std::string& hex)
{
    // Goes through int because a byte such as a0 is 160, beyond the range of a signed char.
    return static_cast<char>(std::stoi(hex, nullptr, 16));
}

// "t:" then segments joined by "+": hexadecimal bytes, optionally "*count".
std::string TextoDeCodigo(const std::string& codigo)
{
    // For example, t:31*3+2e35 gives "111" and then ".5", so "111.5". A bare t: has no segments
    // and gives the empty text.
    std::string texto;
    std::istringstream segmentos(codigo.substr(2));
    for (std::string segmento; std::getline(segmentos, segmento, '+');) {
        const auto asterisco = segmento.find('*');
        const std::string hex = segmento.substr(0, asterisco);
        const long veces = asterisco == std::string::npos ? 1 : std::stol(segmento.substr(asterisco + 1));
        std::string trozo;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            trozo += ByteDeHex(hex.substr(i, 2));
        for (long i = 0; i < veces; ++i)
            texto += trozo;
    }
    return texto;
}

std::string CodigoDeTexto(const std::string& texto)
{
    std::string codigo = "t:";
    char hex[3];
    // Unsigned, because a negative char would widen to ffffffa0 and the three-byte buffer would
    // keep only "ff". Repeats are not abbreviated here, so expected texts must be written without
    // "*".
    for (const unsigned char c : texto) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        codigo += hex;
    }
    return codigo;
}

// A double result as the case files write it, or the class of the error.
std::string Resultado(const std::function<double()>& calculo)
{
    try {
        return BitsDeDoble(calculo());
    } catch (const EOverflow&) {
        return "EOverflow";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const std::exception& e) {
        // This text contains a space and fields are split at spaces, so it can match no expected
        // value and the case fails.
        return std::string("other exception: ") + e.what();
    }
}

TFloatFormat FormatoDeNombre(const std::string& nombre)
{
    static const std::map<std::string, TFloatFormat> formatos = {
        {"ffGeneral", ffGeneral}, {"ffExponent", ffExponent}, {"ffFixed", ffFixed},
        {"ffNumber", ffNumber},   {"ffCurrency", ffCurrency}};
    // An unknown name throws here instead of choosing some format.
    return formatos.at(nombre);
}

class Modelo : public ::testing::Test {
protected:
    void SetUp() override { EstablecerModoFlotante(); }

    static void Comparar(const Caso& caso, const std::string& esperado, const std::string& obtenido)
    {
        if (esperado != obtenido)
            ADD_FAILURE() << "line " << caso.linea << ": " << caso.original << "\n  core gives "
                          << obtenido;
    }

    // The tests below assign the global separators and put nothing back themselves; this member
    // lives exactly as long as one test.
    SeparadoresDePrueba separadores_;
};

TEST_F(Modelo, ReglaDeEntrada)
{
    for (const Caso& caso : LeerCasos("lectura.txt", "L")) {
        // Decoded outside Resultado, so a malformed case is not mistaken for an error of the core.
        const std::string texto = TextoDeCodigo(caso.campos.at(0));
        Comparar(caso, caso.campos.at(1), Resultado([&] { return LeerNumero(texto); }));
    }
}

TEST_F(Modelo, CifrasBrutas)
{
    for (const Caso& caso : LeerCasos("cifras.txt", "B")) {
        const CifrasBrutas brutas = GenerarCifrasBrutas(DobleDeBits(caso.campos.at(0)));
        // Both integers are compared as plain decimal text, so the file must write them without
        // leading zeros.
        Comparar(caso, caso.campos.at(1) + " " + caso.campos.at(2),
                 std::to_string(brutas.cifras) + " " + std::to_string(brutas.exponente));
    }
}

TEST_F(Modelo, Formateador)
{
    for (const Caso& caso : LeerCasos("formato.txt", "F")) {
        // FormatearNumero takes no separators as arguments, so both globals must be set before the
        // call.
        SeparadorDecimal = ByteDeHex(caso.campos.at(4));
        SeparadorMiles = ByteDeHex(caso.campos.at(5));
        const std::string texto =
            FormatearNumero(DobleDeBits(caso.campos.at(0)), FormatoDeNombre(caso.campos.at(1)),
                            std::stoi(caso.campos.at(2)), std::stoi(caso.campos.at(3)));
        Comparar(caso, caso.campos.at(6), CodigoDeTexto(texto));
    }
}

TEST_F(Modelo, ReglaDeEco)
{
    for (const Caso& caso : LeerCasos("formato.txt", "N")) {
        SeparadorDecimal = ByteDeHex(caso.campos.at(1));
        Comparar(caso, caso.campos.at(2), CodigoDeTexto(NumeroATexto(DobleDeBits(caso.campos.at(0)))));
    }
}

TEST_F(Modelo, ReglaDeResultado)
{
    for (const Caso& caso : LeerCasos("formato.txt", "T")) {
        SeparadorDecimal = ByteDeHex(caso.campos.at(1));
        SeparadorMiles = ByteDeHex(caso.campos.at(2));
        Comparar(caso, caso.campos.at(3),
                 CodigoDeTexto(TextoDeResultado(DobleDeBits(caso.campos.at(0)))));
    }
}

TEST_F(Modelo, Fuerza)
{
    for (const Caso& caso : LeerCasos("fuerza.txt", "C")) {
        const auto& c = caso.campos;
        // Only the exact texts KA and cm select those units; any other text means A or m.
        const auto intensidad = c.at(4) == "KA" ? UnidadIntensidad::KA : UnidadIntensidad::A;
        const auto separacion = c.at(5) == "cm" ? UnidadSeparacion::cm : UnidadSeparacion::m;
        Comparar(caso, c.at(6), Resultado([&] {
                     return CalcularFuerza(DobleDeBits(c.at(0)), DobleDeBits(c.at(1)),
                                           DobleDeBits(c.at(2)), DobleDeBits(c.at(3)), intensidad,
                                           separacion);
                 }));
    }
}

TEST_F(Modelo, KilogramosFuerza)
{
    for (const Caso& caso : LeerCasos("fuerza.txt", "K")) {
        Comparar(caso, caso.campos.at(1),
                 Resultado([&] { return ConvertirAKgf(DobleDeBits(caso.campos.at(0))); }));
    }
}

} // namespace
