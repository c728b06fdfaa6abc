// LeerSeparadores on Windows: the decimal and digit grouping symbols of the
// thread's locale, asked with room for one character each.
//
// They are asked in UTF-16, not through GetLocaleInfoA: that converts
// through an ANSI code page (the locale's own, 1251 for Russian, 1253 for
// Greek), where a byte of 128 or more is another letter than in Latin-1,
// and a symbol the page lacks comes back as "?" or a look-alike. Even 1252
// holds symbols Latin-1 lacks: Swiss German groups with U+2019, byte 0x92.
// A UTF-16 unit below 256 is exactly one Latin-1 character.
#include <windows.h>

#include <optional>

#include "numeros.h"

namespace {

// The setting of the thread's locale as one Latin-1 character, if it is
// exactly one. Longer than one, Windows fills nothing and reports
// ERROR_INSUFFICIENT_BUFFER; empty, it writes only the terminator.
std::optional<char> UnCaracterLatin1(LCTYPE ajuste)
{
    wchar_t simbolo[2];
    if (GetLocaleInfoW(GetThreadLocale(), ajuste, simbolo, 2) != 2 || simbolo[0] > 0xFF)
        return std::nullopt;
    return static_cast<char>(simbolo[0]);
}

} // namespace

void LeerSeparadores()
{
    SeparadorDecimal = UnCaracterLatin1(LOCALE_SDECIMAL).value_or('.');
    SeparadorMiles = UnCaracterLatin1(LOCALE_STHOUSAND).value_or(',');
}
