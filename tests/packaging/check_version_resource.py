#!/usr/bin/env python3
"""Compiles the program's resource script with the MinGW resource compiler and reads it back.

The compiled .res must hold the version block with exactly its eight strings in the German
(Germany) / Unicode string table, the Translation 0x0407 / 1200, the program icon with its
three images: 32x32 and 16x16 in 16 colours, 32x32 monochrome, under the name Qt looks for, and
the application manifest under the name Windows reads at start.
"""

import argparse
import pathlib
import struct
import subprocess
import sys

from faults import check, failures, report
from windows_manifest import check_manifest

RT_ICON, RT_VERSION, RT_GROUP_ICON, RT_MANIFEST = 3, 16, 14, 24
GERMAN_GERMANY, UNICODE = 0x0407, 1200

EXPECTED_STRINGS = {
    "ProductName": "Taxelwert",
    "InternalName": "Taxelwert",
    "OriginalFilename": "Taxelwert.exe",
    # What Task Manager and "Öffnen mit" show, and the publisher the setup names too.
    "FileDescription": "Taxelwert-Kalkulator",
    "CompanyName": "taxelwert.example",
    "LegalCopyright": "taxelwert.example",
}
# (width, height, colour count in the directory, bits per pixel), in this order.
EXPECTED_ICONS = [(32, 32, 16, 4), (16, 16, 16, 4), (32, 32, 2, 1)]

def align4(offset):
    return (offset + 3) & ~3


def read_id(data, offset):
    """A resource type or name: 0xFFFF and a number, or a zero-terminated UTF-16 string."""
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_res(data):
    """The entries of a .res file as (type, name, language, payload)."""
    entries, offset = [], 0
    while offset + 8 <= len(data):
        size, header_size = struct.unpack_from("<II", data, offset)
        kind, position = read_id(data, offset + 8)
        name, position = read_id(data, position)
        position = align4(position)
        language = struct.unpack_from("<H", data, position + 6)[0]
        payload = data[offset + header_size:offset + header_size + size]
        # The file starts with an empty entry that only marks the format.
        if size or kind or name:
            entries.append((kind, name, language, payload))
        offset = align4(offset + header_size + size)
    return entries


def read_block(data, offset=0):
    """One node of VS_VERSIONINFO: (key, value bytes or text, children), and where it ends."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    position = align4(key_end + 2)
    if value_type == 1:
        raw = data[position:position + 2 * value_length]
        value = raw.decode("utf-16-le").rstrip("\0")
        position += 2 * value_length
    else:
        value = data[position:position + value_length]
        position += value_length
    children = []
    position = align4(position)
    while position < end:
        child, position = read_block(data, position)
        children.append(child)
        position = align4(position)
    return (key, value, children), end


def check_version(payload, version):
    """The version block: the version as text, and its major and minor in the fixed numbers."""
    major, minor = (int(part) for part in version.split(".")[:2])
    expected_strings = dict(EXPECTED_STRINGS, FileVersion=version, ProductVersion=version)
    (key, fixed, children), _ = read_block(payload)
    check(key == "VS_VERSION_INFO", f"version block key {key!r}")
    if check(len(fixed) == 52, "no VS_FIXEDFILEINFO"):
        fields = struct.unpack("<13I", fixed)
        check(fields[0] == 0xFEEF04BD, "bad VS_FIXEDFILEINFO signature")
        numbers = (major << 16 | minor, 0)
        check(fields[2:4] == numbers, f"file version {fields[2]:#x}.{fields[3]:#x}")
        check(fields[4:6] == numbers, f"product version {fields[4]:#x}.{fields[5]:#x}")
        check(fields[8] == 0x40004, f"file OS {fields[8]:#x}, want VOS_NT_WINDOWS32")
        check(fields[9] == 1, f"file type {fields[9]}, want VFT_APP")
    blocks = {child[0]: child for child in children}
    check(sorted(blocks) == ["StringFileInfo", "VarFileInfo"], f"blocks {sorted(blocks)}")

    tables = blocks.get("StringFileInfo", ("", b"", []))[2]
    check([t[0] for t in tables] == ["040704B0"],
          f"string tables {[t[0] for t in tables]}, want ['040704B0']")
    for table in tables:
        strings = {name: value for name, value, _ in table[2]}
        for name, value in expected_strings.items():
            check(strings.get(name) == value, f"{name} is {strings.get(name)!r}, want {value!r}")
        for name in sorted(set(strings) - set(expected_strings)):
            failures.append(f"unexpected string {name} = {strings[name]!r}")

    variables = blocks.get("VarFileInfo", ("", b"", []))[2]
    translation = [v for v in variables if v[0] == "Translation"]
    if check(len(translation) == 1, "no Translation"):
        raw = translation[0][1]
        pairs = [struct.unpack_from("<HH", raw, i) for i in range(0, len(raw) - len(raw) % 4, 4)]
        check(pairs == [(GERMAN_GERMANY, UNICODE)],
              f"Translation {[(hex(a), b) for a, b in pairs]}, want [(0x407, 1200)]")


def check_icons(entries):
    groups = [e for e in entries if e[0] == RT_GROUP_ICON]
    icons = {e[1]: e[3] for e in entries if e[0] == RT_ICON}
    if not check(len(groups) == 1, f"{len(groups)} icon groups, want 1"):
        return
    check(groups[0][1] == "IDI_ICON1", f"icon group named {groups[0][1]!r}, want 'IDI_ICON1'")
    data = groups[0][3]
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    check((reserved, kind) == (0, 1), "icon group header is not an icon directory")
    found = []
    for index in range(count):
        width, height, colours, _, planes, bpp, size, ident = struct.unpack_from(
            "<BBBBHHIH", data, 6 + 14 * index)
        found.append((width, height, colours, bpp))
        image = icons.get(ident)
        if check(image is not None and len(image) == size, f"icon image {ident} missing"):
            header = struct.unpack_from("<IiiHH", image, 0)
            check(header == (40, width, 2 * height, 1, bpp),
                  f"icon image {ident} bitmap header {header}")
    check(found == EXPECTED_ICONS, f"icon images {found}, want {EXPECTED_ICONS}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windres", required=True)
    parser.add_argument("--cpp", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--version", required=True, help="the project's version")
    args = parser.parse_args()

    res = pathlib.Path(args.work_dir) / "taxelwert-version.res"
    # The default preprocessor is the MinGW C compiler; Debian's own cpp does as well.
    command = [args.windres, f"--preprocessor={args.cpp}", "--preprocessor-arg=-xc",
               "--preprocessor-arg=-DRC_INVOKED", "-O", "res", args.rc, str(res)]
    try:
        result = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError:
        print(f"FAIL: {args.windres} not found: install binutils-mingw-w64-x86-64")
        return 1
    if result.returncode != 0:
        print(result.stdout + result.stderr)
        print("FAIL: windres cannot compile the resource script")
        return 1

    entries = read_res(res.read_bytes())
    versions = [e for e in entries if e[0] == RT_VERSION]
    if check(len(versions) == 1, f"{len(versions)} version resources, want 1"):
        _, name, language, payload = versions[0]
        check(name == 1, f"version resource name {name!r}, want 1")
        check(language == GERMAN_GERMANY, f"version resource language {language:#06x}")
        check_version(payload, args.version)
    check_icons(entries)
    manifests = [e for e in entries if e[0] == RT_MANIFEST]
    if check(len(manifests) == 1, f"{len(manifests)} manifests, want 1"):
        check(manifests[0][1] == 1, f"manifest named {manifests[0][1]!r}, want 1")
        failures.extend(check_manifest(manifests[0][3]))

    return report()


if __name__ == "__main__":
    sys.exit(main())
