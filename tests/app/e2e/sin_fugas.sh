#!/usr/bin/env bash
# A session of the real program leaves no leak of ours. The program of the
# sanitizer build runs a calculation, opens and closes the information
# window, shows and dismisses an error box, and is closed with Escape; at
# its end LeakSanitizer checks the whole process and must report nothing.
#   sin_fugas.sh PROGRAMA
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly PROGRAMA=$1

[[ ${ASAN_OPTIONS:-} == *detect_leaks=1* ]] || fallar "leak detection is off: ASAN_OPTIONS='${ASAN_OPTIONS:-}'"

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

teclear_calculo_tipico
xdotool key Return                    # "Nuevos Datos" has the focus

clic "$principal" "${CENTRO_DE_IMAGE1[@]}"
informacion=$(esperar_ventana '^informaci')
cerrar_informacion "$informacion" "$principal"

xdotool type 2e4932
xdotool key Return
caja=$(esperar_caja "$principal")
activar "$caja"
xdotool key Return
esperar "$LIMITE" "main window active again" ventana_activa_es "$principal"

xdotool key Escape
esperar_fin
! grep -q 'ERROR: LeakSanitizer' "$TEMPORAL/programa.log" ||
    fallar "leaks at the program's end:
$(salida_del_programa)"
exigir_salida_cero "closing with Escape"
