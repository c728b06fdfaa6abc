// The locale variables a test changes. A test that sets LC_ALL, LC_NUMERIC
// or LANG holds one of these: it starts with the three unset (the C locale)
// and, when it goes, they are back as it found them.
//   RegionDePrueba region;
//   ASSERT_TRUE(RegionDePrueba::Instalada("de_DE.UTF-8"));
//   setenv("LC_ALL", "de_DE.UTF-8", 1);
#pragma once

#include <array>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include <gtest/gtest.h>

class RegionDePrueba
{
public:
    RegionDePrueba()
    {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            const char* valor = std::getenv(kVariables[i]);
            if (valor)
                guardadas_[i] = valor;
            unsetenv(kVariables[i]);
        }
    }
    ~RegionDePrueba()
    {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (guardadas_[i])
                setenv(kVariables[i], guardadas_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    RegionDePrueba(const RegionDePrueba&) = delete;
    RegionDePrueba& operator=(const RegionDePrueba&) = delete;

    // Whether the machine has the locale; if not, the failure says how to
    // make it, since glibc quietly falls back to C for a missing one.
    static ::testing::AssertionResult Instalada(const char* nombre)
    {
        locale_t local = newlocale(LC_ALL_MASK, nombre, nullptr);
        if (local == nullptr)
            return ::testing::AssertionFailure()
                   << "locale " << nombre << " is missing: add the line \"" << nombre
                   << " UTF-8\" to /etc/locale.gen and run locale-gen as root (scripts/test.sh does both)";
        freelocale(local);
        return ::testing::AssertionSuccess();
    }

private:
    static constexpr std::array<const char*, 3> kVariables = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::array<std::optional<std::string>, kVariables.size()> guardadas_;
};
