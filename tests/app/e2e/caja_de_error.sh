#!/usr/bin/env bash
# An error in a handler of the running program (an entry beyond the extended
# range overflows) shows the error box, captioned with the title made from
# the executable's name and modal to the whole program; after OK the main
# window is active again and the program goes on. The program runs as a copy
# named NOMBRE, or, with COMO "enlace", through a symbolic link named NOMBRE,
# as the installed lower-case command does.
#   caja_de_error.sh PROGRAMA NOMBRE TITULO CAPTURA ARTEFACTOS [copia|enlace]
source "$(dirname "$0")/escritorio.sh"
readonly PROGRAMA=$1 NOMBRE=$2 TITULO=$3 CAPTURA=$4 ARTEFACTOS=$5 COMO=${6:-copia}
mkdir -p "$ARTEFACTOS" "$TEMPORAL/bin"
case $COMO in
    copia) cp "$PROGRAMA" "$TEMPORAL/bin/$NOMBRE" ;;
    enlace) ln -s "$(readlink -f "$PROGRAMA")" "$TEMPORAL/bin/$NOMBRE" ;;
    *) fallar "unknown way of naming the program: $COMO" ;;
esac

iniciar_escritorio
arrancar "$TEMPORAL/bin/$NOMBRE"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

xdotool type 2e4932
xdotool key Return
caja=$(esperar_caja "$principal")
[ "$(nombre_visible "$caja")" = "\"$TITULO\"" ] ||
    fallar "the error box is captioned $(nombre_visible "$caja"), not \"$TITULO\""
# Owned by the program's window group, so it has no taskbar entry of its own.
duena=$(duena_de "$caja")
[ -n "$duena" ] && [ "$duena" = "$(lider_de "$principal")" ] ||
    fallar "the error box is transient for '$duena', not for the program's window group"
capturar "$CAPTURA" "$caja" "$ARTEFACTOS/caja_de_error_$NOMBRE.png" >/dev/null
nota "the error box: $ARTEFACTOS/caja_de_error_$NOMBRE.png"

activar "$caja"
xdotool key Return
sin_caja() { ! ventanas_llamadas '' | grep -qx "$caja"; }
esperar "$LIMITE" "error box closed by OK" sin_caja
esperar "$LIMITE" "main window active again" ventana_activa_es "$principal"
programa_vivo || fallar "the program ended after the error"

xdotool key Escape
esperar_fin
exigir_salida_cero "closing"
