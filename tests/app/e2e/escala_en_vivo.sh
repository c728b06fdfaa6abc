#!/usr/bin/env bash
# An output's scale changed while the program runs, under sway: from scale 1
# to 2 the main window comes to look as when the program starts at scale 2.
# Its labels' band, the leftmost columns of the window, is compared pixel
# for pixel between the two; each run ends with status 0 when the compositor
# closes the window. The pictures go to ARTEFACTOS.
#   escala_en_vivo.sh PROGRAMA ARTEFACTOS
# sway refuses to run as root: as root the test runs sway and the program as
# an unprivileged user of its own, made if missing.
source "$(dirname "$0")/escritorio.sh"
readonly PROGRAMA=$1 ARTEFACTOS=$2
readonly USUARIO=brenmora-pruebas
readonly SALIDA=HEADLESS-1 APLICACION=es.sorvani.brenmora
# The labels' band, in pixels at scale 2: the labels end before x = 180 of
# the window's own units; the fields and the buttons start beyond it.
readonly FRANJA=360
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
    if ! id "$USUARIO" >/dev/null 2>&1; then
        useradd --system --no-create-home --shell /usr/sbin/nologin "$USUARIO" \
            || fallar "could not make the user $USUARIO"
    fi
    COMO=(setpriv --reuid="$USUARIO" --regid="$USUARIO" --init-groups)
fi

# Everything the user reads or writes lies in a folder of its own.
readonly CASA=$TEMPORAL/sway
mkdir -m 700 "$CASA" "$CASA/xdg"
cp "$PROGRAMA" "$CASA/ProyectoBrenmora"
# Large enough for the whole window at scale 2; no borders, so that the
# window's rectangle is its client area; floating, at the size it asks, in
# the top left corner, which stays on the output as the scale grows.
cat >"$CASA/sway.conf" <<CONF
output $SALIDA mode 1600x1400 scale 2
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
[ ${#COMO[@]} -eq 0 ] || chown -R "$USUARIO" "$CASA"
chmod 711 "$TEMPORAL"

COMO+=(env -i HOME="$CASA" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$CASA/xdg" LANG=C.UTF-8 "${AJUSTES[@]}")
SWAY_PID=""
PROGRAMA_EN_SWAY_PID=""
terminar_sway() {
    local pid
    for pid in $PROGRAMA_EN_SWAY_PID $SWAY_PID; do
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

# The program follows the output's new scale a moment after the output
# changes, and meanwhile the compositor shows the old picture enlarged, as
# steady as the new one: the live picture is taken until its band matches.
diferencia=""
igual_que_al_arrancar() {
    vivo_en_sway
    "${EN_SWAY[@]}" grim -t ppm -g "$(rectangulo)" "$CASA/en_vivo_2x.ppm" 2>/dev/null || return 1
    diferencia=$(python3 "$(dirname "$0")/diferencia_de_franja.py" "$CASA/en_vivo_2x.ppm" "$CASA/reciente_2x.ppm" "$FRANJA") \
        || return 1
    python3 -c 'import sys; sys.exit(float(sys.argv[1]) > float(sys.argv[2]))' "$diferencia" "$TOLERANCIA"
}

nota "started at scale 1, then the output at scale 2"
ordenar_a_sway output "$SALIDA" scale 1 >/dev/null
arrancar_en_sway
esperar "$LIMITE" "main window" ventana_en_sway
captura_estable 1x
ordenar_a_sway output "$SALIDA" scale 2 >/dev/null
hasta=$((SECONDS + LIMITE))
until igual_que_al_arrancar; do
    [ "$SECONDS" -lt "$hasta" ] \
        || fallar "${LIMITE}s after the scale change the labels still differ from a fresh start at scale 2 by ${diferencia:-?} (at most $TOLERANCIA)"
    sleep "$PAUSA"
done
nota "labels' band, live against fresh at scale 2: mean difference $diferencia of 255 per channel"
"${EN_SWAY[@]}" grim -g "$(rectangulo)" "$CASA/en_vivo_2x.png"
cp "$CASA/en_vivo_2x.png" "$ARTEFACTOS/escala_en_vivo_2x.png"
# Closed once the window drawn anew is up: a close sent to the window being
# remade goes to the one the program has just let go of.
cerrar_en_sway
