// The window's texts and the 8-bit Latin-1 texts of the rules below it.
// Every text that crosses from a control to the entry controller, or back,
// passes here and nowhere else.
//
// ALatin1, a field's text as the entry rule reads it: one byte per character.
//   A character up to U+00FF is the byte of the same code, control
//   characters and U+0000 included:  "\t12.5" -> "\t12.5"   "\0" -> "\0"
//   "ñ" (U+00F1) -> "\xF1"   U+00A0 (no-break space) -> "\xA0"
//   Any other character is one "?", which no number contains and which is
//   not white space:  "5€" -> "5?"   "٥" (U+0665) -> "?"   "５" (U+FF15) -> "?"
//   A surrogate pair is one character, one "?":   U+1D7D3 -> "?"
//   A surrogate without its partner is one "?":   "5\xD800" -> "5?"
// So the text keeps its length in characters, and the entry rule reads
// exactly the number that the field's Latin-1 characters begin with.
//
// DeLatin1, the way back for echoes and captions: each byte is the
// character of the same code.
#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

// The last character of Latin-1, the last one a byte holds.
inline constexpr char16_t kUltimoLatin1 = 0xFF;

std::string ALatin1(QStringView texto);
QString DeLatin1(std::string_view texto);
