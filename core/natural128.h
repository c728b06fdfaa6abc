// A 128-bit natural number in two 64-bit halves, for the portable extended
// type's exact products and quotients. Where the compiler has a 128-bit
// integer its product and quotient do the work; elsewhere (32-bit targets)
// the same results come from 32-bit digits in 64-bit arithmetic.
//
//   Producto(a, b)                   a * b, exact
//     (2^64-1) * (2^64-1) -> {2^64-2, 1}
//   Cociente(n, d)                   n / d and n % d, for d != 0 and
//                                    n.alto < d (the quotient fits in 64 bits)
//     {1, 0} / 2^63 -> 2, remainder 0     {2^63-1, 2^64-1} / 2^63 -> 2^64-1, remainder 2^63-1
//   n << k, n >> k                   for 0 <= k < 128
//   + - & | == <=>                   modulo 2^128, as unsigned integers do
//
// ProductoEnMitades and CocienteEnMitades are the 32-bit-digit forms,
// compiled everywhere so that they are tested against the 128-bit integer
// where it exists.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

struct Natural128 {
    std::uint64_t alto = 0;
    std::uint64_t bajo = 0;

    constexpr Natural128() = default;
    constexpr Natural128(std::uint64_t valor) : bajo(valor) {}
    constexpr Natural128(std::uint64_t alto_, std::uint64_t bajo_) : alto(alto_), bajo(bajo_) {}

    friend constexpr bool operator==(Natural128, Natural128) = default;
    friend constexpr std::strong_ordering operator<=>(Natural128 a, Natural128 b)
    {
        return a.alto != b.alto ? a.alto <=> b.alto : a.bajo <=> b.bajo;
    }

    friend constexpr Natural128 operator<<(Natural128 n, int k)
    {
        if (k == 0)
            return n;
        if (k >= 64)
            return {n.bajo << (k - 64), 0};
        return {(n.alto << k) | (n.bajo >> (64 - k)), n.bajo << k};
    }
    friend constexpr Natural128 operator>>(Natural128 n, int k)
    {
        if (k == 0)
            return n;
        if (k >= 64)
            return {0, n.alto >> (k - 64)};
        return {n.alto >> k, (n.bajo >> k) | (n.alto << (64 - k))};
    }
    friend constexpr Natural128 operator&(Natural128 a, Natural128 b) { return {a.alto & b.alto, a.bajo & b.bajo}; }
    friend constexpr Natural128 operator|(Natural128 a, Natural128 b) { return {a.alto | b.alto, a.bajo | b.bajo}; }
    friend constexpr Natural128 operator+(Natural128 a, Natural128 b)
    {
        const std::uint64_t bajo = a.bajo + b.bajo;
        return {a.alto + b.alto + (bajo < a.bajo ? 1 : 0), bajo};
    }
    friend constexpr Natural128 operator-(Natural128 a, Natural128 b)
    {
        return {a.alto - b.alto - (a.bajo < b.bajo ? 1 : 0), a.bajo - b.bajo};
    }
};

struct CocienteYResto {
    std::uint64_t cociente;
    std::uint64_t resto;

    constexpr bool operator==(const CocienteYResto&) const = default;
};

constexpr std::uint64_t kDigito = 0xFFFFFFFF; // the low 32 bits

constexpr Natural128 ProductoEnMitades(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & kDigito, a1 = a >> 32;
    const std::uint64_t b0 = b & kDigito, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Three terms below 2^32 each: no carry is lost.
    const std::uint64_t medio = (p00 >> 32) + (p01 & kDigito) + (p10 & kDigito);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (medio >> 32), (medio << 32) | (p00 & kDigito)};
}

// Long division in base 2^32 (Knuth's algorithm D, two quotient digits):
// the divisor shifted until its top bit is set, each digit estimated from
// the top digit of the divisor and corrected at most twice.
constexpr CocienteYResto CocienteEnMitades(Natural128 n, std::uint64_t d)
{
    constexpr std::uint64_t base = 1ULL << 32;
    const int s = std::countl_zero(d);
    const std::uint64_t v = d << s;
    const std::uint64_t v1 = v >> 32, v0 = v & kDigito;
    const Natural128 u = n << s; // n.alto < d: nothing leaves the top
    const std::uint64_t u32 = u.alto;
    const std::uint64_t u1 = u.bajo >> 32, u0 = u.bajo & kDigito;

    const auto digito = [&](std::uint64_t parcial, std::uint64_t siguiente) {
        std::uint64_t q = parcial / v1;
        std::uint64_t r = parcial - q * v1;
        while (q >= base || q * v0 > base * r + siguiente) {
            --q;
            r += v1;
            if (r >= base)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digito(u32, u1);
    const std::uint64_t u21 = u32 * base + u1 - q1 * v; // exact: below v
    const std::uint64_t q0 = digito(u21, u0);
    return {q1 * base + q0, (u21 * base + u0 - q0 * v) >> s};
}

#if defined(__SIZEOF_INT128__)
#define BRENMORA_HAY_INT128 1

constexpr Natural128 Producto(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

constexpr CocienteYResto Cociente(Natural128 n, std::uint64_t d)
{
    const unsigned __int128 dividendo = (static_cast<unsigned __int128>(n.alto) << 64) | n.bajo;
    return {static_cast<std::uint64_t>(dividendo / d), static_cast<std::uint64_t>(dividendo % d)};
}

#else
#define BRENMORA_HAY_INT128 0

constexpr Natural128 Producto(std::uint64_t a, std::uint64_t b) { return ProductoEnMitades(a, b); }
constexpr CocienteYResto Cociente(Natural128 n, std::uint64_t d) { return CocienteEnMitades(n, d); }

#endif
