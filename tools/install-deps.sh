#!/usr/bin/env bash
# Installs the Debian packages of the groups of tools/debian-packages.txt named as arguments that
# are missing (through sudo when not root), and when the locales' package is among them, makes
# sure the UTF-8 locales the tests pin exist: the German one, and the English one in which the
# copy-out is read back by a spreadsheet. Without arguments: every group.
# Usage: tools/install-deps.sh [GROUP...]
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
liste=$here/debian-packages.txt

mapfile -t gruppen < <(sed -n 's/^\[\([a-z]*\)\][[:space:]]*$/\1/p' "$liste")
[ $# -gt 0 ] || set -- "${gruppen[@]}"
for g in "$@"; do
    case " ${gruppen[*]} " in
    *" $g "*) ;;
    *)
        echo "install-deps: no group '$g' in $liste (groups: ${gruppen[*]})" >&2
        exit 2
        ;;
    esac
done

mapfile -t wanted < <(awk -v gruppen=" $* " '
    /^\[/ { gruppe = substr($1, 2, length($1) - 2); next }
    { sub(/#.*/, ""); gsub(/[[:space:]]/, "") }
    $0 != "" && index(gruppen, " " gruppe " ") && !gesehen[$0]++' "$liste")
missing=()
for p in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_als_root update
    apt_als_root install -y --no-install-recommends "${missing[@]}"
fi

case " ${wanted[*]} " in
*" locales "*)
    # Read whole before grep looks: grep -q stops at the first match, and a writer still writing
    # into the pipe would fail with SIGPIPE, which pipefail reports as a failure.
    locales=$(locale -a 2>/dev/null || true)
    fehlt=0
    for l in de_DE en_US; do
        if ! grep -qix "$l.utf8" <<<"$locales"; then
            $sudo sed -i "s/^# *$l.UTF-8 UTF-8/$l.UTF-8 UTF-8/" /etc/locale.gen
            grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
            fehlt=1
        fi
    done
    [ $fehlt = 0 ] || $sudo locale-gen
    ;;
esac
