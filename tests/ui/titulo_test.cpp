// The title rule: the executable's name, cut at its first dot, lowered after
// the first character by the user's region, at most 255 characters.
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include "titulo.h"

namespace {

struct Caso {
    const char* ruta;
    const char* region;
    const char* titulo;
};

const Caso kCasos[] = {
    {"/usr/bin/ProyectoBrenmora", "es_ES", "Proyectobrenmora"},
    {"/home/ana/MIPROG", "es_ES", "Miprog"},
    {"/tmp/a.b.c", "es_ES", "a"},
    {"/opt/Calc.Backup", "es_ES", "Calc"},
    {"/opt/brenmora", "es_ES", "brenmora"},      // the first character keeps its case
    {"/opt/ÉXITO.bin", "es_ES", "Éxito"},        // beyond ASCII
    {"/opt/.oculto", "es_ES", ""},               // a leading dot leaves nothing
    {"/opt/v2/CALC", "es_ES", "Calc"},           // only the last part of the path counts
    {"/opt/dir.d/CALC", "es_ES", "Calc"},        // a dot in a folder name does not cut
    {"ProyectoBrenmora", "es_ES", "Proyectobrenmora"},
    {"/opt/KILIM", "tr_TR", "Kılım"},            // lowered by the region's rules
    {"/opt/KILIM", "de_DE", "Kilim"},
    {"/opt/\U0001D400BC", "es_ES", "\U0001D400bc"}, // a first character outside the BMP stays whole
};

TEST(Titulo, SaleDelNombreDelEjecutable)
{
    for (const Caso& caso : kCasos) {
        EXPECT_EQ(TituloDelEjecutable(QString::fromUtf8(caso.ruta), QLocale(QString::fromLatin1(caso.region))),
                  QString::fromUtf8(caso.titulo))
            << caso.ruta << " in " << caso.region;
    }
}

TEST(Titulo, TieneComoMucho255Caracteres)
{
    const QLocale region(QStringLiteral("es_ES"));
    EXPECT_EQ(TituloDelEjecutable(QStringLiteral("/x/A") + QString(300, u'B'), region),
              QStringLiteral("A") + QString(254, u'b'));
    EXPECT_EQ(TituloDelEjecutable(QStringLiteral("/x/") + QString(255, u'C'), region).size(), 255);
    // 255 characters outside the BMP are 510 UTF-16 units, and no pair is split.
    const QString ancho = QString::fromUtf8("\U0001D400");
    EXPECT_EQ(TituloDelEjecutable(QStringLiteral("/x/") + ancho.repeated(256), region), ancho.repeated(255));
}

} // namespace
