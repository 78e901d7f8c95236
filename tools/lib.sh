# Settings the scripts share, sourced by them rather than run: who may change the system, locks
# between runs, the Wine in which the Windows build's programs run and its services, and waiting
# for what a program under test does.
# shellcheck shell=bash

# System changes (apt-get, locale-gen) run as they are for root and through sudo for anyone else.
# shellcheck disable=SC2034
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get as root, never asking: sudo drops DEBIAN_FRONTEND from the environment, so it is set
# behind sudo, where a debconf question would otherwise stop a run.
apt_als_root() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

# A failure outside a check names its file, line and command: under set -E the trap fires in
# functions, subshells and $( ) too, where set -e alone ends a script without a word. $1 names
# the script in the message.
fehler_mit_zeile() {
    # shellcheck disable=SC2016
    trap 'echo "'"$1"': FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: \"$BASH_COMMAND\" ended with exit code $?" >&2' ERR
}

# Holds an exclusive lock on the file $1 until the shell ends, and says so when it has to wait
# for another run that holds it. Programs started later inherit the lock's descriptor; anything
# that may outlive the shell is started through ohne_unsere_dateien.
halte_sperre() {
    local fd
    mkdir -p "$(dirname "$1")"
    exec {fd}>"$1"
    flock -n "$fd" && return 0
    echo "${0##*/}: waiting for another run, which holds $1" >&2
    flock "$fd"
}

# Runs a command with its standard input and output on /dev/null and no other descriptor of ours:
# for Wine's server and services, which outlive the command that starts them and would otherwise
# hold a lock or a test's output open for as long as they run.
ohne_unsere_dateien() {
    (
        for fd in /proc/"$BASHPID"/fd/*; do
            fd=${fd##*/}
            [ "$fd" -le 2 ] || eval "exec $fd>&-"
        done
        exec "$@" </dev/null >/dev/null 2>&1
    )
}

# Wine for the Windows build, in the prefix given: quiet, no Mono or Gecko installer asking for
# downloads. The prefix is made ready once, under a lock beside it, so that runs started together
# never make it twice: 64-bit, with Wine's own fonts in its Fonts folder, where Windows programs
# look (Wine does not offer them from its data folder by itself). The mark is set last, so a
# prefix left half made is made ready again.
wine_umgebung() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    [ ! -f "$WINEPREFIX/.taxelwert" ] || return 0
    (
        halte_sperre "$WINEPREFIX.lock"
        if [ ! -f "$WINEPREFIX/.taxelwert" ]; then
            mkdir -p "$WINEPREFIX"
            ohne_unsere_dateien wineboot --init
            wineserver -w
            cp -n /usr/share/wine/fonts/*.tt? "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
            touch "$WINEPREFIX/.taxelwert"
        fi
    )
}

# Wine's server and services for a run of programs in $WINEPREFIX (after wine_umgebung, on the
# display the programs use), until the shell that calls it exits. Left to itself, Wine starts them
# with the first program, which then shares its output with them, and ends them 3 s after the
# last, so the next program starts them again or meets a server on its way out. Here the server
# is persistent, its services are started at once with their output on /dev/null, and at the end
# the server and every program still running in the prefix are ended, in a trap on EXIT. A server
# left in the prefix by an earlier run is ended first; the callers hold the lock of the prefix's
# build directory (or own the prefix alone).
wine_dienste() {
    wineserver -k 2>/dev/null || true
    ohne_unsere_dateien wineserver -p
    ohne_unsere_dateien wine cmd /c exit
    wine_dienste_prefix=$WINEPREFIX
    trap wine_dienste_beenden EXIT
}

# Ends what wine_dienste started; once, so a script may call it before it removes the prefix.
wine_dienste_beenden() {
    [ -n "${wine_dienste_prefix:-}" ] || return 0
    WINEPREFIX=$wine_dienste_prefix wineserver -k 2>/dev/null || true
    wine_dienste_prefix=
}

# The Windows programs that run in $WINEPREFIX, one a line ("PID command line"), Wine's own
# services left out: what Wine's server would wait for before it ends.
wine_programme() {
    local umgebungen datei pid exe zeile
    mapfile -t umgebungen < <(grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null || true)
    for datei in "${umgebungen[@]}"; do
        pid=${datei#/proc/}
        pid=${pid%/environ}
        exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
        case $exe in /usr/lib/wine/wineserver*) continue ;; /usr/lib/wine/*) ;; *) continue ;; esac
        zeile=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        zeile=${zeile%"${zeile##*[! ]}"}
        case $zeile in
        'C:\windows\system32\services.exe' | 'C:\windows\system32\winedevice.exe' | \
            'C:\windows\system32\plugplay.exe' | 'C:\windows\system32\rpcss.exe' | \
            'C:\windows\system32\svchost.exe '* | 'C:\windows\system32\explorer.exe /desktop')
            continue
            ;;
        esac
        printf '%s %s\n' "$pid" "$zeile"
    done
}

# For warte_bis: no Windows program runs in $WINEPREFIX but Wine's services.
wine_ruht() {
    [ -z "$(wine_programme)" ]
}

# The static Qt for Windows that the windows presets build against, built first when it is not
# cached (tools/cross-qt.sh); cmake/windows.cmake finds it through TAXELWERT_QT_WINDOWS.
qt_fuer_windows() {
    TAXELWERT_QT_WINDOWS=$(tools/cross-qt.sh)
    export TAXELWERT_QT_WINDOWS
}

# Each Windows build directory has its own prefix, beside what the build made: the tests under
# Wine share it, and it goes when the build directory goes.
wine_des_builds() {
    wine_umgebung "$(cd "$1" && pwd)/wine"
}

# Polls a command every tenth of a second until it succeeds, for at most $1 tenths; the status and
# output are those of its last call.
warte_bis() {
    local zehntel=$1 _
    shift
    for _ in $(seq "$zehntel"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# For warte_bis: process $1 has ended.
beendet() {
    ! kill -0 "$1" 2>/dev/null
}

# For warte_bis: the id of the first visible X window whose name matches $1, or failure.
fenster_id() {
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || true
    w=${w%%$'\n'*}
    [ -n "$w" ] && echo "$w"
}

# The browser page's locked npm tools (the page tests and the closure compiler that shrinks the
# page's glue code), installed from web/test/package-lock.json when they are missing or older.
web_werkzeuge() {
    command -v npm >/dev/null || apt_als_root install -y --no-install-recommends npm
    if [ ! -f web/test/node_modules/.package-lock.json ] ||
        [ web/test/package-lock.json -nt web/test/node_modules/.package-lock.json ]; then
        (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci)
    fi
}
