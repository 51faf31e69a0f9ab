# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# For the tests of the Windows program in real windows: a fresh Wine prefix
# of their own, a private Xvfb, and the program they start as APP_PID; all of
# it ended, and the prefix removed, when the test ends. Sets WINEPREFIX and
# WINE, the command that runs a Windows program there (cmake/wine-run.sh);
# fehler MESSAGE ends the test as failed.
ORDNER="$(mktemp -d)"
export WINEPREFIX="$ORDNER/wine"
WINE=(bash "$(dirname "${BASH_SOURCE[0]}")/../cmake/wine-run.sh")
XVFB_PID="" APP_PID=""
aufraeumen() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    "${WINE[@]}" --stop
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$ORDNER"
}
trap aufraeumen EXIT
fehler() { echo "FAIL: $*"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
start_xvfb
"${WINE[@]}" --start

# warte_auf_ende WHAT: waits up to 10 s for APP_PID to end with status 0.
warte_auf_ende() {
    for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fehler "still running after $1"
    wait "$APP_PID" || fehler "exit status $? after $1"
    APP_PID=""
}
