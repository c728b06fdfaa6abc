#!/usr/bin/env bash
# Installs what is missing, builds Brenmora and starts it.
source "$(dirname "$0")/lib.sh"

install_packages run
say "Building (build/)"
configure_and_build "$REPO/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

programa="$REPO/build/app/ProyectoBrenmora"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    say "No display to open the window on"
    cat <<EOF
Brenmora is a desktop program, and this session has no graphical display
(DISPLAY and WAYLAND_DISPLAY are both empty). The program is built; to run
it without a display, start it on a virtual X server:

    apt-get install xvfb xauth        # once, as root
    xvfb-run -a $programa
EOF
    exit 1
fi

say "Starting Brenmora"
exec "$programa"
