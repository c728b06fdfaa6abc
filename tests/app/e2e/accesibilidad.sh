# Assistive technologies on the end-to-end tests' desktop (escritorio.sh,
# sourced first): AT-SPI's accessibility bus and registry, and the Orca
# screen reader, whose debug output tells what it would say. Sourced, not
# run; ended with the desktop.

ORCA_PID=""
TERMINAL_DE_ORCA_PID=""
BUSES_DE_ACCESIBILIDAD_PIDS=""
BUS_DE_ACCESIBILIDAD=""
AL_TERMINAR+=(terminar_accesibilidad)

# Starts AT-SPI's accessibility bus and its registry on the session bus, as a
# desktop with assistive technologies has them, and has Qt programs started
# afterwards expose their windows on it.
iniciar_accesibilidad() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$TEMPORAL/at-spi-bus.log" 2>&1 &
    BUSES_DE_ACCESIBILIDAD_PIDS="$! $BUSES_DE_ACCESIBILIDAD_PIDS"
    esperar "$LIMITE" "accessibility bus" tiene_dueno --session org.a11y.Bus
    BUS_DE_ACCESIBILIDAD=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    BUS_DE_ACCESIBILIDAD=${BUS_DE_ACCESIBILIDAD// /}
    /usr/libexec/at-spi2-registryd >"$TEMPORAL/at-spi-registro.log" 2>&1 &
    BUSES_DE_ACCESIBILIDAD_PIDS="$! $BUSES_DE_ACCESIBILIDAD_PIDS"
    esperar "$LIMITE" "accessibility registry" tiene_dueno --bus="$BUS_DE_ACCESIBILIDAD" org.a11y.atspi.Registry
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# tiene_dueno BUS NOMBRE: whether a process holds the name on the bus. Asked
# by its name instead, D-Bus would start another one by activation.
tiene_dueno() {
    dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner "string:$2" >/dev/null 2>&1
}

# The events Orca must be listening for before the program starts: a Qt
# program sends only the events that someone listens for when it starts, and
# Orca 48 says "Screen reader on" before it listens for any (Orca 43 after).
readonly EVENTOS_ESCUCHADOS=(Object:StateChanged:Focused Object:ValueChanged: Window:Activate: Window:Deactivate:)
orca_escucha() {
    local registrados evento
    registrados=$(dbus-send --bus="$BUS_DE_ACCESIBILIDAD" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null) || return 1
    for evento in "${EVENTOS_ESCUCHADOS[@]}"; do
        [[ $registrados == *"\"$evento\""* ]] || return 1
    done
}

# Orca checks that it is the only Orca of its user on the machine, and gives
# up if not; another one may be running another test.
hay_otro_orca() { pgrep -u "$(id -u)" -x orca >/dev/null; }

# iniciar_lector_de_pantalla SALTADO: starts Orca on the accessibility bus,
# with no user settings (the private HOME) and English messages, and waits
# until it says "Screen reader on" and listens (orca_escucha). Orca speaks
# to no synthesizer: what it would say are the "SPEECH OUTPUT" lines of its
# debug output, kept in HABLA.
# It writes that output to a terminal, which has it write each line at once
# rather than in blocks. If another Orca of this user keeps running for
# LIMITE seconds, the test ends with the exit code SALTADO.
iniciar_lector_de_pantalla() {
    local saltado=$1 hasta=$((SECONDS + LIMITE))
    HABLA=$TEMPORAL/habla.txt
    until [ -n "$ORCA_PID" ]; do
        if hay_otro_orca; then
            [ "$SECONDS" -lt "$hasta" ] || { nota "skipped: another Orca of this user ran for ${LIMITE}s"; exit "$saltado"; }
            sleep "$PAUSA"
            continue
        fi
        rm -f "$TEMPORAL/orca.pid" "$HABLA"
        # SPEECHD_CMD: no speech server is started, so none outlives the test.
        ORCA_PID_EN="$TEMPORAL/orca.pid" LC_ALL=C.UTF-8 SPEECHD_CMD=/bin/false \
            script -q -f -e -c 'echo $$ >"$ORCA_PID_EN"; exec orca -e speech --debug-file /dev/tty' \
            "$HABLA" </dev/null >/dev/null 2>&1 &
        TERMINAL_DE_ORCA_PID=$!
        until grep -aqF "SPEECH OUTPUT: 'Screen reader on" "$HABLA" 2>/dev/null; do
            if ! proceso_vivo "$TERMINAL_DE_ORCA_PID"; then
                # Another Orca started in between: wait for it again.
                grep -aq 'Another screen reader process' "$HABLA" 2>/dev/null ||
                    fallar "Orca ended at start: $(tail -n 5 "$HABLA" 2>/dev/null)"
                wait "$TERMINAL_DE_ORCA_PID" || true
                continue 2
            fi
            [ "$SECONDS" -lt "$hasta" ] || fallar "Orca said nothing within ${LIMITE}s"
            sleep "$PAUSA"
        done
        ORCA_PID=$(cat "$TEMPORAL/orca.pid")
    done
    esperar "$LIMITE" "Orca listening for focus, value and window events" orca_escucha
    marcar_habla
}

# Ends Orca, which takes about three seconds; one that takes more than ten
# is killed. Its terminal ends with it and reaps it; the terminal is not
# signalled itself, so that Orca never outlives it.
terminar_lector_de_pantalla() {
    local hasta=$((SECONDS + 10))
    [ -n "$ORCA_PID" ] || return 0
    kill -TERM "$ORCA_PID" 2>/dev/null || true
    while proceso_vivo "$TERMINAL_DE_ORCA_PID" && [ "$SECONDS" -lt "$hasta" ]; do
        sleep "$PAUSA"
    done
    proceso_vivo "$TERMINAL_DE_ORCA_PID" && kill -KILL "$ORCA_PID" 2>/dev/null
    wait "$TERMINAL_DE_ORCA_PID" 2>/dev/null || true
    ORCA_PID=""
}

# Ends Orca, then the accessibility buses, each before the next, so that none
# is left waiting on another.
terminar_accesibilidad() {
    local pid
    terminar_lector_de_pantalla
    for pid in $BUSES_DE_ACCESIBILIDAD_PIDS; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    BUSES_DE_ACCESIBILIDAD_PIDS=""
}

# What Orca has said since the mark, one utterance a line. In the debug
# output each follows "SPEECH OUTPUT: " in quotes, then Orca's voice settings.
habla() {
    grep -a 'SPEECH OUTPUT: ' "$HABLA" | tail -n +"$((MARCA + 1))" |
        sed -E -e 's/\r$//' -e "s/^.*SPEECH OUTPUT: '//" -e "s/' ?\[?\{'.*$//"
}

# Sets the mark: habla and esperar_habla see only what Orca says after it.
marcar_habla() { MARCA=$(grep -ac 'SPEECH OUTPUT: ' "$HABLA" || true); }

# The checks hold what the user hears, not how Orca puts it: a FRASE is
# words heard in a row, whether in one utterance or in several, and a word is
# compared without the punctuation at its end (Orca 43 ends most utterances
# with a full stop, Orca 48 not all of them). A word {ROL} stands for the
# name AT-SPI gives the role ROL (Atspi.Role), which Orca says in English
# here: a push button is a "push button" up to AT-SPI 2.46, a "button" from
# 2.56 on.
declare -A NOMBRES_DE_PAPELES=()
nombre_de_papel() {
    /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
print(Atspi.role_get_name(getattr(Atspi.Role, sys.argv[1])))' "$1"
}

# esperar_habla QUE FRASE...: waits until Orca has said each FRASE since the
# mark, in that order; fails naming QUE and showing what it said.
esperar_habla() {
    local que=$1 frase papel frases=() hasta=$((SECONDS + LIMITE))
    shift
    for frase in "$@"; do
        while [[ $frase =~ \{([A-Z_]+)\} ]]; do
            papel=${BASH_REMATCH[1]}
            [ -n "${NOMBRES_DE_PAPELES[$papel]:-}" ] ||
                NOMBRES_DE_PAPELES[$papel]=$(nombre_de_papel "$papel") || fallar "AT-SPI has no role $papel"
            frase=${frase//"{$papel}"/"${NOMBRES_DE_PAPELES[$papel]}"}
        done
        frases+=("$frase")
    done
    until habla | dicho_en_orden "${frases[@]}"; do
        [ "$SECONDS" -lt "$hasta" ] || fallar "Orca did not say what it should $que within ${LIMITE}s.
It should say, in this order, each as words in a row:$(printf '\n  %s' "${frases[@]}")
It said:$(habla | sed 's/^/  /' | sed '1s/^/\n/')"
        sleep "$PAUSA"
    done
}

# Reads utterances; true when each argument's words come among their words
# in a row, the arguments in their order. Words are compared as text: awk
# may compare words that look like numbers as numbers, and 2e493 and 2e4932
# are both infinite.
dicho_en_orden() {
    local IFS=$'\n'
    FRASES="$*" awk '
        function palabras(texto, lista,    n, i, k, w, todas) {
            n = split(texto, todas, /[ \t]+/)
            k = 0
            for (i = 1; i <= n; i++) {
                w = todas[i]
                sub(/[.,;:!?]+$/, "", w)
                if (w != "") lista[++k] = w
            }
            return k
        }
        { n = palabras($0, linea); for (i = 1; i <= n; i++) oido[++total] = linea[i] }
        END {
            m = split(ENVIRON["FRASES"], frases, "\n")
            desde = 1
            for (f = 1; f <= m; f++) {
                k = palabras(frases[f], buscadas)
                for (p = desde; p + k - 1 <= total; p++) {
                    for (j = 1; j <= k && oido[p + j - 1] "" == buscadas[j] ""; j++) {}
                    if (j > k) break
                }
                if (p + k - 1 > total) exit 1
                desde = p + k
            }
        }'
}

# The values the main window shows, read over AT-SPI (textos_de_la_ventana.py):
# each field's text and each result's, one a line after its label.
valores_de_la_ventana() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/textos_de_la_ventana.py" "$PROGRAMA_PID"
}

# What the window shows after the typical calculation, 100, 100, 1 and 1.
readonly VALORES_DEL_CALCULO_TIPICO="Intensidad (I1) [A]: 100 A
Intensidad (I2) [A]: 100 A
Separación (d) [m]: 1 m
Longitud (m) [m]: 1 m
Fuerza (F) [N]: 0.00 N
Fuerza (F) [Kgf]: 2.04E-04 Kgf"

# esperar_valores QUE VALORES: waits until the window shows exactly VALORES
# (as valores_de_la_ventana prints them); fails naming QUE and showing what
# it shows.
esperar_valores() {
    local que=$1 esperados=$2 vistos hasta=$((SECONDS + LIMITE))
    until vistos=$(valores_de_la_ventana) && [ "$vistos" = "$esperados" ]; do
        [ "$SECONDS" -lt "$hasta" ] || fallar "the window does not show the values $que within ${LIMITE}s.
It shows:
$vistos
It should show:
$esperados"
        sleep "$PAUSA"
    done
}

# abrir_con_orca PROGRAMA ARTEFACTOS NOMBRE: the program in a Spanish locale
# on a desktop with AT-SPI and Orca, its main window active and Orca done
# with its first words; what Orca said is kept in ARTEFACTOS/NOMBRE.txt and
# its whole debug output beside it, however the test ends. Exits with 77 if
# another Orca of this user keeps running (another test).
abrir_con_orca() {
    local programa=$1
    HABLA_GUARDADA=$2/$3
    mkdir -p "$2"
    trap 'guardar_habla || true; terminar_escritorio' EXIT
    # glibc falls back to C for a missing locale without a word.
    locale -a 2>/dev/null | grep -qx es_ES.utf8 ||
        fallar "locale es_ES.UTF-8 is missing: add the line \"es_ES.UTF-8 UTF-8\" to /etc/locale.gen and run locale-gen as root (scripts/test.sh does both)"
    iniciar_escritorio
    iniciar_accesibilidad
    iniciar_lector_de_pantalla 77
    LC_ALL=es_ES.UTF-8 arrancar "$programa"
    activar "$(esperar_ventana '^Brenmora$')"
    esperar_habla "at start" "Brenmora {FRAME}" "Intensidad (I1) [A]: {TEXT}"
}

guardar_habla() {
    [ -f "${HABLA:-}" ] || return 0
    MARCA=0 habla >"$HABLA_GUARDADA.txt" || true
    cp "$HABLA" "$HABLA_GUARDADA.depuracion.txt" || true
}

# pulsar TECLA FRASE...: presses the key and waits until Orca has said the
# utterances that it must bring (esperar_habla). Keys go one at a time, as a
# user listening goes: Orca drops what a later focus has overtaken.
pulsar() {
    local tecla=$1
    shift
    marcar_habla
    xdotool key "$tecla"
    esperar_habla "$@"
}

# escribir TEXTO: types it a key at a time, each once Orca has echoed the
# last, so that no key overtakes another while Orca holds them.
escribir() {
    local i
    for ((i = 0; i < ${#1}; i++)); do
        pulsar "${1:i:1}" "on typing ${1:0:i+1}" "${1:i:1}"
    done
}

# cerrar_oyendo VENTANA QUE FRASE...: closes the window through the window
# manager, as its close box does, and waits for the utterances that must
# follow (esperar_habla). Alt+F4 would race with Orca 48, which reads the key
# after the window is gone, moves to the focused field without a word, and
# then leaves the field's own focus event unsaid.
cerrar_oyendo() {
    local ventana=$1
    shift
    marcar_habla
    cerrar_por_gestor "$ventana"
    esperar_habla "$@"
}
