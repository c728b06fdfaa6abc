# The desktop of the end-to-end tests: a private Xvfb display with the
# openbox window manager and a private session bus (or Weston nested in
# Xvfb), the program under test started on it, and bounded waits for windows
# and for the end of a process. Sourced, not run; the assistive technologies
# are in accesibilidad.sh.
#
# Every wait polls with a generous bound, so that a loaded machine only makes
# a test slower, never wrong. Only processes started here are ever signalled.

set -euo pipefail

LIMITE=60          # seconds for a window to appear or a process to end
PAUSA=0.1          # seconds between two polls

fallar() { printf 'FALLO: %s\n' "$*" >&2; exit 1; }
nota() { printf -- '-- %s\n' "$*"; }

TEMPORAL=$(mktemp -d "${TMPDIR:-/tmp}/brenmora-e2e.XXXXXX")
XVFB_PID=""
OPENBOX_PID=""
WESTON_PID=""
BUS_PID=""
PROGRAMA_PID=""

# What a test adds to its session, ended before the desktop: the names of
# functions that end it (accesibilidad.sh adds its own).
AL_TERMINAR=()

terminar_escritorio() {
    local pid fin
    for fin in "${AL_TERMINAR[@]}"; do
        "$fin"
    done
    for pid in $PROGRAMA_PID $OPENBOX_PID $WESTON_PID $BUS_PID $XVFB_PID; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in $PROGRAMA_PID $OPENBOX_PID $WESTON_PID $BUS_PID $XVFB_PID; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$TEMPORAL"
}
trap terminar_escritorio EXIT

# esperar SEGUNDOS QUE COMANDO...: runs COMANDO until it succeeds, at most
# SEGUNDOS long; fails the test naming QUE when time runs out.
esperar() {
    local segundos=$1 que=$2
    shift 2
    local hasta=$((SECONDS + segundos))
    until "$@"; do
        [ "$SECONDS" -lt "$hasta" ] || fallar "no $que within ${segundos}s"
        sleep "$PAUSA"
    done
}


# primera_linea PID ARCHIVO REGISTRO QUE: waits for the first line that the
# server QUE, started as PID, writes to ARCHIVO (its display or address),
# and prints it; fails with the end of its REGISTRO if it dies first.
primera_linea() {
    local pid=$1 archivo=$2 registro=$3 que=$4 linea=""
    local hasta=$((SECONDS + LIMITE))
    until read -r linea 2>/dev/null <"$archivo" && [ -n "$linea" ]; do
        kill -0 "$pid" 2>/dev/null || fallar "$que did not start: $(tail -n 3 "$registro")"
        [ "$SECONDS" -lt "$hasta" ] || fallar "$que gave nothing within ${LIMITE}s"
        sleep "$PAUSA"
    done
    printf '%s\n' "$linea"
}

# A desktop session has its bus. Without one, Qt's accessibility bridge has
# libdbus fork the process to launch a bus from its D-Bus thread, which no
# real desktop does.
iniciar_bus_de_sesion() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$TEMPORAL/bus" >"$TEMPORAL/bus.log" 2>&1 &
    BUS_PID=$!
    DBUS_SESSION_BUS_ADDRESS=$(primera_linea "$BUS_PID" "$TEMPORAL/bus" "$TEMPORAL/bus.log" "the session bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts Xvfb (a screen of PANTALLA, 1280x1024x24 unless set) and a session
# bus, with a private HOME so that no configuration of this machine takes
# part, and exports DISPLAY.
iniciar_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${PANTALLA:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$TEMPORAL/pantalla" >"$TEMPORAL/xvfb.log" 2>&1 &
    XVFB_PID=$!
    DISPLAY=":$(primera_linea "$XVFB_PID" "$TEMPORAL/pantalla" "$TEMPORAL/xvfb.log" Xvfb)"
    export DISPLAY
    unset WAYLAND_DISPLAY SESSION_MANAGER
    mkdir -p "$TEMPORAL/home" "$TEMPORAL/runtime"
    chmod 700 "$TEMPORAL/runtime"
    export HOME="$TEMPORAL/home" XDG_RUNTIME_DIR="$TEMPORAL/runtime"
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME QT_QPA_PLATFORM
    iniciar_bus_de_sesion
}

# Starts Xvfb, a session bus and openbox, and exports DISPLAY.
iniciar_escritorio() {
    iniciar_xvfb
    # The first key xdotool sends switches the server to the keymap of its
    # virtual keyboard. Done before openbox grabs its keys; done later, on
    # some machines openbox missed the first Alt+F4.
    xdotool key shift
    # Openbox runs its start-up command once it manages the screen; the
    # property it sets on the root window comes earlier, and a window mapped
    # in between was sometimes never listed.
    openbox --startup "touch '$TEMPORAL/openbox_listo'" >"$TEMPORAL/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    openbox_listo() {
        kill -0 "$OPENBOX_PID" 2>/dev/null || fallar "openbox did not start: $(tail -n 3 "$TEMPORAL/openbox.log")"
        [ -e "$TEMPORAL/openbox_listo" ]
    }
    esperar "$LIMITE" "window manager" openbox_listo
}

# A Wayland desktop: Weston nested in a private Xvfb display, drawing in
# software, with its own shell and no title bars of its own, as GNOME has
# none for a Qt program either. Start the program with "${EN_WAYLAND[@]}"
# before it, so that it sees Weston and no X display; pointer and keys go to
# the Xvfb display, and pictures come from its root window (raiz).
#   iniciar_weston con_metodo|sin_metodo
# con_metodo: Weston's default input method, its on-screen keyboard, which
# it starts for the first text field; sin_metodo: no input method.
readonly ANCHO_DE_WESTON=1024 ALTO_DE_WESTON=768
iniciar_weston() {
    iniciar_xvfb
    case $1 in
        con_metodo) : >"$TEMPORAL/weston.ini" ;;
        sin_metodo) printf '[input-method]\npath=\n' >"$TEMPORAL/weston.ini" ;;
        *) fallar "unknown input method choice: $1" ;;
    esac
    # Weston 12 named its backends anew (x11 for x11-backend.so) and made
    # --use-pixman a deprecated alias of --renderer=pixman: the options are
    # the ones this Weston's help offers.
    local ayuda opciones=(--backend=x11-backend.so --use-pixman)
    ayuda=$(weston --help 2>&1 || true)
    [[ $ayuda != *--renderer=* ]] || opciones=(--backend=x11 --renderer=pixman)
    weston --config="$TEMPORAL/weston.ini" "${opciones[@]}" --socket=brenmora \
        --width="$ANCHO_DE_WESTON" --height="$ALTO_DE_WESTON" --idle-time=0 >"$TEMPORAL/weston.log" 2>&1 &
    WESTON_PID=$!
    weston_listo() {
        kill -0 "$WESTON_PID" 2>/dev/null || fallar "weston did not start: $(tail -n 3 "$TEMPORAL/weston.log")"
        [ -S "$XDG_RUNTIME_DIR/brenmora" ]
    }
    esperar "$LIMITE" "weston" weston_listo
    metodo_de_entrada() { pgrep -P "$WESTON_PID" -x weston-keyboard >/dev/null; }
    if [ "$1" = con_metodo ]; then
        esperar "$LIMITE" "Weston's input method (weston-keyboard)" metodo_de_entrada
    elif metodo_de_entrada; then
        fallar "Weston started an input method though none is configured"
    fi
    aparcar_puntero_de_weston
}

# Weston's X11 backend turns the X pointer's moves into relative moves of
# its own pointer, which starts where it likes (the corner on one machine,
# the middle on another). Pushed to the far corner of its output and then
# to the top-left one, it is held there by the output's edge where the X
# pointer is, and from then on both agree.
aparcar_puntero_de_weston() {
    mover_puntero $((ANCHO_DE_WESTON - 1)) $((ALTO_DE_WESTON - 1))
    mover_puntero 0 0
}
EN_WAYLAND=(env -u DISPLAY WAYLAND_DISPLAY=brenmora)
raiz() { xwininfo -root | awk '/Window id/ { print $4 }'; }

# arrancar COMANDO...: starts the program under test in the background.
arrancar() {
    "$@" >"$TEMPORAL/programa.log" 2>&1 &
    PROGRAMA_PID=$!
}

salida_del_programa() { cat "$TEMPORAL/programa.log"; }

# The program's windows that the window manager shows (hidden ones are not
# managed) whose title matches the extended regular expression $1, one
# decimal id a line.
ventanas_llamadas() {
    local id escritorio pid maquina titulo
    wmctrl -lp 2>/dev/null | while read -r id escritorio pid maquina titulo; do
        [ "$pid" = "$PROGRAMA_PID" ] && [[ $titulo =~ $1 ]] && printf '%d\n' "$id"
    done
}

# esperar_ventana REGEX: waits for a visible window of the program named so
# and prints its id.
esperar_ventana() {
    local id=""
    local hasta=$((SECONDS + LIMITE))
    until id=$(ventanas_llamadas "$1" | head -n 1) && [ -n "$id" ]; do
        programa_vivo || fallar "the program ended before a window named '$1' appeared: $(salida_del_programa)"
        [ "$SECONDS" -lt "$hasta" ] || fallar "no window named '$1' within ${LIMITE}s"
        sleep "$PAUSA"
    done
    printf '%s\n' "$id"
}

ventana_activa_es() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# activar VENTANA: gives the window the keyboard focus through the window
# manager and waits until it has it.
activar() {
    xdotool windowactivate "$1" 2>/dev/null || true
    esperar "$LIMITE" "activation of window $1" ventana_activa_es "$1"
}

# A process that has ended but is not yet waited for is a zombie: not alive.
proceso_vivo() {
    local estado
    estado=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$estado" ] && [ "$estado" != Z ]
}
programa_vivo() { proceso_vivo "$PROGRAMA_PID"; }
programa_terminado() { ! programa_vivo; }

# What a program that does not end is doing: its windows, its threads and
# the end of its output.
estado_del_programa() {
    local hilo
    echo "its windows:"
    wmctrl -lp 2>/dev/null | awk -v pid="$PROGRAMA_PID" '$3 == pid'
    echo "its threads (name, state, kernel wait):"
    for hilo in /proc/"$PROGRAMA_PID"/task/*; do
        echo "  $(cat "$hilo/comm" 2>/dev/null) $(awk '{ print $3 }' "$hilo/stat" 2>/dev/null) $(cat "$hilo/wchan" 2>/dev/null)"
    done
    echo "its output ends with:"
    tail -n 20 "$TEMPORAL/programa.log"
}

# esperar_fin: waits for the program to end and sets CODIGO to its exit code.
esperar_fin() {
    local hasta=$((SECONDS + LIMITE))
    until programa_terminado; do
        [ "$SECONDS" -lt "$hasta" ] || fallar "no end of the program within ${LIMITE}s
$(estado_del_programa)"
        sleep "$PAUSA"
    done
    CODIGO=0
    wait "$PROGRAMA_PID" || CODIGO=$?
    PROGRAMA_PID=""
}

# exigir_salida_cero QUE: fails unless the program ended with exit code 0,
# showing the end of its output.
exigir_salida_cero() {
    [ "$CODIGO" -eq 0 ] || fallar "exit code $CODIGO after $1; the program's output ends with:
$(tail -n 40 "$TEMPORAL/programa.log")"
}

# The typical calculation from the keyboard: 100, 100, 1 and 1, each
# confirmed with Enter. As one text for xdotool type, Enter is \r: xdotool
# types a newline as Linefeed.
readonly CALCULO_TIPICO=$'100\r100\r1\r1\r'
# teclear_calculo_tipico [RETARDO]: types it value by value, each value's
# keys RETARDO milliseconds apart (xdotool's 12 unless given), then Enter.
teclear_calculo_tipico() {
    local valor
    for valor in 100 100 1 1; do
        xdotool type --delay "${1:-12}" "$valor"
        xdotool key Return
    done
}

# The program shows no information window.
sin_informacion() { [ -z "$(ventanas_llamadas '^informaci')" ]; }

# cerrar_informacion INFORMACION PRINCIPAL: closes the information window
# through the window manager and waits until it is gone and the main window
# is active again.
cerrar_informacion() {
    cerrar_por_gestor "$1"
    esperar "$LIMITE" "information window closed" sin_informacion
    esperar "$LIMITE" "main window active again" ventana_activa_es "$2"
}

# esperar_caja PRINCIPAL: waits for a window of the program other than the
# main window PRINCIPAL, the error box, and prints its id.
esperar_caja() {
    local caja=""
    otra_ventana() { caja=$(ventanas_llamadas '' | grep -vx "$1" | head -n 1) && [ -n "$caja" ]; }
    esperar "$LIMITE" "error box" otra_ventana "$1"
    printf '%s\n' "$caja"
}

# The value of an X property of a window, as xprop prints it after " = ".
propiedad() {
    xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= //p'
}

# ventana_propiedad VENTANA PROPIEDAD: a window-valued X property as a
# decimal id; nothing if the window lacks it.
ventana_propiedad() {
    local id
    id=$(xprop -id "$1" "$2" 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -z "$id" ] || printf '%d\n' "$id"
}

# The window a transient window belongs to.
duena_de() { ventana_propiedad "$1" WM_TRANSIENT_FOR; }

# The window that stands for the program's whole group of windows.
lider_de() { ventana_propiedad "$1" WM_CLIENT_LEADER; }

# The window's title as the window manager shows it, in UTF-8.
nombre_visible() { propiedad "$1" _NET_WM_NAME; }

# cerrar_por_gestor VENTANA: asks the window manager to close the window
# (_NET_CLOSE_WINDOW), as its close box or the taskbar's Close would.
cerrar_por_gestor() { wmctrl -i -c "$1"; }

# The window's top-left corner on the screen, then its width and height.
geometria() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                             /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# mover_puntero X Y: moves the pointer to a point of the screen and checks
# that it is there, wherever it started.
mover_puntero() {
    local donde
    xdotool mousemove --sync "$1" "$2"
    donde=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
    [ "$donde" = "$1 $2" ] || fallar "the pointer is at ${donde:-nowhere}, not at $1 $2"
}

# clic VENTANA X Y: a left click at a point of the window's client area.
clic() {
    local x y ancho alto
    read -r x y ancho alto < <(geometria "$1")
    mover_puntero $((x + $2)) $((y + $3))
    xdotool click 1
}

# clic_en_caja_de_cierre VENTANA: a click on the close box of the window's
# title bar. Openbox puts it at the right end of the bar (titleLayout NLIMC),
# about 12 pixels in from the frame's right edge.
clic_en_caja_de_cierre() {
    local x y ancho alto izquierdo derecho arriba abajo
    read -r x y ancho alto < <(geometria "$1")
    read -r izquierdo derecho arriba abajo < <(propiedad "$1" _NET_FRAME_EXTENTS | tr -d ,)
    [ -n "$arriba" ] || fallar "window $1 has no frame"
    mover_puntero $((x + ancho + derecho - 12)) $((y - arriba / 2))
    xdotool click 1
}

# capturar CAPTURA VENTANA ARCHIVO [X,Y ...]: saves a picture of the window
# with the test helper CAPTURA and prints the colours of the given points.
capturar() {
    local captura=$1
    shift
    "$captura" "$@" 2>"$TEMPORAL/captura.log" || fallar "no picture of window $2: $(cat "$TEMPORAL/captura.log")"
}
