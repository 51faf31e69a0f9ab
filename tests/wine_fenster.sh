# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# For the tests of the Windows program in real windows: a fresh Wine prefix
# of their own, a private Xvfb, and the program they start as APP_PID; all of
# it ended, and the prefix removed, when the test ends. Sets WINEPREFIX,
# WINE and WINESERVER; fehler MESSAGE ends the test as failed.
ORDNER="$(mktemp -d)"
export WINEPREFIX="$ORDNER/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINE="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver64)"
XVFB_PID="" APP_PID=""
aufraeumen() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$ORDNER"
}
trap aufraeumen EXIT
fehler() { echo "FAIL: $*"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
start_xvfb
"$WINE" wineboot -i </dev/null >/dev/null 2>&1

# warte_auf_ende WHAT: waits up to 10 s for APP_PID to end with status 0.
warte_auf_ende() {
    for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fehler "still running after $1"
    wait "$APP_PID" || fehler "exit status $? after $1"
    APP_PID=""
}
