#!/usr/bin/env bash
# Installs what is missing, builds Brenmora four ways and runs every test:
# the optimised build (the x87 extended type), the same tests on the portable
# extended type under address and undefined-behaviour sanitizers at -O0, the
# fuzz targets for a bounded time, and the core and entry controller built
# for arm64 with their tests run under qemu-aarch64.
source "$(dirname "$0")/lib.sh"

install_packages run test
ensure_locales

say "Optimised build and tests (build/)"
configure_and_build "$REPO/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBRENMORA_BENCH=ON
ctest --test-dir "$REPO/build" --output-on-failure --no-tests=error

say "Sanitizer build and tests, portable extended type (build-sanitize/)"
configure_and_build "$REPO/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DBRENMORA_SANITIZE=ON \
    -DBRENMORA_EXTENDIDO_PORTABLE=ON
ctest --test-dir "$REPO/build-sanitize" --output-on-failure --no-tests=error

say "Fuzz targets (build-fuzz/)"
configure_and_build "$REPO/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENMORA_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++
ctest --test-dir "$REPO/build-fuzz" --output-on-failure --no-tests=error

say "arm64 build of the core and the entry controller, tests under qemu-aarch64 (build-arm64/)"
configure_and_build "$REPO/build-arm64" -DCMAKE_BUILD_TYPE=Release -DBRENMORA_SOLO_NUCLEO=ON \
    -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/aarch64-linux-gnu.cmake"
ctest --test-dir "$REPO/build-arm64" --output-on-failure --no-tests=error

say "All tests passed"
