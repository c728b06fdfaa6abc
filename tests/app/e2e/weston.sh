# What the tests of the program as a Wayland client of Weston share:
# pictures of the screen, taken with the test helper CAPTURA from the root
# window RAIZ of the Xvfb display Weston is nested in, and the program's
# protocol log (WAYLAND_DEBUG=client, in its output). Sourced after
# escritorio.sh; CAPTURA and RAIZ are set by the test.

pantalla() { "$CAPTURA" "$@" 2>/dev/null; }
# buscar COLOR[,MINIMO] [X,Y,ANCHO,ALTO ...]: the first point of COLOR on
# the screen, row by row, outside the given rectangles, that starts a run
# of at least MINIMO pixels of it, as "X Y LARGO".
buscar() { pantalla --buscar "$1" "$RAIZ" "$TEMPORAL/pantalla.png" "${@:2}"; }
color_en() { pantalla "$RAIZ" "$TEMPORAL/pantalla.png" "$1,$2"; }
# The main window is found on the screen by its title strip, Shape2, whose
# fill starts at 9, 9 of the client area: localizar sets X0, Y0 to the
# client area's top-left corner.
readonly FRANJA='#d2e1f5'
localizar() {
    local x y largo
    read -r x y largo < <(buscar "$FRANJA") || return 1
    X0=$((x - 9)) Y0=$((y - 9))
}

en_el_registro() { [ "$(grep -c -- "$1" "$TEMPORAL/programa.log")" -ge "${2:-1}" ]; }
veces_en_el_registro() { grep -c -- "$1" "$TEMPORAL/programa.log" || true; }
# Weston's maximised and full-screen configures: the width of its output.
readonly CONFIGURE_GRANDE="xdg_toplevel[@#][0-9]*\.configure($ANCHO_DE_WESTON, "
# marco_de ANCHO ALTO [X Y]: the program has acked the last configure of
# the last window it mapped, and the window geometry it set since is ANCHO x
# ALTO at X, Y (0, 0 unless given) of its surface. Requests and events name
# the xdg_surface by id.
marco_de() {
    awk -v ancho="$1" -v alto="$2" -v origen="${3:-0}, ${4:-0}" '
        match($0, /get_xdg_surface\(new id xdg_surface[@#][0-9]+/) {
            id = substr($0, RSTART, RLENGTH); sub(/.*[@#]/, "", id); configurado = ""; aceptado = ""; marco = ""
        }
        id != "" && match($0, "xdg_surface[@#]" id "\\.(ack_)?configure\\([0-9]+") {
            serie = substr($0, RSTART, RLENGTH); sub(/.*\(/, "", serie)
            if ($0 ~ /ack_configure/) aceptado = serie; else configurado = serie
        }
        id != "" && match($0, "xdg_surface[@#]" id "\\.set_window_geometry\\([0-9, ]+\\)") {
            marco = substr($0, RSTART, RLENGTH); sub(/.*\(/, "", marco); sub(/\)/, "", marco)
        }
        END { exit !(configurado != "" && configurado == aceptado && marco == origen ", " ancho ", " alto) }
    ' "$TEMPORAL/programa.log"
}
vivo() { programa_vivo || fallar "the program ended $1: $(tail -n 5 "$TEMPORAL/programa.log")"; }
# Every wait fails at once if the program has ended.
mientras_viva() { vivo "while waiting"; "$@"; }
