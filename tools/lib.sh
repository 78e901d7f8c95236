# Settings the scripts share, sourced by them rather than run: who may change the system, and the
# Wine in which the Windows build's programs run.
# shellcheck shell=bash

# System changes (apt-get, locale-gen) run as they are for root and through sudo for anyone else.
# shellcheck disable=SC2034
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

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

# Each Windows build directory has its own prefix, beside what the build made: the tests under
# Wine share it, and it goes when the build directory goes.
wine_des_builds() {
    wine_umgebung "$(cd "$1" && pwd)/wine"
}
