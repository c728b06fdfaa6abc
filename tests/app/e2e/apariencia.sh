#!/usr/bin/env bash
# The real program's look on a desktop of another kind, kept as pictures in
# ARTEFACTOS, after a typical calculation:
#   2x      a screen of twice the density (QT_SCALE_FACTOR=2): the window
#           takes twice the pixels and draws its pictures and texts at 2x;
#   oscuro  a dark desktop: qt6ct's darker colour scheme and the dark
#           Adwaita style: the window keeps its light designed look.
#   apariencia.sh PROGRAMA CAPTURA ARTEFACTOS CASO
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly PROGRAMA=$1 CAPTURA=$2 ARTEFACTOS=$3 CASO=$4
mkdir -p "$ARTEFACTOS"

# Room for the window at 2x, 768 x 1050 pixels and its frame.
PANTALLA=1920x1200x24
iniciar_escritorio
case $CASO in
    2x)
        escala=2
        arrancar env QT_SCALE_FACTOR=2 "$PROGRAMA"
        ;;
    oscuro)
        escala=1
        mkdir -p "$HOME/.config/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Adwaita-Dark\n' \
            >"$HOME/.config/qt6ct/qt6ct.conf"
        arrancar env QT_QPA_PLATFORMTHEME=qt6ct "$PROGRAMA"
        ;;
    *) fallar "unknown case: $CASO" ;;
esac
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

read -r _ _ ancho alto < <(geometria "$principal")
[ "$ancho x $alto" = "$((ANCHO_DEL_FORMULARIO * escala)) x $((ALTO_DEL_FORMULARIO * escala))" ] ||
    fallar "the window is $ancho x $alto pixels at scale $escala"

# The right end of the progress bar, and a spot of the window's face and of
# the first field's ground, in device pixels.
FIN=$(punto FIN_DE_LA_BARRA "$escala") CARA=$(punto EN_LA_CARA "$escala") CAMPO=$(punto EN_EL_CAMPO "$escala")
readonly FIN CARA CAMPO
color() { capturar "$CAPTURA" "$principal" "$TEMPORAL/$1.png" "${@:2}"; }
vacia=$(color antes "$FIN")
teclear_calculo_tipico
barra_llena() { [ "$(color despues "$FIN")" != "$vacia" ]; }
esperar "$LIMITE" "a full progress bar" barra_llena
capturar "$CAPTURA" "$principal" "$ARTEFACTOS/apariencia_$CASO.png"
# The window's face and the field's ground keep the designed light colours.
colores=$(color colores "$CARA" "$CAMPO" | tr '\n' ' ')
[ "$colores" = "#efefef #ffffff " ] || fallar "window face and field ground $colores, not #efefef #ffffff"
nota "picture: $ARTEFACTOS/apariencia_$CASO.png"

xdotool key alt+s
esperar_fin
exigir_salida_cero "Alt+S"
