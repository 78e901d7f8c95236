#!/usr/bin/env python3
"""Reads the setup and the uninstaller as Windows reads them before they start.

Each must carry a manifest that Microsoft's rules accept and a version block without an empty
or inconsistent value, naming the version, publisher and copyright of the program it installs,
and itself: what it is, and its own file name, which Task Manager and the file's properties show.
Usage: check_windows_resources.py --werte taxelwert-werte.json FILE...
"""

import argparse
import pathlib
import sys

from faults import failures, report
from windows_resources import check_windows_file, load_values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--werte", required=True)
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    values = load_values(args.werte)
    strings = {"ProductName": "Taxelwert", "FileVersion": values["version"],
               "ProductVersion": values["version"], "CompanyName": values["publisher"],
               "LegalCopyright": values["copyright"]}
    for path in args.files:
        name = pathlib.Path(path).name
        own = {"OriginalFilename": name,
               "FileDescription": "Deinstallation von Taxelwert" if name == "Deinstallieren.exe"
               else "Einrichtung von Taxelwert"}
        with open(path, "rb") as file:
            faults, _ = check_windows_file(file.read(), strings | own)
        failures.extend(f"{path}: {fault}" for fault in faults)
        print(f"{path}: {'faults' if faults else 'manifest and version block as Windows wants them'}")
    return report(sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
