#!/usr/bin/env bash
# No key lost or reordered through IBus, as GNOME on Debian types: with
# ibus-daemon running, its Spanish engine (xkb:es::spa) chosen and the
# program started with QT_IM_MODULE=ibus, the whole typical calculation,
# 100, 100, 1 and 1 each with Enter, is typed in one go at RETARDO
# milliseconds a key; the fields and results must then hold exactly its
# values. Qt's log of the keys it hands to IBus shows that they went
# through it.
#   teclas_con_ibus.sh PROGRAMA RETARDO
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/accesibilidad.sh"
readonly PROGRAMA=$1 RETARDO=$2

IBUS_PID=""
terminar_ibus() {
    [ -n "$IBUS_PID" ] || return 0
    kill -TERM "$IBUS_PID" 2>/dev/null || true
    wait "$IBUS_PID" 2>/dev/null || true
}
AL_TERMINAR+=(terminar_ibus)

iniciar_escritorio
iniciar_accesibilidad
# Its own bus, found through the private HOME; no panel, as on a plain desktop.
ibus-daemon --single --panel=disable --emoji-extension=disable >"$TEMPORAL/ibus.log" 2>&1 &
IBUS_PID=$!
ibus_listo() {
    kill -0 "$IBUS_PID" 2>/dev/null || fallar "ibus-daemon did not start: $(tail -n 3 "$TEMPORAL/ibus.log")"
    ibus engine xkb:es::spa 2>/dev/null && [ "$(ibus engine 2>/dev/null)" = xkb:es::spa ]
}
esperar "$LIMITE" "IBus with the Spanish engine" ibus_listo

arrancar env QT_IM_MODULE=ibus QT_LOGGING_RULES=qt.qpa.input.methods=true "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"
xdotool type --delay "$RETARDO" "$CALCULO_TIPICO"
esperar_valores "of the calculation typed through IBus at $RETARDO ms a key" "$VALORES_DEL_CALCULO_TIPICO"

teclas=$(grep -c 'filterEvent' "$TEMPORAL/programa.log" || true)
[ "$teclas" -ge ${#CALCULO_TIPICO} ] ||
    fallar "Qt handed $teclas key events to IBus, fewer than the ${#CALCULO_TIPICO} keys typed: IBus was not in use"
nota "through IBus at $RETARDO ms a key: $teclas key events, every value exact"

xdotool key alt+s
esperar_fin
exigir_salida_cero "Alt+S"
