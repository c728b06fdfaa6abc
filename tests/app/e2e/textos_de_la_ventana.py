"""The values the main window shows, as AT-SPI gives them: each field's text
and each result's, one a line after its label, in the window's order:

    textos_de_la_ventana.py PID    (PID: the program, showing its window)

    Intensidad (I1) [A]: 100 A
    ...
    Fuerza (F) [Kgf]: 2.04E-04 Kgf"""
import sys
import time

import pyatspi

LIMITE = 60  # seconds for the window to appear, as in escritorio.sh
PAUSA = 0.1
CAMPOS = ["Intensidad (I1) [A]:", "Intensidad (I2) [A]:", "Separación (d) [m]:", "Longitud (m) [m]:"]
RESULTADOS = ["Fuerza (F) [N]:", "Fuerza (F) [Kgf]:"]


def principal(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                for ventana in app:
                    if ventana.name == "Brenmora":
                        return ventana
        except Exception:  # an application that went away meanwhile
            pass
    return None


def main():
    pid = int(sys.argv[1])
    hasta = time.monotonic() + LIMITE
    while (ventana := principal(pid)) is None:
        if time.monotonic() > hasta:
            sys.exit(f"FALLO: no main window on the accessibility bus within {LIMITE}s")
        time.sleep(PAUSA)
    hijos = list(ventana)
    for rotulo in CAMPOS:
        campo = next(h for h in hijos if h.getRole() == pyatspi.ROLE_TEXT and h.name == rotulo)
        print(f"{rotulo} {campo.queryText().getText(0, -1)}")
    for rotulo in RESULTADOS:
        resultado = next(h for h in hijos if h.getRole() == pyatspi.ROLE_LABEL and h.description == rotulo)
        print(f"{rotulo} {resultado.name}")


if __name__ == "__main__":
    main()
