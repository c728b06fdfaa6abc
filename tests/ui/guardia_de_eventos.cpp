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

} // namespace

GuardiaDeEventos::GuardiaDeEventos(std::uint64_t semilla, std::chrono::seconds limite)
    : semilla_(semilla), limite_(limite)
{
    guardiaActiva = this;
    PrepararInformeDeMuerte();
    vigia_ = std::thread([this] { Vigilar(); });
}

GuardiaDeEventos::~GuardiaDeEventos()
{
    {
        std::lock_guard<std::mutex> cerrojo(mutex_);
        fin_ = true;
    }
    aviso_.notify_one();
    vigia_.join();
    QuitarInformeDeMuerte();
    guardiaActiva = nullptr;
}

void GuardiaDeEventos::Empieza(std::size_t indice, const std::string& descripcion)
{
    std::lock_guard<std::mutex> cerrojo(mutex_);
    std::snprintf(recientes_[cuantos_ % kRecientes], kLargoDeLinea, "  #%zu %s\n", indice, descripcion.c_str());
    ++cuantos_;
    enEvento_ = true;
    inicio_ = std::chrono::steady_clock::now();
    aviso_.notify_one();
}

void GuardiaDeEventos::Termina()
{
    std::lock_guard<std::mutex> cerrojo(mutex_);
    enEvento_ = false;
}

void GuardiaDeEventos::Informar(const char* causa) const
{
    char linea[kLargoDeLinea];
    std::snprintf(linea, sizeof linea, "\n*** %s during the random events; seed %llu "
                                       "(replay with BRENMORA_SEMILLA=%llu). The last events:\n",
                  causa, static_cast<unsigned long long>(semilla_), static_cast<unsigned long long>(semilla_));
    Escribir(linea);
    const std::size_t desde = cuantos_ > kRecientes ? cuantos_ - kRecientes : 0;
    for (std::size_t i = desde; i < cuantos_; ++i)
        Escribir(recientes_[i % kRecientes]);
}

void GuardiaDeEventos::Vigilar()
{
    std::unique_lock<std::mutex> cerrojo(mutex_);
    while (!fin_) {
        if (!enEvento_) {
            aviso_.wait(cerrojo);
            continue;
        }
        const auto limite = inicio_ + limite_;
        if (aviso_.wait_until(cerrojo, limite) == std::cv_status::timeout && enEvento_
            && std::chrono::steady_clock::now() >= inicio_ + limite_) {
            Informar("an event did not finish in time");
            std::abort();
        }
    }
}
