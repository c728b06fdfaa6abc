#!/usr/bin/env bash
# A blind user's calculation with the Orca screen reader, from the keyboard,
# in a Spanish locale: what Orca says when the focus moves to the second
# field, when the force is shown, after a reset and a change of unit, when
# an error box opens, and when F1 opens the information window. Each check
# waits for the words that the step must bring (esperar_habla); what Orca said in the whole session is kept in
# ARTEFACTOS/lector_de_pantalla.txt, and Orca's whole debug output beside it.
# If another Orca of this user keeps running (another test), the test is
# skipped with exit code 77.
#   lector_de_pantalla.sh PROGRAMA ARTEFACTOS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/accesibilidad.sh"
readonly PROGRAMA=$1 ARTEFACTOS=$2

abrir_con_orca "$PROGRAMA" "$ARTEFACTOS" lector_de_pantalla

# The echo of the first current pre-fills the second field before the focus
# goes there; the field's name must still be said. Orca 43 says the bar's
# new value before the field, Orca 48 after it.
escribir 500
pulsar Return "after the first Enter" "Intensidad (I2) [A]: {TEXT}"
esperar_habla "after the first Enter" "25 percent"
escribir 500
pulsar Return "after the second Enter" "Separación (d) [m]: {TEXT}"
escribir 1
pulsar Return "after the third Enter" "Longitud (m) [m]: {TEXT}"
escribir 1
pulsar Return "after the last Enter" "Nuevos Datos {PUSH_BUTTON}" \
    "Fuerza (F) [N]: 0,05 N. Fuerza (F) [Kgf]: 0,01 Kgf. Borrar."
esperar_habla "after the last Enter" "100 percent"

# Enter on "Nuevos Datos" empties the fields, the first one included.
pulsar Return "after the reset" "Intensidad (I1) [A]: {TEXT}"

# Tab to the checked current unit; the arrow checks KA, which resets.
pulsar Tab "on Tab to the second field" "Intensidad (I2) [A]: {TEXT}"
pulsar Tab "on Tab to the separation" "Separación (d) [m]: {TEXT}"
pulsar Tab "on Tab to Nuevos Datos" "Nuevos Datos {PUSH_BUTTON}" "Borrar"
pulsar Tab "on Tab to Salir/ESC" "Salir/ESC {PUSH_BUTTON}" "Salir Programa Brenmora"
pulsar Tab "on Tab to the current unit" "Unidad Intensidad {PANEL}" "A selected {RADIO_BUTTON}"
pulsar Right "after the change of unit" "Intensidad (I1) [KA]: {TEXT}"

# An error box is read whole; OK brings the field back. (The box's button is
# left out: its caption follows the language of the desktop.)
escribir 2e4932
pulsar Return "when the error box opens" "{ALERT} Proyectobrenmora" "Floating point overflow"
pulsar Return "when the error box closes" "Brenmora" "Intensidad (I1) [KA]: {TEXT}"

# Orca 48 reads only the information window's texts of three words or more.
pulsar F1 "after F1" "{ALERT} información" "Copyright © 2026 Sorvani"
cerrar_oyendo "$(esperar_ventana '^informaci')" "when the information window closes" \
    "Brenmora" "Intensidad (I1) [KA]: {TEXT}"

# Orca goes first. While it listens, Qt's accessibility bridge holds each key
# until Orca answers, and never frees a held key that the end of the program
# overtakes (the leak checker of the sanitizer build reports it).
terminar_lector_de_pantalla
xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"
