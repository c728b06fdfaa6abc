#!/usr/bin/env bash
# The portable zip holds exactly the install tree, in one folder of the
# tree's name: the same files, byte for byte, and nothing else; and it is
# sound (every member's CRC checks).
#   zip_windows.sh ZIP ARBOL
set -euo pipefail
readonly ZIP=$1 ARBOL=$2
fallar() { printf 'FALLO: %s\n' "$*" >&2; exit 1; }

temporal=$(mktemp -d "${TMPDIR:-/tmp}/brenmora-zip.XXXXXX")
trap 'rm -rf "$temporal"' EXIT

unzip -tqq "$ZIP" || fallar "$ZIP is damaged"
carpeta=$(basename "$ARBOL")
diff <(unzip -Z1 "$ZIP" | grep -v '/$' | sort) <(cd "$ARBOL/.." && find "$carpeta" -type f | sort) \
    || fallar "the files of $ZIP (<) are not those of the install tree (>)"
unzip -qq "$ZIP" -d "$temporal"
diff -r "$temporal/$carpeta" "$ARBOL" || fallar "a file of $ZIP differs from the install tree's"
echo "$ZIP: $(unzip -Z1 "$ZIP" | grep -vc '/$') files, as in the install tree"
