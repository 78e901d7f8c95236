#!/usr/bin/env python3
"""Runs packaging/zip.py as different builders would and reads the archives back.

Whatever the builder's time zone, umask and file times, the same files and SOURCE_DATE_EPOCH
must give the same bytes; every entry must have mode 0644, no owner and the time of
SOURCE_DATE_EPOCH in UTC (or without it the file's own time in UTC), and a folder must go in
sorted, under the paths inside it.
"""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import zipfile

from faults import check, failures, report

# 2026-12-13 08:59:06 UTC: 21:44 the day after in Chatham, 05:29 in St. John's.
EPOCH = 1797152346
# (time zone, umask, the files' own time and mode, SOURCE_DATE_EPOCH)
BUILDERS = [
    ("UTC", 0o022, 1_000_000_000, 0o644, EPOCH),
    ("Pacific/Chatham", 0o002, 1_700_000_000, 0o664, EPOCH),
    ("America/St_Johns", 0o077, 1_800_000_000, 0o700, EPOCH),
]
# (what, the files' own time, SOURCE_DATE_EPOCH, time zone, expected entry time)
TIMES = [
    ("the files' time in UTC without SOURCE_DATE_EPOCH", 1_700_000_000, None, "Pacific/Chatham",
     (2023, 11, 14, 22, 13, 20)),
    ("SOURCE_DATE_EPOCH in UTC", 1_000_000_000, EPOCH, "America/St_Johns",
     (2026, 12, 13, 8, 59, 6)),
    ("times before 1980 as its first second", 1_000_000_000, 0, "Pacific/Chatham",
     (1980, 1, 1, 0, 0, 0)),
]


def make_tree(root, mtime, mode=0o644):
    files = {"Taxelwert.exe": b"MZ program", "site/index.html": b"<!doctype html>",
             "site/icons/192.png": b"png", "site/app.js": b"js"}
    for name, data in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        path.chmod(mode)
        os.utime(path, (mtime, mtime))


def run_zip(script, root, archive, tz, umask, epoch):
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    env["TZ"] = tz
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = str(epoch)
    old = os.umask(umask)
    try:
        subprocess.run([sys.executable, str(pathlib.Path(script).resolve()), str(archive), "Taxelwert.exe", "site"],
                       cwd=root, env=env, check=True)
    finally:
        os.umask(old)
    return archive.read_bytes()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True, help="packaging/zip.py")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        archives = []
        for i, (tz, umask, mtime, mode, epoch) in enumerate(BUILDERS):
            root = tmp.joinpath(f"builder{i}", *["deeper"] * i)
            make_tree(root, mtime, mode)
            archives.append(run_zip(args.zip, root, tmp / f"b{i}.zip", tz, umask, epoch))
        for (tz, umask, _, mode, _), data in zip(BUILDERS[1:], archives[1:]):
            check(data == archives[0],
                  f"TZ={tz}, umask {umask:04o}, files {mode:04o}: other bytes than the first")

        with zipfile.ZipFile(tmp / "b0.zip") as archive:
            names = [info.filename for info in archive.infolist()]
            check(names == ["Taxelwert.exe", "app.js", "icons/192.png", "index.html"],
                  f"entries {names}: the file, then the folder's files sorted")
            for info in archive.infolist():
                check(info.external_attr >> 16 == 0o100644,
                      f"{info.filename}: mode {info.external_attr >> 16:o}, not 100644")
                check(info.create_system == 3, f"{info.filename}: made on system {info.create_system}")
                check(info.extra == b"", f"{info.filename}: extra fields {info.extra!r}")

        for what, mtime, epoch, tz, expected in TIMES:
            root = tmp / what.replace(" ", "_")
            make_tree(root, mtime)
            run_zip(args.zip, root, tmp / "t.zip", tz, 0o022, epoch)
            with zipfile.ZipFile(tmp / "t.zip") as archive:
                got = {info.date_time for info in archive.infolist()}
            check(got == {expected}, f"{what}: entry times {sorted(got)}, expected {expected}")

    if not failures:
        print("zip.py: the same bytes for every builder, fixed modes, UTC times")
    return report()


if __name__ == "__main__":
    sys.exit(main())
