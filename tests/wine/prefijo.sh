#!/usr/bin/env bash
# The Wine prefix of a Windows build's tests, and its one wineserver.
#   prefijo.sh preparar PREFIJO WINE WINESERVER   makes the prefix if it is missing, with Wine's fonts
#   prefijo.sh iniciar PREFIJO WINE WINESERVER    prepares it and starts a persistent wineserver for it
#   prefijo.sh terminar PREFIJO WINE WINESERVER   ends that wineserver and every program of the prefix
#   prefijo.sh reiniciar PREFIJO WINE WINESERVER  ends them and starts them anew, on the caller's display
# Run by ctest as the set-up and the clean-up of the fixture "wine", and by ejecutar.sh when a program
# runs before the set-up (gtest's test discovery).
#
# Without a persistent server every program started the prefix's services (explorer, services, plugplay,
# winedevice) anew, some seconds each: Debian's wineserver ends when its last program does.
#
# The prefix's desktop process (explorer.exe /desktop) is started by the first program that needs one, with
# that program's environment, and every program of the prefix loads the graphics driver it loaded: each looks
# it up under the desktop's key in HKLM\System\CurrentControlSet\Control\Video, where a desktop started
# with no display (the set-up's wineboot, a program run offscreen) leaves an error instead, and a window
# opened meanwhile fails ("Application tried to create a window, but no driver could be loaded"). The
# services, started with no display too, pass that environment to what they start. A test that shows windows
# on its own display therefore starts the prefix anew on it (reiniciar), and again with no display when it
# ends, so that no later program meets a desktop on a display that is gone (pantalla.sh).

set -euo pipefail

accion=$1
export WINEPREFIX=$2
wine=$3
wineserver=$4
export WINEDEBUG=-all
# Neither Wine's .NET nor its HTML engine: without them installed, making a prefix would ask for them.
export WINEDLLOVERRIDES="mscoree,mshtml="
registro=$WINEPREFIX.registro
# Wine finds no fonts in a new prefix: these are Debian's fonts-wine (Tahoma, MS Sans Serif, ...).
FUENTES=/usr/share/wine/fonts

preparar() {
    # One program at a time makes the prefix; the others wait for it.
    exec 9>"$WINEPREFIX.cerrojo"
    flock 9
    # Wine writes system.reg last: a prefix without it was cut short.
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        rm -rf "$WINEPREFIX"
        "$wine" wineboot --init </dev/null >"$registro" 2>&1 || {
            cat "$registro" >&2
            printf 'error: Wine could not make the prefix %s\n' "$WINEPREFIX" >&2
            exit 1
        }
        "$wineserver" -w
    fi
    local fuentes=$WINEPREFIX/drive_c/windows/Fonts
    if [ ! -f "$fuentes/tahoma.ttf" ]; then
        [ -f "$FUENTES/tahoma.ttf" ] || { printf 'error: no Wine fonts in %s (package fonts-wine)\n' "$FUENTES" >&2; exit 1; }
        mkdir -p "$fuentes"
        cp "$FUENTES"/* "$fuentes"/
    fi
    flock -u 9
}

case $accion in
preparar)
    preparar
    ;;
iniciar)
    preparar
    # A server left by an earlier run that was cut short, or by the test discovery, ends first: only
    # one server runs for a prefix, and it must be the persistent one.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    # The server and the services start now, with no test's output to hold open: ctest would wait for
    # them to close it.
    "$wineserver" -p </dev/null >>"$registro" 2>&1
    "$wine" wineboot </dev/null >>"$registro" 2>&1
    ;;
terminar)
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    ;;
reiniciar)
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wineserver" -p </dev/null >>"$registro" 2>&1
    "$wine" wineboot </dev/null >>"$registro" 2>&1
    ;;
*)
    printf 'usage: prefijo.sh preparar|iniciar|terminar|reiniciar PREFIJO WINE WINESERVER\n' >&2
    exit 2
    ;;
esac
