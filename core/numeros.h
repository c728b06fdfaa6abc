// Number text rules: how entry text becomes a double and how doubles are
// written back. Texts are 8-bit Latin-1. None of these depends on the C
// library's locale; only the two separators below follow the user's region.
//
// The arithmetic is done in Extendido (extendido.h); where that is the x87,
// it assumes the floating-point mode of EstablecerModoFlotante()
// (modo_flotante.h): round to nearest, precision control at 64 bits.
#pragma once

#include <string>
#include <string_view>

#include "extendido.h"

// Formats of FormatearNumero. The program uses ffGeneral, ffExponent and
// ffNumber; ffFixed and ffCurrency are given a plain layout (see below).
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// The user's decimal symbol and digit grouping symbol, one Latin-1 character
// each; "." and "," until LeerSeparadores() reads them. Only the formatter
// uses them: the entry rule always takes "." as the decimal point.
extern char SeparadorDecimal;
extern char SeparadorMiles;

BRENMORA_CALCULADO_EN_EXTENDIDO {

// The entry rule: the text of an entry field as a double.
//   Leading spaces and the characters 9..13 are skipped; of the rest, at most
//   32,767 characters are looked at. Anything after the number is ignored.
//   "12.5" -> 12.5          "  .5" -> 0.5          "5." -> 5
//   "00.50" -> 0.5          "250 A" -> 250         "12,5" -> 12
//   "1.2.3" -> 1.2          "1E3" -> 1000          "1e+" -> 1 (letter and sign passed over)
//   "0x1A" -> 0             "abc", "", "- 5", "." -> 0
//   "+INF" -> +inf          "-INF" -> -inf         "INF", "+inf", "+IN" -> 0
//   "+NAN", "-NAN" -> NaN   "-0" -> -0
//   "1e400", "1e4932" -> +inf                      "1e-400" -> 0
//   "1e5000" -> +inf (exponent above 4932 not evaluated)    "1e-5000" -> 0
//   "2e4932" -> throws EOverflow (M * 10^k beyond the largest extended value)
// The first 19 significant digits form an integer M; later ones are dropped
// without rounding but still count for the magnitude. The value is
// M * 10^k or M / 10^-k, one extended operation with 10^|k| built from the
// stored powers, then rounded to double: to nearest (ties to even), but
// toward zero from 2^1023 up (so never to infinity below 2^1024), and to zero
// below 2^-1074. The sign is applied last.
double LeerNumero(std::string_view texto);

// The formatter. precision is clamped to 2..18.
//   Infinity and NaN are always "INF", "-INF" and "NAN".
//   Digits: 18 raw digits from an extended scaling of |valor|, then rounded
//   half away from zero to min(precision, E + limit) digits, where E is the
//   decimal exponent (10^(E-1) <= |v| < 10^E) and limit is digitos for
//   ffNumber, ffFixed and ffCurrency and unlimited otherwise.
//   ffGeneral : positional if -3 <= E <= precision, else "d.dddE-n"; no
//               trailing zeros, no grouping.
//               (0.5 -> "0.5", 0.00001 -> "1E-5", 1e15 -> "1E15" at 15)
//   ffExponent: "d.ddd" with precision digits, "E", a sign, and at least
//               digitos exponent digits (4 or more: no minimum).
//               (0 -> "0.00E+00" at 3 and 2, 0.000123 -> "1.23E-04")
//   ffNumber  : integer part grouped by threes with SeparadorMiles, then
//               exactly digitos decimals (at most 18; none when 0 or less);
//               written as ffGeneral when E exceeds precision after rounding.
//               (1234.5 -> "1,234.50", 999999.5 -> "1E6" at 6 and 2)
//   ffFixed   : the ffNumber layout without grouping.
//   ffCurrency: the ffNumber layout (no currency symbol: there is no setting
//               for one).
// "-" leads every negative result except one that rounds to zero.
// Never fails. The text has at most 43 characters (a negative ffNumber with
// 18 integer digits, five group separators and 18 decimals).
std::string FormatearNumero(double valor, TFloatFormat formato, int precision, int digitos);

// The echo rule: ffGeneral, precision 15.
//   0.5 -> "0.5", 1/3 -> "0.333333333333333", 1e14 -> "100000000000000",
//   1e15 -> "1E15", 0.00001 -> "1E-5", -0 -> "0", 4.9e-324 -> "4.94065645841247E-324"
std::string NumeroATexto(double valor);

// The result rule: ffNumber with precision 6 and 2 decimals when
// |valor| >= 0.001 (infinities included), else ffExponent with precision 3
// and exponent digits 2.
//   0.5 -> "0.50", 12345.678 -> "12,345.70", 999999.5 -> "1E6",
//   1234567 -> "1.23457E6", 0.001 -> "0.00", -0.002 -> "0.00",
//   0.000999 -> "9.99E-04", 0 -> "0.00E+00"
std::string TextoDeResultado(double valor);

} // BRENMORA_CALCULADO_EN_EXTENDIDO

// Reads SeparadorDecimal and SeparadorMiles from the user's region, as one
// Latin-1 character each: on POSIX systems the numeric locale of the
// environment (LC_ALL, LC_NUMERIC or LANG), on Windows the decimal and
// grouping symbols of the thread's locale (GetThreadLocale), the user's own
// settings included. A symbol that is missing, empty, longer than one
// character or not a Latin-1 character leaves "." for the decimal symbol and
// "," for the grouping symbol.
void LeerSeparadores();
