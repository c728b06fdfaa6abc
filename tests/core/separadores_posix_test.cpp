// LeerSeparadores against real locales of this machine (scripts/test.sh
// makes de_DE.UTF-8, fr_FR.UTF-8 and es_ES.UTF-8).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "numeros.h"
#include "region_de_prueba.h"
#include "separadores_de_prueba.h"

namespace {

// Each test starts in the C locale; the locale variables and the separators
// are restored afterwards.
class Separadores : public ::testing::Test {
protected:
    static std::string Leidos()
    {
        SeparadorDecimal = '?';
        SeparadorMiles = '?';
        LeerSeparadores();
        return {SeparadorDecimal, SeparadorMiles};
    }

    RegionDePrueba region_;
    SeparadoresDePrueba separadores_;
};

TEST_F(Separadores, LocalesReales)
{
    ASSERT_TRUE(RegionDePrueba::Instalada("de_DE.UTF-8"));
    ASSERT_TRUE(RegionDePrueba::Instalada("fr_FR.UTF-8"));
    ASSERT_TRUE(RegionDePrueba::Instalada("es_ES.UTF-8"));
    struct Caso {
        const char* locale;
        const char* separadores; // decimal, then grouping
    };
    const Caso casos[] = {
        {"de_DE.UTF-8", ",."},
        {"es_ES.UTF-8", ",."},
        // Grouping is U+202F, not in Latin-1: the default "," stays.
        {"fr_FR.UTF-8", ",,"},
        // The C locale has no grouping symbol: the default "," stays.
        {"C", ".,"},
        {"C.UTF-8", ".,"},
        // A locale that does not exist leaves both defaults.
        {"xx_YY.UTF-8", ".,"},
    };
    for (const Caso& caso : casos) {
        setenv("LC_ALL", caso.locale, 1);
        EXPECT_EQ(Leidos(), caso.separadores) << caso.locale;
    }
}

TEST_F(Separadores, PrecedenciaDeLasVariables)
{
    ASSERT_TRUE(RegionDePrueba::Instalada("de_DE.UTF-8"));
    EXPECT_EQ(Leidos(), ".,"); // none set: the C locale

    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Leidos(), ",.");

    setenv("LC_NUMERIC", "C", 1);
    EXPECT_EQ(Leidos(), ".,");

    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(Leidos(), ",.");
}

TEST_F(Separadores, ElFormateadorLosUsaDesdeLaSiguienteConversion)
{
    ASSERT_TRUE(RegionDePrueba::Instalada("de_DE.UTF-8"));
    EXPECT_EQ(TextoDeResultado(1234.5), "1,234.50");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    LeerSeparadores();
    EXPECT_EQ(TextoDeResultado(1234.5), "1.234,50");
    EXPECT_EQ(NumeroATexto(12.5), "12,5");
}

} // namespace
