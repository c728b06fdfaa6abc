# Cross build for Windows x86-64 with Debian's MinGW-w64 compilers, the whole
# program against the Qt of ../shared/qt-windows (cmake/qt_para_windows.cmake
# unpacks it into the build folder); the tests run under Wine
# (cmake/wine.cmake). The POSIX-thread compilers: the win32-thread ones of
# GCC 12 have no <thread> or <mutex>. Their long double is the x87 format.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(BRENMORA_TRIPLETE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRENMORA_TRIPLETE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRENMORA_TRIPLETE}-g++-posix)
set(CMAKE_RC_COMPILER ${BRENMORA_TRIPLETE}-windres)

# Libraries and headers come from the MinGW-w64 tree and the Qt kit (added to
# the find root when it is unpacked); programs, Qt's moc, uic and rcc among
# them, are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${BRENMORA_TRIPLETE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools are Debian's qt6-base-dev-tools, of the kit's version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
