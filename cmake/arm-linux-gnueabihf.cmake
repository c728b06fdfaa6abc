# Cross build for 32-bit ARM (armhf) of the core and the entry controller,
# with -DBRENMORA_SOLO_NUCLEO=ON; the tests run under qemu-arm.
set(BRENMORA_TRIPLETE arm-linux-gnueabihf)
set(BRENMORA_ARQUITECTURA_DEBIAN armhf)
set(BRENMORA_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/cruzada_debian.cmake)
