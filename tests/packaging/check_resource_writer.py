#!/usr/bin/env python3
"""Writes the resources of a Windows program anew with packaging/windows/ressourcen.py, as the
setup's build does for its uninstaller, and reads them back.

The program is the resource script of Taxelwert.exe (icons under a name and numbers, the version
block, the manifest) linked alone by the MinGW linker, with data of another tool appended, as the
setup tool appends its data to the uninstaller. With a longer version block, and with the same
resources, the section written anew must hold exactly the resources given, each directory in
the order Windows searches it, the headers must describe the new section, and the appended
data must follow it unchanged.
"""

import argparse
import pathlib
import struct
import sys

from faults import check, report
from windows_resources import RT_VERSION, compile_resources, read_pe, run_tool

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "packaging" / "windows"))
from ressourcen import Programm, align, read_block, with_resources, write_block  # noqa: E402

ANHANG = bytes(range(256)) * 5


def longer_version(entries):
    """The entries with a FileDescription three times as long in every version block."""
    out = []
    for kind, name, language, payload, code_page in entries:
        if kind == RT_VERSION:
            key, fixed, (strings, *rest) = read_block(payload)[0]
            tables = [(table, value, [(n, t * 3 if n == "FileDescription" else t, c)
                                      for n, t, c in table_strings])
                      for table, value, table_strings in strings[2]]
            payload = write_block((key, fixed, [(strings[0], strings[1], tables), *rest]))
        out.append((kind, name, language, payload, code_page))
    return out


def directory_orders(data):
    """For each resource directory of the file, its entries' names and numbers as stored."""
    programm = Programm(data)
    base = programm.offset_of(programm.resource_rva)
    orders, pending = [], [0]
    while pending:
        directory = pending.pop()
        named, numbered = struct.unpack_from("<HH", data, base + directory + 12)
        order = []
        for index in range(named + numbered):
            ident, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * index)
            if ident & 0x80000000:
                at = base + (ident & 0x7FFFFFFF)
                length, = struct.unpack_from("<H", data, at)
                ident = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            order.append(ident)
            if target & 0x80000000:
                pending.append(target & 0x7FFFFFFF)
        orders.append((order, named))
    return orders


def check_written(label, old, entries):
    new = with_resources(old, entries)
    check(read_pe(new) == entries, f"{label}: the resources read back differ from those given")
    check(new.endswith(ANHANG), f"{label}: the appended data does not follow the section")
    for order, named in directory_orders(new):
        names, numbers = order[:named], order[named:]
        check(all(isinstance(n, str) for n in names) and names == sorted(names, key=str.upper)
              and all(isinstance(n, int) for n in numbers) and numbers == sorted(numbers),
              f"{label}: a directory is not in the order Windows searches it: {order}")
    programm = Programm(new)
    header, virtual_size, rva, raw_size, raw = max(programm.sections, key=lambda s: s[2])
    optional = programm.optional
    file_alignment, = struct.unpack_from("<I", new, optional + 36)
    section_alignment, = struct.unpack_from("<I", new, optional + 32)
    size_of_image, = struct.unpack_from("<I", new, optional + 56)
    check((programm.resource_rva, programm.resource_size) == (rva, virtual_size),
          f"{label}: the resource directory entry does not name the new section")
    check(raw_size == align(virtual_size, file_alignment) and raw + raw_size + len(ANHANG) ==
          len(new), f"{label}: the section's size in the file is {raw_size} for {virtual_size}")
    check(size_of_image == align(rva + virtual_size, section_alignment),
          f"{label}: SizeOfImage {size_of_image:#x} for a section ending at "
          f"{rva + virtual_size:#x}")
    return new


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windres", required=True)
    parser.add_argument("--ld", required=True)
    parser.add_argument("--cpp", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()
    work = pathlib.Path(args.work_dir)
    objekt, programm = work / "ressourcen.o", work / "ressourcen.exe"
    if not (compile_resources(args.windres, args.cpp, args.rc, objekt, "coff") and
            run_tool([args.ld, "--subsystem", "windows", "-e", "0", "-s", "-o", str(programm),
                      str(objekt)])):
        return 1
    old = programm.read_bytes() + ANHANG
    entries = read_pe(old)
    if not check(any(isinstance(e[1], str) for e in entries) and
                 any(e[0] == RT_VERSION for e in entries),
                 "the program has no named resource or no version block to write"):
        return report()
    check_written("the same resources", old, entries)
    check_written("a longer version block", old, longer_version(entries))
    return report()


if __name__ == "__main__":
    sys.exit(main())
