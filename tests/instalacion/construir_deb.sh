#!/usr/bin/env bash
# Makes the .deb of the build with CPack, once for the tests that read or
# install it, in a folder of its own that holds nothing else:
#   construir_deb.sh BUILD_DIR CARPETA
set -euo pipefail
readonly CONSTRUCCION=$1 CARPETA=$2

rm -rf "$CARPETA"
mkdir -p "$CARPETA"
if ! cpack -G DEB --config "$CONSTRUCCION/CPackConfig.cmake" -B "$CARPETA" >"$CARPETA/cpack.log" 2>&1; then
    printf 'FALLO: cpack failed:\n%s\n' "$(tail -n 20 "$CARPETA/cpack.log")" >&2
    exit 1
fi
ls "$CARPETA"/*.deb
