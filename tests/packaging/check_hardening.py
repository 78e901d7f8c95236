#!/usr/bin/env python3
"""Reads the built program with readelf and fails unless it is hardened.

Checked: a position-independent executable (ELF type DYN with the PIE flag), full RELRO (a
GNU_RELRO segment and immediate binding), the stack protector (__stack_chk_fail imported) and,
with --fortify, _FORTIFY_SOURCE. The binary shows fortification only where a copy goes to a buffer
of known size (a __*_chk function is imported); a program without such a copy carries no trace of
it, so the compile settings of each target of the program (one "target: definitions and
options" line each, from --build-settings) must then show _FORTIFY_SOURCE=2 or higher. Those
settings must also show the strong stack protector for every target.
"""

import argparse
import re
import subprocess
import sys


def readelf(tool, *options, binary):
    return subprocess.run([tool, "-W", *options, binary], capture_output=True, text=True,
                          check=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--readelf", required=True)
    parser.add_argument("--fortify", action="store_true")
    parser.add_argument("--build-settings", required=True)
    parser.add_argument("binary")
    args = parser.parse_args()

    try:
        header = readelf(args.readelf, "--file-header", binary=args.binary)
        segments = readelf(args.readelf, "--program-headers", binary=args.binary)
        dynamic = readelf(args.readelf, "--dynamic", binary=args.binary)
        symbols = readelf(args.readelf, "--dyn-syms", binary=args.binary)
    except FileNotFoundError:
        print(f"FAIL: {args.readelf} not found: install binutils")
        return 1

    imported = set()
    for line in symbols.splitlines():
        fields = line.split()
        # Num: Value Size Type Bind Vis Ndx Name; imports have Ndx UND.
        if len(fields) >= 8 and fields[6] == "UND":
            imported.add(fields[7].split("@")[0])
    flags = " ".join(line for line in dynamic.splitlines() if re.search(r"\((FLAGS|FLAGS_1)\)", line))
    fortified = sorted(s for s in imported if re.fullmatch(r"__\w+_chk", s) and s != "__stack_chk_fail")

    checks = [
        ("position-independent executable: ELF type DYN",
         re.search(r"Type:\s+DYN\b", header)),
        ("position-independent executable: PIE in FLAGS_1",
         re.search(r"\bPIE\b", flags)),
        ("RELRO: GNU_RELRO segment", re.search(r"^\s*GNU_RELRO\b", segments, re.MULTILINE)),
        ("immediate binding: BIND_NOW or NOW flag",
         re.search(r"\bBIND_NOW\b|\bNOW\b", flags) or "(BIND_NOW)" in dynamic),
        ("stack protector: __stack_chk_fail imported", "__stack_chk_fail" in imported),
    ]
    settings = {}
    with open(args.build_settings, encoding="utf-8") as lines:
        for line in lines:
            target, _, flags = line.partition(":")
            if target.strip():
                settings[target.strip()] = flags.split()
    checks.append(("build settings list the program's targets", "taxelwert" in settings))
    for target, flags in sorted(settings.items()):
        checks.append((f"stack protector: {target} compiled with -fstack-protector-strong",
                       "-fstack-protector-strong" in flags or "-fstack-protector-all" in flags))
    if args.fortify:
        if fortified:
            checks.append(("_FORTIFY_SOURCE: fortified __*_chk functions imported", True))
        else:
            print("note: the program imports no __*_chk function; checking its compile settings")
            for target, flags in sorted(settings.items()):
                levels = [int(m.group(1)) for f in flags
                          for m in [re.fullmatch(r"(?:-D)?_FORTIFY_SOURCE=(\d+)", f)] if m]
                checks.append((f"_FORTIFY_SOURCE: {target} compiled with level 2 or higher",
                               levels and min(levels) >= 2))

    failed = False
    for name, passed in checks:
        print(f"{'ok  ' if passed else 'FAIL'} {name}")
        failed |= not passed
    if fortified:
        print("fortified: " + " ".join(fortified))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
