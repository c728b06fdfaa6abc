// The number text rules against the glibc conversions a programmer would
// otherwise reach for, on one mixed corpus of realistic entries and values.
// Where the x87 exists this file is built twice into one program, once on
// each extended type (tests/bench/CMakeLists.txt): the rules' benchmarks
// carry the type's name, and the second build leaves glibc's out.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "extendido.h"
#include "modo_flotante.h"
#include "numeros.h"

namespace {

struct Corpus {
    std::vector<std::string> entradas; // texts as typed into the fields
    std::vector<double> valores;       // quantities and forces to write
};

// 10,000 currents, separations, lengths and forces over their usual ranges,
// typed in the ways people type them.
const Corpus& ElCorpus()
{
    static const Corpus corpus = [] {
        EstablecerModoFlotante();
        Corpus c;
        std::mt19937_64 azar(42);
        std::uniform_real_distribution<double> decada(-9.0, 6.0);
        std::uniform_int_distribution<int> cifras(1, 8);
        std::uniform_int_distribution<int> forma(0, 3);
        for (int i = 0; i < 10000; ++i) {
            const double valor = std::pow(10.0, decada(azar));
            char texto[64];
            switch (forma(azar)) {
            case 0: std::snprintf(texto, sizeof texto, "%.*g", cifras(azar), valor); break;
            case 1: std::snprintf(texto, sizeof texto, "%.*e", cifras(azar), valor); break;
            case 2: std::snprintf(texto, sizeof texto, "%.0f", valor < 1e6 ? valor : 1e6); break;
            default: std::snprintf(texto, sizeof texto, "%.15g A", valor); break;
            }
            c.entradas.emplace_back(texto);
            c.valores.push_back(std::strtod(texto, nullptr));
        }
        return c;
    }();
    return corpus;
}

void LeerNumero_(benchmark::State& estado)
{
    const Corpus& corpus = ElCorpus();
    for (auto _ : estado)
        for (const std::string& texto : corpus.entradas)
            benchmark::DoNotOptimize(LeerNumero(texto));
    estado.SetItemsProcessed(estado.iterations() * corpus.entradas.size());
}

void NumeroATexto_(benchmark::State& estado)
{
    const Corpus& corpus = ElCorpus();
    for (auto _ : estado)
        for (const double valor : corpus.valores)
            benchmark::DoNotOptimize(NumeroATexto(valor));
    estado.SetItemsProcessed(estado.iterations() * corpus.valores.size());
}

void TextoDeResultado_(benchmark::State& estado)
{
    const Corpus& corpus = ElCorpus();
    for (auto _ : estado)
        for (const double valor : corpus.valores)
            benchmark::DoNotOptimize(TextoDeResultado(valor));
    estado.SetItemsProcessed(estado.iterations() * corpus.valores.size());
}

std::string Nombre(const char* regla) { return std::string(regla) + "/" + kNombreDelExtendido; }

#ifndef BRENMORA_BENCH_SIN_GLIBC

void strtod_(benchmark::State& estado)
{
    const Corpus& corpus = ElCorpus();
    for (auto _ : estado)
        for (const std::string& texto : corpus.entradas)
            benchmark::DoNotOptimize(std::strtod(texto.c_str(), nullptr));
    estado.SetItemsProcessed(estado.iterations() * corpus.entradas.size());
}

// Both glibc counterparts build a std::string too, as the rules do.
std::string Snprintf(const char* formato, double valor)
{
    char texto[400];
    const int n = std::snprintf(texto, sizeof texto, formato, valor);
    return std::string(texto, n);
}

void snprintf_15g(benchmark::State& estado)
{
    const Corpus& corpus = ElCorpus();
    for (auto _ : estado)
        for (const double valor : corpus.valores)
            benchmark::DoNotOptimize(Snprintf("%.15g", valor));
    estado.SetItemsProcessed(estado.iterations() * corpus.valores.size());
}

void snprintf_2f(benchmark::State& estado)
{
    const Corpus& corpus = ElCorpus();
    for (auto _ : estado)
        for (const double valor : corpus.valores)
            benchmark::DoNotOptimize(Snprintf("%.2f", valor));
    estado.SetItemsProcessed(estado.iterations() * corpus.valores.size());
}

#endif

} // namespace

BENCHMARK(LeerNumero_)->Name(Nombre("LeerNumero"));
BENCHMARK(NumeroATexto_)->Name(Nombre("NumeroATexto"));
BENCHMARK(TextoDeResultado_)->Name(Nombre("TextoDeResultado"));
#ifndef BRENMORA_BENCH_SIN_GLIBC
BENCHMARK(strtod_);
BENCHMARK(snprintf_15g);
BENCHMARK(snprintf_2f);
#endif
