// LeerSeparadores against real locales of this machine (scripts/test.sh
// generates de_DE.UTF-8, fr_FR.UTF-8 and es_ES.UTF-8).
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "numeros.h"
#include "separadores_de_prueba.h"

namespace {

// Sets the locale variables for one test and restores them and the
// separators afterwards.
class Separadores : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nombre : kVariables) {
            const char* valor = std::getenv(nombre);
            guardadas_.push_back(valor ? std::optional<std::string>(valor) : std::nullopt);
            unsetenv(nombre);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (guardadas_[i])
                setenv(kVariables[i], guardadas_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    static void RequerirLocale(const char* nombre)
    {
        locale_t local = newlocale(LC_ALL_MASK, nombre, nullptr);
        ASSERT_NE(local, nullptr) << "locale " << nombre
                                  << " is not installed: scripts/test.sh generates it";
        freelocale(local);
    }
    static std::string Leidos()
    {
        SeparadorDecimal = '?';
        SeparadorMiles = '?';
        LeerSeparadores();
        return {SeparadorDecimal, SeparadorMiles};
    }

    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> guardadas_;
    SeparadoresDePrueba separadores_;
};

TEST_F(Separadores, LocalesReales)
{
    RequerirLocale("de_DE.UTF-8");
    RequerirLocale("fr_FR.UTF-8");
    RequerirLocale("es_ES.UTF-8");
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
    RequerirLocale("de_DE.UTF-8");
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
    RequerirLocale("de_DE.UTF-8");
    EXPECT_EQ(TextoDeResultado(1234.5), "1,234.50");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    LeerSeparadores();
    EXPECT_EQ(TextoDeResultado(1234.5), "1.234,50");
    EXPECT_EQ(NumeroATexto(12.5), "12,5");
}

} // namespace
