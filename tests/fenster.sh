# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# For the tests of a program in a real window: a scratch folder ORDNER, a
# private Xvfb, and the program they start as APP_PID; all of it ended, and
# the folder removed, when the test ends (before that, emulator_ende if the
# test defines it). fehler MESSAGE ends the test as failed.
ORDNER="$(mktemp -d)"
XVFB_PID="" APP_PID=""
# Each step goes on whatever the one before it gave (under set -e a kill of
# a program that had already ended would leave the X server running).
aufraeumen() {
    [ -z "$APP_PID" ] || kill "$APP_PID" 2>/dev/null || true
    ! declare -F emulator_ende >/dev/null || emulator_ende || true
    [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$ORDNER"
}
trap aufraeumen EXIT
fehler() { echo "FAIL: $*"; exit 1; }
# A step that fails under set -e says which it was; the test would otherwise
# end without a word.
set -o errtrace
trap 'echo "FAIL: ${BASH_SOURCE[0]:-$0} line $LINENO: \"$BASH_COMMAND\" exited with $?" >&2' ERR

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
start_xvfb

# warte_auf_ende WHAT [SECONDS]: waits up to SECONDS (10) for APP_PID to end
# with status 0.
warte_auf_ende() {
    for _ in $(seq $(( ${2:-10} * 10 ))); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fehler "still running after $1"
    wait "$APP_PID" || fehler "exit status $? after $1"
    APP_PID=""
}
