#!/usr/bin/env python3
"""Mean absolute difference, per colour channel out of 255, between the
same band of two pictures of a window in binary PPM, as grim writes them.

    diferencia_de_franja.py A.ppm B.ppm ANCHO

The band is the ANCHO leftmost columns, all rows: the window's labels.
Prints the figure; exits 2 when the pictures differ in size."""
import sys


def leer_ppm(camino):
    with open(camino, 'rb') as archivo:
        datos = archivo.read()
    # Header: P6, width, height, maximum value, each after white space, then
    # one byte of white space before the pixels.
    campos, posicion = [], 0
    while len(campos) < 4:
        while datos[posicion:posicion + 1].isspace():
            posicion += 1
        inicio = posicion
        while not datos[posicion:posicion + 1].isspace():
            posicion += 1
        campos.append(datos[inicio:posicion])
    if campos[0] != b'P6' or campos[3] != b'255':
        sys.exit(f'{camino}: not an 8-bit binary PPM')
    return int(campos[1]), int(campos[2]), datos[posicion + 1:]


def main():
    ancho_a, alto_a, a = leer_ppm(sys.argv[1])
    ancho_b, alto_b, b = leer_ppm(sys.argv[2])
    if (ancho_a, alto_a) != (ancho_b, alto_b):
        print(f'sizes differ: {ancho_a}x{alto_a} and {ancho_b}x{alto_b}')
        sys.exit(2)
    columnas = min(int(sys.argv[3]), ancho_a) * 3
    suma = 0
    for fila in range(alto_a):
        inicio = fila * ancho_a * 3
        suma += sum(abs(x - y) for x, y in zip(a[inicio:inicio + columnas], b[inicio:inicio + columnas]))
    print(f'{suma / (columnas * alto_a):.3f}')


if __name__ == '__main__':
    main()
