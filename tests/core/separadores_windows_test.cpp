// LeerSeparadores against Windows' own regional settings: the thread's
// locale set for each case, and the user's own settings, read by a new
// process (separadores_leidos.exe), since Wine reads them only when a
// process starts.
#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "numeros.h"
#include "ajustes_del_usuario_windows.h"
#include "separadores_de_prueba.h"

namespace {

std::string Leidos()
{
    SeparadorDecimal = '?';
    SeparadorMiles = '?';
    LeerSeparadores();
    return {SeparadorDecimal, SeparadorMiles};
}

class SeparadoresDeWindows : public ::testing::Test {
protected:
    ~SeparadoresDeWindows() override { SetThreadLocale(hilo_); }

private:
    const LCID hilo_ = GetThreadLocale();
    SeparadoresDePrueba separadores_;
};

TEST_F(SeparadoresDeWindows, LocaleDelHilo)
{
    struct Caso {
        LCID locale;
        const char* nombre;
        const char* separadores; // decimal, then grouping
    };
    const Caso casos[] = {
        {0x0C0A, "Spanish (Spain)", ",."},
        {0x0409, "English (United States)", ".,"},
        {0x0407, "German (Germany)", ",."},
        // Grouping is U+00A0, the no-break space: one Latin-1 character,
        // also where the locale's code page is 1251.
        {0x040C, "French (France)", ",\xA0"},
        {0x0419, "Russian", ",\xA0"},
        // Grouping is U+2019, not in Latin-1 though code page 1252 has it
        // (0x92): the default "," stays.
        {0x0807, "German (Switzerland)", ".,"},
    };
    for (const Caso& caso : casos) {
        ASSERT_TRUE(SetThreadLocale(caso.locale)) << caso.nombre;
        EXPECT_EQ(Leidos(), caso.separadores) << caso.nombre;
    }
}

// What separadores_leidos.exe, beside this program, prints: the two
// separators a new process reads.
std::string LeidosPorOtroProceso()
{
    wchar_t ruta[MAX_PATH];
    const DWORD largo = GetModuleFileNameW(nullptr, ruta, MAX_PATH);
    std::wstring programa(ruta, largo);
    programa = programa.substr(0, programa.find_last_of(L'\\') + 1) + L"separadores_leidos.exe";

    SECURITY_ATTRIBUTES heredable{sizeof heredable, nullptr, TRUE};
    HANDLE lectura = nullptr, escritura = nullptr;
    if (!CreatePipe(&lectura, &escritura, &heredable, 0))
        return "no pipe";
    SetHandleInformation(lectura, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdOutput = escritura;
    inicio.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION proceso{};
    std::wstring linea = L"\"" + programa + L"\"";
    const bool iniciado = CreateProcessW(programa.c_str(), linea.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                         nullptr, &inicio, &proceso);
    CloseHandle(escritura);
    std::string salida;
    char parte[64];
    DWORD leidos = 0;
    while (iniciado && ReadFile(lectura, parte, sizeof parte, &leidos, nullptr) && leidos > 0)
        salida.append(parte, leidos);
    CloseHandle(lectura);
    if (!iniciado)
        return "not started";
    WaitForSingleObject(proceso.hProcess, INFINITE);
    CloseHandle(proceso.hThread);
    CloseHandle(proceso.hProcess);
    return salida;
}

TEST(SeparadoresDelUsuario, UnCaracterCadaUno)
{
    AjustesDelUsuario ajustes;
    struct Caso {
        const wchar_t* decimal;
        const wchar_t* miles;
        const char* separadores;
    };
    const Caso casos[] = {
        {L";", L"'", ";'"},
        // Longer than one character, or empty: the default.
        {L"ab", L"'", ".'"},
        {L";", L"", ";,"},
        // Not in Latin-1: the default.
        {L"\u066B", L"\u2019", ".,"},
    };
    for (const Caso& caso : casos) {
        ASSERT_TRUE(ajustes.Poner(caso.decimal, caso.miles));
        EXPECT_EQ(LeidosPorOtroProceso(), caso.separadores) << caso.separadores;
    }
}

} // namespace
