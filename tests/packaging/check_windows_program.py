#!/usr/bin/env python3
"""Reads Taxelwert.exe as Windows would load it.

The program must be a 64-bit GUI-subsystem program (no console window) with ASLR and DEP,
stripped, carry a version block and an application manifest that Windows accepts, naming the
program with the build's id, version, publisher and copyright, and import
nothing but Windows' own DLLs: Qt and the C and C++ runtimes are linked in, so the one file runs
on any Windows without an installation.
"""

import argparse
import re
import subprocess
import sys

from faults import check, failures, report
from windows_manifest import check_own
from windows_resources import check_windows_file, load_values

# Windows' own DLLs that a static Qt program may import. msvcrt.dll ships with every Windows; the
# api-ms-win-* names are API sets that Windows resolves itself since Windows 8.
WINDOWS_DLLS = {
    "advapi32.dll", "comdlg32.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll", "dxgi.dll",
    "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll", "netapi32.dll",
    "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
    "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll", "wtsapi32.dll",
    "authz.dll", "dwrite.dll", "shcore.dll", "winspool.drv",
    "api-ms-win-core-synch-l1-2-0.dll", "api-ms-win-core-winrt-l1-1-0.dll",
    "api-ms-win-core-winrt-string-l1-1-0.dll",
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--werte", required=True)
    parser.add_argument("program")
    args = parser.parse_args()

    headers = subprocess.run([args.objdump, "-p", args.program], check=True,
                             capture_output=True, text=True).stdout
    imports = sorted({m.lower() for m in re.findall(r"DLL Name: (\S+)", headers)})
    print("imports:", " ".join(imports))
    check(imports, "no import table found")
    foreign = [dll for dll in imports if dll not in WINDOWS_DLLS]
    check(not foreign, f"imports DLLs that Windows does not bring: {foreign}")

    check(re.search(r"^Magic\s+020b\s+\(PE32\+\)", headers, re.M),
          "not a 64-bit (PE32+) program")
    subsystem = re.search(r"^Subsystem\s+(\S+)", headers, re.M)
    check(subsystem and int(subsystem.group(1), 16) == 2,
          f"subsystem is {subsystem.group(1) if subsystem else '?'}, not 2 (Windows GUI)")
    # Windows' counterparts of the Linux hardening: address space layout randomisation with a
    # 64-bit range, and no code run from data pages.
    for flag in ("HIGH_ENTROPY_VA", "DYNAMIC_BASE", "NX_COMPAT"):
        check(re.search(rf"^\s+{flag}$", headers, re.M), f"DllCharacteristics lack {flag}")
    symbols = re.search(r"^PointerToSymbolTable\s+(\S+)", headers, re.M)
    check(symbols is None or int(symbols.group(1), 16) == 0, "the program is not stripped")

    sections = subprocess.run([args.objdump, "-h", args.program], check=True,
                              capture_output=True, text=True).stdout
    check(".debug" not in sections, "the program carries debug sections")
    check(".rsrc" in sections, "the program carries no resources")

    data = open(args.program, "rb").read()
    values = load_values(args.werte)
    faults, manifest = check_windows_file(data, {
        "OriginalFilename": "Taxelwert.exe", "ProductName": "Taxelwert",
        "FileVersion": values["version"], "ProductVersion": values["version"],
        "FileDescription": "Taxelwert-Kalkulator", "CompanyName": values["publisher"],
        "LegalCopyright": values["copyright"]})
    failures.extend(faults)
    if manifest is not None:
        failures.extend(check_own(manifest, values["app_id"], values["version"]))
    print(f"size: {len(data)} bytes ({len(data) / 1e6:.1f} MB)")

    return report(sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
