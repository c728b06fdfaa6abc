#!/usr/bin/env bash
# Installs what is missing, builds Brenmora and starts it.
source "$(dirname "$0")/lib.sh"

install_packages
say "Building (build/)"
configure_and_build "$REPO/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

say "The window is not there yet: this build has the numeric core only."
