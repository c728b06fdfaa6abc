"""The windows as an assistive technology finds them over AT-SPI, with no
screen reader: the main window as a named frame, its children each named
and none of them decoration, the labels, descriptions and states that a
screen reader reads, and the information picture's press action, which opens
the information window as an alert with its three texts.

    arbol_accesible.py PID    (PID: the program, already showing its window)

Prints what differs and ends with 1, or ends with 0."""
import sys
import time

import pyatspi

LIMITE = 60  # seconds for something to appear, as in escritorio.sh
PAUSA = 0.1

# The main window's children, by role and name: every one has a name, and
# decoration (shapes, the divider, the Enter arrows) is not among them. Roles
# are compared by AT-SPI's value for them: the names it gives them change
# between its versions (a push button is a "button" from AT-SPI 2.56 on).
LABEL, TEXT, IMAGE, PANEL = pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE, pyatspi.ROLE_PANEL
HIJOS = sorted([
    (LABEL, "Intensidad (I1) [A]:"), (TEXT, "Intensidad (I1) [A]:"),
    (LABEL, "Intensidad (I2) [A]:"), (TEXT, "Intensidad (I2) [A]:"),
    (LABEL, "Separación (d) [m]:"), (TEXT, "Separación (d) [m]:"),
    (LABEL, "Longitud (m) [m]:"), (TEXT, "Longitud (m) [m]:"),
    (LABEL, "Fuerza (F) [N]:"), (LABEL, "[]"),
    (LABEL, "Fuerza (F) [Kgf]:"), (LABEL, "[]"),
    (LABEL, "ENTER para pasar al siguiente campo de edición/ESC Salir"),
    (LABEL, "Estado Introducción de datos:"), (LABEL, "0%"),
    (pyatspi.ROLE_PROGRESS_BAR, "Estado Introducción de datos:"),
    (LABEL, "Brenmora"), (LABEL, "[i]"),
    (IMAGE, "Información"), (IMAGE, "Sorvani: Programa Brenmora"),
    (IMAGE, "F = 2·10⁻⁷ · L · I1 · I2 / d"),
    (PANEL, "Unidad Intensidad"), (PANEL, "Unidad Separación"),
    (pyatspi.ROLE_PUSH_BUTTON, "Nuevos Datos"), (pyatspi.ROLE_PUSH_BUTTON, "Salir/ESC"),
])

fallos = []


def exigir(condicion, mensaje):
    if not condicion:
        fallos.append(mensaje)
    return condicion


def esperar(que, funcion):
    hasta = time.monotonic() + LIMITE
    while time.monotonic() < hasta:
        resultado = funcion()
        if resultado:
            return resultado
        time.sleep(PAUSA)
    sys.exit(f"FALLO: no {que} within {LIMITE}s")


def aplicacion(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            pass
    return None


def ventana(app, nombre):
    for hija in app or []:
        if hija.name == nombre and hija.getState().contains(pyatspi.STATE_SHOWING):
            return hija
    return None


def papel(control):
    """The control's role as AT-SPI's value for it, shown by pyatspi's fixed
    name for that value (ROLE_PUSH_BUTTON)."""
    return pyatspi.Role(int(control.getRole()))


def legible(hijos):
    return [(str(pyatspi.Role(p)), nombre) for p, nombre in hijos]


def hijo(padre, rol, nombre):
    for h in padre:
        if papel(h) == rol and h.name == nombre:
            return h
    fallos.append(f"no {pyatspi.Role(rol)} named '{nombre}' in '{padre.name}'")
    return None


def etiquetado_por(control):
    return [r.getTarget(i).name for r in control.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(r.getNTargets())]


def acciones(control):
    accion = control.queryAction()
    return {accion.getName(i): i for i in range(accion.nActions)}


def revisar_principal(principal):
    exigir(papel(principal) == pyatspi.ROLE_FRAME, f"the main window is a {papel(principal)}, not a ROLE_FRAME")
    vistos = sorted((papel(h), h.name) for h in principal)
    for sobra in legible(sorted(set(vistos) - set(HIJOS))):
        fallos.append(f"unexpected child of the main window: {sobra}")
    for falta in legible(sorted(set(HIJOS) - set(vistos))):
        fallos.append(f"missing child of the main window: {falta}")
    exigir(len(vistos) == len(HIJOS), f"the main window has {len(vistos)} children, not {len(HIJOS)}")

    barra = hijo(principal, pyatspi.ROLE_PROGRESS_BAR, "Estado Introducción de datos:")
    if barra:
        exigir(etiquetado_por(barra) == ["Estado Introducción de datos:"],
               f"the progress bar is labelled by {etiquetado_por(barra)}")
    for resultado, rotulo in (("[]", "Fuerza (F) [N]:"), ("[]", "Fuerza (F) [Kgf]:")):
        exigir(any(h.name == resultado and h.description == rotulo for h in principal),
               f"no result label described as '{rotulo}'")
    for grupo, marcada, otra in (("Unidad Intensidad", "A", "KA"), ("Unidad Separación", "m", "cm")):
        caja = hijo(principal, PANEL, grupo)
        if not caja:
            continue
        opcion = hijo(caja, pyatspi.ROLE_RADIO_BUTTON, marcada)
        exigir(opcion and opcion.getState().contains(pyatspi.STATE_CHECKED), f"'{marcada}' is not checked")
        opcion = hijo(caja, pyatspi.ROLE_RADIO_BUTTON, otra)
        exigir(opcion and not opcion.getState().contains(pyatspi.STATE_CHECKED), f"'{otra}' is checked")


def revisar_informacion(app, principal):
    banner = hijo(principal, IMAGE, "Sorvani: Programa Brenmora")
    exigir(banner and "Press" not in acciones(banner), "the banner, whose click does nothing, offers Press")
    imagen = hijo(principal, IMAGE, "Información")
    if not imagen:
        return
    exigir(imagen.description == "", f"the information picture is described as '{imagen.description}'")
    nombres = acciones(imagen)
    if not exigir("Press" in nombres, f"the information picture offers {sorted(nombres)}, not Press"):
        return
    imagen.queryAction().doAction(nombres["Press"])
    alerta = esperar("information window after Press", lambda: ventana(app, "información"))
    exigir(papel(alerta) == pyatspi.ROLE_ALERT, f"the information window is a {papel(alerta)}, not a ROLE_ALERT")
    textos = [(papel(h), h.name) for h in alerta]
    exigir(len(textos) == 3 and all(rol == LABEL for rol, _ in textos)
           and textos[0][1] == "Sorvani" and textos[1][1].startswith("Copyright © ")
           and textos[2][1] == "Sorvani Software",
           f"the information window holds {legible(textos)}")


def main():
    pid = int(sys.argv[1])
    app = esperar("application of the program on the accessibility bus", lambda: aplicacion(pid))
    principal = esperar("main window on the accessibility bus", lambda: ventana(app, "Brenmora"))
    revisar_principal(principal)
    revisar_informacion(app, principal)
    for fallo in fallos:
        print(f"FALLO: {fallo}", file=sys.stderr)
    sys.exit(1 if fallos else 0)


if __name__ == "__main__":
    main()
