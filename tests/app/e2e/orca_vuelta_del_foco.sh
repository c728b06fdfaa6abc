#!/usr/bin/env bash
# A field read whole when the focus comes back to it, with the Orca screen
# reader: a number typed into the first field without Enter, then the
# information window opened with F1 and closed by the window manager; and a
# number too large for the calculation, whose error box is closed with Enter. Each
# time Orca must say the field's whole text, with the caret at its end.
# What Orca said is kept in ARTEFACTOS/orca_vuelta_del_foco.txt, and its
# whole debug output beside it. If another Orca of this user keeps running
# (another test), the test is skipped with exit code 77.
#   orca_vuelta_del_foco.sh PROGRAMA ARTEFACTOS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/accesibilidad.sh"
readonly PROGRAMA=$1 ARTEFACTOS=$2
abrir_con_orca "$PROGRAMA" "$ARTEFACTOS" orca_vuelta_del_foco

escribir 12345
pulsar F1 "after F1" "{ALERT} información"
cerrar_oyendo "$(esperar_ventana '^informaci')" "when the information window closes" \
    "Brenmora" "Intensidad (I1) [A]: {TEXT} 12345"

# The field keeps the number; the overflow error box comes on Enter.
xdotool key ctrl+a
escribir 2e4932
pulsar Return "when the error box opens" "{ALERT} Proyectobrenmora" "Floating point overflow"
pulsar Return "when the error box closes" "Brenmora" "Intensidad (I1) [A]: {TEXT} 2e4932"

terminar_lector_de_pantalla
xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"
