#!/usr/bin/env python3
"""The sample sheet's copy-out as LibreOffice Calc reads it, in a German and an English locale.

A user pastes the copy-out into a spreadsheet. Headless, the stand-in for a paste is an import of
the same text as CSV with the options a paste in that locale has: tab as the one separator,
UTF-8, the locale's language, and the detection of special numbers (dates, times, percentages)
switched on, as a paste into a spreadsheet has it. Calc writes the sheet as flat ODF, where each
cell carries its type, and every cell is checked:

- a cell the copy-out means as a number (digits, perhaps after a '-', with marks between them)
  has to be written in the locale's plain form and arrive as a number of that value;
- every other cell has to arrive as the very text it is, never as a date or a number;
- an empty cell stays empty.

Before the copy-out, small texts with the faults the check is there for have to fail it, so
that a check that sees nothing cannot pass: a number grouped by thousands, one with the other
locale's mark, a cell that Calc takes for a date, and a label that it takes for a number.

Usage: check_calc_import.py TAXELWERT_TABELLENKOPIE
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# A locale: its name, its decimal separator and its language as Calc's import names it (an LCID).
LOCALES = [
    ("de_DE.UTF-8", ",", 1031),
    ("en_US.UTF-8", ".", 1033),
]

# Texts that have to fail the check, by locale name: each shows one fault the check is there for,
# with what the check has to say about it.
FEHLER = {
    "de_DE.UTF-8": [
        ("grouped", "Gewicht in g\n1.250\n", "not in the locale's plain form"),
        ("other mark", "K\n1.32\n", "a number, but Calc read string"),
        ("date", "Abweichung in %\n1.5.\n", "Calc read date"),
    ],
    "en_US.UTF-8": [
        ("grouped", "Gewicht in g\n1,250\n", "not in the locale's plain form"),
        ("other mark", "Abweichung in %\n-27,3\n", "a number, but Calc read string"),
        ("date", "Lage\n3/4\n", "Calc read date"),
        ("a label read as a number", "Lage\n+1\n", "a text, but Calc read float"),
    ],
}

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
# What the copy-out means as a number: digits with marks between them, perhaps an exponent.
EXPONENT = r"(?:E[-+][0-9]+)?"
GEMEINT_ZAHL = re.compile(r"-?[0-9][0-9.,]*" + EXPONENT)
TIMEOUT = 300


def attribut(element, ns, name, default=None):
    return element.get("{%s}%s" % (NS[ns], name), default)


def zelltext(zelle):
    """A cell's text as Calc shows it: its paragraphs with their runs of spaces and tabs."""

    def lauf(element):
        teile = [element.text or ""]
        for kind in element:
            tag = kind.tag.split("}")[1]
            if tag == "s":
                teile.append(" " * int(attribut(kind, "text", "c", "1")))
            elif tag == "tab":
                teile.append("\t")
            elif tag == "line-break":
                teile.append("\n")
            else:
                teile.append(lauf(kind))
            teile.append(kind.tail or "")
        return "".join(teile)

    return "\n".join(lauf(p) for p in zelle.findall("text:p", NS))


def lies_tabelle(fods):
    """The first sheet of a flat ODF file as rows of (type, value, text), repeats spelled out."""
    tabelle = ET.parse(fods).getroot().find(".//table:table", NS)
    zeilen = []
    for zeile in tabelle.iter("{%s}table-row" % NS["table"]):
        zellen = []
        for zelle in zeile:
            if zelle.tag.split("}")[1] not in ("table-cell", "covered-table-cell"):
                continue
            typ = attribut(zelle, "office", "value-type")
            wert = attribut(zelle, "office", "value") or attribut(zelle, "office", "date-value")
            inhalt = (typ, wert, zelltext(zelle))
            zellen += [inhalt] * int(attribut(zelle, "table", "number-columns-repeated", "1"))
        zeilen += [zellen] * int(attribut(zeile, "table", "number-rows-repeated", "1"))
    return zeilen


def pruefe(text, tabelle, trenner):
    """What differs between the copy-out and Calc's reading of it, one line each."""
    fehler = []
    plain = re.compile(r"-?[0-9]+(?:%s[0-9]+)?" % re.escape(trenner) + EXPONENT)
    zeilen = text.split("\n")
    if zeilen[-1] == "":
        zeilen.pop()
    for i in range(max(len(zeilen), len(tabelle))):
        soll_zeile = zeilen[i].split("\t") if i < len(zeilen) else []
        ist_zeile = tabelle[i] if i < len(tabelle) else []
        for j in range(max(len(soll_zeile), len(ist_zeile))):
            soll = soll_zeile[j] if j < len(soll_zeile) else ""
            typ, wert, gelesen = ist_zeile[j] if j < len(ist_zeile) else (None, None, "")
            ort = "line %d, cell %d %r" % (i + 1, j + 1, soll)
            if soll == "":
                if typ is not None or gelesen != "":
                    fehler.append("%s: empty, but Calc read %s %r" % (ort, typ, gelesen))
            elif GEMEINT_ZAHL.fullmatch(soll):
                if not plain.fullmatch(soll):
                    fehler.append("%s: a number not in the locale's plain form" % ort)
                if typ != "float":
                    fehler.append("%s: a number, but Calc read %s %r" % (ort, typ, gelesen))
                elif plain.fullmatch(soll) and not math.isclose(
                    float(wert), float(soll.replace(trenner, ".")), rel_tol=1e-15
                ):
                    fehler.append("%s: Calc read the number %s" % (ort, wert))
            elif typ != "string" or gelesen != soll:
                fehler.append("%s: a text, but Calc read %s %r" % (ort, typ, gelesen))
    return fehler


def calc_liest(dateien, locale, sprache, arbeit):
    """Has Calc import the tab-separated files in the locale; the flat ODF files it wrote."""
    aus = os.path.join(arbeit, "aus-" + locale)
    # A profile of its own for each run, so that runs side by side neither share nor wait for
    # one, and no display: the headless plug-in draws into memory.
    profil = tempfile.mkdtemp(prefix="profil-", dir=arbeit)
    umgebung = {
        k: v
        for k, v in os.environ.items()
        if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith("LC_")
    }
    umgebung.update(LANG=locale, LC_ALL=locale, HOME=arbeit, SAL_USE_VCLPLUGIN="svp")
    # Tab (9), '"' as the text delimiter (34), UTF-8 (76), from line 1, every column standard,
    # the language, quoted fields not forced to text, special numbers detected.
    filter_optionen = "9,34,76,1,,%d,false,true" % sprache
    befehl = [
        "soffice",
        "-env:UserInstallation=file://" + profil,
        "--headless",
        "--norestore",
        "--nolockcheck",
        "--infilter=Text - txt - csv (StarCalc):" + filter_optionen,
        "--convert-to",
        "fods",
        "--outdir",
        aus,
    ] + dateien
    lauf = subprocess.run(
        befehl, env=umgebung, cwd=arbeit, capture_output=True, text=True, timeout=TIMEOUT
    )
    ergebnisse = [
        os.path.join(aus, os.path.splitext(os.path.basename(d))[0] + ".fods") for d in dateien
    ]
    fehlend = [e for e in ergebnisse if not os.path.exists(e)]
    if lauf.returncode != 0 or fehlend:
        sys.exit(
            "check_calc_import: soffice ended with %d and wrote no %s\n%s%s"
            % (lauf.returncode, ", ".join(fehlend) or "fault", lauf.stdout, lauf.stderr)
        )
    return ergebnisse


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.rsplit("\n\n", 1)[1])
    programm = sys.argv[1]
    if shutil.which("soffice") is None:
        sys.exit("check_calc_import: no soffice (Debian: libreoffice-calc-nogui)")
    gescheitert = False
    with tempfile.TemporaryDirectory(prefix="taxelwert-calc-") as arbeit:
        for locale, trenner, sprache in LOCALES:
            kopie = subprocess.run([programm, trenner], check=True, capture_output=True)
            kopie = kopie.stdout.decode()
            texte = [("kopie", kopie, None)] + FEHLER[locale]
            dateien = []
            for k, (name, text, _) in enumerate(texte):
                datei = os.path.join(arbeit, "%s-%d.tsv" % (locale, k))
                with open(datei, "w", encoding="utf-8", newline="") as f:
                    f.write(text)
                dateien.append(datei)
            gelesen = calc_liest(dateien, locale, sprache, arbeit)
            for (name, text, erwartet), fods in zip(texte, gelesen):
                fehler = pruefe(text, lies_tabelle(fods), trenner)
                if name == "kopie":
                    zahlen = sum(1 for z in re.split("[\t\n]", text) if GEMEINT_ZAHL.fullmatch(z))
                    ausgang = "fails" if fehler else "passes"
                    print("%s: the copy-out, %d numbers: %s" % (locale, zahlen, ausgang))
                    for f in fehler:
                        print("  " + f)
                    gescheitert |= bool(fehler)
                else:
                    gefangen = any(erwartet in f for f in fehler)
                    ausgang = "caught" if gefangen else "NOT caught"
                    print("%s: the fault '%s': %s" % (locale, name, ausgang))
                    for f in fehler if not gefangen else []:
                        print("  " + f)
                    gescheitert |= not gefangen
    if gescheitert:
        sys.exit("check_calc_import: FAIL")
    print("check_calc_import: every number arrives as a number, every label as a text")


if __name__ == "__main__":
    main()
