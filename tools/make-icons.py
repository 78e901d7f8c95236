#!/usr/bin/env python3
"""Draws the Taxelwert fish emblem and writes every picture made from it.

One geometry (a fish in a ring, in a unit square) is rasterised here with supersampling and
written without any image library, so the outputs are byte-for-byte reproducible:

  assets/emblem.gif                                95 x 95, on white, for the main window
  assets/icons/hicolor/<N>x<N>/apps/taxelwert.png  desktop icons with alpha
  assets/icons/hicolor/scalable/apps/taxelwert.svg the same drawing as vector graphics
  assets/taxelwert.ico                             Windows program icon: 32x32 and 16x16 in
                                                   16 colours, 32x32 monochrome
  assets/web/taxelwert-<N>.png                     the browser page's icons, 192 and 512

The outputs are committed; run this again only after changing the drawing:
  python3 tools/make-icons.py

The Windows setup's picture for its welcome and finish pages is made at build time instead, as
the build needs it (it is large and never shown on its own): PREFIX-100.bmp to PREFIX-200.bmp,
one for each scale the page may be shown at, and PREFIX.nsh with the colour around them:
  python3 tools/make-icons.py --setup-bild PREFIX
"""

import math
import pathlib
import sys
import struct
import zlib

from gifdatei import gif_bytes

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# What a browser needs to install the page as an app.
WEB_SIZES = (192, 512)

# Each shape carries its colour in full colour, in the 16-colour Windows palette and in
# monochrome. The small icon formats get whole colours per pixel instead of blends, which
# keeps the outline of the fish readable at 16 pixels.
VGA = {
    "black": (0, 0, 0),
    "maroon": (128, 0, 0),
    "green": (0, 128, 0),
    "olive": (128, 128, 0),
    "navy": (0, 0, 128),
    "purple": (128, 0, 128),
    "teal": (0, 128, 128),
    "silver": (192, 192, 192),
    "grey": (128, 128, 128),
    "red": (255, 0, 0),
    "lime": (0, 255, 0),
    "yellow": (255, 255, 0),
    "blue": (0, 0, 255),
    "fuchsia": (255, 0, 255),
    "aqua": (0, 255, 255),
    "white": (255, 255, 255),
}
VGA_ORDER = list(VGA)


def inside(shape):
    kind, geometry = shape
    if kind == "circle":
        cx, cy, r = geometry
        return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ellipse":
        cx, cy, rx, ry = geometry
        return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0

    def in_polygon(x, y):
        hit = False
        j = len(geometry) - 1
        for i, (xi, yi) in enumerate(geometry):
            xj, yj = geometry[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    return in_polygon


def svg_element(shape, rgb):
    kind, geometry = shape
    fill = "#%02x%02x%02x" % rgb
    scaled = [round(v * 256, 2) for v in geometry] if kind != "polygon" else None
    if kind == "circle":
        attributes = 'cx="%g" cy="%g" r="%g"' % tuple(scaled)
    elif kind == "ellipse":
        attributes = 'cx="%g" cy="%g" rx="%g" ry="%g"' % tuple(scaled)
    else:
        attributes = 'points="%s"' % " ".join(f"{x * 256:g},{y * 256:g}" for x, y in geometry)
    return f'<{kind} {attributes} fill="{fill}"/>'


# Painted in this order, the last one on top, in a unit square with y pointing down.
# (geometry, full colour, 16-colour name, black in monochrome)
SHAPES = [
    (("circle", (0.5, 0.5, 0.48)), (29, 79, 145), "navy", True),  # ring
    (("circle", (0.5, 0.5, 0.415)), (221, 239, 252), "white", False),  # water
    (("polygon", ((0.60, 0.50), (0.83, 0.34), (0.79, 0.50), (0.83, 0.66))), (160, 52, 0),
     "maroon", True),  # tail
    (("polygon", ((0.34, 0.41), (0.47, 0.285), (0.56, 0.41))), (160, 52, 0), "maroon",
     True),  # dorsal fin
    (("ellipse", (0.44, 0.5, 0.25, 0.14)), (192, 64, 0), "red", True),  # body
    (("circle", (0.308, 0.46, 0.044)), (255, 255, 255), "white", False),  # eye
    (("circle", (0.30, 0.46, 0.022)), (0, 0, 0), "black", True),  # pupil
]
HIT_TESTS = [inside(shape[0]) for shape in SHAPES]


def shape_at(x, y):
    """Index of the topmost shape covering (x, y) in the unit square, or None."""
    for index in range(len(SHAPES) - 1, -1, -1):
        if HIT_TESTS[index](x, y):
            return index
    return None


def coverage(size, samples):
    """Per pixel, how many of samples x samples points each shape covers."""
    grid = []
    for py in range(size):
        row = []
        for px in range(size):
            counts = {}
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    key = shape_at(x, y)
                    counts[key] = counts.get(key, 0) + 1
            row.append(counts)
        grid.append(row)
    return grid


def render_rgba(size, samples=8):
    total = samples * samples
    pixels = []
    for row in coverage(size, samples):
        out = []
        for counts in row:
            filled = total - counts.get(None, 0)
            if filled == 0:
                out.append((0, 0, 0, 0))
                continue
            rgb = [0, 0, 0]
            for key, n in counts.items():
                if key is not None:
                    for c in range(3):
                        rgb[c] += SHAPES[key][1][c] * n
            out.append(tuple(round(v / filled) for v in rgb) + (round(255 * filled / total),))
        pixels.append(out)
    return pixels


def render_roles(size, samples=4):
    """Per pixel the shape with the largest coverage (None where the background wins)."""
    roles = []
    for row in coverage(size, samples):
        # Ties go to the shape painted later, so small details like the eye survive.
        roles.append([max(counts, key=lambda k: (counts[k], -1 if k is None else k))
                      for counts in row])
    return roles


def over_white(pixels):
    out = []
    for row in pixels:
        line = []
        for r, g, b, a in row:
            line.append(tuple(round((v * a + 255 * (255 - a)) / 255) for v in (r, g, b)))
        out.append(line)
    return out


def png_bytes(pixels):
    size_y, size_x = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size_x, size_y, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib_rows(values, bpp):
    """Packs rows of palette indices (top row first) bottom-up, each padded to 4 bytes."""
    packed = []
    for row in reversed(values):
        bits, bit_count, line = 0, 0, bytearray()
        for v in row:
            bits = (bits << bpp) | v
            bit_count += bpp
            if bit_count == 8:
                line.append(bits)
                bits, bit_count = 0, 0
        if bit_count:
            line.append(bits << (8 - bit_count))
        line.extend(b"\x00" * (-len(line) % 4))
        packed.append(bytes(line))
    return b"".join(packed)


def ico_image(size, bpp):
    roles = render_roles(size)
    if bpp == 4:
        palette = [VGA[name] for name in VGA_ORDER]
        colour_of = {i: VGA_ORDER.index(s[2]) for i, s in enumerate(SHAPES)}
    else:
        palette = [(0, 0, 0), (255, 255, 255)]
        colour_of = {i: 0 if s[3] else 1 for i, s in enumerate(SHAPES)}
    # Transparent pixels: colour 0 in the image, 1 in the AND mask.
    xor = [[0 if k is None else colour_of[k] for k in row] for row in roles]
    mask = [[1 if k is None else 0 for k in row] for row in roles]
    xor_bytes, and_bytes = dib_rows(xor, bpp), dib_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(xor_bytes) + len(and_bytes), 0, 0, len(palette), 0)
    rgbquads = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + rgbquads + xor_bytes + and_bytes, len(palette)


def ico_bytes():
    images = [ico_image(32, 4) + (32, 4), ico_image(16, 4) + (16, 4), ico_image(32, 1) + (32, 1)]
    offset = 6 + 16 * len(images)
    directory, payload = bytearray(struct.pack("<HHH", 0, 1, len(images))), bytearray()
    for data, colours, size, bpp in images:
        directory += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bpp, len(data),
                                 offset + len(payload))
        payload += data
    return bytes(directory + payload)


def svg_text():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 256 256">',
             "  <title>Taxelwert</title>"]
    lines += ["  " + svg_element(shape, rgb) for shape, rgb, _, _ in SHAPES]
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


# The side picture of the setup's welcome and finish pages, once for each scale the page may be
# shown at: the size of the page's picture box at that scale on Windows (164 x 314 at 100 %),
# a plain water-blue panel with the emblem in its upper part. The page shows the one nearest its
# scale as it is, centred in its box, and fills the rest of the box with the panel's colour
# (taxelwert.nsi), so the ring stays round and sharp whatever size the box has.
SETUP_SIZE = (164, 314)
SETUP_EMBLEM, SETUP_EMBLEM_TOP = 124, 48
SETUP_SCALES = (100, 125, 150, 175, 200)
SETUP_BACKGROUND = (222, 235, 249)


def setup_bmp(scale):
    width, height = (round(v * scale / 100) for v in SETUP_SIZE)
    size = round(SETUP_EMBLEM * scale / 100)
    emblem = render_rgba(size, 6 if scale == 100 else 4)
    left, top = (width - size) // 2, round(SETUP_EMBLEM_TOP * scale / 100)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            r, g, b = SETUP_BACKGROUND
            ey, ex = y - top, x - left
            if 0 <= ey < size and 0 <= ex < size:
                er, eg, eb, ea = emblem[ey][ex]
                r, g, b = (round((e * ea + v * (255 - ea)) / 255)
                           for e, v in ((er, r), (eg, g), (eb, b)))
            row.append((r, g, b))
        rows.append(row)
    # 24 bits per pixel, rows bottom-up in blue, green, red, each padded to four bytes.
    padding = b"\0" * (-3 * width % 4)
    pixels = b"".join(bytes(v for r, g, b in row for v in (b, g, r)) + padding
                      for row in reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def write_setup_pictures(prefix):
    """PREFIX-<scale>.bmp for each scale, and PREFIX.nsh, which tells the setup the panel's
    colour."""
    for scale in SETUP_SCALES:
        pathlib.Path(f"{prefix}-{scale}.bmp").write_bytes(setup_bmp(scale))
    pathlib.Path(f"{prefix}.nsh").write_text(
        '!define BILDFARBE "%02X%02X%02X"\n' % SETUP_BACKGROUND, encoding="ascii")


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    print(path.relative_to(ROOT))


def main():
    if sys.argv[1:2] == ["--setup-bild"] and len(sys.argv) == 3:
        write_setup_pictures(sys.argv[2])
        return
    write(ASSETS / "emblem.gif", gif_bytes(over_white(render_rgba(95))))
    for size in PNG_SIZES:
        samples = 8 if size <= 64 else 4
        write(ASSETS / f"icons/hicolor/{size}x{size}/apps/taxelwert.png",
              png_bytes(render_rgba(size, samples)))
    write(ASSETS / "icons/hicolor/scalable/apps/taxelwert.svg", svg_text().encode())
    write(ASSETS / "taxelwert.ico", ico_bytes())
    for size in WEB_SIZES:
        write(ASSETS / f"web/taxelwert-{size}.png", png_bytes(render_rgba(size, 4)))


if __name__ == "__main__":
    main()
