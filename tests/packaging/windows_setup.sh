#!/usr/bin/env bash
# Installs Taxelwert with its setup in a fresh Wine prefix and removes it again with the commands
# its entry under Programs and Features names, checking after each step what is installed:
#  1. silently (/S) into Program Files: the program, the Start-menu shortcut and the entry;
#  2. while Taxelwert runs with only its Info window left open, the uninstaller and the setup
#     both end with exit code 2 and change nothing;
#  3. once it has ended, the setup updates the installation;
#  4. while another program holds Taxelwert.exe open, the uninstaller ends with 2 and leaves the
#     installation whole;
#  5. then it removes all of it and ends with 0: the entry's command returns the uninstaller's
#     own exit code;
#  6. a setup into a folder with blanks and an umlaut, then a silent one told another folder and
#     one through its pages, which says it updates and offers no folder, give one copy in that
#     folder and one entry; the uninstaller of a copy of that folder elsewhere removes only the
#     copy, and the entry's uninstaller all;
#  7. the uninstaller started from its folder as a double click does removes all as well;
#  8. a first setup through its pages that ends with "Taxelwert starten" has the desktop's
#     Explorer start the program, so it does not run as a child of the elevated setup;
#  9. while that runs, a setup cancelled at the question to close it says that nothing was
#     changed and ends with 2;
# 10. at 100 % and at 150 %, the ring on the welcome page is as wide as it is tall; cancelled
#     there, the setup ends with 1.
# The installed uninstaller must carry a manifest and a version block of its own as Windows
# wants them.
# Usage: windows_setup.sh Taxelwert-setup.exe Taxelwert.exe windows_helfer.exe WORKDIR
#        taxelwert-werte.json   (needs DISPLAY, xdotool)
set -Eeuo pipefail
shopt -s inherit_errexit
setup=$1
exe=$2
helfer=$3
werte=$5
: "${DISPLAY:?needs an X display: run under xvfb-run}"
hier=$(dirname "$0")
source "$hier/../../tools/lib.sh"
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Taxelwert'

fail() {
    echo "windows_setup: FAIL: $*" >&2
    exit 1
}
# A command that fails outside a check would end the script without a word.
fehler_mit_zeile windows_setup

# What the build defines: the version and the publisher the entry must name.
aus_dem_build() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]])' \
        "$werte" "$1"
}
version=$(aus_dem_build version)
herausgeber=$(aus_dem_build publisher)

rm -rf "$4/wine-setup"
wine_umgebung "$4/wine-setup"
# One server for the whole test, ended with every program left when the script ends: programs
# started one after another never meet a server on its way out, nor start its services anew.
wine_dienste
# A setup still open when the script ends is ended too, before the server.
einrichtung=
trap 'if [ -n "$einrichtung" ]; then kill "$einrichtung" 2>/dev/null || true; fi; wine_dienste_beenden' EXIT
standard="$WINEPREFIX/drive_c/Program Files/Taxelwert"
setup_w=$(winepath -w "$setup")

# Where a folder on drive C: (a Windows path) lies, worked out here: winepath has to start Wine,
# which right after the last program ended failed now and then.
auf_c() {
    local rest=${1#[Cc]:}
    rest=${rest%\\}
    printf '%s\n' "$WINEPREFIX/drive_c${rest//\\//}"
}
verknuepfung="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Taxelwert.lnk"

# A value of the uninstall entry, read from an export: that is UTF-16 and keeps every letter,
# where reg query would print in the console's code page.
wert() {
    local datei="$WINEPREFIX/drive_c/eintrag.reg"
    rm -f "$datei"
    wine reg export "$schluessel" 'C:\eintrag.reg' /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$datei" | tr -d '\r' |
        sed -n "s/^\"$1\"=\"\\(.*\\)\"\$/\\1/p; s/^\"$1\"=dword:\\(.*\\)\$/\\1/p" |
        sed -e 's/\\"/"/g' -e 's/\\\\/\\/g'
    rm -f "$datei"
}

# Runs a command line (/zeile LINE), or the command in a value of the entry (/eintrag VALUE), as
# Windows does, and fails unless it ends with exit code $1 within two minutes; $2 says what ran.
erwarte() {
    local soll=$1 was=$2 c=0
    shift 2
    timeout 120 wine "$helfer" "$@" || c=$?
    [ "$c" != 124 ] || fail "$was did not end within 120 s; running in Wine: $(wine_programme)"
    [ "$c" = "$soll" ] || fail "$was ended with exit code $c, not $soll"
}

# Waits until every program started in the prefix has ended, the copies and children that a setup
# or an uninstaller starts included, so that what the next check looks at is final.
alles_beendet() {
    warte_bis 600 wine_ruht || fail "still running in Wine after 60 s: $(wine_programme)"
}

# The installation in folder $1 (a Windows path), whole: program, uninstaller, shortcut, entry.
installiert() {
    local ordner
    ordner=$(auf_c "$1")
    cmp -s "$ordner/Taxelwert.exe" "$exe" || fail "no Taxelwert.exe, or another one, in '$1'"
    [ -f "$ordner/Deinstallieren.exe" ] || fail "no uninstaller in '$1'"
    [ -f "$verknuepfung" ] || fail "no Start-menu shortcut '$verknuepfung'"
    grep -aq 'Taxelwert.exe' "$verknuepfung" || fail "the shortcut does not point to Taxelwert.exe"
    [ "$(wert DisplayName)" = "Taxelwert" ] || fail "DisplayName is '$(wert DisplayName)'"
    [ "$(wert Publisher)" = "$herausgeber" ] || fail "Publisher is '$(wert Publisher)'"
    [ "$(wert InstallLocation)" = "$1" ] || fail "InstallLocation is '$(wert InstallLocation)'"
    [ "$(wert DisplayIcon)" = "$1\\Taxelwert.exe,0" ] || fail "DisplayIcon is '$(wert DisplayIcon)'"
    # Run in place (_?=, last and unquoted), the uninstaller's exit code is the command's.
    [ "$(wert UninstallString)" = "\"$1\\Deinstallieren.exe\" _?=$1" ] ||
        fail "UninstallString is '$(wert UninstallString)'"
    [ "$(wert QuietUninstallString)" = "\"$1\\Deinstallieren.exe\" /S _?=$1" ] ||
        fail "QuietUninstallString is '$(wert QuietUninstallString)'"
}

# Nothing of the installation in folder $1 (a Windows path) is left.
entfernt() {
    local ordner
    ordner=$(auf_c "$1")
    [ ! -e "$ordner" ] || fail "'$1' is left: $(ls -A "$ordner")"
    [ ! -e "$verknuepfung" ] || fail "the shortcut is left"
    wine reg query "$schluessel" >/dev/null 2>&1 && fail "the uninstall key is left"
    return 0
}

vorher=$(cd "$WINEPREFIX" && find . -path ./drive_c/windows -prune -o -print | sort)

# 1. A silent setup with the default folder.
erwarte 0 "the setup" /zeile "\"$setup_w\" /S"
alles_beendet
installiert 'C:\Program Files\Taxelwert'
[ "$(wert DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(wert DisplayVersion)'"
echo "windows_setup: installed, registered as '$(wert DisplayName)' $(wert DisplayVersion)"
python3 "$hier/check_windows_resources.py" --werte "$werte" "$standard/Deinstallieren.exe" ||
    fail "the uninstaller's manifest or version block"

# 2. Taxelwert started from its folder; the main window closed, its Info window left open.
wine "$standard/Taxelwert.exe" &
programm=$!
fenster() {
    warte_bis 600 fenster_id "$1" || fail "no window '$1' within 60 s"
}
haupt=$(fenster '^Taxelwert - Kalkulator$')
sleep 1
xdotool mousemove --window "$haupt" 116 384 click 1
info=$(fenster '^Info$')
sleep 1
wine "$helfer" /schliessen 'Taxelwert - Kalkulator' || fail "cannot close the main window"
hauptfenster_zu() {
    ! fenster_id '^Taxelwert - Kalkulator$' >/dev/null
}
warte_bis 100 hauptfenster_zu || fail "the main window does not close"
beendet $programm && fail "the program ended with its main window"
echo "windows_setup: Taxelwert runs with only its Info window open"

erwarte 2 "the uninstaller while Taxelwert runs" /eintrag QuietUninstallString
installiert 'C:\Program Files\Taxelwert'
echo "windows_setup: the uninstaller ended with 2 and removed nothing while Taxelwert runs"

# An older version's entry: a setup that stops must leave it as it is.
wine reg add "$schluessel" /v DisplayVersion /d 0.99 /f >/dev/null 2>&1
zeit=$(stat -c %Y "$standard/Taxelwert.exe")
sleep 1
erwarte 2 "the setup while Taxelwert runs" /zeile "\"$setup_w\" /S"
[ "$(wert DisplayVersion)" = "0.99" ] || fail "the stopped setup changed the entry"
[ "$(stat -c %Y "$standard/Taxelwert.exe")" = "$zeit" ] || fail "the stopped setup wrote files"
echo "windows_setup: the setup ended with 2 and changed nothing while Taxelwert runs"

# 3. "Fenster schließen" closes the last window, and the program ends.
xdotool mousemove --window "$info" 408 328 click 1
warte_bis 200 beendet $programm || fail "the program still runs after its last window closed"
erwarte 0 "the update" /zeile "\"$setup_w\" /S"
alles_beendet
installiert 'C:\Program Files\Taxelwert'
[ "$(wert DisplayVersion)" = "$version" ] || fail "the update left DisplayVersion '$(wert DisplayVersion)'"
echo "windows_setup: updated once Taxelwert had ended"

# 4. A file held open by another program cannot be removed: nothing is.
# Once, in a full run, Wine did not start the helper within 30 s; it gets a second start before
# the test gives up, and the failure then says what became of it.
sperre=
for versuch in 1 2; do
    wine "$helfer" /sperren 'C:\Program Files\Taxelwert\Taxelwert.exe' >"$4/sperre.txt" &
    sperre=$!
    warte_bis 300 grep -q gesperrt "$4/sperre.txt" 2>/dev/null && break
    if beendet $sperre; then
        wait $sperre && c=0 || c=$?
        fail "the helper could not hold Taxelwert.exe open: it ended with exit code $c"
    fi
    kill $sperre
    wait $sperre 2>/dev/null || true
    [ $versuch = 1 ] || fail "the helper could not hold Taxelwert.exe open: twice no word in 30 s"
    echo "windows_setup: the helper did not start within 30 s; once more"
done
erwarte 2 "the uninstaller with Taxelwert.exe held open" /eintrag QuietUninstallString
installiert 'C:\Program Files\Taxelwert'
kill $sperre
wait $sperre 2>/dev/null || true
echo "windows_setup: the uninstaller ended with 2 and removed nothing with Taxelwert.exe held open"

# 5. The silent removal that Programs and Features runs.
erwarte 0 "the uninstaller" /eintrag QuietUninstallString
alles_beendet
entfernt 'C:\Program Files\Taxelwert'
echo "windows_setup: uninstalled with exit code 0"

# 6. A folder of the user's choice, and an update that goes there without being told.
eigener='C:\Meine Programme\Fisch Rechner ä'
mkdir -p "$WINEPREFIX/drive_c/Meine Programme"
erwarte 0 "the setup into '$eigener'" /zeile "\"$setup_w\" /S /D=$eigener"
alles_beendet
installiert "$eigener"
erwarte 0 "the second setup" /zeile "\"$setup_w\" /S"
alles_beendet
installiert "$eigener"
erwarte 0 "the setup told another folder" \
    /zeile "\"$setup_w\" /S /D=C:\Program Files\Taxelwert"
alles_beendet
installiert "$eigener"
[ ! -e "$standard" ] || fail "a second setup installed into Program Files as well"
eintraege=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -c '^ *DisplayName *REG_SZ *Taxelwert$' || true)
[ "$eintraege" = 1 ] || fail "$eintraege uninstall entries named Taxelwert"
echo "windows_setup: the second setups went into '$eigener' as the first"

# The setup through its pages, as a user runs it: the welcome page says where it updates, and the
# terms lead straight to the installation, with no folder to choose.
#
# seite: the texts of the setup's window; none while it has no window. The helper fails then, which is no
# failure of the test: polled in a $( ), that failure would set off the trap of fehler_mit_zeile,
# which a $( ) does not spare for the || its caller stands in. What the page has to show, the
# callers check.
seite() {
    wine "$helfer" /texte "Taxelwert $version" 2>/dev/null | tr -d '\r' || true
}
zeigt() {
    grep -qF -- "$1" <<<"$(seite)"
}
klicke() {
    wine "$helfer" /klicke "Taxelwert $version" "$1" || fail "no button '$1' on the page"
}
wine "$setup" &
einrichtung=$!
warte_bis 600 zeigt "Willkommen" || fail "no welcome page within 60 s"
zeigt "Taxelwert $version ist in $eigener installiert und wird aktualisiert." ||
    fail "the welcome page does not say it updates '$eigener': $(seite)"
klicke "Weiter >"
warte_bis 300 zeigt "Annehmen" || fail "no terms page"
klicke "Annehmen"
warte_bis 600 zeigt "Fertigstellen" || fail "no finish page after the terms: $(seite)"
klicke "Taxelwert starten"
klicke "Fertigstellen"
warte_bis 300 beendet $einrichtung || fail "the setup does not end"
alles_beendet
installiert "$eigener"
[ ! -e "$standard" ] || fail "the setup through its pages installed into Program Files"
echo "windows_setup: the setup through its pages updated '$eigener' without offering a folder"

# A copy of the installation elsewhere, moved or left behind: its uninstaller removes the copy
# and leaves the installation, its entry and its shortcut alone.
kopie='C:\Alte Kopie'
cp -r "$(auf_c "$eigener")" "$(auf_c "$kopie")"
erwarte 0 "the uninstaller of a copy" /zeile "\"$kopie\\Deinstallieren.exe\" /S _?=$kopie"
alles_beendet
[ ! -e "$(auf_c "$kopie")" ] || fail "the copy's uninstaller left '$kopie'"
installiert "$eigener"
echo "windows_setup: the uninstaller of a copy removed only the copy"
erwarte 0 "the uninstaller in '$eigener'" /eintrag QuietUninstallString
alles_beendet
entfernt "$eigener"

# 7. The uninstaller started from its folder without _?=, as a double click does: NSIS runs a
# copy of it from the temporary folder and returns at once; the copy removes everything.
erwarte 0 "the setup" /zeile "\"$setup_w\" /S"
alles_beendet
installiert 'C:\Program Files\Taxelwert'
erwarte 0 "the uninstaller started from its folder" \
    /zeile '"C:\Program Files\Taxelwert\Deinstallieren.exe" /S'
alles_beendet
entfernt 'C:\Program Files\Taxelwert'
echo "windows_setup: uninstalled by the uninstaller started from its folder"

# 8. A first setup through its pages, its finish page's "Taxelwert starten" left as it is.
# The program that started the running Taxelwert.exe; nothing when none runs.
gestartet() {
    wine "$helfer" /eltern Taxelwert.exe 2>/dev/null | tr -d '\r'
}
laeuft_nicht() {
    [ -z "$(gestartet)" ]
}
wine "$setup" &
einrichtung=$!
warte_bis 600 zeigt "Willkommen" || fail "no welcome page within 60 s"
klicke "Weiter >"
warte_bis 300 zeigt "Annehmen" || fail "no terms page"
klicke "Annehmen"
warte_bis 300 zeigt "Installieren" || fail "no folder page after the terms: $(seite)"
klicke "Installieren"
warte_bis 600 zeigt "Fertigstellen" || fail "no finish page: $(seite)"
klicke "Fertigstellen"
warte_bis 300 beendet $einrichtung || fail "the setup does not end"
einrichtung=
warte_bis 600 fenster_id '^Taxelwert - Kalkulator$' >/dev/null ||
    fail "the finish page did not start Taxelwert: $(seite)"
installiert 'C:\Program Files\Taxelwert'
# Wine's Explorer runs the desktop for the whole session; the setup has ended.
eltern=$(gestartet)
[ "$eltern" = explorer.exe ] || fail "Taxelwert was started by '$eltern', not by the desktop's Explorer"
echo "windows_setup: the finish page had the desktop's Explorer start Taxelwert"

# 9. The setup while Taxelwert runs, cancelled at the question to close it.
wine "$helfer" /zeile "\"$setup_w\"" &
einrichtung=$!
warte_bis 600 zeigt "Taxelwert läuft noch." || fail "no question while Taxelwert runs: $(seite)"
klicke "Abbrechen"
warte_bis 300 zeigt "Die Einrichtung wurde abgebrochen. Es wurde nichts geändert." ||
    fail "no word that nothing was changed: $(seite)"
klicke "OK"
wait $einrichtung && c=0 || c=$?
einrichtung=
[ "$c" = 2 ] || fail "the setup cancelled while Taxelwert runs ended with exit code $c, not 2"
installiert 'C:\Program Files\Taxelwert'
echo "windows_setup: cancelled while Taxelwert runs, the setup said nothing was changed and ended with 2"
wine "$helfer" /schliessen 'Taxelwert - Kalkulator' || fail "cannot close the main window"
warte_bis 200 laeuft_nicht || fail "Taxelwert still runs after its window closed"
erwarte 0 "the uninstaller" /eintrag QuietUninstallString
alles_beendet
entfernt 'C:\Program Files\Taxelwert'

# 10. The welcome page at 150 % and at 100 % (the DPI of LogPixels from the next start of Wine
# on), then cancelled there.
fotos=$4
rund() {
    local bild="$fotos/willkommen-$1.bmp" masse
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    alles_beendet
    wine "$helfer" /zeile "\"$setup_w\"" &
    einrichtung=$!
    warte_bis 600 zeigt "Willkommen" || fail "no welcome page within 60 s"
    rm -f "$bild"
    wine "$helfer" /foto "Taxelwert $version" "Z:${bild//\//\\}" ||
        fail "no picture of the welcome page"
    masse=$(python3 "$hier/../../tools/setup-screenshots.py" --ring "$bild")
    read -r breite hoehe <<<"$masse"
    [ "$breite" = "$hoehe" ] || fail "at LogPixels $1 the ring is $masse pixels, not round"
    klicke "Abbrechen"
    warte_bis 300 zeigt "Sind Sie sicher" || fail "no question whether to cancel: $(seite)"
    klicke "Ja"
    wait $einrichtung && c=0 || c=$?
    einrichtung=
    [ "$c" = 1 ] || fail "the setup cancelled on its welcome page ended with exit code $c, not 1"
    echo "windows_setup: at LogPixels $1 the ring is $breite x $hoehe pixels"
}
rund 144
rund 96
rm -f "$fotos"/willkommen-*.bmp

nachher=$(cd "$WINEPREFIX" && find . -path ./drive_c/windows -prune -o -print | sort)
neu=$(comm -13 <(echo "$vorher") <(echo "$nachher") | grep -v -e '^./[a-z]*\.reg$' \
    -e '^./drive_c/users' -e '^./drive_c/Meine Programme$' || true)
[ -z "$neu" ] || fail "left behind: $neu"
echo "windows_setup: uninstalled, nothing left"
alles_beendet
wine_dienste_beenden
rm -rf "$WINEPREFIX"
