#!/usr/bin/env bash
# The manual pages format without a single warning from man and groff, on a
# UTF-8 terminal and in the plain C locale, where accented letters fall back
# to ASCII:
#   paginas_de_manual.sh MAN PAGINA...
set -euo pipefail
readonly MAN=$1
shift

fallos=0
for pagina in "$@"; do
    for region in C.UTF-8 C; do
        avisos=$(LC_ALL=$region MANWIDTH=80 "$MAN" --warnings -l "$pagina" 2>&1 >/dev/null) || {
            avisos="man failed: $avisos"
        }
        if [ -n "$avisos" ]; then
            printf 'FALLO: %s in %s:\n%s\n' "$pagina" "$region" "$avisos" >&2
            fallos=1
        fi
    done
done
exit "$fallos"
