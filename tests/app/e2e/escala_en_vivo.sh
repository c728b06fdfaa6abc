#!/usr/bin/env bash
# The scale changed under the running program, under sway: the main window
# comes to look as when the program starts at the new scale, when its
# output's scale goes from 1 to 2, when it moves from an output of scale 1
# to one of scale 2, and back; and a change of scale maps the window anew
# once at most. Its labels' band, the leftmost columns of the window, is
# compared pixel for pixel with a fresh start's; each run ends with status 0
# when the compositor closes the window. The pictures go to ARTEFACTOS.
#   escala_en_vivo.sh PROGRAMA ARTEFACTOS
# sway refuses to run as root: as root the test runs sway and the program as
# the user nobody, with no groups, in a folder the test makes and removes,
# so that it leaves nothing behind on the machine.
source "$(dirname "$0")/escritorio.sh"
readonly PROGRAMA=$1 ARTEFACTOS=$2
readonly NADIE=65534
readonly SALIDA=HEADLESS-1 OTRA_SALIDA=HEADLESS-2 APLICACION=es.sorvani.brenmora
# The labels' band, in the window's own units: the labels end before
# x = 180; the fields and the buttons start beyond it.
readonly FRANJA=180
# The same drawing at the same scale gives the same pixels; a mean of a
# tenth of a level allows a few antialiased pixels to round otherwise. A
# window enlarged by the compositor differs by several levels.
readonly TOLERANCIA=0.1
mkdir -p "$ARTEFACTOS"

for herramienta in sway swaymsg grim python3; do
    command -v "$herramienta" >/dev/null || fallar "$herramienta is missing"
done

COMO=()
if [ "$(id -u)" -eq 0 ]; then
    COMO=(setpriv --reuid="$NADIE" --regid="$NADIE" --clear-groups)
fi

# Everything the user reads or writes lies in a folder of its own.
readonly CASA=$TEMPORAL/sway
mkdir -m 700 "$CASA" "$CASA/xdg"
cp "$PROGRAMA" "$CASA/ProyectoBrenmora"
# Large enough for the whole window at scale 2; no borders, so that the
# window's rectangle is its client area; floating, at the size it asks, in
# the top left corner, which stays on the output as the scale grows. The
# second output, made later, at scale 2 to the right of the first.
cat >"$CASA/sway.conf" <<CONF
output $SALIDA mode 1600x1400 position 0 0 scale 2
output $OTRA_SALIDA mode 1600x1400 position 1600 0 scale 2
default_border none
default_floating_border none
for_window [app_id=".*"] floating enable, move position 0 0
CONF
# The sanitizer build's settings reach the program, their suppression files
# copied in: the user may not read the clone (under /root, say).
AJUSTES=()
for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    valor=${!variable:-}
    [ -n "$valor" ] || continue
    if [[ $valor =~ suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[1]}" "$CASA/$variable.supp"
        valor=${valor/"suppressions=${BASH_REMATCH[1]}"/"suppressions=$CASA/$variable.supp"}
    fi
    AJUSTES+=("$variable=$valor")
done
[ ${#COMO[@]} -eq 0 ] || chown -R "$NADIE:$NADIE" "$CASA"
chmod 711 "$TEMPORAL"

COMO+=(env -i HOME="$CASA" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$CASA/xdg" LANG=C.UTF-8 "${AJUSTES[@]}")
SWAY_PID=""
PROGRAMA_EN_SWAY_PID=""
EVENTOS_PID=""
terminar_sway() {
    local pid
    for pid in $EVENTOS_PID $PROGRAMA_EN_SWAY_PID $SWAY_PID; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    terminar_escritorio
}
trap terminar_sway EXIT

"${COMO[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$CASA/sway.conf" >"$TEMPORAL/sway.log" 2>&1 &
SWAY_PID=$!
sway_listo() {
    kill -0 "$SWAY_PID" 2>/dev/null || fallar "sway did not start: $(tail -n 3 "$TEMPORAL/sway.log")"
    compgen -G "$CASA/xdg/sway-ipc.*.sock" >/dev/null && compgen -G "$CASA/xdg/wayland-[0-9]" >/dev/null
}
esperar "$LIMITE" "sway" sway_listo
EN_SWAY=("${COMO[@]}" SWAYSOCK="$(compgen -G "$CASA/xdg/sway-ipc.*.sock")"
    WAYLAND_DISPLAY="$(basename "$(compgen -G "$CASA/xdg/wayland-[0-9]")")")
ordenar_a_sway() { "${EN_SWAY[@]}" swaymsg "$@"; }

arrancar_en_sway() {
    "${EN_SWAY[@]}" QT_QPA_PLATFORM=wayland "$CASA/ProyectoBrenmora" >>"$TEMPORAL/programa.log" 2>&1 &
    PROGRAMA_EN_SWAY_PID=$!
}
# The main window's rectangle on the output, as grim takes it: "X,Y WxH".
rectangulo() {
    ordenar_a_sway -t get_tree | python3 -c '
import json, sys
def buscar(nodo):
    if nodo.get("app_id") == sys.argv[1] and nodo.get("visible"):
        r = nodo["rect"]
        print("%d,%d %dx%d" % (r["x"], r["y"], r["width"], r["height"]))
        return True
    return any(buscar(hijo) for hijo in nodo.get("nodes", []) + nodo.get("floating_nodes", []))
sys.exit(0 if buscar(json.load(sys.stdin)) else 1)' "$APLICACION"
}
vivo_en_sway() { kill -0 "$PROGRAMA_EN_SWAY_PID" 2>/dev/null || fallar "the program ended: $(tail -n 5 "$TEMPORAL/programa.log")"; }
ventana_en_sway() { vivo_en_sway; rectangulo >/dev/null; }
# captura_estable NOMBRE: a picture of the main window once two taken in a
# row are the same, so that the window has finished drawing.
captura_estable() {
    local anterior="$CASA/anterior.ppm" actual="$CASA/$1.ppm"
    rm -f "$anterior"
    estable() {
        vivo_en_sway
        "${EN_SWAY[@]}" grim -t ppm -g "$(rectangulo)" "$actual" 2>/dev/null || return 1
        if [ -f "$anterior" ] && cmp -s "$anterior" "$actual"; then return 0; fi
        cp "$actual" "$anterior"
        sleep 0.5
        return 1
    }
    esperar "$LIMITE" "steady picture of the window ($1)" estable
    "${EN_SWAY[@]}" grim -g "$(rectangulo)" "$CASA/$1.png"
    cp "$CASA/$1.png" "$ARTEFACTOS/escala_$1.png"
}

# cerrar_en_sway: the main window closed by the compositor, as by the
# user; the program ends with status 0.
cerrar_en_sway() {
    ordenar_a_sway "[app_id=\"$APLICACION\"] kill" >/dev/null
    terminado_en_sway() { ! kill -0 "$PROGRAMA_EN_SWAY_PID" 2>/dev/null; }
    esperar "$LIMITE" "end of the program" terminado_en_sway
    local estado=0
    wait "$PROGRAMA_EN_SWAY_PID" || estado=$?
    PROGRAMA_EN_SWAY_PID=""
    [ "$estado" -eq 0 ] || fallar "the program ended with status $estado: $(tail -n 5 "$TEMPORAL/programa.log")"
}

nota "started at scale 2"
arrancar_en_sway
esperar "$LIMITE" "main window" ventana_en_sway
captura_estable reciente_2x
cerrar_en_sway

# The program follows a new scale a moment after it comes, and meanwhile
# the compositor shows the old picture enlarged or reduced, as steady as
# the new one: the live picture is taken until its band matches.
diferencia=""
# igual_que RECIENTE ESCALA: the live picture's band is that of the fresh
# start's picture RECIENTE, at that scale.
igual_que() {
    vivo_en_sway
    "${EN_SWAY[@]}" grim -t ppm -g "$(rectangulo)" "$CASA/en_vivo.ppm" 2>/dev/null || return 1
    diferencia=$(python3 "$(dirname "$0")/diferencia_de_franja.py" "$CASA/en_vivo.ppm" "$CASA/$1.ppm" \
        $((FRANJA * $2))) || return 1
    python3 -c 'import sys; sys.exit(float(sys.argv[1]) > float(sys.argv[2]))' "$diferencia" "$TOLERANCIA"
}
# como_al_arrancar RECIENTE ESCALA CUANDO NOMBRE: waits until the window
# looks as the fresh start RECIENTE at ESCALA, after CUANDO; keeps its
# picture as escala_NOMBRE.png.
como_al_arrancar() {
    local hasta=$((SECONDS + LIMITE))
    until igual_que "$1" "$2"; do
        [ "$SECONDS" -lt "$hasta" ] \
            || fallar "${LIMITE}s after $3 the labels still differ from a fresh start at scale $2 by ${diferencia:-?} (at most $TOLERANCIA)"
        sleep "$PAUSA"
    done
    nota "labels' band after $3, live against fresh at scale $2: mean difference $diferencia of 255 per channel"
    "${EN_SWAY[@]}" grim -g "$(rectangulo)" "$CASA/$4.png"
    cp "$CASA/$4.png" "$ARTEFACTOS/escala_$4.png"
}

nota "started at scale 1, then the output at scale 2, then at 1.5"
ordenar_a_sway output "$SALIDA" scale 1 >/dev/null
arrancar_en_sway
esperar "$LIMITE" "main window" ventana_en_sway
captura_estable reciente_1x
# Each window sway maps is an event "new": a window made anew for a change
# of scale flickers, and it must be made anew once at most for each change.
# Where Qt takes a window's ratio from the compositor, a fractional scale
# rightly leaves the window's ratio below its output's, and a window remade
# for that would be remade without end.
"${EN_SWAY[@]}" swaymsg -t subscribe -m '["window"]' >"$TEMPORAL/ventanas_de_sway" 2>/dev/null &
EVENTOS_PID=$!
ordenar_a_sway output "$SALIDA" scale 2 >/dev/null
como_al_arrancar reciente_2x 2 "the scale change" en_vivo_2x
ordenar_a_sway output "$SALIDA" scale 1.5 >/dev/null
captura_estable en_vivo_1.5x
rehechas=$(grep -c '"change": "new"' "$TEMPORAL/ventanas_de_sway" || true)
[ "$rehechas" -le 2 ] || fallar "the window was made anew $rehechas times for two changes of scale"
nota "window made anew $rehechas times for two changes of scale"
# Closed once the window drawn anew is up: a close sent to the window being
# remade goes to the one the program has just let go of.
cerrar_en_sway

nota "started on an output at scale 1, moved to one at scale 2 and back"
ordenar_a_sway output "$SALIDA" scale 1 >/dev/null
ordenar_a_sway create_output >/dev/null
hay_otra_salida() { ordenar_a_sway -t get_outputs | grep -q "\"$OTRA_SALIDA\""; }
esperar "$LIMITE" "the output $OTRA_SALIDA" hay_otra_salida
ordenar_a_sway focus output "$SALIDA" >/dev/null
# mover_a SALIDA: the main window moved to that output, into its top left
# corner (sway 1.10 keeps it where it was, across both outputs).
mover_a() {
    ordenar_a_sway "[app_id=\"$APLICACION\"] move container to output $1, move position 0 0" >/dev/null
}
arrancar_en_sway
esperar "$LIMITE" "main window" ventana_en_sway
mover_a "$OTRA_SALIDA"
como_al_arrancar reciente_2x 2 "the move to the output at scale 2" movida_2x
mover_a "$SALIDA"
como_al_arrancar reciente_1x 1 "the move back to the output at scale 1" movida_1x
cerrar_en_sway
