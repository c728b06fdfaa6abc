// Test helper of the end-to-end tests under Wine: what only a Windows program
// can see of another one.
//
//   lanzador presentacion PROGRAMA.exe MOSTRAR
//     starts PROGRAMA with MOSTRAR (a show command: 1, 3, 7...) in its
//     start-up information, waits for its main window "Brenmora", checks
//     that the window reaches the state asked for (3: maximised; 7: minimised
//     and not the foreground window; any other: neither), closes it and
//     checks that the program ends with exit code 0.
//   lanzador caja TITULO TEXTO [DUENA]
//     waits for a message box captioned TITULO and checks it: TEXTO as its
//     text, the error icon, one button, OK; and owned by the window titled
//     DUENA, disabled while the box is open, or with no DUENA owned by no
//     window, with every window of the program that shows disabled (a
//     hidden one, such as Qt's own, no user can reach). It leaves the box
//     open for the caller to answer.
//   lanzador escritorio LISTO
//     holds a hidden window, and so Wine's desktop, until it is ended; LISTO
//     is made once the window is there.
//
// Exit code 0 when everything holds; 1, with the reason on stderr, when not.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD kLimiteMs = 60000; // as the desktop's waits (escritorio.sh)
constexpr DWORD kPausaMs = 100;

int Fallar(const char* formato, const std::wstring& detalle = L"")
{
    std::fprintf(stderr, "FALLO: ");
    std::fprintf(stderr, formato, detalle.c_str());
    std::fprintf(stderr, "\n");
    return 1;
}

std::string Utf8(const std::wstring& texto)
{
    std::string utf8(texto.size() * 3, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, nullptr));
    return utf8;
}

std::wstring TextoDe(HWND ventana)
{
    std::wstring texto(GetWindowTextLengthW(ventana) + 1, L'\0');
    texto.resize(GetWindowTextW(ventana, texto.data(), static_cast<int>(texto.size())));
    return texto;
}

std::wstring ClaseDe(HWND ventana)
{
    wchar_t clase[256];
    const int largo = GetClassNameW(ventana, clase, 256);
    return std::wstring(clase, largo > 0 ? largo : 0);
}

// The visible top-level windows titled titulo, of process proceso (any if 0).
std::vector<HWND> Ventanas(const std::wstring& titulo, DWORD proceso)
{
    struct Busqueda
    {
        const std::wstring& titulo;
        DWORD proceso;
        std::vector<HWND> halladas;
    } busqueda{titulo, proceso, {}};
    EnumWindows(
        [](HWND ventana, LPARAM datos) -> BOOL {
            auto& b = *reinterpret_cast<Busqueda*>(datos);
            DWORD suyo = 0;
            GetWindowThreadProcessId(ventana, &suyo);
            if ((b.proceso == 0 || suyo == b.proceso) && IsWindowVisible(ventana) && TextoDe(ventana) == b.titulo)
                b.halladas.push_back(ventana);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&busqueda));
    return busqueda.halladas;
}

// Every top-level window of the process, hidden ones included.
std::vector<HWND> VentanasDe(DWORD proceso)
{
    struct Busqueda
    {
        DWORD proceso;
        std::vector<HWND> halladas;
    } busqueda{proceso, {}};
    EnumWindows(
        [](HWND ventana, LPARAM datos) -> BOOL {
            auto& b = *reinterpret_cast<Busqueda*>(datos);
            DWORD suyo = 0;
            GetWindowThreadProcessId(ventana, &suyo);
            if (suyo == b.proceso)
                b.halladas.push_back(ventana);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&busqueda));
    return busqueda.halladas;
}

template <typename Condicion>
bool Esperar(Condicion&& condicion)
{
    const DWORD inicio = GetTickCount();
    while (!condicion()) {
        if (GetTickCount() - inicio > kLimiteMs)
            return false;
        Sleep(kPausaMs);
    }
    return true;
}

struct Estado
{
    bool maximizada, minimizada, primerPlano;
    UINT mostrada; // GetWindowPlacement's showCmd
};

Estado EstadoDe(HWND ventana)
{
    WINDOWPLACEMENT lugar{};
    lugar.length = sizeof lugar;
    GetWindowPlacement(ventana, &lugar);
    return {IsZoomed(ventana) != FALSE, IsIconic(ventana) != FALSE, GetForegroundWindow() == ventana, lugar.showCmd};
}

bool EsElPedido(const Estado& e, WORD mostrar)
{
    switch (mostrar) {
    case SW_SHOWMAXIMIZED:
        return e.maximizada && !e.minimizada && e.mostrada == SW_SHOWMAXIMIZED;
    case SW_SHOWMINNOACTIVE:
        return e.minimizada && !e.maximizada && !e.primerPlano && e.mostrada == SW_SHOWMINIMIZED;
    default:
        return !e.maximizada && !e.minimizada && e.mostrada == SW_SHOWNORMAL;
    }
}

int Presentacion(const wchar_t* programa, WORD mostrar)
{
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESHOWWINDOW;
    inicio.wShowWindow = mostrar;
    PROCESS_INFORMATION proceso{};
    std::wstring linea = L"\"" + std::wstring(programa) + L"\"";
    if (!CreateProcessW(programa, linea.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &inicio, &proceso))
        return Fallar("could not start %ls", programa);
    HWND ventana = nullptr;
    const bool aparecio = Esperar([&] {
        const auto halladas = Ventanas(L"Brenmora", proceso.dwProcessId);
        ventana = halladas.empty() ? nullptr : halladas.front();
        return ventana != nullptr || WaitForSingleObject(proceso.hProcess, 0) == WAIT_OBJECT_0;
    });
    if (!ventana) {
        DWORD codigo = 0;
        GetExitCodeProcess(proceso.hProcess, &codigo);
        if (aparecio)
            return Fallar("the program ended with exit code %ls before its main window appeared",
                          std::to_wstring(codigo));
        TerminateProcess(proceso.hProcess, 1);
        return Fallar("no main window \"Brenmora\" appeared");
    }
    Estado estado{};
    const bool alcanzado = Esperar([&] {
        estado = EstadoDe(ventana);
        return EsElPedido(estado, mostrar);
    });
    std::printf("show command %u: maximised %d, minimised %d, foreground %d, placement %u\n", mostrar,
                estado.maximizada, estado.minimizada, estado.primerPlano, estado.mostrada);
    PostMessageW(ventana, WM_CLOSE, 0, 0);
    DWORD codigo = 1;
    if (WaitForSingleObject(proceso.hProcess, kLimiteMs) != WAIT_OBJECT_0) {
        TerminateProcess(proceso.hProcess, 1);
        return Fallar("the program did not end after WM_CLOSE");
    }
    GetExitCodeProcess(proceso.hProcess, &codigo);
    if (!alcanzado)
        return Fallar("the main window is not in the state show command %ls asks for", std::to_wstring(mostrar));
    if (codigo != 0)
        return Fallar("exit code %ls after WM_CLOSE", std::to_wstring(codigo));
    return 0;
}

// The children of the box of a class, in their order.
std::vector<HWND> Hijas(HWND caja, const wchar_t* clase)
{
    std::vector<HWND> hijas;
    for (HWND hija = GetWindow(caja, GW_CHILD); hija; hija = GetWindow(hija, GW_HWNDNEXT))
        if (_wcsicmp(ClaseDe(hija).c_str(), clase) == 0)
            hijas.push_back(hija);
    return hijas;
}

// The error icon is the red one (warning: yellow; information and question:
// blue). Its handle belongs to the box's process, so its picture is read from
// the screen: red when at least a quarter of the control is.
bool EsRojo(HWND icono)
{
    RECT lugar;
    GetWindowRect(icono, &lugar);
    HDC pantalla = GetDC(nullptr);
    int rojos = 0, todos = 0;
    for (LONG y = lugar.top; y < lugar.bottom; ++y) {
        for (LONG x = lugar.left; x < lugar.right; ++x, ++todos) {
            const COLORREF color = GetPixel(pantalla, x, y);
            rojos += GetRValue(color) >= 160 && GetGValue(color) < 96 && GetBValue(color) < 96;
        }
    }
    ReleaseDC(nullptr, pantalla);
    return todos > 0 && rojos * 4 >= todos;
}

int Caja(const std::wstring& titulo, const std::wstring& texto, const std::wstring& dueno)
{
    HWND caja = nullptr;
    const bool aparecio = Esperar([&] {
        for (HWND v : Ventanas(titulo, 0))
            if (ClaseDe(v) == L"#32770")
                caja = v;
        return caja != nullptr;
    });
    if (!aparecio)
        return Fallar("no message box captioned \"%ls\"", titulo);
    std::wstring textos;
    bool icono = false;
    for (HWND estatico : Hijas(caja, L"Static")) {
        if ((GetWindowLongW(estatico, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            icono = icono || (IsWindowVisible(estatico) && EsRojo(estatico));
        else
            textos += TextoDe(estatico);
    }
    std::printf("box \"%s\": \"%s\"\n", Utf8(titulo).c_str(), Utf8(textos).c_str());
    if (textos != texto)
        return Fallar("the box says \"%ls\"", textos);
    if (!icono)
        return Fallar("the box shows no error icon%ls");
    std::vector<HWND> botones;
    for (HWND boton : Hijas(caja, L"Button"))
        if (IsWindowVisible(boton))
            botones.push_back(boton);
    if (botones.size() != 1 || GetDlgCtrlID(botones.front()) != IDOK || TextoDe(botones.front()) != L"OK")
        return Fallar("the box's buttons are not OK alone%ls");
    HWND duena = GetWindow(caja, GW_OWNER);
    if (!dueno.empty()) {
        if (!duena || TextoDe(duena) != dueno)
            return Fallar("the box is owned by \"%ls\"", duena ? TextoDe(duena) : L"nothing");
        if (IsWindowEnabled(duena))
            return Fallar("the owner stays enabled while the box is open%ls");
    } else {
        if (duena)
            return Fallar("the box is owned by \"%ls\", not by no window", TextoDe(duena));
        DWORD proceso = 0;
        GetWindowThreadProcessId(caja, &proceso);
        for (HWND otra : VentanasDe(proceso))
            if (otra != caja && IsWindowVisible(otra) && IsWindowEnabled(otra))
                return Fallar("the window %ls stays enabled while the box is open",
                              L"\"" + TextoDe(otra) + L"\" (" + ClaseDe(otra) + L")");
    }
    return 0;
}

int Escritorio(const wchar_t* listo)
{
    if (!CreateWindowExW(0, L"STATIC", L"escritorio", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr))
        return Fallar("no window could be made%ls");
    CloseHandle(CreateFileW(listo, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    MSG mensaje;
    while (GetMessageW(&mensaje, nullptr, 0, 0) > 0)
        DispatchMessageW(&mensaje);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc == 4 && std::wcscmp(argv[1], L"presentacion") == 0)
        return Presentacion(argv[2], static_cast<WORD>(std::wcstoul(argv[3], nullptr, 10)));
    if ((argc == 4 || argc == 5) && std::wcscmp(argv[1], L"caja") == 0)
        return Caja(argv[2], argv[3], argc == 5 ? argv[4] : L"");
    if (argc == 3 && std::wcscmp(argv[1], L"escritorio") == 0)
        return Escritorio(argv[2]);
    std::fprintf(stderr, "uso: lanzador presentacion PROGRAMA.exe MOSTRAR | lanzador caja TITULO TEXTO [DUENA]"
                         " | lanzador escritorio LISTO\n");
    return 2;
}
