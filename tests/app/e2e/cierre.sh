#!/usr/bin/env bash
# Every way of closing the main window ends the program with exit code 0,
# with nothing asked:
#   cierre.sh PROGRAMA CAMINO
# CAMINO: escape (Escape in a field), alt_s and clic_bsalir (the button
# "Salir/ESC"), alt_f4 and caja_de_cierre (the window manager's key and
# close box), gestor (a close request through the window manager, as a
# taskbar's Close sends it).
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly PROGRAMA=$1 CAMINO=$2

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

case $CAMINO in
    escape) xdotool type 12; xdotool key Escape ;;   # in the middle of an entry
    alt_s) xdotool key alt+s ;;
    clic_bsalir) clic "$principal" "${CENTRO_DE_BSALIR[@]}" ;;
    alt_f4) xdotool key alt+F4 ;;
    caja_de_cierre) clic_en_caja_de_cierre "$principal" ;;
    gestor) cerrar_por_gestor "$principal" ;;
    *) fallar "unknown way of closing: $CAMINO" ;;
esac
esperar_fin
exigir_salida_cero "closing by $CAMINO"
