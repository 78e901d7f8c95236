#!/usr/bin/env bash
# Installs Taxelwert with its setup silently (/S) into a fresh Wine prefix, checks the installed
# program, the Start-menu shortcut and the entry under Programs and Features, uninstalls silently
# with the command that entry names, and checks that nothing of it is left.
# Usage: windows_setup.sh Taxelwert-setup.exe Taxelwert.exe WORKDIR
set -euo pipefail
setup=$1
exe=$2
source "$(dirname "$0")/../../tools/lib.sh"
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Taxelwert'

fail() {
    echo "windows_setup: FAIL: $*" >&2
    exit 1
}

rm -rf "$3/wine-setup"
wine_umgebung "$3/wine-setup"
ordner="$WINEPREFIX/drive_c/Program Files/Taxelwert"
verknuepfung="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Taxelwert.lnk"

wert() {
    wine reg query "$schluessel" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

vorher=$(cd "$WINEPREFIX" && find . -path ./drive_c/windows -prune -o -print | sort)
wine "$setup" /S
wineserver -w

cmp -s "$ordner/Taxelwert.exe" "$exe" || fail "no Taxelwert.exe, or another one, in '$ordner'"
[ -f "$ordner/Deinstallieren.exe" ] || fail "no uninstaller in '$ordner'"
[ -f "$verknuepfung" ] || fail "no Start-menu shortcut '$verknuepfung'"
grep -aq 'Taxelwert.exe' "$verknuepfung" || fail "the shortcut does not point to Taxelwert.exe"
[ "$(wert DisplayName)" = "Taxelwert" ] || fail "DisplayName is '$(wert DisplayName)'"
[ "$(wert DisplayVersion)" = "1.00" ] || fail "DisplayVersion is '$(wert DisplayVersion)'"
[ "$(wert Publisher)" = "taxelwert.example" ] || fail "Publisher is '$(wert Publisher)'"
[ "$(wert DisplayIcon)" = 'C:\Program Files\Taxelwert\Taxelwert.exe,0' ] ||
    fail "DisplayIcon is '$(wert DisplayIcon)'"
abmelden=$(wert QuietUninstallString)
[ "$abmelden" = '"C:\Program Files\Taxelwert\Deinstallieren.exe" /S' ] ||
    fail "QuietUninstallString is '$abmelden'"
echo "windows_setup: installed, registered as '$(wert DisplayName)' $(wert DisplayVersion)"

# What Programs and Features runs for a silent removal: the quoted program and its option. The
# uninstaller copies itself away and returns at once; the copy has finished when Wine has.
programm=${abmelden#\"}
programm=${programm%%\"*}
wine "$programm" ${abmelden##*\" }
wineserver -w

[ ! -e "$ordner" ] || fail "'$ordner' is left: $(ls -A "$ordner")"
[ ! -e "$verknuepfung" ] || fail "the shortcut is left"
wine reg query "$schluessel" >/dev/null 2>&1 && fail "the uninstall key is left"
nachher=$(cd "$WINEPREFIX" && find . -path ./drive_c/windows -prune -o -print | sort)
neu=$(comm -13 <(echo "$vorher") <(echo "$nachher") | grep -v -e '^./[a-z]*\.reg$' \
    -e '^./drive_c/users' || true)
[ -z "$neu" ] || fail "left behind: $neu"
echo "windows_setup: uninstalled, nothing left"
rm -rf "$WINEPREFIX"
