#!/usr/bin/env bash
# The typical calculation in the real program, driven from the keyboard:
# 100, 100, 1 and 1, each confirmed with Enter, fill the progress bar; Enter
# on "Nuevos Datos" empties it again; Escape then ends the program with exit
# code 0. The window's texts are checked by the window tests; here the bar is
# read from pictures of the window, kept in ARTEFACTOS.
#   calculo_tipico.sh PROGRAMA CAPTURA ARTEFACTOS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly PROGRAMA=$1 CAPTURA=$2 ARTEFACTOS=$3
mkdir -p "$ARTEFACTOS"

color_de_la_barra() { capturar "$CAPTURA" "$principal" "$ARTEFACTOS/$1.png" "$(punto FIN_DE_LA_BARRA)"; }
barra_llena() { [ "$(color_de_la_barra calculo_tipico_resultado)" != "$vacia" ]; }
barra_vacia() { [ "$(color_de_la_barra calculo_tipico_nuevos_datos)" = "$vacia" ]; }

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"
vacia=$(color_de_la_barra calculo_tipico_inicio)

teclear_calculo_tipico
esperar "$LIMITE" "full progress bar after the fourth Enter" barra_llena
nota "after the fourth Enter: $ARTEFACTOS/calculo_tipico_resultado.png"

xdotool key Return
esperar "$LIMITE" "empty progress bar after Enter on Nuevos Datos" barra_vacia
nota "after Nuevos Datos: $ARTEFACTOS/calculo_tipico_nuevos_datos.png"

xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"
