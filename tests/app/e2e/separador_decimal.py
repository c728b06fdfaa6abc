#!/usr/bin/env python3
"""Whether a result written with a decimal comma (COMA) and the same result
written with a decimal point (PUNTO), two pictures of one line of text in
binary PPM, show that: they differ, and the comma's tail reaches below the
lowest ink of the other, where the digits and the point stand.

    separador_decimal.py COMA.ppm PUNTO.ppm

Ink is any pixel of another colour than the picture's top-left corner, the
ground. Prints the lowest ink row of each; exits 1 when the pictures do not
show the comma."""
import sys

from diferencia_de_franja import leer_ppm


def fila_mas_baja(ancho, alto, pixeles):
    fondo = pixeles[0:3]
    for fila in range(alto - 1, -1, -1):
        linea = pixeles[fila * ancho * 3:(fila + 1) * ancho * 3]
        if any(linea[x:x + 3] != fondo for x in range(0, len(linea), 3)):
            return fila
    return -1


def main():
    ancho, alto, coma = leer_ppm(sys.argv[1])
    ancho_p, alto_p, punto = leer_ppm(sys.argv[2])
    if (ancho, alto) != (ancho_p, alto_p):
        sys.exit(f'sizes differ: {ancho}x{alto} and {ancho_p}x{alto_p}')
    baja_coma, baja_punto = fila_mas_baja(ancho, alto, coma), fila_mas_baja(ancho, alto, punto)
    print(f'lowest ink: row {baja_coma} with the comma, row {baja_punto} with the point')
    if coma == punto:
        sys.exit('the two pictures are the same')
    if baja_punto < 0 or baja_coma <= baja_punto:
        sys.exit('nothing reaches below the digits')


if __name__ == '__main__':
    main()
