#!/usr/bin/env bash
# What the window manager and the desktop see of the running program: the
# caption exactly "Brenmora" (no application name appended), the window
# class of the menu entry's StartupWMClass, an icon of every size from 16
# to 256 pixels, and one window only, the information window being hidden
# until it is asked for.
#   identidad.sh PROGRAMA ENTRADA.desktop
source "$(dirname "$0")/escritorio.sh"
readonly PROGRAMA=$1 ENTRADA=$2

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')

nombre=$(nombre_visible "$principal")
[ "$nombre" = '"Brenmora"' ] || fallar "_NET_WM_NAME is $nombre, not \"Brenmora\""
nombre=$(propiedad "$principal" WM_NAME)
[ "$nombre" = '"Brenmora"' ] || fallar "WM_NAME is $nombre, not \"Brenmora\""

clase=$(propiedad "$principal" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
esperada=$(sed -n 's/^StartupWMClass=//p' "$ENTRADA")
[ -n "$esperada" ] || fallar "$ENTRADA has no StartupWMClass"
[ "$clase" = "$esperada" ] || fallar "WM_CLASS class is $clase, the menu entry expects $esperada"

# The icon follows the window to the screen.
iconos() { xprop -len 1000000 -id "$principal" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
todos_los_iconos() { [ "$(iconos)" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) Icon (256 x 256) " ]; }
esperar "$LIMITE" "an icon of 16, 32, 48, 64, 128 and 256 pixels" todos_los_iconos

ventanas=$(ventanas_llamadas '' | wc -l)
[ "$ventanas" -eq 1 ] || fallar "$ventanas visible windows at start, not 1"

cerrar_por_gestor "$principal"
esperar_fin
exigir_salida_cero "closing"
