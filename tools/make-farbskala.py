#!/usr/bin/env python3
"""Writes assets/farbskala.gif, the 100 x 10 colour scale under the reference K display.

A one-pixel black frame; inside it yellow, a blend to green, green, a blend to red, red. Blended
channels are rounded to the nearest whole unit, halves upwards. Pure standard library, so the
picture can be regenerated anywhere; the build uses the committed GIF and never runs this.

    tools/make-farbskala.py [output.gif]
"""

import math
import pathlib
import sys
from fractions import Fraction

from gifdatei import gif_bytes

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


def main():
    ziel = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "assets" / "farbskala.gif")
    ziel.write_bytes(gif_bytes([[pixel(x, y) for x in range(BREITE)] for y in range(HOEHE)]))


if __name__ == "__main__":
    main()
