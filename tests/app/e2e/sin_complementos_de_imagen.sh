#!/usr/bin/env bash
# The program reads its pictures with Qt's built-in PNG reader, naming the
# format rather than detecting it, and draws its group-box frames without
# Qt's picture of them, so that no image-format plugin of Qt is loaded at
# start-up. Once both windows have painted (each shows its light face
# colour), the program has mapped none: any it has is named.
#   sin_complementos_de_imagen.sh PROGRAMA CAPTURA ARTEFACTOS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/formulario.sh"
readonly PROGRAMA=$1 CAPTURA=$2 ARTEFACTOS=$3
readonly CARA_CLARA='#efefef'         # the light palette's window colour
mkdir -p "$ARTEFACTOS"

# pintada VENTANA NOMBRE: the window's picture shows its face colour.
pintada() { "$CAPTURA" --buscar "$CARA_CLARA" "$1" "$ARTEFACTOS/$2.png" >/dev/null 2>&1; }

iniciar_escritorio
arrancar "$PROGRAMA"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"
esperar "$LIMITE" "main window painted" pintada "$principal" sin_complementos_principal

clic "$principal" "${CENTRO_DE_IMAGE1[@]}"
informacion=$(esperar_ventana '^informaci')
esperar "$LIMITE" "information window painted" pintada "$informacion" sin_complementos_informacion

complementos=$(grep -o '/[^ ]*/imageformats/[^ ]*' "/proc/$PROGRAMA_PID/maps" | sort -u || true)
[ -z "$complementos" ] || fallar "image-format plugins mapped after both windows painted: ${complementos//$'\n'/ }"
nota "no image-format plugin mapped after both windows painted"

cerrar_informacion "$informacion" "$principal"
xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"
