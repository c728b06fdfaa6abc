#!/usr/bin/env bash
# The information window's title shown whole under the GNOME-like title bar
# that Qt draws on a GNOME desktop ("adwaita", from Qt 6.8), under Weston.
# GNOME's settings portal gives the title bar its buttons; a stand-in
# (portal_de_gnome.py) gives none in a first run of the program and
# GNOME's three, minimise, maximise and close on the right, in a second.
# The title's ink left of where the first of the three begins must be as
# wide in both: with the buttons the title bar cuts its title 8 pixels
# before them. Its colour and its place may differ: Qt draws the title
# bar again only when the window draws, and may leave it grey as if
# inactive, centred for another font.
# Skipped (77) where Qt has no such title bar. Pictures of the screen go
# to ARTEFACTOS.
#   titulo_en_gnome.sh PROGRAMA CAPTURA ARTEFACTOS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/weston.sh"
readonly PROGRAMA=$1 CAPTURA=$2 ARTEFACTOS=$3
mkdir -p "$ARTEFACTOS"

# The decoration plugins of the Qt the program runs with.
nucleo=$(ldd "$PROGRAMA" | awk '/libQt6Core\.so/ { print $3 }')
[ -e "$(dirname "$nucleo")/qt6/plugins/wayland-decoration-client/libadwaita.so" ] || {
    nota "skipped: this Qt has no GNOME-like title bar"
    exit 77
}

# Under that title bar the information window's frame is 61 + 38 + 1 + 1
# pixels high, after a shadow of 10 pixels; the program declares its width.
# The line under the title bar, in the border's colour, runs the frame's
# whole width, 38 pixels below the frame's top. The first of three buttons
# on the right begins 108 pixels before the frame's right edge.
readonly ALTO_DEL_MARCO=101 SOMBRA=10 BARRA=38 BOTONES=108 BORDE='#dbdbdb'
ancho_del_marco() {
    grep -o "set_window_geometry($SOMBRA, $SOMBRA, [0-9]*, $ALTO_DEL_MARCO)" "$TEMPORAL/programa.log" |
        tail -n 1 | cut -d' ' -f3 | tr -d ,
}
# The program widens the window for its title once it is shown: the frame
# it declares first is the form's 182 pixels and the border's 2.
ensanchado() { local ancho; ancho=$(ancho_del_marco); [ -n "$ancho" ] && [ "$ancho" -gt 184 ]; }
# linea_bajo_el_titulo: sets LINEA_X, LINEA_Y to the left end of the line
# under the information window's title bar: the first run of the border's
# colour as long as the frame but for its two border pixels, outside
# Weston's panel. The main window's, wider, is passed over: Weston may put
# the information window over the main window.
linea_bajo_el_titulo() {
    local x y largo fuera=("0,0,$ANCHO_DE_WESTON,32")
    while read -r x y largo < <(buscar "$BORDE,$((MARCO_X - 2))" "${fuera[@]}"); do
        if [ "$largo" -le "$((MARCO_X + 2))" ]; then
            LINEA_X=$x LINEA_Y=$y
            return 0
        fi
        fuera+=("$x,$y,$largo,1")
    done
    return 1
}
# The title bar from past its rounded corner to 3 pixels before the first
# of three buttons would begin (clear of its rim, past where the title is
# cut): ZONA_X, ZONA_Y, ZONA_ANCHO x 30.
zona_del_titulo() {
    ZONA_X=$((LINEA_X + 12)) ZONA_Y=$((LINEA_Y - BARRA + 4)) ZONA_ANCHO=$((MARCO_X - BOTONES - 16))
}
# titulo_quieto ARCHIVO: a picture of that zone, the same twice in a row.
titulo_quieto() {
    local zona="$ZONA_X,$ZONA_Y,$ZONA_ANCHO,30"
    pantalla --recorte "$zona" "$RAIZ" "$TEMPORAL/antes.png" || return 1
    sleep 0.3
    pantalla --recorte "$zona" "$RAIZ" "$1" && cmp -s "$TEMPORAL/antes.png" "$1"
}
# tinta: the first and the last column of the zone with ink: a pixel no
# lighter than 0xd0 in each of red, green and blue. The title is drawn in
# 0x2e2e2e, or 0x949494 as if inactive, on white or 0xfafafa; the rim of a
# button, 0xebebeb, is no ink. "IZQUIERDA DERECHA".
tinta() {
    local puntos=() x y
    for ((y = ZONA_Y; y < ZONA_Y + 30; y++)); do
        for ((x = ZONA_X; x < ZONA_X + ZONA_ANCHO; x++)); do puntos+=("$x,$y"); done
    done
    pantalla "$RAIZ" "$TEMPORAL/tinta.png" "${puntos[@]}" | awk -v ancho="$ZONA_ANCHO" '
        function canal(i) { return (index("0123456789abcdef", substr($0, i, 1)) - 1) * 16 + index("0123456789abcdef", substr($0, i + 1, 1)) - 1 }
        BEGIN { izquierda = -1; derecha = -1 }
        {
            x = (NR - 1) % ancho
            if (canal(2) < 208 && canal(4) < 208 && canal(6) < 208) {
                if (izquierda < 0 || x < izquierda) izquierda = x
                if (x > derecha) derecha = x
            }
        }
        END { print izquierda, derecha }'
}

# The program is ended (the information window, without buttons, cannot
# be closed: it ignores Escape), then the portal.
terminar_programa() {
    kill -TERM "$PROGRAMA_PID"
    wait "$PROGRAMA_PID" 2>/dev/null || true
    PROGRAMA_PID=""
}
PORTAL_PID=""
terminar_portal() {
    [ -z "$PORTAL_PID" ] || { kill -TERM "$PORTAL_PID" 2>/dev/null; wait "$PORTAL_PID" 2>/dev/null || true; }
    PORTAL_PID=""
}
AL_TERMINAR+=(terminar_portal)

declare -A ANCHO_DEL_TITULO
iniciar_weston sin_metodo
RAIZ=$(raiz)
for caso in sin_botones:appmenu: tres_botones:appmenu:minimize,maximize,close; do
    nombre=${caso%%:*} disposicion=${caso#*:}
    nota "GNOME's button layout '$disposicion'"
    /usr/bin/python3 "$(dirname "$0")/portal_de_gnome.py" "$disposicion" \
        >"$TEMPORAL/portal" 2>"$TEMPORAL/portal.log" &
    PORTAL_PID=$!
    primera_linea "$PORTAL_PID" "$TEMPORAL/portal" "$TEMPORAL/portal.log" "the settings portal" >/dev/null
    arrancar "${EN_WAYLAND[@]}" XDG_CURRENT_DESKTOP=GNOME WAYLAND_DEBUG=client "$PROGRAMA"
    esperar "$LIMITE" "the main window on the screen" mientras_viva localizar
    xdotool key F1
    esperar "$LIMITE" "the information window widened for its title" mientras_viva ensanchado
    MARCO_X=$(ancho_del_marco)
    esperar "$LIMITE" "the information window mapped" mientras_viva marco_de "$MARCO_X" "$ALTO_DEL_MARCO" "$SOMBRA" "$SOMBRA"
    esperar "$LIMITE" "the line under the information window's title bar" mientras_viva linea_bajo_el_titulo
    zona_del_titulo
    esperar "$LIMITE" "a steady title bar" mientras_viva titulo_quieto "$ARTEFACTOS/wayland_gnome_titulo_$nombre.png"
    read -r izquierda derecha < <(tinta)
    [ "$izquierda" -ge 0 ] || fallar "no title in the information window's title bar"
    ANCHO_DEL_TITULO[$nombre]=$((derecha - izquierda + 1))
    pantalla "$RAIZ" "$ARTEFACTOS/wayland_gnome_$nombre.png" >/dev/null || fallar "no picture of the screen"
    nota "information window, frame $MARCO_X pixels wide, title ${ANCHO_DEL_TITULO[$nombre]} pixels: $ARTEFACTOS/wayland_gnome_$nombre.png"
    terminar_programa
    terminar_portal
done
# A pixel apart: the two may be centred half a pixel apart.
diferencia=$((ANCHO_DEL_TITULO[sin_botones] - ANCHO_DEL_TITULO[tres_botones]))
[ "${diferencia#-}" -le 1 ] ||
    fallar "the title is cut beside GNOME's three buttons: compare $ARTEFACTOS/wayland_gnome_titulo_sin_botones.png
and $ARTEFACTOS/wayland_gnome_titulo_tres_botones.png"
