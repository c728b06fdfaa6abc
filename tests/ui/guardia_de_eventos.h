// Watches a run of random events for the two ends that leave no test
// behind to report them: an event that never finishes, and a crash. Either
// way it prints the seed and the last events played before the end, then
// the process ends as it would have (a hang is cut short with abort).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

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

    // The seed and the last events, to stderr; safe in a dying process.
    void Informar(const char* causa) const;

private:
    static constexpr int kRecientes = 32;
    static constexpr int kLargoDeLinea = 200;

    void Vigilar();

    std::uint64_t semilla_;
    std::chrono::seconds limite_;
    char recientes_[kRecientes][kLargoDeLinea] = {};
    std::size_t cuantos_ = 0;

    std::mutex mutex_;
    std::condition_variable aviso_;
    bool enEvento_ = false;
    bool fin_ = false;
    std::chrono::steady_clock::time_point inicio_;
    std::thread vigia_;
};
