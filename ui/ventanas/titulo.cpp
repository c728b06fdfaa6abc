#include "titulo.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

#include <QCoreApplication>

namespace {

constexpr qsizetype kLargoMaximo = 255;

// The length in UTF-16 units of the first n characters of texto (a surrogate
// pair is one character).
qsizetype UnidadesDe(const QString& texto, qsizetype n)
{
    qsizetype unidades = 0;
    for (; n > 0 && unidades < texto.size(); --n) {
        const bool par = texto.at(unidades).isHighSurrogate() && unidades + 1 < texto.size() &&
                         texto.at(unidades + 1).isLowSurrogate();
        unidades += par ? 2 : 1;
    }
    return unidades;
}

// Lowered by the region's rules: the Turkish I goes to a dotless ı. On
// Windows by the system's own casing, as the Qt built for Windows here has
// no ICU and lowers by Unicode's default rules alone, whatever the locale.
QString EnMinusculas(const QString& texto, const QLocale& region)
{
#ifdef Q_OS_WIN
    const std::wstring local = region.bcp47Name().toStdWString();
    const auto* origen = reinterpret_cast<const wchar_t*>(texto.utf16());
    const int largo = static_cast<int>(texto.size());
    constexpr DWORD kReglas = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;
    std::wstring minusculas(largo, L'\0');
    if (largo > 0 && LCMapStringEx(local.c_str(), kReglas, origen, largo, minusculas.data(), largo, nullptr,
                                   nullptr, 0) == largo)
        return QString::fromStdWString(minusculas);
#endif
    return region.toLower(texto);
}

const QString& Titulo()
{
    static const QString titulo = TituloDelEjecutable(QCoreApplication::applicationFilePath(), QLocale::system());
    return titulo;
}

} // namespace

QString TituloDelEjecutable(const QString& rutaEjecutable, const QLocale& region)
{
    QString nombre = rutaEjecutable.mid(rutaEjecutable.lastIndexOf(u'/') + 1);
    const qsizetype punto = nombre.indexOf(u'.');
    if (punto >= 0)
        nombre.truncate(punto);
    const qsizetype primero = UnidadesDe(nombre, 1);
    QString titulo = nombre.left(primero) + EnMinusculas(nombre.mid(primero), region);
    titulo.truncate(UnidadesDe(titulo, kLargoMaximo));
    return titulo;
}

void FijarTituloDeAplicacion()
{
    Titulo();
}

QString TituloDeAplicacion()
{
    return Titulo();
}
