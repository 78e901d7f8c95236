# Settings the scripts share, sourced by them rather than run: who may change the system, locks
# between runs, the Wine in which the Windows build's programs run, and waiting for what a program
# under test does.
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

# Holds an exclusive lock on the file $1 until the shell ends, and says so when it has to wait
# for another run that holds it. Programs started later inherit the lock's descriptor.
halte_sperre() {
    local fd
    mkdir -p "$(dirname "$1")"
    exec {fd}>"$1"
    flock -n "$fd" && return 0
    echo "${0##*/}: waiting for another run, which holds $1" >&2
    flock "$fd"
}

# Wine for the Windows build, in the prefix given: quiet, no Mono or Gecko installer asking for
# downloads. The prefix is made ready once: 64-bit, with Wine's own fonts in its Fonts folder,
# where Windows programs look (Wine does not offer them from its data folder by itself).
wine_umgebung() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    if [ ! -f "$WINEPREFIX/.taxelwert" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot --init
        wineserver -w
        cp -n /usr/share/wine/fonts/*.tt? "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
        touch "$WINEPREFIX/.taxelwert"
    fi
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
