#!/usr/bin/env bash
# A blind user's calculation with the Orca screen reader, from the keyboard,
# in a Spanish locale: what Orca says when the focus moves to the second
# field, when the force is shown, after a reset and a change of unit, when
# an error box opens, and when F1 opens the information window. Each check waits for the utterances
# that the step must bring; what Orca said in the whole session is kept in
# ARTEFACTOS/lector_de_pantalla.txt, and Orca's whole debug output beside it.
# If another Orca of this user keeps running (another test), the test is
# skipped with exit code 77.
#   lector_de_pantalla.sh PROGRAMA ARTEFACTOS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/accesibilidad.sh"
readonly PROGRAMA=$1 ARTEFACTOS=$2

# escribir TEXTO QUE FRASE...: types the text, then Enter (pulsar).
escribir() {
    xdotool type "$1"
    shift
    pulsar Return "$@"
}

abrir_con_orca "$PROGRAMA" "$ARTEFACTOS" lector_de_pantalla

# The echo of the first current pre-fills the second field before the focus
# goes there; the field's name must still be said.
escribir 500 "after the first Enter" "25 percent." "Intensidad (I2) [A]: text."
escribir 500 "after the second Enter" "Separación (d) [m]: text."
escribir 1 "after the third Enter" "Longitud (m) [m]: text."
escribir 1 "after the last Enter" "100 percent." "Nuevos Datos push button." \
    "Fuerza (F) [N]: 0,05 N. Fuerza (F) [Kgf]: 0,01 Kgf. Borrar."

# Enter on "Nuevos Datos" empties the fields, the first one included.
pulsar Return "after the reset" "Intensidad (I1) [A]: text."

# Tab to the checked current unit; the arrow checks KA, which resets.
pulsar Tab "on Tab to the second field" "Intensidad (I2) [A]: text."
pulsar Tab "on Tab to the separation" "Separación (d) [m]: text."
pulsar Tab "on Tab to Nuevos Datos" "Nuevos Datos push button." "Borrar."
pulsar Tab "on Tab to Salir/ESC" "Salir/ESC push button." "Salir Programa Brenmora."
pulsar Tab "on Tab to the current unit" "Unidad Intensidad panel." "A." "selected radio button"
pulsar Right "after the change of unit" "Intensidad (I1) [KA]: text."

# An error box is read whole; OK brings the field back. (The box's button is
# left out: its caption follows the language of the desktop.)
escribir 2e4932 "when the error box opens" "alert Proyectobrenmora." "Floating point overflow."
pulsar Return "when the error box closes" "Brenmora frame." "Intensidad (I1) [KA]: text."

pulsar F1 "after F1" "alert información." "Sorvani Copyright © 2026 Sorvani Sorvani Software."
pulsar alt+F4 "when the information window closes" "Brenmora frame." "Intensidad (I1) [KA]: text."

# Orca goes first. While it listens, Qt's accessibility bridge holds each key
# until Orca answers, and never frees a held key that the end of the program
# overtakes (the leak checker of the sanitizer build reports it).
terminar_lector_de_pantalla
xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"
