// The stored powers of ten, checked against exact big-integer arithmetic
// done here, independently of the generator that wrote them.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "potencias_de_diez.h"

namespace {

// An unsigned integer of any size, little-endian 32-bit limbs.
class Natural {
public:
    explicit Natural(std::uint32_t valor) : limbs_{valor} {}

    static Natural PotenciaDeDiez(int n)
    {
        Natural resultado(1);
        for (int i = 0; i < n; ++i)
            resultado.MultiplicarPor(10);
        return resultado;
    }

    void MultiplicarPor(std::uint32_t factor)
    {
        std::uint64_t acarreo = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t producto = std::uint64_t(limb) * factor + acarreo;
            limb = std::uint32_t(producto);
            acarreo = producto >> 32;
        }
        if (acarreo != 0)
            limbs_.push_back(std::uint32_t(acarreo));
    }

    int Bits() const { return int(limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back())); }
    bool Bit(int i) const { return i >= 0 && (limbs_[i / 32] >> (i % 32)) & 1; }
    bool AlgunBitPorDebajoDe(int i) const
    {
        for (int j = 0; j < i; ++j)
            if (Bit(j))
                return true;
        return false;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

struct Partes {
    std::uint64_t significando;
    int exponente; // value = significando * 2^exponente
};

// The exact integer rounded to a 64-bit significand, ties to even.
Partes Redondear(const Natural& n)
{
    const int corte = std::max(n.Bits() - 64, 0);
    std::uint64_t significando = 0;
    for (int i = n.Bits() - 1; i >= corte; --i)
        significando = (significando << 1) | std::uint64_t(n.Bit(i));
    const bool mitad = n.Bit(corte - 1);
    const bool resto = n.AlgunBitPorDebajoDe(corte - 1);
    int exponente = corte;
    if (mitad && (resto || (significando & 1))) {
        if (++significando == 0) {
            significando = 1ULL << 63;
            ++exponente;
        }
    }
    while (significando < (1ULL << 63)) { // exact small powers: normalise
        significando <<= 1;
        --exponente;
    }
    return {significando, exponente};
}

Partes Descomponer(Extendido x)
{
    // The format stores the 64-bit significand explicitly.
    const BitsExtendido bits = x.Bits();
    return {bits.significando, int(bits.signoYExponente & 0x7FFF) - 16383 - 63};
}

void EsperarPotencia(Extendido almacenada, int n)
{
    const Partes esperada = Redondear(Natural::PotenciaDeDiez(n));
    const Partes obtenida = Descomponer(almacenada);
    EXPECT_EQ(obtenida.significando, esperada.significando) << "10^" << n;
    EXPECT_EQ(obtenida.exponente, esperada.exponente) << "10^" << n;
}

TEST(PotenciasDeDiez, CadaUnaEsLaExtendidaMasCercana)
{
    for (int i = 0; i < 32; ++i)
        EsperarPotencia(kDiezA[i], i);
    for (int i = 0; i < 10; ++i)
        EsperarPotencia(kDiezAOchoPorDosA[i], 8 << i);
    for (int j = 0; j < 16; ++j)
        EsperarPotencia(kDiezATreintaYDosPor[j], 32 * j);
}

TEST(PotenciasDeDiez, UmbralesDelExponenteDecimal)
{
    // Each threshold is the smallest double not below its power of ten; the
    // exactly representable powers must be themselves.
    double potencia = 1;
    for (int q = 0; q <= 22; ++q, potencia *= 10)
        EXPECT_EQ(kUmbralDecimal[q - kUmbralDecimalMinimo], potencia) << q;
    EXPECT_EQ(kUmbralDecimal[0], 0x1p-1074);             // 10^-324 lies below it
    EXPECT_EQ(kUmbralDecimal[-1 - kUmbralDecimalMinimo], 0.1); // the double 0.1 lies above 1/10
    EXPECT_EQ(kUmbralDecimal[23 - kUmbralDecimalMinimo], 1.0000000000000000838e23);
}

} // namespace
