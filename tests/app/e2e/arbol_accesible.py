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
# decoration (shapes, the divider, the Enter arrows) is not among them.
HIJOS = sorted([
    ("label", "Intensidad (I1) [A]:"), ("text", "Intensidad (I1) [A]:"),
    ("label", "Intensidad (I2) [A]:"), ("text", "Intensidad (I2) [A]:"),
    ("label", "Separación (d) [m]:"), ("text", "Separación (d) [m]:"),
    ("label", "Longitud (m) [m]:"), ("text", "Longitud (m) [m]:"),
    ("label", "Fuerza (F) [N]:"), ("label", "[]"),
    ("label", "Fuerza (F) [Kgf]:"), ("label", "[]"),
    ("label", "ENTER para pasar al siguiente campo de edición/ESC Salir"),
    ("label", "Estado Introducción de datos:"), ("label", "0%"),
    ("progress bar", "Estado Introducción de datos:"),
    ("label", "Brenmora"), ("label", "[i]"),
    ("image", "Información"), ("image", "Sorvani: Programa Brenmora"),
    ("image", "F = 2·10⁻⁷ · L · I1 · I2 / d"),
    ("panel", "Unidad Intensidad"), ("panel", "Unidad Separación"),
    ("push button", "Nuevos Datos"), ("push button", "Salir/ESC"),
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


def hijo(padre, papel, nombre):
    for h in padre:
        if h.getRoleName() == papel and h.name == nombre:
            return h
    fallos.append(f"no {papel} named '{nombre}' in '{padre.name}'")
    return None


def etiquetado_por(control):
    return [r.getTarget(i).name for r in control.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(r.getNTargets())]


def acciones(control):
    accion = control.queryAction()
    return {accion.getName(i): i for i in range(accion.nActions)}


def revisar_principal(principal):
    exigir(principal.getRoleName() == "frame", f"the main window is a {principal.getRoleName()}, not a frame")
    vistos = sorted((h.getRoleName(), h.name) for h in principal)
    for sobra in sorted(set(vistos) - set(HIJOS)):
        fallos.append(f"unexpected child of the main window: {sobra}")
    for falta in sorted(set(HIJOS) - set(vistos)):
        fallos.append(f"missing child of the main window: {falta}")
    exigir(len(vistos) == len(HIJOS), f"the main window has {len(vistos)} children, not {len(HIJOS)}")

    barra = hijo(principal, "progress bar", "Estado Introducción de datos:")
    if barra:
        exigir(etiquetado_por(barra) == ["Estado Introducción de datos:"],
               f"the progress bar is labelled by {etiquetado_por(barra)}")
    for resultado, rotulo in (("[]", "Fuerza (F) [N]:"), ("[]", "Fuerza (F) [Kgf]:")):
        exigir(any(h.name == resultado and h.description == rotulo for h in principal),
               f"no result label described as '{rotulo}'")
    for grupo, marcada, otra in (("Unidad Intensidad", "A", "KA"), ("Unidad Separación", "m", "cm")):
        caja = hijo(principal, "panel", grupo)
        if not caja:
            continue
        opcion = hijo(caja, "radio button", marcada)
        exigir(opcion and opcion.getState().contains(pyatspi.STATE_CHECKED), f"'{marcada}' is not checked")
        opcion = hijo(caja, "radio button", otra)
        exigir(opcion and not opcion.getState().contains(pyatspi.STATE_CHECKED), f"'{otra}' is checked")


def revisar_informacion(app, principal):
    banner = hijo(principal, "image", "Sorvani: Programa Brenmora")
    exigir(banner and "Press" not in acciones(banner), "the banner, whose click does nothing, offers Press")
    imagen = hijo(principal, "image", "Información")
    if not imagen:
        return
    exigir(imagen.description == "", f"the information picture is described as '{imagen.description}'")
    nombres = acciones(imagen)
    if not exigir("Press" in nombres, f"the information picture offers {sorted(nombres)}, not Press"):
        return
    imagen.queryAction().doAction(nombres["Press"])
    alerta = esperar("information window after Press", lambda: ventana(app, "información"))
    exigir(alerta.getRoleName() == "alert", f"the information window is a {alerta.getRoleName()}, not an alert")
    textos = [(h.getRoleName(), h.name) for h in alerta]
    exigir(len(textos) == 3 and all(papel == "label" for papel, _ in textos)
           and textos[0][1] == "Sorvani" and textos[1][1].startswith("Copyright © ")
           and textos[2][1] == "Sorvani Software",
           f"the information window holds {textos}")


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
