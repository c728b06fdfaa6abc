// Building a window into its global: the global is set before construction
// begins, and a failed construction leaves it null (the sanitizer build
// checks that its memory is freed).
#include <stdexcept>

#include <gtest/gtest.h>

#include "crear_ventana.h"

namespace {

struct Ventana
{
    virtual ~Ventana() = default;
};

Ventana* Global = nullptr;

struct VeSuGlobal : Ventana
{
    VeSuGlobal() : globalAlConstruir(Global) {}
    ~VeSuGlobal() override { ++destruidas; }
    Ventana* globalAlConstruir;
    static inline int destruidas = 0;
};

struct Fallida : Ventana
{
    Fallida()
    {
        globalAlFallar = Global;
        throw std::runtime_error("no se pudo construir");
    }
    static inline Ventana* globalAlFallar = nullptr;
};

TEST(CrearVentana, ElGlobalApuntaALaVentanaAntesDeConstruirla)
{
    CrearVentana<VeSuGlobal>(Global);
    ASSERT_NE(Global, nullptr);
    EXPECT_EQ(static_cast<VeSuGlobal*>(Global)->globalAlConstruir, Global);
    DestruirVentana(Global);
}

TEST(CrearVentana, ConstruccionFallidaDejaElGlobalNuloYSigueElError)
{
    EXPECT_THROW(CrearVentana<Fallida>(Global), std::runtime_error);
    EXPECT_NE(Fallida::globalAlFallar, nullptr);
    EXPECT_EQ(Global, nullptr);
}

TEST(CrearVentana, DestruirLaDestruyeYDejaElGlobalNulo)
{
    CrearVentana<VeSuGlobal>(Global);
    const int antes = VeSuGlobal::destruidas;
    DestruirVentana(Global);
    EXPECT_EQ(VeSuGlobal::destruidas, antes + 1);
    EXPECT_EQ(Global, nullptr);
    DestruirVentana(Global); // nothing left to destroy
    EXPECT_EQ(VeSuGlobal::destruidas, antes + 1);
}

} // namespace
