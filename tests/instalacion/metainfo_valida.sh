#!/usr/bin/env bash
# The software-centre description passes AppStream's validator at its
# strictest level, without looking anything up on the network:
#   metainfo_valida.sh APPSTREAMCLI METAINFO
# Every issue fails the test, down to the pedantic ones.
set -euo pipefail
readonly APPSTREAMCLI=$1 METAINFO=$2

salida=$("$APPSTREAMCLI" validate --pedantic --no-net --no-color "$METAINFO" 2>&1) || {
    printf 'FALLO: the validator rejects %s:\n%s\n' "$METAINFO" "$salida" >&2
    exit 1
}
printf '%s\n' "$salida"
problemas=$(grep -E '^[EWIP]: ' <<<"$salida" || true)
if [ -n "$problemas" ]; then
    printf 'FALLO: the validator finds:\n%s\n' "$problemas" >&2
    exit 1
fi
