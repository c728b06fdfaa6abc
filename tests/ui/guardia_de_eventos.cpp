/*
 * Keeps the latest events as ready-made lines in a ring and writes them to stderr when the process
 * is dying. Empieza stores a line and starts the alarm, and Termina stops it. If the alarm fires
 * first, its handler reports and aborts; a crash reaches the same Informar through the sanitizer's
 * callback or through signal handlers, depending on the build. Handlers take no object, so they
 * find the guard through guardiaActiva.
 */
#include "guardia_de_eventos.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

GuardiaDeEventos* guardiaActiva = nullptr;

void Escribir(const char* texto)
{
    // A plain write, because stdio may hold a lock or a half-changed buffer when a signal
    // interrupts it.
    ssize_t escrito = ::write(STDERR_FILENO, texto, std::strlen(texto));
    (void)escrito;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers report the fault themselves, then call this before exiting.
void AlMorirElSanitizador()
{
    if (guardiaActiva)
        guardiaActiva->Informar("the process died in a sanitizer report");
}

void PrepararInformeDeMuerte()
{
    __sanitizer_set_death_callback(AlMorirElSanitizador);
}

void QuitarInformeDeMuerte()
{
    __sanitizer_set_death_callback(nullptr);
}
#else
constexpr int kSenalesMortales[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void AlRecibirSenal(int senal)
{
    if (guardiaActiva)
        guardiaActiva->Informar("the process died on a signal");
    // With the default action back, raising the signal again ends the process with the status of
    // the original signal.
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}

void PrepararInformeDeMuerte()
{
    for (int senal : kSenalesMortales)
        std::signal(senal, AlRecibirSenal);
}

void QuitarInformeDeMuerte()
{
    for (int senal : kSenalesMortales)
        std::signal(senal, SIG_DFL);
}
#endif

// The event in play has run past its limit: report it and end the process,
// leaving the report of a death on a signal out.
void AlAgotarseElTiempo(int)
{
    const GuardiaDeEventos* guardia = guardiaActiva;
    // Cleared before the abort, whose SIGABRT would otherwise enter AlRecibirSenal and print a
    // second report.
    guardiaActiva = nullptr;
    if (guardia)
        guardia->Informar("an event did not finish in time");
    std::abort();
}

} // namespace

// The limit must be at least one second, since alarm(0) sets no alarm.
GuardiaDeEventos::GuardiaDeEventos(std::uint64_t semilla, std::chrono::seconds limite)
    : limite_(static_cast<unsigned>(limite.count()))
{
    std::snprintf(semillaEscrita_, sizeof semillaEscrita_,
                  " during the random events; seed %llu (replay with BRENMORA_SEMILLA=%llu). The last events:\n",
                  static_cast<unsigned long long>(semilla), static_cast<unsigned long long>(semilla));
    guardiaActiva = this;
    PrepararInformeDeMuerte();
    std::signal(SIGALRM, AlAgotarseElTiempo);
}

GuardiaDeEventos::~GuardiaDeEventos()
{
    ::alarm(0);
    // The alarm is already cancelled here: a SIGALRM under its default action would kill the
    // process.
    std::signal(SIGALRM, SIG_DFL);
    QuitarInformeDeMuerte();
    guardiaActiva = nullptr;
}

void GuardiaDeEventos::Empieza(std::size_t indice, const std::string& descripcion)
{
    // The slot of the oldest event is reused once the ring is full. A description too long for the
    // line is cut, and loses its line break too.
    std::snprintf(recientes_[cuantos_ % kRecientes], kLargoDeLinea, "  #%zu %s\n", indice, descripcion.c_str());
    ++cuantos_;
    ::alarm(limite_);
}

void GuardiaDeEventos::Termina()
{
    ::alarm(0);
}

void GuardiaDeEventos::Informar(const char* causa) const
{
    Escribir("\n*** ");
    Escribir(causa);
    Escribir(semillaEscrita_);
    // After 40 events this starts at 8 and prints 8 to 39, oldest first, from slots 8 to 31 and
    // then 0 to 7.
    const std::size_t desde = cuantos_ > kRecientes ? cuantos_ - kRecientes : 0;
    for (std::size_t i = desde; i < cuantos_; ++i)
        Escribir(recientes_[i % kRecientes]);
}
