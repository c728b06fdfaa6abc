#include "titulo.h"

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
    QString titulo = nombre.left(primero) + region.toLower(nombre.mid(primero));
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
