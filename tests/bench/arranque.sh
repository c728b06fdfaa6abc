#!/usr/bin/env bash
# Start-up of Brenmora beside the floor (the smallest Qt 6 Widgets program of
# the main window's size): time to the first visible window and peak memory,
# measured by startup-bench.sh in alternating rounds, so that the load of a
# shared machine falls on both alike. Prints the medians over all runs and
# the two ratios.
#   arranque.sh BENCH FLOOR PROGRAMA [ROUNDS [RUNS_PER_ROUND]]
# BENCH: the startup-bench.sh script; FLOOR: the floor executable, built in
# Release outside this tree; PROGRAMA: build/app/ProyectoBrenmora.
set -euo pipefail

if [ $# -lt 3 ]; then
    echo "uso: $0 startup-bench.sh floor ProyectoBrenmora [rondas [ejecuciones_por_ronda]]" >&2
    exit 2
fi
readonly BENCH=$1 FLOOR=$2 PROGRAMA=$3 RONDAS=${4:-6} POR_RONDA=${5:-5}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ronda() {  # ronda NAME PATTERN COMMAND: one round, its runs appended to NAME.csv
    local nombre=$1 patron=$2
    shift 2
    "$BENCH" -H -q -n "$POR_RONDA" -o "$tmp/ronda.csv" "$patron" "$@" >/dev/null
    tail -n +2 "$tmp/ronda.csv" >>"$tmp/$nombre.csv"
}

for ((r = 1; r <= RONDAS; r++)); do
    ronda floor '^Floor$' "$FLOOR"
    ronda brenmora '^Brenmora$' "$PROGRAMA"
    echo "round $r of $RONDAS done" >&2
done

mediana() {  # mediana NAME COLUMN
    cut -d, -f"$2" "$tmp/$1.csv" | sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

t_floor=$(mediana floor 2) t_brenmora=$(mediana brenmora 2)
m_floor=$(mediana floor 3) m_brenmora=$(mediana brenmora 3)
runs=$(wc -l <"$tmp/brenmora.csv")
awk -v tf="$t_floor" -v tb="$t_brenmora" -v mf="$m_floor" -v mb="$m_brenmora" -v n="$runs" 'BEGIN {
    printf "%d runs each, %s\n", n, "alternating rounds"
    printf "time to window  floor %7.1f ms    Brenmora %7.1f ms    ratio %.3f\n", tf, tb, tb / tf
    printf "peak memory     floor %7.0f KiB   Brenmora %7.0f KiB   ratio %.3f\n", mf, mb, mb / mf
}'
