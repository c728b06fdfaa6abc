#include "textos_latin1.h"

namespace {

constexpr char kFueraDeLatin1 = '?';

} // namespace

std::string ALatin1(QStringView texto)
{
    std::string latin1;
    latin1.reserve(static_cast<std::size_t>(texto.size()));
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caracter = texto[i];
        if (caracter.unicode() <= kUltimoLatin1) {
            latin1 += static_cast<char>(caracter.unicode());
            continue;
        }
        if (caracter.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        latin1 += kFueraDeLatin1;
    }
    return latin1;
}

QString DeLatin1(std::string_view texto)
{
    return QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size()));
}
