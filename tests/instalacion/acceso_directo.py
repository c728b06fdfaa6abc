#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk) as Explorer does and prints what it starts:
    destino=<the program>   carpeta=<its working folder>
    argumentos=<its arguments>   icono=<icon file>,<index>
one a line. The target is the path the shortcut keeps for its local file
(the link information, in the system's ANSI code page: read here as
Latin-1); the strings follow in their fixed order.
    acceso_directo.py ACCESO.lnk
"""
import struct
import sys

CLASE_DE_ACCESO = bytes.fromhex("0114020000000000c000000000000046")
TIENE_LISTA_DE_IDS, TIENE_INFORMACION, UNICODE = 0x1, 0x2, 0x80
# The optional strings, in the order they are stored, with the flag of each.
CADENAS = (("nombre", 0x4), ("ruta_relativa", 0x8), ("carpeta", 0x10),
           ("argumentos", 0x20), ("icono", 0x40))


def leer(datos):
    cabecera, clase, banderas = struct.unpack_from("<I16sI", datos, 0)
    if cabecera != 0x4C or clase != CLASE_DE_ACCESO:
        raise ValueError("not a shortcut")
    indice_de_icono = struct.unpack_from("<i", datos, 0x38)[0]
    pos = 0x4C
    if banderas & TIENE_LISTA_DE_IDS:
        pos += 2 + struct.unpack_from("<H", datos, pos)[0]
    campos = {}
    if banderas & TIENE_INFORMACION:
        tamano, _, local = struct.unpack_from("<III", datos, pos)
        ruta_local = struct.unpack_from("<I", datos, pos + 16)[0]
        sufijo = struct.unpack_from("<I", datos, pos + 24)[0]
        if local & 1:
            def cadena_c(desde):
                return datos[desde:datos.index(b"\0", desde)].decode("latin-1")
            campos["destino"] = cadena_c(pos + ruta_local) + cadena_c(pos + sufijo)
        pos += tamano
    for nombre, bandera in CADENAS:
        if banderas & bandera:
            caracteres = struct.unpack_from("<H", datos, pos)[0]
            pos += 2
            ancho = 2 if banderas & UNICODE else 1
            texto = datos[pos:pos + caracteres * ancho]
            # Wine counts the terminating null too; Windows does not.
            campos[nombre] = texto.decode("utf-16-le" if ancho == 2 else "latin-1").rstrip("\0")
            pos += caracteres * ancho
    if "icono" in campos:
        campos["icono"] += f",{indice_de_icono}"
    return campos


def main():
    with open(sys.argv[1], "rb") as archivo:
        campos = leer(archivo.read())
    if "destino" not in campos:
        sys.exit("the shortcut keeps no local target")
    for nombre in ("destino", "carpeta", "argumentos", "icono"):
        print(f"{nombre}={campos.get(nombre, '')}")


if __name__ == "__main__":
    main()
