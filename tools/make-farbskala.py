#!/usr/bin/env python3
"""Writes assets/farbskala.gif, the 100 x 10 colour scale under the reference K display.

A one-pixel black frame; inside it yellow, a blend to green, green, a blend to red, red. Blended
channels are rounded to the nearest whole unit, halves upwards. Pure standard library, so the
picture can be regenerated anywhere; the build uses the committed GIF and never runs this.

    tools/make-farbskala.py [output.gif]
"""

import math
import pathlib
import struct
import sys
from fractions import Fraction

BREITE, HOEHE = 100, 10
SCHWARZ = (0, 0, 0)
GELB = (255, 255, 0)
GRUEN = (0, 136, 0)
ROT = (255, 0, 0)


def runde(wert):
    """Nearest whole number, halves upwards (exact: wert is a Fraction)."""
    return math.floor(wert + Fraction(1, 2))


def spaltenfarbe(c):
    if c <= 6:
        return GELB
    if c <= 39:
        t = Fraction(c - 6, 34)
        return (runde(255 - 255 * t), runde(255 - 119 * t), 0)
    if c <= 66:
        return GRUEN
    if c <= 94:
        t = Fraction(c - 66, 29)
        return (runde(255 * t), runde(136 - 136 * t), 0)
    return ROT


def pixel(x, y):
    if x in (0, BREITE - 1) or y in (0, HOEHE - 1):
        return SCHWARZ
    return spaltenfarbe(x)


def lzw_ohne_kompression(indizes, mindestbits):
    """GIF image data whose LZW codes are all literals of mindestbits + 1 bits.

    A clear code is sent before the decoder's table would grow to the next code width, so every
    code keeps the same width; the file is larger than a compressed one but trivially correct.
    """
    breite = mindestbits + 1
    clear = 1 << mindestbits
    ende = clear + 1
    # After a clear, each literal but the first adds one table entry (starting at ende + 1);
    # the width grows when the next free entry reaches 1 << breite.
    je_block = (1 << breite) - (ende + 1)
    codes = []
    for anfang in range(0, len(indizes), je_block):
        codes.append(clear)
        codes.extend(indizes[anfang : anfang + je_block])
    codes.append(ende)

    bits, anzahl, daten = 0, 0, bytearray()
    for code in codes:
        bits |= code << anzahl
        anzahl += breite
        while anzahl >= 8:
            daten.append(bits & 0xFF)
            bits >>= 8
            anzahl -= 8
    if anzahl:
        daten.append(bits & 0xFF)

    bloecke = bytearray([mindestbits])
    for anfang in range(0, len(daten), 255):
        stueck = daten[anfang : anfang + 255]
        bloecke.append(len(stueck))
        bloecke.extend(stueck)
    bloecke.append(0)
    return bytes(bloecke)


def gif():
    bild = [pixel(x, y) for y in range(HOEHE) for x in range(BREITE)]
    palette = sorted(set(bild))
    tiefe = max(2, math.ceil(math.log2(len(palette))))
    assert tiefe <= 8, "too many colours for one GIF palette"
    palette += [SCHWARZ] * ((1 << tiefe) - len(palette))
    index = {farbe: i for i, farbe in enumerate(palette)}

    kopf = b"GIF89a" + struct.pack("<HHBBB", BREITE, HOEHE, 0x80 | (tiefe - 1), 0, 0)
    tabelle = b"".join(bytes(farbe) for farbe in palette)
    bildkopf = b"," + struct.pack("<HHHHB", 0, 0, BREITE, HOEHE, 0)
    daten = lzw_ohne_kompression([index[p] for p in bild], tiefe)
    return kopf + tabelle + bildkopf + daten + b";"


def main():
    ziel = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "assets" / "farbskala.gif")
    ziel.write_bytes(gif())


if __name__ == "__main__":
    main()
