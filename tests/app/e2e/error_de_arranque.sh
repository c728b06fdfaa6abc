#!/usr/bin/env bash
# An error while a window is built at start-up is shown in the error box,
# captioned with the program's title and with the message's full stop, and
# after OK the program ends with exit code 0, both globals null again. The
# program is the test build of the same start-up with a window that fails.
#   error_de_arranque.sh PROGRAMA_FALLIDO VENTANA TITULO
# VENTANA: principal or informacion, the window whose construction fails.
source "$(dirname "$0")/escritorio.sh"
readonly PROGRAMA=$1 VENTANA=$2 TITULO=$3
readonly TEXTO="caja: La descripción de la ventana no se pudo leer."

iniciar_escritorio
arrancar "$PROGRAMA" "$VENTANA"
caja=$(esperar_ventana '')
[ "$(nombre_visible "$caja")" = "\"$TITULO\"" ] ||
    fallar "the error box is captioned $(nombre_visible "$caja"), not \"$TITULO\""
[ -z "$(ventanas_llamadas '^Brenmora$')" ] || fallar "the main window was shown despite the error"

activar "$caja"
xdotool key Return
esperar_fin
salida=$(salida_del_programa)
exigir_salida_cero "the start-up error"
grep -qxF "$VENTANA: global puesto antes de construir" <<<"$salida" ||
    fallar "the global was not set before construction: $salida"
grep -qxF "$TEXTO" <<<"$salida" || fallar "the box did not show '$TEXTO': $salida"
grep -qxF "globales nulas" <<<"$salida" || fallar "a global was left set: $salida"
