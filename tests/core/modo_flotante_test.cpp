// The floating-point mode: EstablecerModoFlotante restores it whatever a
// caller left, in the thread that calls it. On the x87 the rules need it
// (round to nearest at 64-bit precision); the portable type computes with
// integers and gives the same results in any mode.
#include <cfenv>
#include <cstdint>
#include <functional>
#include <ostream>
#include <thread>

#include <gtest/gtest.h>

#include "extendido.h"
#include "fuerza.h"
#include "modo_flotante.h"
#include "numeros.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct Resultados {
    double leido;
    std::string eco;
    std::string resultado;
    std::string cifras;
    double fuerza;

    bool operator==(const Resultados&) const = default;

    friend void PrintTo(const Resultados& r, std::ostream* salida)
    {
        *salida << std::hexfloat << r.leido << ", \"" << r.eco << "\", \"" << r.resultado << "\", \"" << r.cifras
                << "\", " << r.fuerza;
    }
};

Resultados Calcular()
{
    // Inputs whose results change with the rounding direction or, for the 18
    // digits of 2/3 (an extended scaling), with the precision alone.
    return {LeerNumero("0.3"), NumeroATexto(2.0 / 3), TextoDeResultado(0.125),
            FormatearNumero(2.0 / 3, ffGeneral, 18, 0),
            CalcularFuerza(3, 7, 0.3, 11, UnidadIntensidad::KA, UnidadSeparacion::cm)};
}

#if BRENMORA_HAY_X87
std::uint16_t PalabraX87()
{
    std::uint16_t palabra;
    __asm__ volatile("fnstcw %0" : "=m"(palabra));
    return palabra;
}

void PonerPalabraX87(std::uint16_t palabra)
{
    __asm__ volatile("fldcw %0" : : "m"(palabra));
}
#endif

#ifdef __x86_64__
std::uint32_t Mxcsr()
{
    std::uint32_t registro;
    __asm__ volatile("stmxcsr %0" : "=m"(registro));
    return registro;
}

void PonerMxcsr(std::uint32_t registro)
{
    __asm__ volatile("ldmxcsr %0" : : "m"(registro));
}
#endif

// Another rounding direction, with flags raised and, on x86, 53-bit x87
// precision and SSE's flush-to-zero and denormals-are-zero.
void OtroModo(int redondeo)
{
    std::fesetround(redondeo);
#if BRENMORA_HAY_X87
    constexpr std::uint16_t kPrecision = 0x0300, k53Bits = 0x0200;
    PonerPalabraX87((PalabraX87() & ~kPrecision) | k53Bits);
#endif
#ifdef __x86_64__
    constexpr std::uint32_t kAceraYDenormalesACero = 0x8040;
    PonerMxcsr(Mxcsr() | kAceraYDenormalesACero);
#endif
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
}

// The mode as the processor holds it, read back.
void EsperarElModo()
{
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if BRENMORA_HAY_X87
    // 64-bit precision, to nearest, every exception masked.
    EXPECT_EQ(PalabraX87(), 0x037F);
#endif
#ifdef __x86_64__
    // To nearest, every exception masked, no flush-to-zero, no
    // denormals-are-zero, no flag.
    EXPECT_EQ(Mxcsr(), 0x1F80u);
#endif
}

TEST(ModoFlotante, RestableceElModoQueDejoOtro)
{
    EstablecerModoFlotante();
    const Resultados correctos = Calcular();

    for (const int redondeo : {FE_UPWARD, FE_TOWARDZERO}) {
        OtroModo(redondeo);
        if (kExtendidoEsX87)
            EXPECT_NE(Calcular(), correctos) << "the inputs must notice the mode";
        else
            EXPECT_EQ(Calcular(), correctos) << "the portable type depends on no mode";
        EstablecerModoFlotante();
        EsperarElModo();
        EXPECT_EQ(Calcular(), correctos);
    }
}

Resultados EnUnStdThread(const std::function<Resultados()>& calculo)
{
    Resultados resultados;
    std::thread([&] { resultados = calculo(); }).join();
    return resultados;
}

#ifdef _WIN32
// A thread that Windows itself starts, as QThread and the thread pools do.
Resultados EnUnHiloDeWindows(const std::function<Resultados()>& calculo)
{
    struct Encargo {
        const std::function<Resultados()>& calculo;
        Resultados resultados;
    } encargo{calculo, {}};
    const auto correr = [](void* datos) -> DWORD {
        auto& e = *static_cast<Encargo*>(datos);
        e.resultados = e.calculo();
        return 0;
    };
    const HANDLE hilo = CreateThread(nullptr, 0, correr, &encargo, 0, nullptr);
    EXPECT_NE(hilo, nullptr);
    WaitForSingleObject(hilo, INFINITE);
    CloseHandle(hilo);
    return encargo.resultados;
}
#endif

// The mode is each thread's own, and a new thread starts in the mode its
// system gives it: under glibc its creator's; on Windows x64 at 53-bit x87
// precision when Windows starts it, from fninit when MinGW's std::thread
// does.
TEST(ModoFlotante, CadaHiloQueCalculaLoEstablece)
{
    EstablecerModoFlotante();
    const Resultados correctos = Calcular();
    const auto establecidoYCalculado = [] {
        EstablecerModoFlotante();
        return Calcular();
    };

    OtroModo(FE_TONEAREST);
    EXPECT_EQ(EnUnStdThread(establecidoYCalculado), correctos);
#ifdef _WIN32
    EXPECT_EQ(EnUnHiloDeWindows(establecidoYCalculado), correctos);
    if (kExtendidoEsX87) {
        EXPECT_NE(EnUnHiloDeWindows(Calcular), correctos) << "a thread Windows starts computes at 53 bits";
    }
#else
    if (kExtendidoEsX87) {
        EXPECT_NE(EnUnStdThread(Calcular), correctos) << "a new thread starts in its creator's mode";
    }
#endif
    EstablecerModoFlotante();
}

} // namespace
