// The guard of the random events: an event that runs past its limit ends
// the process with the seed and the events played before it.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "guardia_de_eventos.h"

namespace {

TEST(GuardiaDeEventosDeathTest, UnEventoSinFinSeCortaConLaSemillaYLosUltimosEventos)
{
    // The child starts afresh instead of forking a process that runs Qt's
    // threads; under qemu-user a fresh start cannot run the foreign
    // executable, so there the child is forked.
    GTEST_FLAG_SET(death_test_style, BRENMORA_EMULADO ? "fast" : "threadsafe");
    EXPECT_DEATH(
        {
            GuardiaDeEventos guardia(1234, std::chrono::seconds(1));
            guardia.Empieza(0, "key '5'");
            guardia.Termina();
            guardia.Empieza(1, "click EditL");
            std::this_thread::sleep_for(std::chrono::seconds(10)); // far past the limit
        },
        "an event did not finish in time during the random events; seed 1234 .*"
        "  #0 key '5'\n  #1 click EditL\n");
}

} // namespace
