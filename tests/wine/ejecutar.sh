#!/usr/bin/env bash
# Runs one Windows program of the build under Wine, as ctest's emulator does with every test program of
# the Windows build, and ends with its exit status.
#   ejecutar.sh PREFIJO WINE WINESERVER CARPETAS_DE_DLL PROGRAMA.exe [ARGUMENTOS...]
# CARPETAS_DE_DLL: the build machine's folders of the DLLs the program needs (the MinGW runtime, Qt),
# separated by ":".
#
# The program writes to files, copied out when it ends: a program that starts one of the prefix's
# services hands it its output, and a pipe there (ctest's, or the test discovery's) would stay open while
# the service runs, which is until the persistent wineserver ends.
set -euo pipefail

prefijo=$1 wine=$2 wineserver=$3 carpetas=$4
shift 4
aqui=$(dirname "$0")

bash "$aqui/prefijo.sh" preparar "$prefijo" "$wine" "$wineserver"

export WINEPREFIX=$prefijo
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's PATH takes Windows paths: the build machine's root is drive Z:.
winepath=""
IFS=: read -r -a lista <<<"$carpetas"
for carpeta in "${lista[@]}"; do
    winepath+="${winepath:+;}Z:${carpeta//\//\\}"
done
export WINEPATH=$winepath
# Wine leaves the Unix environment's QT_ variables out of a Windows program's (they would be a Linux Qt's
# settings), and passes them when WINE stands before the name: so ctest's QT_QPA_PLATFORM=offscreen
# reaches the program.
for nombre in $(compgen -e); do
    case $nombre in
    QT_*) export "WINE$nombre=${!nombre}" ;;
    esac
done

salida=$(mktemp "${TMPDIR:-/tmp}/brenmora-wine.XXXXXX")
trap 'rm -f "$salida" "$salida.error"' EXIT
estado=0
"$wine" "$@" </dev/null >"$salida" 2>"$salida.error" || estado=$?
cat "$salida"
cat "$salida.error" >&2
exit "$estado"
