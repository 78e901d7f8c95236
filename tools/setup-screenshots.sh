#!/usr/bin/env bash
# Pictures of every page and question of the Windows setup and its uninstaller as a user sees
# them under Wine, at 100 % and at 150 % (LogPixels 96 and 144), each in a fresh prefix: the
# first setup's welcome, terms, folder and finish pages, whose "Taxelwert starten" starts the
# program; the question while Taxelwert runs and the word after it was cancelled; the welcome
# page of an update and the question whether to cancel; the uninstaller's question while
# Taxelwert runs and its word after that, its confirmation page and its last page. Writes
# <scale>-<page>.png to the directory given (build/screenshots-setup by default) and the size of
# the ring on the welcome and finish pages. Needs the Windows build with its tests (tools/windows.sh
# --test builds them); not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
source tools/lib.sh
ziel=${1:-build/screenshots-setup}
mkdir -p "$ziel"
ziel=$(cd "$ziel" && pwd)
setup=$(ls build/windows/Taxelwert-*-setup.exe)
helfer=build/windows/tests/packaging/windows_helfer.exe
version=${setup##*/Taxelwert-}
version=${version%-setup.exe}
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8

seiten() {
    local skala=$1 dpi=$2 prefix
    prefix=$(pwd)/build/screenshots-setup-wine
    rm -rf "$prefix"
    wine_umgebung "$prefix"
    wine_dienste
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    zeigt() {
        wine "$helfer" /texte "Taxelwert $version" 2>/dev/null | tr -d '\r' | grep -qF -- "$1"
    }
    # foto NAME TEXT: once a window of the setup shows TEXT, its picture as NAME.
    foto() {
        warte_bis 600 zeigt "$2" || { echo "setup-screenshots: no '$2' for $1" >&2; return 0; }
        sleep 1
        wine "$helfer" /foto "Taxelwert $version" "Z:${ziel//\//\\}\\$skala-$1.bmp"
    }
    klicke() {
        wine "$helfer" /klicke "Taxelwert $version" "$1" || true
    }
    hauptfenster_zu() {
        wine "$helfer" /schliessen 'Taxelwert - Kalkulator' >/dev/null 2>&1 || true
        warte_bis 200 bash -c '! xdotool search --onlyvisible --name "^Taxelwert - Kalkulator$" >/dev/null 2>&1'
        warte_bis 600 wine_ruht || echo "setup-screenshots: still running in Wine: $(wine_programme)" >&2
    }

    wine "$setup" &
    foto setup-willkommen "Willkommen"
    klicke "Weiter >"
    foto setup-bedingungen "Annehmen"
    klicke "Annehmen"
    foto setup-ordner "Installieren"
    klicke "Installieren"
    foto setup-fertig "Fertigstellen"
    klicke "Fertigstellen"
    warte_bis 1200 fenster_id '^Taxelwert - Kalkulator$' >/dev/null ||
        echo "setup-screenshots: Taxelwert does not show its window" >&2

    wine "$setup" &
    foto setup-laeuft-noch "Taxelwert läuft noch."
    klicke "Abbrechen"
    foto setup-abgebrochen "Es wurde nichts geändert."
    klicke "OK"
    wait $! || true
    hauptfenster_zu

    wine "$setup" &
    foto setup-aktualisieren "wird aktualisiert"
    klicke "Abbrechen"
    foto setup-abbrechen "Sind Sie sicher"
    klicke "Ja"
    wait $! || true

    wine "$prefix/drive_c/Program Files/Taxelwert/Taxelwert.exe" &
    warte_bis 1200 fenster_id '^Taxelwert - Kalkulator$' >/dev/null ||
        echo "setup-screenshots: Taxelwert does not show its window" >&2
    wine "$helfer" /eintrag UninstallString &
    foto deinstallation-laeuft-noch "Taxelwert läuft noch."
    klicke "Abbrechen"
    foto deinstallation-abgebrochen "Es wurde nichts geändert"
    klicke "OK"
    wait $! || true
    hauptfenster_zu

    wine "$helfer" /eintrag UninstallString &
    foto deinstallation-bestaetigen "Deinstallieren"
    klicke "Deinstallieren"
    foto deinstallation-fertig "Die Deinstallation ist vollständig"
    klicke "Beenden"
    wait $! || true
    wine_dienste_beenden
    rm -rf "$prefix"
}

rm -f "$ziel"/*.png
seiten 100 96
seiten 150 144
python3 tools/setup-screenshots.py "$ziel"
ls "$ziel"
