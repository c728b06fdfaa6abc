# Cross build for 32-bit ARM (armhf) of the core and the entry controller,
# with -DBRENMORA_SOLO_NUCLEO=ON; the tests run under qemu-arm.
# Debian 13's armhf has a 64-bit time_t and off_t, Debian 12's 32-bit ones:
# each release's cross compiler sets _TIME_BITS and _FILE_OFFSET_BITS as its
# C library and libstdc++ were built, so nothing is set here. The core and
# the entry controller hold no times or file offsets; GoogleTest, built from
# its sources by the same compiler, follows it.
set(BRENMORA_TRIPLETE arm-linux-gnueabihf)
set(BRENMORA_ARQUITECTURA_DEBIAN armhf)
set(BRENMORA_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/cruzada_debian.cmake)
