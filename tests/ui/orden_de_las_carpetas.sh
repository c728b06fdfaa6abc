#!/bin/bash
# The folders of ui/ in the order they may include one another: a file
# includes its own folder's files and those of the folders after it, never
# those before it. A window's generated form (ui_X.h) belongs to the folder
# of its X.ui. Names each include that goes the other way.
# Usage: orden_de_las_carpetas.sh <ui folder>
set -u
ui=$1
carpetas=(ventanas accesibilidad controles escritorio)

# The folder of a file of ui/, by its name, as its rank in the order.
declare -A rango
for i in "${!carpetas[@]}"; do
    for archivo in "$ui/${carpetas[$i]}"/*; do
        nombre=$(basename "$archivo")
        rango[$nombre]=$i
        [[ $nombre == *.ui ]] && rango[ui_${nombre%.ui}.h]=$i
    done
done

fallos=0
for i in "${!carpetas[@]}"; do
    for archivo in "$ui/${carpetas[$i]}"/*.h "$ui/${carpetas[$i]}"/*.cpp; do
        while IFS=: read -r linea texto; do
            incluido=${texto#*\"}
            incluido=${incluido%%\"*}
            destino=${rango[${incluido##*/}]:-}
            if [[ -n $destino ]] && ((destino < i)); then
                echo "${archivo#"$ui"/}:$linea includes $incluido from ${carpetas[$destino]}/," \
                     "a folder before ${carpetas[$i]}/"
                fallos=$((fallos + 1))
            fi
        done < <(grep -n '^#include "' "$archivo")
    done
done
((fallos == 0)) && echo "ui/: every include goes to its own folder or a later one"
((fallos == 0))
