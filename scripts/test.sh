#!/usr/bin/env bash
# Installs what is missing, builds Brenmora three ways and runs every test:
# the optimised build, the same tests under address and undefined-behaviour
# sanitizers at -O0, and the fuzz targets for a bounded time.
source "$(dirname "$0")/lib.sh"

install_packages run test
ensure_locales

say "Optimised build and tests (build/)"
configure_and_build "$REPO/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBRENMORA_BENCH=ON
ctest --test-dir "$REPO/build" --output-on-failure --no-tests=error

say "Sanitizer build and tests (build-sanitize/)"
configure_and_build "$REPO/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DBRENMORA_SANITIZE=ON
ctest --test-dir "$REPO/build-sanitize" --output-on-failure --no-tests=error

say "Fuzz targets (build-fuzz/)"
configure_and_build "$REPO/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENMORA_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++
ctest --test-dir "$REPO/build-fuzz" --output-on-failure --no-tests=error

say "All tests passed"
