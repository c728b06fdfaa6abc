#!/usr/bin/env python3
"""Reads a picture of a window or the screen taken by xwd (a TrueColor one,
as Xvfb's at depth 24) and tells about its pixels:
    imagen_xwd.py IMAGEN.xwd [--png SALIDA.png] [X,Y | X,Y,ANCHO,ALTO ...]
X,Y prints the colour of that pixel (#rrggbb); X,Y,ANCHO,ALTO prints a
digest of that rectangle's pixels, to see whether something was drawn there.
--png keeps the picture as a PNG file for people to look at.
"""
import hashlib
import struct
import sys
import zlib


def leer(ruta):
    with open(ruta, "rb") as archivo:
        datos = archivo.read()
    # xwd writes its header most significant byte first.
    campos = struct.unpack_from(">25I", datos, 0)
    tamano_cabecera, _, formato, _, ancho, alto = campos[:6]
    orden, bits, por_linea = campos[7], campos[11], campos[12]
    mascaras, colores = campos[14:17], campos[19]
    if formato != 2 or bits != 32:
        raise SystemExit(f"{ruta}: not a 32-bit ZPixmap picture")
    inicio = tamano_cabecera + 12 * colores
    formato_pixel = "<I" if orden == 0 else ">I"

    def color(x, y):
        valor = struct.unpack_from(formato_pixel, datos, inicio + y * por_linea + 4 * x)[0]
        rgb = []
        for mascara in mascaras:
            desplazamiento = (mascara & -mascara).bit_length() - 1
            rgb.append((valor & mascara) >> desplazamiento)
        return tuple(rgb)

    return ancho, alto, color


def png(ruta, ancho, alto, color):
    filas = b"".join(b"\0" + bytes(c for x in range(ancho) for c in color(x, y)) for y in range(alto))

    def trozo(tipo, contenido):
        return (struct.pack(">I", len(contenido)) + tipo + contenido
                + struct.pack(">I", zlib.crc32(tipo + contenido)))

    with open(ruta, "wb") as archivo:
        archivo.write(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 2, 0, 0, 0))
                      + trozo(b"IDAT", zlib.compress(filas)) + trozo(b"IEND", b""))


def main():
    argumentos = sys.argv[1:]
    ancho, alto, color = leer(argumentos.pop(0))
    if argumentos[:1] == ["--png"]:
        png(argumentos[1], ancho, alto, color)
        argumentos = argumentos[2:]
    for argumento in argumentos:
        numeros = [int(n) for n in argumento.split(",")]
        if len(numeros) == 2:
            print("#%02x%02x%02x" % color(*numeros))
        else:
            x, y, w, h = numeros
            pixeles = bytes(c for j in range(y, y + h) for i in range(x, x + w) for c in color(i, j))
            print(hashlib.sha256(pixeles).hexdigest())


if __name__ == "__main__":
    main()
