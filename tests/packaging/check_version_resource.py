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
import sys

from faults import check, failures, report
from windows_manifest import check_manifest
from windows_resources import (RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_VERSION,
                               check_version_block, compile_resources, load_values, read_res)

GERMAN_GERMANY, UNICODE = 0x0407, 1200

# (width, height, colour count in the directory, bits per pixel), in this order.
EXPECTED_ICONS = [(32, 32, 16, 4), (16, 16, 16, 4), (32, 32, 2, 1)]


def expected_strings(values):
    return {
        "ProductName": "Taxelwert",
        "InternalName": "Taxelwert",
        "OriginalFilename": "Taxelwert.exe",
        "FileVersion": values["version"],
        "ProductVersion": values["version"],
        # What Task Manager and "Öffnen mit" show, and the publisher the setup names too.
        "FileDescription": "Taxelwert-Kalkulator",
        "CompanyName": values["publisher"],
        "LegalCopyright": values["copyright"],
    }


def check_version(payload, values):
    faults, fields, tables = check_version_block(payload)
    failures.extend(faults)
    if fields is not None:
        check(fields[8] == 0x40004, f"file OS {fields[8]:#x}, want VOS_NT_WINDOWS32")
        check(fields[9] == 1, f"file type {fields[9]}, want VFT_APP")
    check(list(tables) == ["040704B0"], f"string tables {list(tables)}, want ['040704B0']")
    expected = expected_strings(values)
    for table in tables.values():
        for name, value in expected.items():
            check(table.get(name) == value, f"{name} is {table.get(name)!r}, want {value!r}")
        for name in sorted(set(table) - set(expected)):
            failures.append(f"unexpected string {name} = {table[name]!r}")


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
    parser.add_argument("--werte", required=True)
    args = parser.parse_args()
    values = load_values(args.werte)

    res = pathlib.Path(args.work_dir) / "taxelwert-version.res"
    if not compile_resources(args.windres, args.cpp, args.rc, res, "res"):
        return 1

    entries = read_res(res.read_bytes())
    versions = [e for e in entries if e[0] == RT_VERSION]
    if check(len(versions) == 1, f"{len(versions)} version resources, want 1"):
        _, name, language, payload = versions[0]
        check(name == 1, f"version resource name {name!r}, want 1")
        check(language == GERMAN_GERMANY, f"version resource language {language:#06x}")
        check_version(payload, values)
    check_icons(entries)
    manifests = [e for e in entries if e[0] == RT_MANIFEST]
    if check(len(manifests) == 1, f"{len(manifests)} manifests, want 1"):
        check(manifests[0][1] == 1, f"manifest named {manifests[0][1]!r}, want 1")
        failures.extend(check_manifest(manifests[0][3], values["app_id"], values["version"]))

    return report()


if __name__ == "__main__":
    sys.exit(main())
