// The formatter and the echo and result rules: see numeros.h for their cases.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "numero_decimal.h"
#include "numeros.h"

namespace {

// At least 2 digits means Exponencial always has one to write after its separator; at most 18
// matches the digits a NumeroDecimal can hold.
constexpr int kPrecisionMinima = 2;
constexpr int kPrecisionMaxima = 18;
constexpr int kDecimalesMaximos = 18;
constexpr int kDigitosExponenteSinMinimo = 4;

// Builds a text in a fixed buffer: every text fits in 43 characters, and
// one std::string at the end keeps short results free of heap allocations.
class Escritor {
public:
    // Writes the sign before anything else, so the layout functions never handle it. GenerarCifras
    // leaves Negativo unset for zero, so no "-0" appears.
    explicit Escritor(const NumeroDecimal& numero) : numero_(numero)
    {
        if (numero.Negativo)
            texto_[largo_++] = '-';
    }

    // Digit i of the number, "0" where it has no more digits.
    char Cifra(int i) const { return i >= 0 && i < numero_.cuantas ? numero_.Cifras[i] : '0'; }
    // The range may start below 0 or run past the last digit; Cifra fills both ends with "0".
    void Cifras(int desde, int hasta)
    {
        for (int i = desde; i < hasta; ++i)
            texto_[largo_++] = Cifra(i);
    }
    void Caracter(char c) { texto_[largo_++] = c; }
    // magnitud in decimal, with zeros in front up to minimoDeCifras digits.
    void Entero(int magnitud, int minimoDeCifras)
    {
        char cifras[12];
        const char* fin = std::to_chars(cifras, std::end(cifras), magnitud).ptr;
        for (auto n = fin - cifras; n < minimoDeCifras; ++n)
            texto_[largo_++] = '0';
        for (const char* c = cifras; c != fin; ++c)
            texto_[largo_++] = *c;
    }
    std::string Texto() const { return std::string(texto_, largo_); }

private:
    const NumeroDecimal& numero_;
    // Writes are not bounds-checked: the clamps on precision and decimals keep the text within it.
    // There is no terminator; largo_ marks the end.
    char texto_[48];
    int largo_ = 0;
};

// Lays out 0.Cifras * 10^E without trailing zeros. Zero has no digits and E = 0, so it comes out
// as a plain "0".
std::string General(const NumeroDecimal& numero, int precision)
{
    Escritor escritor(numero);
    const int E = numero.Exponente;
    const int n = numero.cuantas;
    if (E >= -3 && E <= precision) {
        if (E > 0) {
            // Digits "1" with E = 3 give "100": Cifra supplies the zeros that were stripped.
            escritor.Cifras(0, E);
            if (n > E) {
                escritor.Caracter(SeparadorDecimal);
                escritor.Cifras(E, n);
            }
        } else {
            escritor.Caracter('0');
            if (n > 0) {
                escritor.Caracter(SeparadorDecimal);
                // Digits "5" with E = -2 give "0.005".
                for (int i = 0; i < -E; ++i)
                    escritor.Caracter('0');
                escritor.Cifras(0, n);
            }
        }
    } else {
        escritor.Caracter(escritor.Cifra(0));
        if (n > 1) {
            escritor.Caracter(SeparadorDecimal);
            escritor.Cifras(1, n);
        }
        escritor.Caracter('E');
        if (E - 1 < 0)
            escritor.Caracter('-');
        // E counts from a point before the first digit; here the point follows it, hence E - 1.
        // Digits "1" with E = -4 give "1E-5".
        escritor.Entero(std::abs(E - 1), 0);
    }
    return escritor.Texto();
}

std::string Exponencial(const NumeroDecimal& numero, int precision, int digitos)
{
    Escritor escritor(numero);
    escritor.Caracter(escritor.Cifra(0));
    escritor.Caracter(SeparadorDecimal);
    escritor.Cifras(1, precision);
    escritor.Caracter('E');
    // Zero is stored with Exponente 0, which would otherwise print as -1.
    const int exponente = numero.cuantas == 0 ? 0 : numero.Exponente - 1;
    escritor.Caracter(exponente < 0 ? '-' : '+');
    escritor.Entero(std::abs(exponente), digitos < kDigitosExponenteSinMinimo ? digitos : 0);
    return escritor.Texto();
}

// ffNumber, and ffFixed without grouping.
std::string ConDecimales(const NumeroDecimal& numero, int digitos, bool agrupar)
{
    Escritor escritor(numero);
    const int E = numero.Exponente;
    if (E <= 0) {
        escritor.Caracter('0');
    } else {
        for (int i = 0; i < E; ++i) {
            // E - i is the number of integer digits still to write: with E = 4 the separator falls
            // before i = 1, as in "1,234".
            if (agrupar && i > 0 && (E - i) % 3 == 0)
                escritor.Caracter(SeparadorMiles);
            escritor.Caracter(escritor.Cifra(i));
        }
    }
    if (digitos > 0) {
        escritor.Caracter(SeparadorDecimal);
        // Decimal place i holds digit E + i: zeros first when E is negative.
        escritor.Cifras(E, E + std::min(digitos, kDecimalesMaximos));
    }
    return escritor.Texto();
}

} // namespace

BRENMORA_CALCULADO_EN_EXTENDIDO {

std::string FormatearNumero(double valor, TFloatFormat formato, int precision, int digitos)
{
    if (formato < ffGeneral || formato > ffCurrency)
        formato = ffGeneral; // a value outside the enumeration still gets a text
    precision = std::clamp(precision, kPrecisionMinima, kPrecisionMaxima);
    const bool conDecimales = formato == ffNumber || formato == ffFixed || formato == ffCurrency;
    const NumeroDecimal numero =
        GenerarCifras(valor, precision, conDecimales ? digitos : kSinLimiteDeDecimales);

    switch (numero.clase) {
    case NumeroDecimal::Clase::NoNumero:
        return "NAN";
    case NumeroDecimal::Clase::Infinito:
        return numero.Negativo ? "-INF" : "INF";
    case NumeroDecimal::Clase::Finito:
        break;
    }

    // Exponente is tested after rounding, which may have raised it: 999999.5 at precision 6
    // becomes digit "1" with E = 7 and goes to General. Past this test E is at most 18, which
    // bounds the integer part in ConDecimales.
    if (formato == ffGeneral || (conDecimales && numero.Exponente > precision))
        return General(numero, precision);
    if (formato == ffExponent)
        return Exponencial(numero, precision, digitos);
    return ConDecimales(numero, digitos, formato != ffFixed);
}

std::string NumeroATexto(double valor)
{
    // The final 0 has no effect, since ffGeneral does not limit decimals.
    return FormatearNumero(valor, ffGeneral, 15, 0);
}

std::string TextoDeResultado(double valor)
{
    // The unrounded value decides, so 0.001 takes this branch and prints "0.00". NaN fails both
    // comparisons and still gives "NAN" below.
    if (valor >= 0.001 || valor <= -0.001)
        return FormatearNumero(valor, ffNumber, 6, 2);
    return FormatearNumero(valor, ffExponent, 3, 2);
}

} // BRENMORA_CALCULADO_EN_EXTENDIDO
