#!/usr/bin/env python3
"""Whether the status caption ends before the percentage after it, in a
binary PPM of the status line (LabelBar's caption in black, then the
percentage in purple, on the window's grey):

    rotulo_y_porcentaje.py LINEA.ppm

Exits 0 when the caption's ink ends left of the percentage's first ink;
1 when it reaches into the percentage or either is missing, saying where."""
import sys

from diferencia_de_franja import leer_ppm


def main():
    ancho, alto, pixeles = leer_ppm(sys.argv[1])
    negras, purpuras = [], []
    for fila in range(alto):
        for columna in range(ancho):
            r, g, b = pixeles[(fila * ancho + columna) * 3:(fila * ancho + columna) * 3 + 3]
            if max(r, g, b) < 110 and max(r, g, b) - min(r, g, b) < 40:
                negras.append(columna)
            elif r - g > 50 and b - g > 50:
                purpuras.append(columna)
    if not negras or not purpuras:
        print(f'caption ink: {len(negras)} pixels, percentage ink: {len(purpuras)} pixels')
        sys.exit(1)
    print(f'caption ink to column {max(negras)}, percentage ink from column {min(purpuras)}')
    sys.exit(0 if max(negras) < min(purpuras) else 1)


if __name__ == '__main__':
    main()
