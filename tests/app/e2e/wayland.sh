#!/usr/bin/env bash
# The program as a Wayland client of Weston, which draws no title bars, so
# that Qt draws the windows' own. Its maximise button, Weston's own
# maximise and full screen (Super+Shift+M, Super+Shift+F), a resize by the
# frame's corner, a double click on the title, a move by the title and the
# minimise button leave the program running and the main window at its
# size, drawn after each maximise, full screen and resize as at its start;
# the whole calculation typed in one go gives the window
# it gives typed key by key; the information window's title bar has room
# for its title, and the window outlives Weston's maximise; the close
# button ends the program with exit code 0. METODO:
# con_metodo with Weston's input method (its on-screen keyboard) running,
# sin_metodo with none. Every click goes where the program sees Weston's
# pointer. Pictures of the screen go to ARTEFACTOS.
#   wayland.sh PROGRAMA CAPTURA ARTEFACTOS METODO
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
source "$(dirname "$0")/weston.sh"
readonly PROGRAMA=$1 CAPTURA=$2 ARTEFACTOS=$3 METODO=$4
mkdir -p "$ARTEFACTOS"

# The main window is found on the screen by its title strip (localizar).
# Qt's title bar is 30 pixels high above it, in a frame 3 pixels wide; its
# buttons, 18 pixels wide and 5 apart, end 8 pixels from the frame's right
# edge: close, maximise, minimise, from the right. The window icon at its
# left holds the only pure yellow on the screen.
readonly VENTANA='#efefef' AMARILLO='#ffff00'
readonly ANCHO=$ANCHO_DEL_FORMULARIO ALTO=$ALTO_DEL_FORMULARIO MARCO=3 BARRA=30
readonly ALTURA_DE_LOS_BOTONES=-15   # the middle of the title bar, from the client area's top
# centro_del_boton X ANCHO N: the middle of the Nth button from the right of
# a window whose client area starts at X and is ANCHO wide.
centro_del_boton() { echo $(( $1 - MARCO + $2 + 2 * MARCO - 8 - 9 - ($3 - 1) * (18 + 5) )); }

guardar() { pantalla "$RAIZ" "$ARTEFACTOS/$1_$METODO.png" >/dev/null || fallar "no picture of the screen"; }
# A failure also leaves a picture of the screen as it then was.
fallar() {
    printf 'FALLO: %s\n' "$*" >&2
    [ -z "${RAIZ:-}" ] || pantalla "$RAIZ" "$ARTEFACTOS/fallo_$METODO.png" >/dev/null 2>&1 || true
    exit 1
}
# guardar_ventana NOMBRE: a picture of the main window's client area alone.
guardar_ventana() {
    pantalla --recorte "$X0,$Y0,$ANCHO,$ALTO" "$RAIZ" "$ARTEFACTOS/$1_$METODO.png" || fallar "no picture of the window"
}

oculta() { ! localizar; }
en() { localizar && [ "$X0,$Y0" = "$1,$2" ]; }
# Beyond its right edge lies the desktop, not more of the window.
a_su_tamano() { localizar && [ "$(color_en $((X0 + ANCHO + MARCO + 6)) $((Y0 + 100)))" != "$VENTANA" ]; }
readonly MARCO_PRINCIPAL=($((ANCHO + 2 * MARCO)) $((ALTO + MARCO + BARRA)))
# The main window at its size on the screen and in what the program told
# Weston, once it has answered Weston's last configure.
a_su_tamano_fijo() { marco_de "${MARCO_PRINCIPAL[@]}" && a_su_tamano; }
# The last point of a surface where the program saw Weston's pointer, "X Y"
# in whole pixels, from the protocol log. libwayland writes an object's id
# after "@" up to 1.22 and after "#" from 1.23 on (Debian 13).
ultimo_puntero() {
    grep -oE 'wl_pointer[@#][0-9]+\.(enter\([0-9]+, wl_surface[@#][0-9]+|motion\([0-9]+), [0-9]+\.[0-9]+, [0-9]+\.[0-9]+' \
        "$TEMPORAL/programa.log" | tail -n 1 | sed -E 's/.*, ([0-9]+)\.[0-9]+, ([0-9]+)\.[0-9]+$/\1 \2/'
}
puntero_en() { [ "$(ultimo_puntero)" = "$1 $2" ]; }
# apuntar X Y [CX CY]: moves the pointer to a point of the screen over a
# window whose client area starts at CX, CY (the main window's unless
# given), and waits until the program sees Weston's pointer there: Qt's
# frame and title bar put the client area at MARCO, BARRA of its surface.
apuntar() {
    local x=$(( $1 - ${3:-$X0} + MARCO )) y=$(( $2 - ${4:-$Y0} + BARRA ))
    mover_puntero "$1" "$2"
    esperar "$LIMITE" "Weston's pointer at $x, $y of the window (last seen at $(ultimo_puntero))" mientras_viva puntero_en "$x" "$y"
}
# clic_en X Y [CX CY]: a click there once the program sees the pointer there.
clic_en() { apuntar "$@"; xdotool click 1; }
# color_en_punto, clic_en_punto NOMBRE: at the main window's point NOMBRE
# (formulario.sh).
color_en_punto() { local -n xy=$1; color_en $((X0 + xy[0])) $((Y0 + xy[1])); }
clic_en_punto() { local -n xy=$1; clic_en $((X0 + xy[0])) $((Y0 + xy[1])); }
# clic_en_boton X Y: a click on a button of Qt's title bar. After a move by
# the title bar Qt's title bar misses the next press (the compositor took
# the release), so a click on the formula, which does nothing, goes first.
clic_en_boton() { clic_en_punto EN_LA_FORMULA; clic_en "$1" "$2"; }

iniciar_weston "$METODO"
RAIZ=$(raiz)
# The protocol log shows what the program asks of the compositor.
arrancar "${EN_WAYLAND[@]}" WAYLAND_DEBUG=client "$PROGRAMA"
esperar "$LIMITE" "the main window on the screen" mientras_viva localizar
guardar wayland_inicio
# como_al_inicio: the main window's client area as it was at the start,
# pixel for pixel. That picture is kept once the same twice in a row, as
# the focused field's caret blinks.
como_al_inicio() {
    pantalla --recorte "$X0,$Y0,$ANCHO,$ALTO" "$RAIZ" "$TEMPORAL/ventana.png" &&
        cmp -s "$TEMPORAL/ventana.png" "$ARTEFACTOS/wayland_al_inicio_$METODO.png"
}
inicio_quieto() { guardar_ventana wayland_al_inicio && sleep 0.3 && como_al_inicio; }
esperar "$LIMITE" "the main window steady at the start" mientras_viva inicio_quieto
# dibujada_como_al_inicio TRAS: waits for that picture again, the pointer
# parked in the screen's corner as at the start (drawn over the window, it
# would be in the picture).
dibujada_como_al_inicio() {
    aparcar_puntero_de_weston
    esperar "$LIMITE" "the window drawn as at its start after $1" mientras_viva como_al_inicio
}
read -r icono_x icono_y _ < <(buscar "$AMARILLO") || fallar "no window icon in the title bar"
ICONO_X=$((icono_x - X0)) ICONO_Y=$((icono_y - Y0))
barra_vacia=$(color_en_punto INICIO_DE_LA_BARRA)

nota "maximise button"
clic_en_boton "$(centro_del_boton "$X0" "$ANCHO" 2)" $((Y0 + ALTURA_DE_LOS_BOTONES))
esperar "$LIMITE" "a maximise request" mientras_viva en_el_registro 'set_maximized()'
esperar "$LIMITE" "the request for the normal state again" mientras_viva en_el_registro 'unset_maximized()'
esperar "$LIMITE" "the window back at its size" mientras_viva a_su_tamano
dibujada_como_al_inicio "the maximise button"

nota "Weston's own maximise and full screen"
for tecla in m f; do
    grandes=$(veces_en_el_registro "$CONFIGURE_GRANDE")
    xdotool key "super+shift+$tecla"
    esperar "$LIMITE" "Weston's configure for Super+Shift+${tecla^^}" mientras_viva en_el_registro "$CONFIGURE_GRANDE" $((grandes + 1))
    esperar "$LIMITE" "the window back at its size after Super+Shift+${tecla^^}" mientras_viva a_su_tamano_fijo
    # Qt left the title strip's labels black after a full screen.
    dibujada_como_al_inicio "Super+Shift+${tecla^^}"
done
guardar wayland_tras_maximizar

nota "a resize by the frame's lower right corner"
readonly TAMANO_PROPUESTO='xdg_toplevel[@#][0-9]*\.configure([1-9]'   # a configure that gives a size
propuestos=$(veces_en_el_registro "$TAMANO_PROPUESTO")
apuntar $((X0 + ANCHO + 1)) $((Y0 + ALTO + 1))
xdotool mousedown 1
for _ in 1 2 3 4 5; do xdotool mousemove_relative --sync 10 10; done
xdotool mouseup 1
esperar "$LIMITE" "a size from the compositor" mientras_viva en_el_registro "$TAMANO_PROPUESTO" $((propuestos + 1))
esperar "$LIMITE" "the window back at its size" mientras_viva a_su_tamano_fijo
dibujada_como_al_inicio "the resize"

nota "double click on the title, then a move by it"
antes_x=$X0 antes_y=$Y0
apuntar $((X0 + 60)) $((Y0 + ALTURA_DE_LOS_BOTONES))
xdotool click --repeat 2 --delay 80 1
paso=$(( X0 > 300 ? -8 : 8 ))
xdotool mousedown 1
for _ in 1 2 3 4 5; do xdotool mousemove_relative --sync -- "$paso" 5; done
xdotool mouseup 1
esperar "$LIMITE" "the window moved by its title" mientras_viva en $((antes_x + 5 * paso)) $((antes_y + 25))
a_su_tamano || fallar "the window changed its size on a double click or a move"

nota "minimise button, and back with the compositor's window switcher"
clic_en_boton "$(centro_del_boton "$X0" "$ANCHO" 3)" $((Y0 + ALTURA_DE_LOS_BOTONES))
esperar "$LIMITE" "the window minimised" mientras_viva oculta
xdotool key super+Tab
esperar "$LIMITE" "the window shown again" mientras_viva localizar

nota "the calculation typed key by key, then in one go"
barra_llena() { localizar && [ "$(color_en_punto FIN_DE_LA_BARRA)" != "$barra_vacia" ]; }
barra_sin_llenar() { localizar && [ "$(color_en_punto INICIO_DE_LA_BARRA)" = "$barra_vacia" ]; }
teclear_calculo_tipico 50
esperar "$LIMITE" "the full progress bar after the calculation key by key" mientras_viva barra_llena
guardar_ventana wayland_tecla_a_tecla
xdotool key Return   # Nuevos Datos
esperar "$LIMITE" "the empty progress bar after Nuevos Datos" mientras_viva barra_sin_llenar
xdotool type --delay 1 "$CALCULO_TIPICO"
esperar "$LIMITE" "the full progress bar after the calculation in one go" mientras_viva barra_llena
guardar_ventana wayland_de_una_vez
cmp -s "$ARTEFACTOS/wayland_tecla_a_tecla_$METODO.png" "$ARTEFACTOS/wayland_de_una_vez_$METODO.png" ||
    fallar "typed in one go, the calculation gives another window than key by key: compare
$ARTEFACTOS/wayland_tecla_a_tecla_$METODO.png and $ARTEFACTOS/wayland_de_una_vez_$METODO.png"

nota "the information window's title bar"
clic_en_punto CENTRO_DE_IMAGE1
# Its frame is 61 + 3 + 30 high; the log gives its width. At 182 + 3 + 3
# pixels there is no room for "información" between the icon and the
# buttons.
ancho_del_marco() {
    grep -o 'set_window_geometry(0, 0, [0-9]*, 94)' "$TEMPORAL/programa.log" | tail -n 1 | cut -d' ' -f3 | tr -d ,
}
con_sitio_para_el_titulo() { local ancho; ancho=$(ancho_del_marco); [ -n "$ancho" ] && [ "$ancho" -gt 188 ]; }
esperar "$LIMITE" "an information window wide enough for its title" mientras_viva con_sitio_para_el_titulo
marco=$(ancho_del_marco)
icono_principal="$((X0 + ICONO_X - 4)),$((Y0 + ICONO_Y - 4)),30,30"
icono_de_informacion() { read -r INFO_X INFO_Y _ < <(buscar "$AMARILLO" "$icono_principal"); }
esperar "$LIMITE" "the information window's icon" mientras_viva icono_de_informacion
# Maximised by Weston, the dialog stays open, at its size.
grandes=$(veces_en_el_registro "$CONFIGURE_GRANDE")
xdotool key super+shift+m
esperar "$LIMITE" "Weston's configure for the information window" mientras_viva en_el_registro "$CONFIGURE_GRANDE" $((grandes + 1))
esperar "$LIMITE" "the information window back at its size" mientras_viva marco_de "$marco" 94
esperar "$LIMITE" "the information window's icon again" mientras_viva icono_de_informacion
cerrar_x=$(centro_del_boton $((INFO_X - ICONO_X)) $((marco - 2 * MARCO)) 1)
cerrar_y=$((INFO_Y - ICONO_Y + ALTURA_DE_LOS_BOTONES))
# The middle of the close button is where the two strokes of its cross meet.
cruz_dibujada() { [ "$(color_en "$cerrar_x" "$cerrar_y")" != "$VENTANA" ]; }
esperar "$LIMITE" "the information window's close button" mientras_viva cruz_dibujada
guardar wayland_informacion
nota "information window, frame $marco pixels wide: $ARTEFACTOS/wayland_informacion_$METODO.png"
clic_en "$cerrar_x" "$cerrar_y" $((INFO_X - ICONO_X)) $((INFO_Y - ICONO_Y))
sin_icono_de_informacion() { ! icono_de_informacion; }
esperar "$LIMITE" "the information window closed" mientras_viva sin_icono_de_informacion

nota "close button"
localizar || fallar "the main window is gone"
clic_en_boton "$(centro_del_boton "$X0" "$ANCHO" 1)" $((Y0 + ALTURA_DE_LOS_BOTONES))
esperar_fin
exigir_salida_cero "the close button of Qt's title bar"
