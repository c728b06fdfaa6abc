#!/usr/bin/env bash
# Debian's package checker has nothing to say about the .deb: no error, no
# warning, and none of the informational, pedantic or experimental tags
# either (the hardening ones among them). It reads the .deb only; nothing is
# installed.
#   lintian_deb.sh LINTIAN CARPETA   (where construir_deb.sh put the .deb)
set -euo pipefail
readonly LINTIAN=$1 CARPETA=$2

fallar() { printf 'FALLO: %s\n' "$*" >&2; exit 1; }

mapfile -t debs < <(find "$CARPETA" -maxdepth 1 -name 'brenmora_*.deb')
[ "${#debs[@]}" -eq 1 ] || fallar "not one brenmora_*.deb in $CARPETA: ${debs[*]}"

# Exit status 2 on any tag at any of these levels. Lintian tells root that
# it is not recommended; CI runs as root on a throwaway machine.
codigo=0
salida=$("$LINTIAN" --display-info --display-experimental --pedantic --tag-display-limit 0 \
    --fail-on error,warning,info,pedantic,experimental "${debs[0]}" 2>&1) || codigo=$?
[ "$codigo" -eq 0 ] || fallar "lintian (exit status $codigo) on $(basename "${debs[0]}"):
$salida"
echo "lintian: no tags on $(basename "${debs[0]}")"
