#!/usr/bin/env bash
# The real Windows program under Wine, on Qt's windows platform, on the same
# private Xvfb display with openbox as the Linux tests and driven the same
# way, with xdotool. What only a Windows program sees (the start-up show
# command, the system's message box) lanzador.exe checks; pictures come from
# captura.exe, given the screen (window 0) and the rectangle wanted.
#   en_wine.sh CASO PROGRAMA.exe AYUDANTES ARTEFACTOS EMULADOR...
# AYUDANTES: the folder of lanzador.exe, captura.exe and BrenmoraFallida.exe;
# EMULADOR: the command that runs a Windows program of the build under Wine
# (tests/wine/ejecutar.sh with its arguments). CASO:
#   calculo       the typical calculation fills the bar, Nuevos Datos empties
#                 it, Escape ends the program with exit code 0;
#   informacion   F1 and the information picture open the information
#                 window; closed, the main window is active again;
#   caja_de_error an entry that overflows shows the system's error box, with
#                 the title made from the executable's name; after OK the main
#                 window is active again and the program goes on;
#   error_de_arranque  the same box when the main window fails to build, with
#                 no window to own it; the program then ends with code 0;
#   region        the result's decimal separator comes from the Unix locale
#                 Wine gives the prefix: a comma in Spanish, a point in C;
#   presentacion_N  started with show command N (1, 3 or 7).
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly CASO=$1 PROGRAMA=$2 AYUDANTES=$3 ARTEFACTOS=$4
shift 4
readonly EMULADOR=("$@")
mkdir -p "$ARTEFACTOS"

en_wine() { "${EMULADOR[@]}" "$@"; }
# A path of this machine as a Windows program names it: the root is drive Z:.
ruta_windows() { printf 'Z:%s\n' "${1//\//\\}"; }

# The program is the child of the emulator's shell, which PROGRAMA_PID names:
# its windows are those of that child.
ventanas_llamadas() {
    local hijos id escritorio pid maquina titulo
    hijos=" $(pgrep -P "$PROGRAMA_PID" | tr '\n' ' ') "
    wmctrl -lp 2>/dev/null | while read -r id escritorio pid maquina titulo; do
        [[ $hijos == *" $pid "* ]] && [[ $titulo =~ $1 ]] && printf '%d\n' "$id"
    done
}
# A failure also tells what the desktop shows and what runs.
fallar() {
    printf 'FALLO: %s\n' "$*" >&2
    {
        echo "the desktop's windows:"
        wmctrl -lp 2>/dev/null
        [ -z "$PROGRAMA_PID" ] || { echo "the program's processes:"; ps -o pid,args --ppid "$PROGRAMA_PID" || true; }
        echo "the program's output:"
        tail -n 20 "$TEMPORAL/programa.log" 2>/dev/null
    } >&2
    exit 1
}
# terminar_en_wine PID: ends the Windows program that the emulator's shell
# PID runs, and that shell.
terminar_en_wine() {
    local pid
    for pid in $(pgrep -P "$1"); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    wait "$1" 2>/dev/null || true
}
# A test cut short leaves no program behind in the prefix's server.
terminar_programa_de_wine() { [ -z "$PROGRAMA_PID" ] || terminar_en_wine "$PROGRAMA_PID"; }
AL_TERMINAR+=(terminar_programa_de_wine)

# Wine's desktop process starts with the first program that needs it, on
# that program's display, and ends a few seconds after the last one has
# gone; a program that meets it ending waits for it for ever. A hidden
# window of lanzador holds it on this test's display from start to end,
# started again while it meets one that is ending.
ESCRITORIO_PID=""
terminar_escritorio_de_wine() { [ -z "$ESCRITORIO_PID" ] || terminar_en_wine "$ESCRITORIO_PID"; }
AL_TERMINAR+=(terminar_escritorio_de_wine)
sostener_escritorio() {
    local intento hasta listo=$TEMPORAL/escritorio_listo
    for intento in 1 2 3 4; do
        en_wine "$AYUDANTES/lanzador.exe" escritorio "$(ruta_windows "$listo")" >"$TEMPORAL/escritorio.log" 2>&1 &
        ESCRITORIO_PID=$!
        hasta=$((SECONDS + 15))
        until [ -e "$listo" ] || [ "$SECONDS" -ge "$hasta" ]; do
            sleep "$PAUSA"
        done
        [ -e "$listo" ] && return 0
        nota "Wine's desktop did not answer within 15s (attempt $intento)"
        terminar_escritorio_de_wine
    done
    fallar "Wine's desktop did not start on this display"
}

# recorte VENTANA X,Y,ANCHO,ALTO ARCHIVO: a picture of a rectangle of the
# window's client area, PNG or PPM after ARCHIVO's name.
recorte() {
    local x y ancho alto dx dy w h
    read -r x y ancho alto < <(geometria "$1")
    IFS=, read -r dx dy w h <<<"$2"
    en_wine "$AYUDANTES/captura.exe" --recorte "$((x + dx)),$((y + dy)),$w,$h" 0 "$(ruta_windows "$3")" \
        >/dev/null 2>"$TEMPORAL/captura.log" || fallar "no picture of window $1: $(cat "$TEMPORAL/captura.log")"
}
# The colour of a point of the window's client area, "#rrggbb".
color_en() {
    local x y ancho alto px py
    read -r x y ancho alto < <(geometria "$1")
    IFS=, read -r px py <<<"$2"
    en_wine "$AYUDANTES/captura.exe" 0 "$(ruta_windows "$TEMPORAL/pantalla.png")" "$((x + px)),$((y + py))" \
        2>"$TEMPORAL/captura.log" || fallar "no picture of window $1: $(cat "$TEMPORAL/captura.log")"
}

# The whole screen, for people to look at.
pantalla() { en_wine "$AYUDANTES/captura.exe" 0 "$(ruta_windows "$ARTEFACTOS/$1")" >/dev/null; }

empezar() {
    arrancar "${EMULADOR[@]}" "$@"
    principal=$(esperar_ventana '^Brenmora$')
    activar "$principal"
}

terminar_con_escape() {
    xdotool key Escape
    esperar_fin
    exigir_salida_cero "Escape"
}

# teclear VALOR...: each value typed and confirmed with Enter.
teclear() {
    local valor
    for valor in "$@"; do
        xdotool type --delay 12 "$valor"
        xdotool key Return
    done
}

barra_llena() { [ "$(color_en "$principal" "$(punto FIN_DE_LA_BARRA)")" != "$vacia" ]; }
barra_vacia() { [ "$(color_en "$principal" "$(punto FIN_DE_LA_BARRA)")" = "$vacia" ]; }

# responder_caja TITULO TEXTO [DUENA]: lanzador checks the open error box (and
# that DUENA owns it), then it is answered with Enter as a user would
# answer it, and the box must go. Wine decodes a program's arguments in the
# caller's character set, and the texts are UTF-8 whatever locale the test
# command runs in (none in a fresh machine's bare root shell).
responder_caja() {
    local caja
    LC_ALL=C.UTF-8 en_wine "$AYUDANTES/lanzador.exe" caja "$@" || fallar "the error box is not right"
    caja=$(ventanas_llamadas "^$1\$" | head -n 1)
    [ -n "$caja" ] || fallar "no window of the program captioned $1"
    activar "$caja"
    xdotool key Return
    sin_caja() { ! ventanas_llamadas '' | grep -qx "$caja"; }
    esperar "$LIMITE" "error box closed by OK" sin_caja
}

iniciar_escritorio
sostener_escritorio
case $CASO in
calculo)
    empezar "$PROGRAMA"
    vacia=$(color_en "$principal" "$(punto FIN_DE_LA_BARRA)")
    teclear_calculo_tipico
    esperar "$LIMITE" "full progress bar after the fourth Enter" barra_llena
    pantalla calculo_en_wine.png
    nota "after the fourth Enter: $ARTEFACTOS/calculo_en_wine.png"
    # The status caption whole before its percentage, in the faces Windows
    # draws (Label6: 8, 64, 142 x 13; LabelBar from 152). No bytecode of the
    # picture reader it imports is left in the sources.
    recorte "$principal" 8,64,200,13 "$ARTEFACTOS/linea_de_estado.ppm"
    python3 -B "$(dirname "$0")/rotulo_y_porcentaje.py" "$ARTEFACTOS/linea_de_estado.ppm" >"$TEMPORAL/estado.log" ||
        fallar "the status caption runs into its percentage: $(cat "$TEMPORAL/estado.log")"
    xdotool key Return
    esperar "$LIMITE" "empty progress bar after Enter on Nuevos Datos" barra_vacia
    terminar_con_escape
    ;;
informacion)
    empezar "$PROGRAMA"
    xdotool key F1
    cerrar_informacion "$(esperar_ventana '^informaci')" "$principal"
    clic "$principal" "${CENTRO_DE_IMAGE1[@]}"
    informacion=$(esperar_ventana '^informaci')
    [ "$(duena_de "$informacion")" = "$principal" ] || fallar "the information window is not transient for the main window"
    cerrar_informacion "$informacion" "$principal"
    terminar_con_escape
    ;;
caja_de_error)
    empezar "$PROGRAMA"
    teclear 2e4932
    responder_caja Proyectobrenmora "Floating point overflow." Brenmora
    esperar "$LIMITE" "main window active again" ventana_activa_es "$principal"
    programa_vivo || fallar "the program ended after the error"
    terminar_con_escape
    ;;
error_de_arranque)
    arrancar "${EMULADOR[@]}" "$AYUDANTES/BrenmoraFallida.exe" principal
    responder_caja Brenmorafallida "La descripción de la ventana no se pudo leer."
    esperar_fin
    exigir_salida_cero "the start-up error"
    ;;
region)
    # 2500 A, 2500 A, 0.1 m, 1 m: 12.5 N. A comma hangs below the line the
    # digits stand on, a point does not: the pictures of the result differ,
    # and only the Spanish one has ink below the lowest of the C locale's.
    for lengua in es_ES.UTF-8 C.UTF-8; do
        LC_ALL=$lengua empezar "$PROGRAMA"
        vacia=$(color_en "$principal" "$(punto FIN_DE_LA_BARRA)")
        teclear 2500 2500 0.1 1
        esperar "$LIMITE" "full progress bar after the fourth Enter" barra_llena
        recorte "$principal" 192,384,190,24 "$TEMPORAL/fuerza_$lengua.ppm"
        cp "$TEMPORAL/fuerza_$lengua.ppm" "$ARTEFACTOS/region_fuerza_$lengua.ppm"
        # Escape ends the program from an entry field: Nuevos Datos goes back to the first.
        xdotool key Return
        esperar "$LIMITE" "empty progress bar after Enter on Nuevos Datos" barra_vacia
        terminar_con_escape
    done
    python3 "$(dirname "$0")/separador_decimal.py" "$TEMPORAL/fuerza_es_ES.UTF-8.ppm" "$TEMPORAL/fuerza_C.UTF-8.ppm" ||
        fallar "the Spanish result shows no decimal comma (pictures in $ARTEFACTOS/region_fuerza_*.ppm)"
    ;;
presentacion_*)
    en_wine "$AYUDANTES/lanzador.exe" presentacion "$(ruta_windows "$PROGRAMA")" "${CASO#presentacion_}" ||
        fallar "show command ${CASO#presentacion_} not honoured"
    ;;
*)
    fallar "unknown case: $CASO"
    ;;
esac
