#!/usr/bin/env python3
"""Installs the build into a fresh prefix and checks the tree a Linux desktop relies on.

The program, its desktop entry and AppStream metainfo must land in the GNU directories, every
hicolor size must be a PNG of that size, desktop-file-validate and appstreamcli must accept
the installed metadata, and the copyright, changelog and manual page must be where Debian
looks for them.
"""

import argparse
import configparser
import gzip
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from faults import check, failures, report

ICON = "taxelwert"
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

def run(command):
    try:
        result = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError:
        return None
    return result


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def validate(tool, arguments, path):
    result = run([tool, *arguments, str(path)])
    if result is None:
        failures.append(f"{tool} not found: install its package")
        return
    output = (result.stdout + result.stderr).strip()
    print(f"$ {pathlib.Path(tool).name} {' '.join(arguments)} {path.name}\n{output}")
    check(result.returncode == 0, f"{pathlib.Path(tool).name} rejects {path.name}")
    return output


def check_manpage(manpage, args):
    """The manual page formats without a warning, as lintian runs man, and whatis finds it."""
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    try:
        result = subprocess.run(
            [args.man, "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", str(manpage)],
            capture_output=True, text=True, env=environment)
    except FileNotFoundError:
        failures.append(f"{args.man} not found: install man-db")
        return
    remarks = result.stderr.strip()
    print(f"$ man --warnings -l {manpage.name}\n{remarks}")
    check(result.returncode == 0 and not remarks, f"man has remarks on {manpage.name}")
    output = validate(args.lexgrog, [], manpage) or ""
    check(f'"taxelwert - ' in output, f"lexgrog finds no whatis entry in {manpage.name}")


def check_tree(prefix, args):
    app_id = args.app_id
    binary = prefix / "bin" / "taxelwert"
    check(binary.is_file(), f"missing {binary}")
    check(binary.stat().st_mode & 0o111 if binary.exists() else False, f"{binary} not executable")

    desktop = prefix / "share" / "applications" / f"{app_id}.desktop"
    if check(desktop.is_file(), f"missing {desktop}"):
        # Hints count too: a missing main category, say, hides the program in the menu.
        remarks = validate(args.desktop_file_validate, [], desktop)
        check(not remarks, "desktop-file-validate has remarks")
        entry = configparser.RawConfigParser(strict=True, interpolation=None)
        entry.optionxform = str
        entry.read(desktop, encoding="utf-8")
        group = entry["Desktop Entry"]
        expected = {
            "Type": "Application",
            "Name": "Taxelwert",
            "Name[de]": "Taxelwert",
            "Comment[de]": "Konditionsfaktor von Fischen aus Länge und Gewicht berechnen",
            "Exec": "taxelwert",
            "Icon": ICON,
            "Terminal": "false",
            # Qt's X11 window class is the application name the program sets.
            "StartupWMClass": "Taxelwert",
        }
        for key, value in expected.items():
            check(group.get(key) == value, f"desktop entry {key}={group.get(key)!r}, want {value!r}")
        check("Comment" in group, "desktop entry has no default Comment")
        check(group.get("Exec", "").split()[0] == binary.name,
              "desktop entry does not start the installed program")

    metainfo = prefix / "share" / "metainfo" / f"{app_id}.metainfo.xml"
    if check(metainfo.is_file(), f"missing {metainfo}"):
        output = validate(args.appstreamcli, ["validate", "--no-net"], metainfo) or ""
        check(not re.search(r"^[WE]:", output, re.MULTILINE),
              "appstreamcli reports warnings or errors")
        root = ET.parse(metainfo).getroot()
        check(root.findtext("id") == app_id, f"metainfo id {root.findtext('id')!r}")
        check(root.findtext("launchable") == f"{app_id}.desktop",
              "metainfo does not launch the installed desktop entry")
        check(root.find(f"releases/release[@version='{args.version}']") is not None,
              f"metainfo has no release {args.version}")

    hicolor = prefix / "share" / "icons" / "hicolor"
    for size in PNG_SIZES:
        icon = hicolor / f"{size}x{size}" / "apps" / f"{ICON}.png"
        if check(icon.is_file(), f"missing {icon}"):
            check(png_size(icon) == (size, size), f"{icon} is {png_size(icon)}, want {size}x{size}")
    svg = hicolor / "scalable" / "apps" / f"{ICON}.svg"
    if check(svg.is_file(), f"missing {svg}"):
        root = ET.parse(svg).getroot()
        check(root.tag == "{http://www.w3.org/2000/svg}svg", f"{svg} is not SVG")

    # Debian's documents: lintian rejects a package without them, and the gzip files must be the
    # same bytes on every build (highest level, no name, no time).
    docs = prefix / "share" / "doc" / "taxelwert"
    copyright = docs / "copyright"
    if check(copyright.is_file(), f"missing {copyright}"):
        check(copyright.read_text(encoding="utf-8").startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
            f"{copyright} is not in the machine-readable format")
    changelog = docs / "changelog.gz"
    manpage = prefix / "share" / "man" / "man1" / "taxelwert.1.gz"
    for path in (changelog, manpage):
        if check(path.is_file(), f"missing {path}"):
            header = path.read_bytes()[:10]
            check(header[:3] == b"\x1f\x8b\x08", f"{path} is not gzip")
            check(header[3] & 0x08 == 0, f"{path} keeps the file name")
            check(header[4:8] == bytes(4), f"{path} keeps a time stamp")
            check(header[8] == 2, f"{path} is not compressed at the highest level")
    if changelog.is_file():
        first = gzip.decompress(changelog.read_bytes()).decode("utf-8").splitlines()[0]
        check(first.startswith(f"taxelwert ({args.version}) "),
              f"changelog starts with {first!r}")
    if manpage.is_file():
        check_manpage(manpage, args)

    # Nothing but those: a stray file would end up in the package too.
    expected_files = {binary, desktop, metainfo, svg, copyright, changelog, manpage}
    expected_files |= {hicolor / f"{s}x{s}" / "apps" / f"{ICON}.png" for s in PNG_SIZES}
    installed = {p for p in prefix.rglob("*") if p.is_file() or p.is_symlink()}
    for extra in sorted(installed - expected_files):
        failures.append(f"unexpected installed file {extra.relative_to(prefix)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--config", default="")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--desktop-file-validate", required=True)
    parser.add_argument("--appstreamcli", required=True)
    parser.add_argument("--man", required=True)
    parser.add_argument("--lexgrog", required=True)
    parser.add_argument("--version", required=True, help="the project's version")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="taxelwert-install-") as temp:
        prefix = pathlib.Path(temp)
        command = [args.cmake, "--install", args.build_dir, "--prefix", str(prefix)]
        if args.config:
            command += ["--config", args.config]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            print("FAIL: cmake --install failed")
            return 1
        check_tree(prefix, args)

    return report()


if __name__ == "__main__":
    sys.exit(main())
