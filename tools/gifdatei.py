"""GIF writing for the picture scripts: pure standard library, byte-for-byte reproducible."""

import struct


def limit_palette(pixels, limit=256):
    """Rounds colours coarser until at most `limit` remain; returns palette and index rows."""
    step = 1
    while True:
        def snap(rgb):
            return tuple(min(255, round(v / step) * step) for v in rgb)

        colours = sorted({snap(px) for row in pixels for px in row})
        if len(colours) <= limit:
            index = {c: i for i, c in enumerate(colours)}
            return colours, [[index[snap(px)] for px in row] for row in pixels]
        step *= 2


def lzw_gif(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = fresh()
    emit(clear, width)
    current = ()
    for value in indices:
        candidate = current + (value,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            # The decoder widens its codes one entry later than the encoder adds them.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = fresh()
        current = (value,)
    if current:
        emit(table[current], width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def gif_bytes(rgb_rows):
    height, width = len(rgb_rows), len(rgb_rows[0])
    colours, rows = limit_palette(rgb_rows)
    depth = max(1, (len(colours) - 1).bit_length())
    table = b"".join(bytes(c) for c in colours) + b"\x00\x00\x00" * ((1 << depth) - len(colours))
    min_code_size = max(2, depth)
    data = lzw_gif([i for row in rows for i in row], min_code_size)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (depth - 1), 0, 0)
            + table
            + b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
            + bytes([min_code_size]) + blocks + b"\x00" + b"\x3b")
