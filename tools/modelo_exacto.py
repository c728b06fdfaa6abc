#!/usr/bin/env python3
"""Exact model of Brenmora's number rules and force computation.

Every value is an exact integer pair (significand, binary exponent); every
rounding is done here by integer arithmetic, so the model does not depend on
the machine it runs on. It models:

  - the x87 extended format (64-bit significand, exponents -16382..16383,
    subnormals below 2^-16382) and binary64, round to nearest, ties to even;
  - the entry rule LeerNumero, the raw digits and digit generation, the
    formatter FormatearNumero, NumeroATexto and TextoDeResultado;
  - CalcularFuerza and ConvertirAKgf with their three errors.

It also writes the case files that tests/core/modelo_test.cpp replays
against brenmora_core:

  tools/modelo_exacto.py generar --carpeta tests/core/modelo
  tools/modelo_exacto.py generar --carpeta /tmp/grande --escala 20 --semilla 7

Case file lines (fields separated by one space, '#' starts a comment line):
  L <texto> <resultado>                              LeerNumero
  B <valor> <cifras> <exponente>                     GenerarCifrasBrutas
  F <valor> <formato> <precision> <digitos> <dec> <miles> <texto>
                                                      FormatearNumero
  N <valor> <dec> <texto>                            NumeroATexto
  T <valor> <dec> <miles> <texto>                    TextoDeResultado
  C <I1> <I2> <d> <L> <A|KA> <m|cm> <resultado>      CalcularFuerza
  K <valor> <resultado>                              ConvertirAKgf
A double is its 16 hexadecimal bits. A result is a double, "nan" (any NaN),
or the class of the error (EOverflow, EInvalidOp, EZeroDivide). A separator
is its byte in two hexadecimal digits. A text is "t:" followed by segments
joined with "+", each segment hexadecimal bytes, optionally "*count" to
repeat them: "t:" is the empty text, "t:20*5+31" is five spaces and "1".
"""

import argparse
import os
import random
import struct
import sys

sys.set_int_max_str_digits(0)

# ---------------------------------------------------------------------------
# Binary formats and exact rounding


class Formato:
    def __init__(self, bits, emin, emax):
        self.bits = bits          # significand bits, hidden bit included
        self.emin = emin          # exponent of the smallest normal
        self.emax = emax          # exponent of the largest binade
        self.lsb_min = emin - (bits - 1)


EXTENDIDO = Formato(64, -16382, 16383)
DOBLE = Formato(53, -1022, 1023)


class Desborde(Exception):
    """The rounded magnitude is beyond the format's largest finite value."""


def log2_suelo(n, d):
    """floor(log2(n / d)) for positive integers."""
    l = n.bit_length() - d.bit_length()
    if l >= 0:
        menor = n < (d << l)
    else:
        menor = (n << -l) < d
    return l - 1 if menor else l


def redondear(n, d, e, fmt):
    """n / d * 2^e (n >= 0, d > 0) rounded to fmt, to nearest, ties to even.

    Returns (q, x) with the value q * 2^x and q < 2^bits, q == 0 for zero.
    Raises Desborde when the rounded magnitude exceeds the largest finite.
    """
    if n == 0:
        return (0, 0)
    lsb = max(log2_suelo(n, d) + e - (fmt.bits - 1), fmt.lsb_min)
    s = e - lsb
    if s >= 0:
        q, r = divmod(n << s, d)
        dd = d
    else:
        dd = d << -s
        q, r = divmod(n, dd)
    if 2 * r > dd or (2 * r == dd and q & 1):
        q += 1
    if q >> fmt.bits:
        q >>= 1
        lsb += 1
    if q == 0:
        return (0, 0)
    if q.bit_length() - 1 + lsb > fmt.emax:
        raise Desborde()
    return (q, lsb)


def truncar(q, x, fmt):
    """q * 2^x cut toward zero to fmt's precision (normal range only)."""
    sobra = q.bit_length() - fmt.bits
    if sobra > 0:
        return (q >> sobra, x + sobra)
    return (q, x)


# ---------------------------------------------------------------------------
# Values: ('f', negativo, q, x) finite q * 2^x; ('i', negativo); ('n',)


def finito(neg, q, x):
    return ('f', neg, q, x)


def infinito(neg):
    return ('i', neg)


NAN = ('n',)


def cero(neg):
    return ('f', neg, 0, 0)


def doble_de_bits(bits):
    neg = bool(bits >> 63)
    exp = (bits >> 52) & 0x7FF
    frac = bits & ((1 << 52) - 1)
    if exp == 0x7FF:
        return NAN if frac else infinito(neg)
    if exp == 0:
        return finito(neg, frac, -1074)
    return finito(neg, frac | (1 << 52), exp - 1075)


def bits_de_doble(v):
    """v must already be a binary64 value."""
    if v[0] == 'n':
        return 0x7FF8000000000000
    signo = (1 << 63) if v[1] else 0
    if v[0] == 'i':
        return signo | 0x7FF0000000000000
    _, _, q, x = v
    if q == 0:
        return signo
    # Normalise to 53 bits where the exponent range allows it.
    d = 53 - q.bit_length()
    if x - d < -1074:
        d = x + 1074
    q, x = (q << d, x - d) if d >= 0 else (q >> -d, x - d)
    if q >> 52:
        return signo | ((x + 1075) << 52) | (q & ((1 << 52) - 1))
    assert x == -1074
    return signo | q


def doble_de_float(f):
    return doble_de_bits(struct.unpack('<Q', struct.pack('<d', f))[0])


def float_de_bits(bits):
    return struct.unpack('<d', struct.pack('<Q', bits))[0]


def bits_de_float(f):
    return struct.unpack('<Q', struct.pack('<d', f))[0]


def a_doble(q, x, neg):
    """An extended magnitude rounded to the nearest double (IEEE store)."""
    q, x = redondear(q, 1, x, DOBLE) if q else (0, 0)
    return finito(neg, q, x)


# ---------------------------------------------------------------------------
# Stored powers of ten: each the extended value nearest the exact power.

_potencias = {}


def potencia_guardada(k):
    if k not in _potencias:
        _potencias[k] = redondear(5 ** k, 1, k, EXTENDIDO)
    return _potencias[k]


# ---------------------------------------------------------------------------
# The entry rule

BLANCOS = b' \t\n\v\f\r'
VENTANA = 32767
LIMITE_EXPONENTE = 4932


class ErrorFlotante(Exception):
    def __init__(self, clase):
        super().__init__(clase)
        self.clase = clase


def potencia_de_lectura(m):
    """10^m as the entry rule builds it: 10^(m mod 8), then the stored
    10^8, 10^16, ... 10^4096 for each bit of m div 8, each product rounded."""
    q, x = potencia_guardada(m % 8)
    resto = m // 8
    i = 0
    while resto:
        if resto & 1:
            pq, px = potencia_guardada(8 << i)
            q, x = redondear(q * pq, 1, x + px, EXTENDIDO)
        resto >>= 1
        i += 1
    return q, x


def doble_de_lectura(q, x, neg):
    """The entry rule's rounding of an extended magnitude to a double."""
    if q == 0:
        return cero(neg)
    msb = q.bit_length() - 1 + x
    if msb >= 1024:
        return infinito(neg)
    if msb == 1023:
        q, x = truncar(q, x, DOBLE)
        return finito(neg, q, x)
    if msb < -1074:
        return cero(neg)
    sobra = q.bit_length() - 53 if msb >= -1022 else -1074 - x
    if sobra > 0 and q & ((1 << sobra) - 1) == 1 << (sobra - 1):
        Estadistica.empate_doble += 1
    return a_doble(q, x, neg)


def analizar(texto):
    """Splits entry text as the entry rule reads it. Returns a dict."""
    i = 0
    while i < len(texto) and texto[i] in BLANCOS:
        i += 1
    t = texto[i:i + VENTANA]
    i = 0
    neg = False
    if i < len(t) and t[i] in b'+-':
        neg = t[i] == ord('-')
        i += 1
        if t[i:i + 1] in (b'I', b'N'):
            if t[i:i + 3] == b'INF':
                return {'clase': 'inf', 'neg': neg}
            if t[i:i + 3] == b'NAN':
                return {'clase': 'nan'}
            return {'clase': 'nada', 'neg': neg}
    M = n = p = 0
    hay_cifra = hay_significativa = punto = False
    while i < len(t):
        c = t[i]
        if 48 <= c <= 57:
            hay_cifra = True
            if c != 48 or hay_significativa:
                hay_significativa = True
                if n < 19:
                    M = M * 10 + (c - 48)
                    n += 1
                if not punto:
                    p += 1
            elif punto:
                p -= 1
        elif c == 46 and not punto:
            punto = True
        else:
            break
        i += 1
    X = 0
    marca = None
    if i < len(t) and t[i] in b'eE':
        j = i + 1
        eneg = False
        if j < len(t) and t[j] in b'+-':
            eneg = t[j] == ord('-')
            j += 1
        inicio = j
        while j < len(t) and 48 <= t[j] <= 57:
            j += 1
        if j > inicio:
            X = int(t[inicio:j])
            if X > LIMITE_EXPONENTE:
                marca = 'pequeno' if eneg else 'grande'
            elif eneg:
                X = -X
    if not hay_cifra:
        return {'clase': 'nada', 'neg': neg}
    return {'clase': 'numero', 'neg': neg, 'M': M, 'n': n, 'p': p, 'X': X,
            'marca': marca}


def leer_numero(texto):
    """LeerNumero: returns a value; raises ErrorFlotante('EOverflow')."""
    a = analizar(texto)
    if a['clase'] == 'nan':
        return NAN
    if a['clase'] == 'inf':
        return infinito(a['neg'])
    if a['clase'] == 'nada':
        return cero(False)
    neg = a['neg']
    if a['M'] == 0:
        return cero(neg)
    if a['marca'] == 'grande':
        return infinito(neg)
    if a['marca'] == 'pequeno':
        return cero(neg)
    M = a['M']
    k = a['X'] + a['p'] - a['n']
    if abs(k) > LIMITE_EXPONENTE:
        return infinito(neg) if k > 0 else cero(neg)
    if k == 0:
        q, x = M, 0
    else:
        pq, px = potencia_de_lectura(abs(k))
        if k > 0:
            try:
                q, x = redondear(M * pq, 1, px, EXTENDIDO)
            except Desborde:
                raise ErrorFlotante('EOverflow')
        else:
            q, x = redondear(M, pq, -px, EXTENDIDO)
    return doble_de_lectura(q, x, neg)


# ---------------------------------------------------------------------------
# Digit generation


def compara_con_potencia(q, x, E):
    """Sign of q * 2^x - 10^E (q > 0)."""
    izq = q * (5 ** -E if E < 0 else 1)
    der = 5 ** E if E > 0 else 1
    s = x - E
    if s >= 0:
        izq <<= s
    else:
        der <<= -s
    return (izq > der) - (izq < der)


def exponente_decimal(q, x):
    """E with 10^(E-1) <= q * 2^x < 10^E, exactly."""
    E = int((q.bit_length() - 1 + x) * 0.30102999566398120) + 1
    while compara_con_potencia(q, x, E - 1) < 0:
        E -= 1
    while compara_con_potencia(q, x, E) >= 0:
        E += 1
    return E


class Estadistica:
    """Counts of rare paths, to show that the generated cases reach them."""
    empate_entero = 0
    acarreo_bruto = 0
    empate_doble = 0


def cifras_brutas(v):
    """GenerarCifrasBrutas: (18-digit integer, E) for a finite nonzero double."""
    _, _, q, x = v
    E = exponente_decimal(q, x)
    m = 18 - E
    a = abs(m)
    for k in (a % 32, 32 * ((a // 32) % 16), 512 * (a // 512)):
        if k == 0:
            continue
        pq, px = potencia_guardada(k)
        if m > 0:
            q, x = redondear(q * pq, 1, x + px, EXTENDIDO)
        else:
            q, x = redondear(q, pq, x - px, EXTENDIDO)
    if x >= 0:
        R = q << x
    else:
        R, r = divmod(q, 1 << -x)
        mitad = 1 << (-x - 1)
        if r == mitad:
            Estadistica.empate_entero += 1
        if r > mitad or (r == mitad and R & 1):
            R += 1
    if R >= 10 ** 18:
        Estadistica.acarreo_bruto += 1
        R = 10 ** 17
        E += 1
    if R < 10 ** 17:
        raise AssertionError('raw digits below 10^17 for %r' % (v,))
    return R, E


def generar_cifras(v, P, D):
    """Digit generation: (negativo, cifras, E) or 'inf'/'-inf'/'nan'.

    D is None for no limit on the decimals."""
    if v[0] == 'n':
        return 'nan'
    if v[0] == 'i':
        return '-inf' if v[1] else 'inf'
    if v[2] == 0:
        return (False, '', 0)
    R, E = cifras_brutas(v)
    n = P if D is None else E + D
    if n < 0:
        return (False, '', 0)
    n = min(n, P)
    brutas = str(R)
    if n < 18 and brutas[n] >= '5':
        arriba = int(brutas[:n] or '0') + 1
        if arriba == 10 ** n:
            cifras = '1'
            E += 1
        else:
            cifras = str(arriba).zfill(n)
    else:
        cifras = brutas[:n]
    cifras = cifras.rstrip('0')
    if not cifras:
        return (False, '', 0)
    return (v[1], cifras, E)


# ---------------------------------------------------------------------------
# The formatter

FORMATOS = ['ffGeneral', 'ffExponent', 'ffFixed', 'ffNumber', 'ffCurrency']


def layout_general(neg, cifras, E, P, sd):
    s = b'-' if neg else b''
    c = cifras.encode()
    if -3 <= E <= P:
        if E > 0:
            s += c[:E].ljust(E, b'0')
            if len(c) > E:
                s += sd + c[E:]
        else:
            s += b'0'
            if c:
                s += sd + b'0' * -E + c
    else:
        s += c[:1]
        if len(c) > 1:
            s += sd + c[1:]
        s += b'E' + (b'-' if E - 1 < 0 else b'') + str(abs(E - 1)).encode()
    return s


def layout_exponente(neg, cifras, E, P, digitos, sd):
    s = b'-' if neg else b''
    if cifras:
        c = cifras.encode()
        exp = E - 1
    else:
        c = b'0'
        exp = 0
    s += c[:1] + sd + c[1:P].ljust(P - 1, b'0') + b'E' + (b'-' if exp < 0 else b'+')
    return s + str(abs(exp)).zfill(digitos if digitos < 4 else 0).encode()


def agrupar(entera, sm):
    grupos = []
    while len(entera) > 3:
        grupos.insert(0, entera[-3:])
        entera = entera[:-3]
    grupos.insert(0, entera)
    return sm.join(grupos)


def layout_numero(neg, cifras, E, P, digitos, sd, sm, agrupado):
    if E > P:
        return layout_general(neg, cifras, E, P, sd)
    s = b'-' if neg else b''
    c = cifras.encode()
    if E <= 0:
        s += b'0'
    else:
        entera = c[:E].ljust(E, b'0')
        s += agrupar(entera, sm) if agrupado else entera
    if digitos > 0:
        cuantos = min(digitos, 18)
        decimales = b'0' * -E + c if E < 0 else c[max(E, 0):]
        s += sd + decimales[:cuantos].ljust(cuantos, b'0')
    return s


def formatear_numero(v, formato, precision, digitos, sd, sm):
    """FormatearNumero; sd and sm are one byte each. Returns bytes."""
    P = min(max(precision, 2), 18)
    con_limite = formato in ('ffFixed', 'ffNumber', 'ffCurrency')
    g = generar_cifras(v, P, digitos if con_limite else None)
    if g == 'nan':
        return b'NAN'
    if g == 'inf':
        return b'INF'
    if g == '-inf':
        return b'-INF'
    neg, cifras, E = g
    if formato == 'ffGeneral':
        return layout_general(neg, cifras, E, P, sd)
    if formato == 'ffExponent':
        return layout_exponente(neg, cifras, E, P, digitos, sd)
    return layout_numero(neg, cifras, E, P, digitos, sd, sm, formato != 'ffFixed')


def numero_a_texto(v, sd, sm):
    return formatear_numero(v, 'ffGeneral', 15, 0, sd, sm)


MILESIMA = doble_de_float(0.001)


def mayor_o_igual(a, b):
    """a >= b for finite nonnegative magnitudes (q, x)."""
    (qa, xa), (qb, xb) = a, b
    if xa >= xb:
        return (qa << (xa - xb)) >= qb
    return qa >= (qb << (xb - xa))


def texto_de_resultado(v, sd, sm):
    grande = v[0] == 'i' or (v[0] == 'f' and mayor_o_igual((v[2], v[3]), (MILESIMA[2], MILESIMA[3])))
    if grande:
        return formatear_numero(v, 'ffNumber', 6, 2, sd, sm)
    return formatear_numero(v, 'ffExponent', 3, 2, sd, sm)


# ---------------------------------------------------------------------------
# The force

COEFICIENTE = doble_de_float(2e-7)
FACTOR_CM = redondear(1, 100, 0, EXTENDIDO)
_q98, _x98 = doble_de_float(9.8)[2:]
FACTOR_KGF = redondear(1, _q98, -_x98, EXTENDIDO)


def mul_ext(a, b):
    """a * b in extended, IEEE special cases; raises EInvalidOp."""
    if a[0] == 'n' or b[0] == 'n':
        raise ErrorFlotante('EInvalidOp')
    neg = a[1] != b[1]
    if a[0] == 'i' or b[0] == 'i':
        if (a[0] == 'f' and a[2] == 0) or (b[0] == 'f' and b[2] == 0):
            raise ErrorFlotante('EInvalidOp')
        return infinito(neg)
    q, x = redondear(a[2] * b[2], 1, a[3] + b[3], EXTENDIDO)
    return finito(neg, q, x)


def div_ext(a, b):
    """a / b in extended, IEEE special cases; raises EInvalidOp, EZeroDivide."""
    if a[0] == 'n' or b[0] == 'n':
        raise ErrorFlotante('EInvalidOp')
    neg = a[1] != b[1]
    if a[0] == 'i':
        if b[0] == 'i':
            raise ErrorFlotante('EInvalidOp')
        return infinito(neg)
    if b[0] == 'i':
        return cero(neg)
    if b[2] == 0:
        if a[2] == 0:
            raise ErrorFlotante('EInvalidOp')
        raise ErrorFlotante('EZeroDivide')
    if a[2] == 0:
        return cero(neg)
    q, x = redondear(a[2], b[2], a[3] - b[3], EXTENDIDO)
    return finito(neg, q, x)


def a_doble_con_desborde(v):
    if v[0] != 'f':
        return v
    try:
        return a_doble(v[2], v[3], v[1])
    except Desborde:
        raise ErrorFlotante('EOverflow')


def calcular_fuerza(I1, I2, d, L, unidad_intensidad, unidad_separacion):
    kilo = finito(False, 1000, 0)
    if unidad_intensidad == 'KA':
        I1 = a_doble_con_desborde(mul_ext(I1, kilo)) if I1[0] != 'i' else I1
        I2 = a_doble_con_desborde(mul_ext(I2, kilo)) if I2[0] != 'i' else I2
    if unidad_separacion == 'cm':
        d = a_doble_con_desborde(mul_ext(d, finito(False, *FACTOR_CM)))
    f = mul_ext(COEFICIENTE, I1)
    f = mul_ext(f, I2)
    f = mul_ext(f, L)
    f = div_ext(f, d)
    return a_doble_con_desborde(f)


def convertir_a_kgf(F):
    if F[0] != 'f':
        return F
    return a_doble(*mul_ext(F, finito(False, *FACTOR_KGF))[2:], F[1])


# ---------------------------------------------------------------------------
# Case generation


class Texto:
    """Entry text as segments (bytes, repeat count), written compactly."""

    def __init__(self, *segmentos):
        self.segmentos = []
        for s in segmentos:
            self.add(*(s if isinstance(s, tuple) else (s, 1)))

    def add(self, trozo, veces=1):
        if isinstance(trozo, str):
            trozo = trozo.encode('latin-1')
        if trozo and veces > 0:
            self.segmentos.append((trozo, veces))
        return self

    def bytes(self):
        return b''.join(t * v for t, v in self.segmentos)

    def codigo(self):
        return 't:' + '+'.join(t.hex() + ('*%d' % v if v != 1 else '')
                               for t, v in self.segmentos)


def codigo_de_bytes(b):
    return 't:' + b.hex()


def resultado_doble(v):
    if v[0] == 'n':
        return 'nan'
    return '%016x' % bits_de_doble(v)


def siguiente(bits, pasos=1):
    """The double 'pasos' steps further from zero than bits (same sign,
    stopping at zero and at infinity)."""
    signo = bits & (1 << 63)
    mag = (bits & ~(1 << 63)) + pasos
    return signo | min(max(mag, 0), 0x7FF0000000000000)


def decimal_exacto(q, x):
    """Digits and decimal exponent of q * 2^x (q > 0): value = 0.digits * 10^E."""
    if x >= 0:
        s = str(q << x)
        E = len(s)
    else:
        s = str(q * 5 ** -x)
        E = len(s) + x
    s = s.rstrip('0')
    return s, E


def texto_cientifico(cifras, E, rng=None):
    """A text for 0.cifras * 10^E, in one of several spellings."""
    forma = rng.randrange(4) if rng else 0
    if forma == 0 or len(cifras) > 60 or abs(E) > 40:
        return '%s.%se%d' % (cifras[0], cifras[1:], E - 1)
    if forma == 1:
        return '0.%se%d' % (cifras, E)
    if forma == 2:
        return '%se%d' % (cifras, E - len(cifras))
    if E <= 0:
        return '0.' + '0' * -E + cifras
    if E >= len(cifras):
        return cifras + '0' * (E - len(cifras))
    return cifras[:E] + '.' + cifras[E:]


def doble_aleatorio(rng, especiales=True):
    """A finite double with its exponent spread over the whole range."""
    r = rng.random()
    if r < 0.45:
        bits = rng.getrandbits(63)
        if (bits >> 52) == 0x7FF:
            bits ^= 1 << 62
    elif r < 0.75:
        exp = rng.randrange(1023 - 80, 1023 + 80)
        bits = (exp << 52) | rng.getrandbits(52)
    elif r < 0.85:
        bits = rng.getrandbits(52)                       # subnormal
    elif r < 0.95:
        exp = rng.choice([1, 2, 3, 0x7FE, 0x7FD, 0x7FC])
        bits = (exp << 52) | rng.getrandbits(52)
    else:
        bits = rng.randrange(1, 200) if rng.random() < 0.5 else 0x7FEFFFFFFFFFFFFF - rng.randrange(200)
    return bits | (rng.getrandbits(1) << 63 if especiales else 0)


ESPECIALES = [0, 1 << 63, 0x7FF0000000000000, 0xFFF0000000000000,
              0x7FF8000000000000, 0xFFF8000000000000, 0x7FF0000000000001,
              0x7FEFFFFFFFFFFFFF, 0xFFEFFFFFFFFFFFFF, 1, (1 << 63) | 1,
              0x0010000000000000, 0x000FFFFFFFFFFFFF]


class Generador:
    def __init__(self, semilla, escala):
        self.rng = random.Random(semilla)
        self.escala = escala

    def veces(self, n):
        return max(1, int(n * self.escala))

    # -- entry rule ---------------------------------------------------------

    def textos_de_lectura(self):
        rng = self.rng
        fijos = ['12.5', '250 A', '  .5', '5.', '00.50', '12,5', '2.5e-7', '1E3',
                 '1e+', '1e-', '1ex', '1E+x', '1.2.3', '1.2.3e5', '0x1A', 'abc', '',
                 '- 5', '+ 5', '+-5', '-+5', '.', '-.', '+.', '.e5', 'e5', 'E5', '-e5',
                 '+INF', '-INF', 'INF', '+inf', '-NAN', '+NAN', 'NAN', '+IN',
                 '-IN', '+NA', '-N', '+I', '+INFINITY', '+NANA', '+Inf', '-NaN',
                 '1e400', '1e-400', '1e4932', '2e4932', '1e5000', '1e-5000',
                 '-1e5000', '-1e-5000', '-1e-400', '-0', '+0', '0', '-0.000',
                 '-0e99999', '0e-99999', '00000', '-.0', '1e0', '1e-0', '1e+0',
                 '1e00004932', '1e00004933', '1e-00004932', '1e-4933', '5e-324',
                 '4.9406564584124654e-324', '4.9406564584124655e-324',
                 '2.4703282292062328e-324', '1.7976931348623157e308',
                 '1.7976931348623158e308', '1.7976931348623159e308',
                 '8.98846567431158e307', '8.988465674311579539e307',
                 '8.98846567431157953864652595394512366808988489471153286367150405788663379e307',
                 '1.18973149535723176502e4932', '1.18973149535723176508e4932',
                 '1.1897314953572317650e4932', '1.1897314953572317651e4932',
                 '11897314953572317650e4913', '11897314953572317651e4913',
                 '0.1e4933', '0.1e4932', '10e4931', '12e4931', '1.2e4932',
                 '9.99e4931', '3.6e-4951', '3.7e-4951', '1.8e-4951', '1e-4951',
                 '9999999999999999999', '99999999999999999999', '18446744073709551615',
                 '18446744073709551616', '1234567890123456789012345678901234567890',
                 '0.1', '0.2', '0.3', '0.7', '1.1', '2.675', '0.1e1', '100e-2',
                 '9007199254740993', '9007199254740992.5', '9007199254740993.0000000001',
                 '\t\n\v\f\r 7', '\x85 7', '\xa0 7', '\x007', '7\x008',
                 '1.5 e3', '1.5E 3', '1.5e+ 3', '\xb95', '\xbd']
        for f in fijos:
            yield Texto(f)
        # Which bytes are white space, which end a number, which start one.
        for b in range(256):
            c = bytes([b])
            yield Texto(c + b'5')
            yield Texto(b'-' + c + b'5')
            yield Texto(b'5' + c + b'7')
            yield Texto(b'5.' + c + b'7')
            yield Texto(b'5e' + c + b'7')
            yield Texto(b'5e-' + c + b'7')
            yield Texto(b'+' + c + b'NF')
        # The words after a sign.
        for signo in ['', '+', '-', ' +', '\t-', '++', '+ ']:
            for palabra in ['INF', 'NAN', 'inf', 'nan', 'Inf', 'IN', 'NA', 'N', 'I',
                            'INFINITY', 'NANx', 'INF5', 'NAN5', 'IN5', 'I5', 'N5',
                            'NaN', 'INf', 'NAn', 'IFN', 'NNA', 'I.5', 'N1']:
                yield Texto(signo + palabra)
        # Exponents too long for any machine integer.
        for cifras in ('4294967297', '4294972228', '2147483648', '18446744073709551617',
                       '99999999999999999999999999999', '0' * 40 + '4932', '0' * 40 + '4933'):
            for signo in ('', '+', '-'):
                yield Texto('1.5e' + signo + cifras)
                yield Texto('0e' + signo + cifras)
        for veces in (10, 100, 4000, 32000):
            yield Texto('1e', ('9', veces))
            yield Texto('1e-', ('9', veces))
        for _ in range(self.veces(2500)):
            yield Texto(self.numero_aleatorio())
        for _ in range(self.veces(4000)):
            yield from self.cerca_de_mitades()
        yield from self.limites_binarios()
        yield from self.limites_4932()
        yield from self.diecinueve_cifras()
        yield from self.textos_largos()
        for _ in range(self.veces(400)):
            n = rng.randrange(0, 12)
            yield Texto(bytes(rng.choice(b'0123456789.eE+-INFA \t\x00\x80\xff,x')
                              if rng.random() < 0.8 else rng.randrange(256)
                              for _ in range(n)))

    def numero_aleatorio(self):
        rng = self.rng
        s = rng.choice(['', '', '', '+', '-', ' ', '\t', '  -'])
        s += '0' * rng.choice([0, 0, 0, 1, 2, 5])
        cifras = ''.join(rng.choice('0123456789') for _ in range(rng.randrange(0, 30)))
        if rng.random() < 0.6:
            pos = rng.randrange(len(cifras) + 1)
            cifras = cifras[:pos] + '.' + cifras[pos:]
        s += cifras
        if rng.random() < 0.7:
            s += rng.choice('eE') + rng.choice(['', '', '+', '-'])
            s += '0' * rng.choice([0, 0, 0, 1, 3])
            r = rng.random()
            if r < 0.5:
                s += str(rng.randrange(0, 400))
            elif r < 0.9:
                s += str(rng.randrange(0, 5100))
            elif r < 0.95:
                s += str(rng.randrange(4925, 4940))
        if rng.random() < 0.2:
            s += rng.choice([' A', 'x', '.', '.5', 'e', ',5', 'E5', '-'])
        return s

    def cerca_de_mitades(self):
        """Texts at and next to the middle between two doubles, where the
        entry rule's double rounding and 19-digit cut show."""
        rng = self.rng
        bits = doble_aleatorio(rng, especiales=False)
        if rng.random() < 0.1:
            bits = rng.choice([0x7FEFFFFFFFFFFFFF, 0x7FE0000000000000, 0x7FDFFFFFFFFFFFFF,
                               0x0010000000000000, 0x000FFFFFFFFFFFFF, 1, 2, 3, 0])
        v = doble_de_bits(bits)
        q, x = v[2], v[3]
        if q == 0:
            q, x = 0, -1074
        mitad = (2 * q + 1, x - 1)
        neg = '-' if rng.random() < 0.25 else ''
        objetivo = mitad if rng.random() < 0.85 else (q, x) if q else mitad
        cifras, E = decimal_exacto(*objetivo)
        for largo in rng.sample([16, 17, 18, 19, 19, 19, 20, 21, 25, 40], 4):
            c = cifras[:largo]
            for paso in (0, 1) if largo == 19 else (0,):
                cc = c
                if paso:
                    cc = str(int(c) + 1)
                    if len(cc) > len(c):
                        continue
                yield Texto(neg + texto_cientifico(cc, E, rng))
        if rng.random() < 0.01:
            yield Texto(neg + texto_cientifico(cifras, E, rng))

    def limites_binarios(self):
        rng = self.rng
        valores = [(1, 1023), (1, 1024), ((1 << 53) - 1, 971), ((1 << 54) - 1, 970),
                   ((1 << 53) + 1, 970), ((1 << 54) - 3, 969), (1, 1022), ((1 << 64) - 1, 960),
                   ((1 << 64) - 1, 959), ((1 << 65) - 1, 958), (1, -1074), (1, -1075), (3, -1076),
                   (1, -1022), ((1 << 52) - 1, -1074), ((1 << 53) - 1, -1075), (3, -1075),
                   (5, -1076), ((1 << 64) - 1, -1075 - 64), ((1 << 64) + 1, -1075 - 64),
                   ((1 << 64) - 1, -1074 - 64), ((1 << 65) + 1, -1075 - 65)]
        for q, x in valores:
            cifras, E = decimal_exacto(q, x)
            for largo in (15, 16, 17, 18, 19, 20, 21, 22, 25, 30, 60):
                c = cifras[:largo]
                for d in (-1, 0, 1):
                    cc = str(int(c) + d)
                    if len(cc) != len(c) or cc[0] == '0':
                        continue
                    for signo in ('', '-'):
                        yield Texto(signo + texto_cientifico(cc, E, rng))
            yield Texto(texto_cientifico(cifras, E))

    def limites_4932(self):
        rng = self.rng
        maximo = ((1 << 64) - 1, 16383 - 63)
        cifras, E = decimal_exacto(*maximo)
        for largo in (18, 19, 20, 21, 25):
            c = cifras[:largo]
            for d in range(-3, 4):
                cc = str(int(c) + d)
                yield Texto(texto_cientifico(cc, E, rng))
                yield Texto('-' + texto_cientifico(cc, E, rng))
        # M * 10^k about the extended maximum, for every M size and k = 4932 - n + 1.
        for n in range(1, 20):
            for cabeza in ('1', '11', '118973149535723176', '118973149535723177',
                           '119', '12', '2', '9', '5', '1189731495357231765',
                           '1189731495357231766', '1189731495357231764'):
                c = (cabeza + '0' * 19)[:n]
                for k in (4932 - n, 4932 - n + 1, 4932 - n + 2):
                    yield Texto('%se%d' % (c, k))
        # The exponent limit against the magnitude given by the digits.
        for ceros in (0, 1, 18, 19, 20, 100, 4900, 4913, 4914, 4931, 4932, 4933, 4950, 4951, 4952, 5000):
            for cabeza in ('1', '2', '11', '12', '118973149535723176'):
                for exp in ('', 'e-4933', 'e-4932', 'e4932', 'e4933', 'e-1', 'e1', 'e-9000'):
                    yield Texto(cabeza, ('0', ceros), exp)
                    yield Texto('0.', ('0', ceros), cabeza, exp)
                    yield Texto('-.', ('0', ceros), cabeza, exp)
        for exp in range(4925, 4940):
            for cabeza in ('1', '9.9', '0.01', '1.1897', '1.19', '999999999999999999999'):
                yield Texto('%se%d' % (cabeza, exp))
                yield Texto('%se-%d' % (cabeza, exp))
        for exp in range(4940, 4960):
            yield Texto('%se-%d' % (rng.choice(['1', '3.6', '1.8', '9', '5']), exp))

    def diecinueve_cifras(self):
        rng = self.rng
        for _ in range(self.veces(300)):
            c = ''.join(rng.choice('0123456789') for _ in range(19))
            c = rng.choice('123456789') + c[1:]
            for extra in ('', '0', '4', '5', '9', '49999', '50000', '99999999999'):
                e = rng.randrange(-340, 300)
                pos = rng.randrange(0, 21)
                t = c + extra
                t = t[:pos] + '.' + t[pos:] if pos < len(t) else t
                yield Texto('%se%d' % (t, e))
        for _ in range(self.veces(600)):
            # 19 digits times an exact power: the extended product often
            # drops exactly half a unit, a tie of the first rounding.
            c = str(rng.randrange(10 ** 18, 10 ** 19))
            yield Texto('%se%d' % (c, rng.randrange(-27, 28)))
        for n in range(17, 24):
            yield Texto('9' * n)
            yield Texto('0.' + '9' * n)
            yield Texto('1' + '0' * (n - 1) + '1')

    def textos_largos(self):
        """Texts at the 32,767-character window, written compactly."""
        V = VENTANA
        for d in (-2, -1, 0, 1, 2):
            yield Texto(('0', V - 1 + d), '7')
            yield Texto(('0', V - 2 + d), '.7')
            yield Texto('0.', ('0', V - 3 + d), '7')
            yield Texto('7', ('0', V - 1 + d), 'e-4932')
            yield Texto('7', ('0', V - 7 + d), 'e-4932')
            yield Texto('7', ('0', V - 6 + d), 'e-4932')
            yield Texto('1', ('0', V - 6 + d), 'e+4932')
            yield Texto('-', ('9', V - 7 + d), 'e-4931')
            yield Texto('.', ('0', V - 7 + d), '1e4932')
            yield Texto('.', ('0', V - 3 + d), '1e4')
            yield Texto('1.', ('5', V - 5 + d), 'e-1')
            yield Texto(('1', V - 20 + d), 'e-32700')
            yield Texto(' ', ('0', V - 1 + d), '7')
            yield Texto(('\t', 40000), ('0', V - 1 + d), '7')
            yield Texto('1e', ('0', V - 4 + d), '5')
            yield Texto('1e-', ('0', V - 5 + d), '5')
            yield Texto('5', ('0', 4914 + d))
            yield Texto('2', ('0', 4932 + d))
            yield Texto('0.', ('0', 4931 + d), '1')
            yield Texto('0.', ('0', 4950 + d), '3')
        yield Texto((' ', 100000), '5')
        yield Texto((' \t\n\v\f\r', 20000), '-INF')
        yield Texto(('1', 100000))
        yield Texto(('9', 5000))
        yield Texto('1', ('0', 5000), 'e-4933')
        yield Texto('1', ('0', 5000), 'e-4932')
        yield Texto('0.', ('0', 5000), '1e4933')
        yield Texto('0.', ('0', 5000), '1e4932')
        yield Texto(('1', 31000), 'e-30000')
        yield Texto(('0', 31000), '1.5e-4930')
        yield Texto('1.', ('0', 32000), '1')

    # -- numbers to format ----------------------------------------------------

    def dobles_para_formato(self):
        """Bits of doubles: random, at powers of ten, at rounding boundaries
        of the shown digits, and at ties of the raw digits."""
        rng = self.rng
        yield from ESPECIALES
        for f in (0.5, 12.5, 250, -12.5, 0.000123, 0.00001, 1.5e-7, 1 / 3, 2 / 3, 0.1 + 0.2,
                  1e14, 1e15, 9.97e-206, 1234.5, 12345.678, 123456.78, 999999.5, 1234567,
                  0.125, 0.001, 0.005, -0.002, 0.000999, 0.0009996, -0.0004, 1e-300, 2.675,
                  0.0009995, 0.00099949999999999, 999999.49999999, 999999.5000000001,
                  99999.995, 9999999.5, 1e17, 1e18, 1e19, 1e21, 1e22, 1e23, 123456789012345678):
            for d in (-1, 0, 1):
                yield siguiente(bits_de_float(f), d)
                yield siguiente(bits_de_float(-f), d)
        for j in range(-324, 309):
            b = bits_de_float(float('1e%d' % j))
            for d in (-2, -1, 0, 1, 2) if self.escala >= 1 else (-1, 0, 1):
                if 0 < (b & ~(1 << 63)) + d < 0x7FF0000000000000:
                    yield siguiente(b, d) | (rng.getrandbits(1) << 63)
        for _ in range(self.veces(2500)):
            yield doble_aleatorio(rng)
        for _ in range(self.veces(2500)):
            # a decimal with n digits followed by 5: raw digit n+1 is 5 at or
            # next to the exact half.
            n = rng.randrange(0, 18)
            cabeza = ''.join(rng.choice('0123456789') for _ in range(n))
            if rng.random() < 0.3:
                cabeza = '9' * n
            t = '0.%s5e%d' % (cabeza, rng.choice([rng.randrange(-320, 310), rng.randrange(-5, 20)]))
            f = float(t)
            if f == 0 or f == float('inf'):
                continue
            for d in (-1, 0, 1):
                yield siguiente(bits_de_float(f), d) | (rng.getrandbits(1) << 63)
        for _ in range(self.veces(500)):
            # ties of the raw digits: odd / 2^(m+1) scaled by 10^m exactly.
            m = rng.randrange(1, 5)
            lo, hi = 10 ** (17 - m), min(10 ** (18 - m), 2 ** 53 >> (m + 1))
            if lo >= hi:
                continue
            impar = rng.randrange(lo << (m + 1), hi << (m + 1)) | 1
            yield bits_de_float(impar / 2 ** (m + 1))
        for _ in range(self.veces(1000)):
            # near a half unit of the 18th raw digit, where the rounded scaling
            # may land on the tie exactly.
            E = rng.randrange(-320, 305)
            cifras = str(rng.randrange(10 ** 17, 10 ** 18))
            f = float('0.%s5e%d' % (cifras, E))
            if f != 0 and f != float('inf'):
                yield bits_de_float(f)

    def casos_de_formato(self, salida):
        rng = self.rng
        pares = [(b'.', b','), (b',', b'.')]
        raros = [(b' ', b"'"), (b'\xa0', b'\xa0'), (b'\x00', b'.'), (b'.', b'\x00'),
                 (b'\xb7', b'\xff'), (b'_', b'')]
        for bits in self.dobles_para_formato():
            v = doble_de_bits(bits)
            if v[0] == 'f' and v[2] != 0:
                R, E = cifras_brutas(v)
                salida.append('B %016x %d %d' % (bits, R, E))
            for sd, sm in pares if self.escala >= 1 else [rng.choice(pares)]:
                salida.append('N %016x %s %s' % (bits, sd.hex(), codigo_de_bytes(numero_a_texto(v, sd, sm))))
                salida.append('T %016x %s %s %s' % (bits, sd.hex(), sm.hex(),
                                                    codigo_de_bytes(texto_de_resultado(v, sd, sm))))
            if rng.random() < 0.02:
                # arguments far outside the useful range
                extremos = [-2 ** 31, -2 ** 31 + 1, -1000, 1000, 2 ** 31 - 2, 2 ** 31 - 1]
                formato = rng.choice(FORMATOS)
                precision = rng.choice(extremos + [rng.randrange(-5, 26)])
                digitos = rng.choice(extremos)
                texto = formatear_numero(v, formato, precision, digitos, b'.', b',')
                salida.append('F %016x %s %d %d 2e 2c %s' % (bits, formato, precision, digitos,
                                                             codigo_de_bytes(texto)))
            for _ in range(4 if self.escala >= 1 else 3):
                formato = rng.choice(FORMATOS + ['ffGeneral', 'ffExponent', 'ffNumber'] * 2)
                precision = rng.randrange(-5, 26)
                digitos = rng.randrange(-5, 26)
                sd, sm = rng.choice(pares) if rng.random() < 0.95 else rng.choice(raros)
                if not sm:
                    sm = sd
                texto = formatear_numero(v, formato, precision, digitos, sd, sm)
                salida.append('F %016x %s %d %d %s %s %s' % (bits, formato, precision, digitos,
                                                           sd.hex(), sm.hex(), codigo_de_bytes(texto)))

    # -- force ---------------------------------------------------------------

    def casos_de_fuerza(self, salida):
        rng = self.rng
        unidades = [('A', 'm'), ('A', 'cm'), ('KA', 'm'), ('KA', 'cm')]

        def caso(I1, I2, d, L, ui, us):
            vals = [doble_de_bits(b) for b in (I1, I2, d, L)]
            try:
                r = resultado_doble(calcular_fuerza(*vals, ui, us))
            except ErrorFlotante as e:
                r = e.clase
            salida.append('C %016x %016x %016x %016x %s %s %s' % (I1, I2, d, L, ui, us, r))

        inf, nan = 0x7FF0000000000000, 0x7FF8000000000000
        tres, mil306 = bits_de_float(3.0), bits_de_float(-1e306)
        corrientes = [0, 1 << 63, inf, inf | 1 << 63, nan, tres, mil306]
        separaciones = [0, 1 << 63, inf, nan, tres, (1 << 63) | 1]
        largos = [0, inf, nan, bits_de_float(-3.0)]
        for I1 in corrientes:
            for I2 in corrientes:
                for d in separaciones:
                    for L in largos:
                        for ui, us in unidades:
                            caso(I1, I2, d, L, ui, us)
        ejemplos = [(100, 100, 1, 1), (1, 1, 10, 1), (1000, 1000, 0.1, 1), (0, 0, 0, 1),
                    (100, 100, 0, 1), (0, 100, 1, 1), (1e200, 1e200, 1e200, 1),
                    (1e200, 1e200, 1e-200, 1), (1e306, 1, 1, 1), (250, 250, 0.05, 2.5)]
        for e in ejemplos:
            for ui, us in unidades:
                caso(*[bits_de_float(x) for x in e], ui, us)
        # The kiloampere conversion at the top of the double range.
        tope = bits_de_float(1.7976931348623157e308 / 1000)
        for d in range(-4, 5):
            for signo in (0, 1 << 63):
                b = siguiente(tope, d) | signo
                caso(b, tres, tres, tres, 'KA', 'm')
                caso(tres, b, tres, tres, 'KA', 'cm')
                caso(b, b, b, tres, 'KA', 'm')
                caso(b, tres, tres, tres, 'A', 'm')
        for _ in range(self.veces(3000)):
            caso(doble_aleatorio(rng), doble_aleatorio(rng), doble_aleatorio(rng),
                 doble_aleatorio(rng), *rng.choice(unidades))
        for _ in range(self.veces(3000)):
            # everyday magnitudes
            vals = [bits_de_float(rng.choice([1, -1]) * 10 ** rng.uniform(-8, 8)) for _ in range(4)]
            caso(*vals, *rng.choice(unidades))
        for _ in range(self.veces(1500)):
            # a force at the top of the double range: the separation is chosen
            # so that the quotient lands next to DBL_MAX or the overflow edge.
            ui, us = rng.choice(unidades)
            a, b, L = [bits_de_float(10 ** rng.uniform(-300, 300)) for _ in range(3)]
            if ui == 'KA':
                a, b = [bits_de_float(float_de_bits(x) / 1000) for x in (a, b)]
            try:
                prod = calcular_fuerza(doble_de_bits(a), doble_de_bits(b), doble_de_bits(bits_de_float(1.0)),
                                       doble_de_bits(L), ui, 'm')
            except ErrorFlotante:
                continue
            pf = float_de_bits(bits_de_doble(prod))
            if pf == 0 or pf == float('inf'):
                continue
            d = pf / 1.7976931348623157e308
            if us == 'cm':
                d *= 100
            if d == 0 or d == float('inf'):
                continue
            for paso in range(-2, 3):
                caso(a, b, siguiente(bits_de_float(d), paso), L, ui, us)
        for _ in range(self.veces(800)):
            # results at the bottom: subnormal forces and forces that vanish.
            ui, us = rng.choice(unidades)
            vals = [bits_de_float(10 ** rng.uniform(-200, -50)) for _ in range(3)]
            caso(vals[0], vals[1], bits_de_float(10 ** rng.uniform(0, 100)), vals[2], ui, us)
        for I1, I2, d, L in self.empates_de_fuerza():
            caso(I1, I2, d, L, 'A', 'm')
        for bits in self.empates_de_kgf():
            salida.append('K %016x %s' % (bits, resultado_doble(convertir_a_kgf(doble_de_bits(bits)))))
        for bits in list(self.dobles_para_formato())[:self.veces(3000)]:
            v = doble_de_bits(bits)
            salida.append('K %016x %s' % (bits, resultado_doble(convertir_a_kgf(v))))
        for _ in range(self.veces(2000)):
            bits = doble_aleatorio(rng)
            v = doble_de_bits(bits)
            salida.append('K %016x %s' % (bits, resultado_doble(convertir_a_kgf(v))))


    def factor_para_empate(self, s1, objetivo):
        """A 53-bit significand L with round_ext(s1 * L) == objetivo (both
        64-bit significands), or None: the product then drops exactly half
        a unit of extended when objetivo ends in binary 10000000000."""
        for g in (52, 53):
            L = ((objetivo << g) + s1 // 2) // s1
            for Lc in (L - 1, L, L + 1):
                if 1 << 52 <= Lc < 1 << 53:
                    q, x = redondear(s1 * Lc, 1, 0, EXTENDIDO)
                    if q == objetivo:
                        return Lc, x
        return None

    def empates_de_fuerza(self):
        """Forces whose extended quotient lies exactly halfway between two
        doubles, above all halfway between DBL_MAX and 2^1024, and the
        inputs one unit either side."""
        rng = self.rng
        tope = ((1 << 54) - 1) << 10            # halfway from DBL_MAX to 2^1024
        bajo_tope = ((1 << 54) - 3) << 10       # halfway below DBL_MAX
        objetivos = [tope, bajo_tope] * 3
        objetivos += [((rng.getrandbits(52) | 1 << 52) * 2 + 1) << 10 for _ in range(self.veces(20))]
        for objetivo in objetivos:
            for _ in range(20000):
                I1 = bits_de_float(rng.uniform(1, 2) * 2.0 ** rng.randrange(-30, 30))
                t1 = mul_ext(COEFICIENTE, doble_de_bits(I1))
                hallado = self.factor_para_empate(t1[2], objetivo)
                if hallado:
                    break
            else:
                continue
            Ls, x = hallado
            # L = Ls * 2^a; the quotient t1 * L / d is objetivo * 2^(x + t1 + a - z).
            a = rng.randrange(-20, 20)
            exp_q = 970 - 10 if objetivo in (tope, bajo_tope) else rng.randrange(-1000, 900)
            z = x + t1[3] + a - exp_q
            if not -1074 <= z <= 1023:
                continue
            d = bits_de_doble(finito(False, 1, z))
            for paso in (-1, 0, 1):
                L = bits_de_doble(finito(False, Ls + paso, a))
                yield I1, bits_de_float(1.0), d, L

    def empates_de_kgf(self):
        """Forces whose product by the kilogram-force factor lies exactly
        halfway between two doubles in extended, and their neighbours."""
        rng = self.rng
        for _ in range(self.veces(20000)):
            objetivo = ((rng.getrandbits(52) | 1 << 52) * 2 + 1) << 10
            hallado = self.factor_para_empate(FACTOR_KGF[0], objetivo)
            if hallado:
                e = rng.randrange(-1000, 1000)
                for paso in (-1, 0, 1):
                    yield bits_de_doble(finito(rng.random() < 0.5, hallado[0] + paso, e))


def escribir(ruta, cabecera, lineas):
    with open(ruta, 'w', encoding='ascii', newline='\n') as f:
        for c in cabecera:
            f.write('# ' + c + '\n')
        for linea in lineas:
            f.write(linea + '\n')


def generar(carpeta, semilla, escala):
    os.makedirs(carpeta, exist_ok=True)
    g = Generador(semilla, escala)
    origen = 'tools/modelo_exacto.py generar --semilla %d --escala %g' % (semilla, escala)
    lectura = []
    for t in g.textos_de_lectura():
        try:
            r = resultado_doble(leer_numero(t.bytes()))
        except ErrorFlotante as e:
            r = e.clase
        lectura.append('L %s %s' % (t.codigo(), r))
    escribir(os.path.join(carpeta, 'lectura.txt'),
             ['The entry rule: text, expected double. Written by ' + origen], lectura)
    formato = []
    g.casos_de_formato(formato)
    escribir(os.path.join(carpeta, 'cifras.txt'),
             ['Raw digits: double, 18 digits, exponent. Written by ' + origen],
             [l for l in formato if l[0] == 'B'])
    escribir(os.path.join(carpeta, 'formato.txt'),
             ['The formatter, the echo rule and the result rule. Written by ' + origen],
             [l for l in formato if l[0] != 'B'])
    fuerza = []
    g.casos_de_fuerza(fuerza)
    escribir(os.path.join(carpeta, 'fuerza.txt'),
             ['The force and its conversion to kilogram-force. Written by ' + origen], fuerza)
    print('lectura %d, formato %d, fuerza %d; entry ties at a double midpoint %d, '
          'raw-digit ties %d, raw carries %d'
          % (len(lectura), len(formato), len(fuerza), Estadistica.empate_doble,
             Estadistica.empate_entero, Estadistica.acarreo_bruto))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest='orden', required=True)
    g = sub.add_parser('generar', help='write the case files')
    g.add_argument('--carpeta', required=True)
    g.add_argument('--semilla', type=int, default=1)
    g.add_argument('--escala', type=float, default=1.0)
    a = p.parse_args()
    if a.orden == 'generar':
        generar(a.carpeta, a.semilla, a.escala)


if __name__ == '__main__':
    main()
