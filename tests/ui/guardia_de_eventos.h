// Watches a run of random events for the two ends that leave no test
// behind to report them: an event that never finishes, and a crash. Either
// way it prints the seed and the last events played before the end, then
// the process ends as it would have (a hang is cut short with abort, from
// the handler of an alarm set for each event).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

class GuardiaDeEventos
{
public:
    // One guard at a time; it watches until it is destroyed.
    GuardiaDeEventos(std::uint64_t semilla, std::chrono::seconds limite);
    ~GuardiaDeEventos();
    GuardiaDeEventos(const GuardiaDeEventos&) = delete;
    GuardiaDeEventos& operator=(const GuardiaDeEventos&) = delete;

    void Empieza(std::size_t indice, const std::string& descripcion);
    void Termina();

    // The cause, the seed and the last events, to stderr; safe in a signal
    // handler and in a dying process.
    void Informar(const char* causa) const;

private:
    static constexpr int kRecientes = 32;
    static constexpr int kLargoDeLinea = 200;

    unsigned limite_;
    char semillaEscrita_[kLargoDeLinea] = {}; // the seed line, written once: reporting formats nothing
    char recientes_[kRecientes][kLargoDeLinea] = {};
    std::size_t cuantos_ = 0;
};
