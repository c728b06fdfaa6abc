# Cross build for i386 of the core and the entry controller, with
# -DBRENMORA_SOLO_NUCLEO=ON: the x87 with the 32-bit ABI and no SSE2, as
# Debian's i386 baseline has it. The tests run under qemu-i386.
set(BRENMORA_TRIPLETE i686-linux-gnu)
set(BRENMORA_ARQUITECTURA_DEBIAN i386)
set(BRENMORA_QEMU qemu-i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/cruzada_debian.cmake)
