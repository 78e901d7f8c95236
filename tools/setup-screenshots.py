#!/usr/bin/env python3
"""Turns the pictures that tools/setup-screenshots.sh took of the setup's pages (BMP files, as the
Windows test helper writes them) into PNG files, and measures the ring of the emblem on the
welcome and finish pages: its width and height in pixels, which must be the same.

Usage: setup-screenshots.py DIR          every DIR/*.bmp becomes DIR/*.png
       setup-screenshots.py --ring FILE  prints the width and height of the ring in FILE.bmp
                                         (the setup test's check)
"""

import pathlib
import struct
import sys
import zlib

# The ring's colour in tools/make-icons.py, and how far a pixel of its edge may be from it.
RING = (29, 79, 145)
NAH = 40
# The pages that show the picture with the ring.
MIT_RING = ("setup-willkommen", "setup-aktualisieren", "setup-fertig")


def read_bmp(data):
    """Rows of (r, g, b), top row first, of an uncompressed 24-bit BMP."""
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        raise ValueError(f"{bits} bits a pixel, want 24")
    stride = (3 * width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + stride * y
        line = data[start:start + 3 * width]
        rows.append([(line[x + 2], line[x + 1], line[x]) for x in range(0, 3 * width, 3)])
    return rows[::-1] if height > 0 else rows


def png_bytes(rows):
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ring(rows):
    """Width and height of the box around the pixels of the ring's colour, or None."""
    hits = [(x, y) for y, row in enumerate(rows) for x, pixel in enumerate(row)
            if sum(abs(a - b) for a, b in zip(pixel, RING)) <= NAH]
    if not hits:
        return None
    xs, ys = [x for x, _ in hits], [y for _, y in hits]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def main():
    if sys.argv[1] == "--ring":
        measured = ring(read_bmp(pathlib.Path(sys.argv[2]).read_bytes()))
        print(*(measured or ("no", "ring")))
        return
    folder = pathlib.Path(sys.argv[1])
    for bmp in sorted(folder.glob("*.bmp")):
        rows = read_bmp(bmp.read_bytes())
        bmp.with_suffix(".png").write_bytes(png_bytes(rows))
        bmp.unlink()
        measured = ring(rows) if bmp.stem.endswith(MIT_RING) else None
        if measured:
            width, height = measured
            print(f"{bmp.stem}: ring {width} x {height} px, "
                  f"{100 * (width - height) / height:+.1f} % wider than tall")


if __name__ == "__main__":
    main()
