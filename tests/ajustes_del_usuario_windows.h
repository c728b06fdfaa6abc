// The user's regional settings on Windows, saved for one test and put back
// when it ends: what the test sets of them stays in no other test.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

// The decimal and grouping symbols of the user's "Control Panel\International"
// key, written straight to the registry, where a new process reads them; as
// they were, or unmade, when the test ends.
class AjustesDelUsuario {
public:
    AjustesDelUsuario()
    {
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, &clave_);
        for (std::size_t i = 0; i < kNombres.size(); ++i)
            guardados_[i] = Valor(kNombres[i]);
    }
    ~AjustesDelUsuario()
    {
        for (std::size_t i = 0; i < kNombres.size(); ++i) {
            if (guardados_[i])
                PonerValor(kNombres[i], *guardados_[i]);
            else
                RegDeleteValueW(clave_, kNombres[i]);
        }
        RegCloseKey(clave_);
    }
    AjustesDelUsuario(const AjustesDelUsuario&) = delete;
    AjustesDelUsuario& operator=(const AjustesDelUsuario&) = delete;

    bool Poner(const wchar_t* decimal, const wchar_t* miles) const
    {
        return PonerValor(L"sDecimal", decimal) && PonerValor(L"sThousand", miles);
    }

private:
    static constexpr std::array<const wchar_t*, 2> kNombres = {L"sDecimal", L"sThousand"};

    std::optional<std::wstring> Valor(const wchar_t* nombre) const
    {
        wchar_t texto[80];
        DWORD bytes = sizeof texto;
        if (RegQueryValueExW(clave_, nombre, nullptr, nullptr, reinterpret_cast<BYTE*>(texto), &bytes) != ERROR_SUCCESS)
            return std::nullopt;
        return std::wstring(texto, bytes / sizeof(wchar_t)).c_str();
    }
    bool PonerValor(const wchar_t* nombre, const std::wstring& texto) const
    {
        const DWORD bytes = static_cast<DWORD>((texto.size() + 1) * sizeof(wchar_t));
        return RegSetValueExW(clave_, nombre, 0, REG_SZ, reinterpret_cast<const BYTE*>(texto.c_str()), bytes) ==
               ERROR_SUCCESS;
    }

    HKEY clave_ = nullptr;
    std::array<std::optional<std::wstring>, 2> guardados_;
};
