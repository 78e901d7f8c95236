#!/usr/bin/env python3
"""Gives the uninstaller that the setup tool has just built its own version block.

makensis builds the uninstaller from the setup's own program head, so it would carry the setup's
version block, whose FileDescription and OriginalFilename Task Manager and the file's
properties show. Run by makensis at !uninstfinalize on that uninstaller, this replaces the
strings named on its command line in every string table of the block, keeps everything else
(the fixed versions, the copyright, the icons, the dialogs), writes the resource section anew
and puts the setup tool's data after it, with the checksum the uninstaller checks at its start
computed again.

Usage: versionsblock.py UNINSTALLER.exe NAME=VALUE...
"""

import pathlib
import struct
import sys
import zlib

from ressourcen import read_block, read_pe, with_resources, write_block

RT_VERSION = 16
# The setup tool's data starts on a 512-byte boundary after the program head with its first
# header, recognised by this signature; its checksum, the last four bytes of that data, covers
# everything from byte 512 up to itself.
SIGNATURE = b"\xef\xbe\xad\xdeNullsoftInst"
BLOCK = 512


def replaced(block, strings):
    key, value, children = block
    if key == "StringFileInfo":
        children = [(table, table_value,
                     [(name, strings.get(name, text), grandchildren)
                      for name, text, grandchildren in table_strings])
                    for table, table_value, table_strings in children]
        for table in children:
            missing = set(strings) - {name for name, _, _ in table[2]}
            if missing:
                raise ValueError(f"string table {table[0]} has no {', '.join(sorted(missing))}")
    return key, value, [replaced(child, strings) for child in children]


def start_of_data(data):
    for offset in range(BLOCK, len(data), BLOCK):
        if data[offset + 4:offset + 4 + len(SIGNATURE)] == SIGNATURE:
            return offset
    raise ValueError("no data of the setup tool after the program head")


def main():
    if len(sys.argv) < 3 or not all("=" in a for a in sys.argv[2:]):
        sys.exit(__doc__.strip().splitlines()[-1])
    path = pathlib.Path(sys.argv[1])
    strings = dict(argument.split("=", 1) for argument in sys.argv[2:])
    data = path.read_bytes()

    old_start = start_of_data(data)
    length = struct.unpack_from("<I", data, old_start + 24)[0]
    if old_start + length != len(data) or zlib.crc32(data[BLOCK:-4]) != struct.unpack(
            "<I", data[-4:])[0]:
        sys.exit(f"{path}: not an uninstaller whose checksum ends the file")

    entries = []
    versions = 0
    for kind, name, language, payload, code_page in read_pe(data):
        if kind == RT_VERSION:
            versions += 1
            block, _ = read_block(payload)
            payload = write_block(replaced(block, strings))
        entries.append((kind, name, language, payload, code_page))
    if versions != 1:
        sys.exit(f"{path}: {versions} version resources, want 1")

    out = bytearray(with_resources(data, entries))
    if start_of_data(out) != len(out) - length:
        sys.exit(f"{path}: the setup tool's data does not follow the new resource section")
    struct.pack_into("<I", out, len(out) - 4, zlib.crc32(out[BLOCK:-4]))
    path.write_bytes(out)


if __name__ == "__main__":
    main()
