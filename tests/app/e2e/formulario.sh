# Where the end-to-end tests find the main window's controls: its client
# area's size and points of it, in pixels at scale 1, each point an array
# (X Y), taken from the window's layout (ui/ventanas/UnidadBrenmora.ui).
# Sourced, not run.

readonly ANCHO_DEL_FORMULARIO=384 ALTO_DEL_FORMULARIO=525
readonly CENTRO_DE_IMAGE1=(352 32)    # Image1, the information picture: 336, 16, 33 x 33
readonly CENTRO_DE_BSALIR=(332 508)   # BSalir: 288, 496, 89 x 25
readonly EN_LA_FORMULA=(250 170)      # Shape1, the formula, where a click does nothing: 192, 136, 185 x 65
# Inside ProgressBar1 (8, 80, 369 x 9) at both ends: the right one fills last.
readonly INICIO_DE_LA_BARRA=(20 84) FIN_DE_LA_BARRA=(372 84)
readonly EN_LA_CARA=(150 130)         # the window's face, left of Shape1
readonly EN_EL_CAMPO=(330 240)        # EditI1's ground: 192, 216, 145 x 31

# punto NOMBRE [ESCALA]: the point NOMBRE as "X,Y", multiplied by ESCALA.
punto() {
    local -n xy=$1
    printf '%d,%d\n' $((xy[0] * ${2:-1})) $((xy[1] * ${2:-1}))
}
