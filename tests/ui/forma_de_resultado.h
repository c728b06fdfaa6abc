// The shape of a result text: what the result rule (TextoDeResultado) can
// write with the separators in force, and nothing else. It judges a text on
// its own, without the value behind it, so that a screen can be checked
// after any sequence of events.
//   "INF", "-INF", "NAN"
//   two decimals from 0.001 up: "0.00", "-0.01", "1,234.50", "123,457.00"
//     (integer part grouped by threes, at most six significant digits, the
//     rest zeros; no "-" on a text that shows zero)
//   from 10^6 up: "1E6", "-1.23457E308" (one to six digits, no trailing
//     zero, exponent 6 to 308)
//   below 0.001: "0.00E+00", "9.99E-04", "-4.94E-324", "1.00E-03" (three
//     digits, exponent -3 to -324 in at least two digits; -3 only for the
//     rounding up to 1.00)
#pragma once

#include <QString>

bool EsTextoDeResultado(const QString& texto);
