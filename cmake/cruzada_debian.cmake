# What every cross build for a Debian architecture shares, included by the
# toolchain files after they set BRENMORA_TRIPLETE (the GNU triplet),
# BRENMORA_ARQUITECTURA_DEBIAN, BRENMORA_QEMU, CMAKE_SYSTEM_PROCESSOR and,
# when the target's libraries come from Debian's multiarch, BRENMORA_MULTIARCH.
#
# Compilers are Debian's cross compilers; libraries and headers are the
# target's multiarch packages (pkg:arch) under /usr/lib/TRIPLET and
# /usr/include/TRIPLET; programs, Qt's moc and uic among them, are the
# build machine's. The tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${BRENMORA_TRIPLETE}-gcc)
set(CMAKE_CXX_COMPILER ${BRENMORA_TRIPLETE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${BRENMORA_TRIPLETE})

# The emulated loader and the C library it loads must come from one glibc
# build: a process holding two spins forever in its first pthread_create or
# fork (Qt Test's watchdog thread). With the target's multiarch C library
# installed (arm64, for Qt) qemu's root is / and the multiarch loader finds
# it; else the root is the cross toolchain's tree, and LD_LIBRARY_PATH keeps
# its loader from taking a library of another build (the build machine's
# /lib32 for i386) out of /etc/ld.so.cache.
if(BRENMORA_MULTIARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BRENMORA_QEMU} -L /)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BRENMORA_QEMU} -L /usr/${BRENMORA_TRIPLETE} -E LD_LIBRARY_PATH=/lib)
endif()

# Search the target's multiarch tree (found under / through the library
# architecture) and the cross toolchain's own; never the build machine's
# programs' libraries.
set(CMAKE_FIND_ROOT_PATH / /usr/${BRENMORA_TRIPLETE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${BRENMORA_TRIPLETE}/pkgconfig:/usr/share/pkgconfig)
