#!/usr/bin/env bash
# Starts Taxelwert.exe under Wine on the X display in a German locale and uses it as a person
# would: the window "Taxelwert - Kalkulator" appears with its 700 x 431 client area, "Karpfen" is
# chosen in the list, row 2 is answered for 50 cm and its weight '2750' read back through the
# clipboard, and "Beenden" ends the program with exit code 0.
# Usage: windows_smoke.sh Taxelwert.exe   (needs DISPLAY, xdotool, xclip, xwininfo)
set -Eeuo pipefail
shopt -s inherit_errexit
exe=$1
: "${DISPLAY:?needs an X display: run under xvfb-run}"
source "$(dirname "$0")/../../tools/lib.sh"
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8

fail() {
    echo "windows_smoke: FAIL: $*" >&2
    exit 1
}
# A command that fails outside a check would end the script without a word.
fehler_mit_zeile windows_smoke

"$(dirname "$0")/../../tools/wine.sh" "$exe" &
programm=$!
trap 'kill $programm 2>/dev/null || true' EXIT

# The window, or nothing once the program has ended without one.
fenster_oder_ende() {
    fenster_id '^Taxelwert - Kalkulator$' || beendet $programm
}
fenster=$(warte_bis 600 fenster_oder_ende) || true
if [ -z "$fenster" ]; then
    beendet $programm && fail "the program ended before its window appeared"
    fail "no window 'Taxelwert - Kalkulator' within 60 s"
fi
sleep 1

groesse=$(xwininfo -id "$fenster" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "windows_smoke: client area $groesse"
[ "$groesse" = "700x431" ] || fail "client area is $groesse, not 700x431"

# Positions in pixels inside the client area, from the window's table of controls.
klicke() {
    xdotool mousemove --window "$fenster" "$1" "$2" click 1
    sleep 0.3
}
# The list: a click on its first entry gives it the focus; typing a name chooses that entry.
klicke 240 70
xdotool type --delay 80 Karpfen
sleep 0.5
# Row 2: length 50, then Go.
klicke 90 272
xdotool key ctrl+a
xdotool type --delay 80 50
klicke 536 272
sleep 0.5
# The answer stands in the weight field of row 2; copy it as a user would.
printf '' | xclip -selection clipboard
klicke 270 272
xdotool key ctrl+a ctrl+c
sleep 0.5
gewicht=$(xclip -o -selection clipboard 2>/dev/null || true)
echo "windows_smoke: row 2 weight '$gewicht'"
[ "$gewicht" = "2750" ] || fail "row 2 shows '$gewicht', not '2750'"

klicke 580 384
warte_bis 200 beendet $programm || fail "the program still runs 20 s after Beenden"
trap - EXIT
code=0
wait $programm || code=$?
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "windows_smoke: ok"
