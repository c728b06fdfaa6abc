#!/usr/bin/env bash
# A session of the real program leaves no leak of ours. The program of the
# sanitizer build runs a calculation, opens and closes the information
# window, shows and dismisses an error box, and is closed with Escape; at
# its end LeakSanitizer checks the whole process and must report nothing.
#   sin_fugas.sh PROGRAMA
source "$(dirname "$0")/escritorio.sh"
readonly PROGRAMA=$1
readonly CENTRO_DE_IMAGE1="352 32"    # Image1: 336, 16, 33 x 33

[[ ${ASAN_OPTIONS:-} == *detect_leaks=1* ]] || fallar "leak detection is off: ASAN_OPTIONS='${ASAN_OPTIONS:-}'"

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

for valor in 100 100 1 1; do
    xdotool type "$valor"
    xdotool key Return
done
xdotool key Return                    # "Nuevos Datos" has the focus

clic "$principal" $CENTRO_DE_IMAGE1
informacion=$(esperar_ventana '^informaci')
cerrar_por_gestor "$informacion"
sin_informacion() { [ -z "$(ventanas_llamadas '^informaci')" ]; }
esperar "$LIMITE" "information window closed" sin_informacion
esperar "$LIMITE" "main window active again" ventana_activa_es "$principal"

xdotool type 2e4932
xdotool key Return
hay_caja() { caja=$(ventanas_llamadas '' | grep -vx "$principal" | head -n 1) && [ -n "$caja" ]; }
esperar "$LIMITE" "error box" hay_caja
activar "$caja"
xdotool key Return
esperar "$LIMITE" "main window active again" ventana_activa_es "$principal"

xdotool key Escape
esperar_fin
! grep -q 'ERROR: LeakSanitizer' "$TEMPORAL/programa.log" ||
    fallar "leaks at the program's end:
$(salida_del_programa)"
exigir_salida_cero "closing with Escape"
