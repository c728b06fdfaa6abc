#!/usr/bin/env bash
# The information picture opens the information window, transient for the
# main window (so it has no taskbar entry of its own); closing it makes the
# main window active again, and the program still ends with exit code 0.
#   ventana_de_informacion.sh PROGRAMA
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly PROGRAMA=$1

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

clic "$principal" "${CENTRO_DE_IMAGE1[@]}"
informacion=$(esperar_ventana '^informaci')
duena=$(duena_de "$informacion")
[ "$duena" = "$principal" ] || fallar "the information window is transient for '$duena', not the main window $principal"

cerrar_informacion "$informacion" "$principal"

xdotool key Escape
esperar_fin
exigir_salida_cero "closing"
