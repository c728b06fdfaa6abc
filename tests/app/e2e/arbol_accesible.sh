#!/usr/bin/env bash
# The windows of the real program as assistive technologies find them over
# AT-SPI, checked by arbol_accesible.py with Debian's AT-SPI bindings (hence
# Debian's own Python); the information window it opens through the
# picture's press action is then closed, and the program ends with exit code 0.
#   arbol_accesible.sh PROGRAMA
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/accesibilidad.sh"
readonly PROGRAMA=$1

iniciar_escritorio
iniciar_accesibilidad
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

/usr/bin/python3 "$(dirname "$0")/arbol_accesible.py" "$PROGRAMA_PID" || fallar "the accessible tree differs"

cerrar_informacion "$(esperar_ventana '^informaci')" "$principal"
xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"
