#!/usr/bin/env python3
"""Writes a zip of the files given, at its top in the order given; a folder given adds every file
below it, sorted, under its path inside that folder.

Nothing of the builder goes into it: each entry has the same modes and no owner, and its time is
SOURCE_DATE_EPOCH in UTC (zip times have no time zone), or without it the file's own time in UTC.
Usage: zip.py ARCHIVE FILE|FOLDER...
"""

import os
import pathlib
import sys
import time
import zipfile

# Times before 1980 do not fit a zip entry.
FRUEHESTE = 315532800


def eintrag(datei, name):
    zeit = os.environ.get("SOURCE_DATE_EPOCH")
    sekunden = int(zeit) if zeit else int(datei.stat().st_mtime)
    info = zipfile.ZipInfo(name, time.gmtime(max(sekunden, FRUEHESTE))[:6])
    info.create_system = 3
    info.external_attr = 0o100644 << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def eintraege(pfade):
    for pfad in map(pathlib.Path, pfade):
        if pfad.is_dir():
            for datei in sorted(p for p in pfad.rglob("*") if p.is_file()):
                yield datei, datei.relative_to(pfad).as_posix()
        else:
            yield pfad, pfad.name


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    ziel = pathlib.Path(argv[1])
    neu = ziel.with_name(ziel.name + ".neu")
    with zipfile.ZipFile(neu, "w") as archiv:
        for datei, name in eintraege(argv[2:]):
            archiv.writestr(eintrag(datei, name), datei.read_bytes(), compresslevel=9)
    neu.replace(ziel)


if __name__ == "__main__":
    main(sys.argv)
