# Cross build of the whole program for arm64 with Debian's aarch64-linux-gnu
# compilers and the arm64 Qt of Debian's multiarch (qt6-base-dev:arm64); the
# tests run under qemu-aarch64, the windows on the offscreen platform.
set(BRENMORA_TRIPLETE aarch64-linux-gnu)
set(BRENMORA_ARQUITECTURA_DEBIAN arm64)
set(BRENMORA_QEMU qemu-aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(BRENMORA_MULTIARCH ON)
include(${CMAKE_CURRENT_LIST_DIR}/cruzada_debian.cmake)

# Qt's build tools (moc, uic) are the build machine's (amd64), from its own Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
