#!/usr/bin/env bash
# Installs what is missing, builds Brenmora seven ways and runs every test:
# the optimised build (the x87 extended type); the same tests on the
# portable extended type under address and undefined-behaviour sanitizers
# at -O0; the fuzz targets for a bounded time; the whole program built for
# arm64, its tests run under qemu-aarch64 (the windows on Qt's offscreen
# platform) and its .deb checked; the core and the entry controller built
# for 32-bit ARM (armhf) and for i386, their tests run under qemu-arm and
# qemu-i386; and the program cross-built for Windows x64 with MinGW-w64,
# its tests run under Wine. Every core suite replays the exact model's
# cases. Each stage prints the time it took.
source "$(dirname "$0")/lib.sh"

install_packages run test
ensure_locales

# stage TITLE COMMAND...: runs one stage and prints its time.
stage() {
    local title=$1 start=$SECONDS
    shift
    say "$title"
    "$@"
    say "$title: $((SECONDS - start)) s"
}

# Under emulation a hung test fails at the timeout instead of stalling the run.
ctest_emulated() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 600 --parallel 2
}

optimised() {
    configure_and_build "$REPO/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBRENMORA_BENCH=ON
    ctest --test-dir "$REPO/build" --output-on-failure --no-tests=error
}

sanitize() {
    configure_and_build "$REPO/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DBRENMORA_SANITIZE=ON \
        -DBRENMORA_EXTENDIDO_PORTABLE=ON
    ctest --test-dir "$REPO/build-sanitize" --output-on-failure --no-tests=error
}

fuzz() {
    configure_and_build "$REPO/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENMORA_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++
    ctest --test-dir "$REPO/build-fuzz" --output-on-failure --no-tests=error
}

# cross DEBIAN_ARCH TOOLCHAIN [CMAKE_ARGS...]: a cross build and its tests
# under qemu-user. Without its compiler or its emulator it cannot run, and
# fails saying so.
cross() {
    local arch=$1 toolchain=$REPO/cmake/$2.cmake dir=$REPO/build-$1 tool
    shift 2
    for tool in "$(basename "$toolchain" .cmake)-g++" "$(sed -n 's/^set(BRENMORA_QEMU \(.*\))$/\1/p' "$toolchain")"; do
        command -v "$tool" >/dev/null || die "the $arch stage cannot run: $tool is missing"
    done
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" "$@"
    ctest_emulated "$dir"
}

# windows [CMAKE_ARGS...]: the Windows x64 build (MinGW-w64, the Qt kit of
# ../shared) and its tests under Wine, in a prefix and with a wineserver of
# the build's own (cmake/wine.cmake). The whole program needs this machine's
# Qt tools to be of the kit's Qt release, 6.4 (Debian 12's); with others
# (Debian 13's 6.8) only the core and the entry controller are built.
windows() {
    local dir=$REPO/build-windows tool herramientas
    for tool in x86_64-w64-mingw32-g++-posix wine wineserver; do
        command -v "$tool" >/dev/null || die "the Windows stage cannot run: $tool is missing"
    done
    herramientas=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    case $herramientas in
    6.4.*) ;;
    *)
        say "This machine's Qt tools are Qt $herramientas, the Windows kit's Qt is 6.4: only the core and the entry controller are built for Windows"
        set -- "$@" -DBRENMORA_SOLO_NUCLEO=ON
        ;;
    esac
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
        -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/x86_64-w64-mingw32.cmake" "$@"
    ctest_emulated "$dir"
}

stage "Optimised build and tests (build/)" optimised
stage "Sanitizer build and tests, portable extended type (build-sanitize/)" sanitize
stage "Fuzz targets (build-fuzz/)" fuzz
stage "arm64: the whole program and its .deb, tests under qemu-aarch64 (build-arm64/)" \
    cross arm64 aarch64-linux-gnu
stage "armhf: the core and the entry controller, tests under qemu-arm (build-armhf/)" \
    cross armhf arm-linux-gnueabihf -DBRENMORA_SOLO_NUCLEO=ON
stage "i386: the core and the entry controller, tests under qemu-i386 (build-i386/)" \
    cross i386 i686-linux-gnu -DBRENMORA_SOLO_NUCLEO=ON
stage "Windows x64: the whole program cross-built with MinGW-w64, its tests under Wine (build-windows/)" \
    windows

say "All tests passed"
