# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# start_xvfb [WIDTHxHEIGHT]: starts Xvfb on a free display, with one screen
# of that size (1280x800 unless given), exports DISPLAY and sets XVFB_PID.
# Whoever calls it ends the server (kill "$XVFB_PID"). A server that has not
# said its display within 60 s (a loaded two-core machine can take seconds)
# fails the caller with a line saying so, not with an empty DISPLAY.
start_xvfb() {
    local display_file
    display_file="$(mktemp)"
    Xvfb -displayfd 1 -screen 0 "${1:-1280x800}x24" -nolisten tcp >"$display_file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 600); do [ -s "$display_file" ] && break; sleep 0.1; done
    if ! [ -s "$display_file" ]; then
        rm -f "$display_file"
        echo "FAIL: Xvfb said no display within 60 s"
        return 1
    fi
    DISPLAY=":$(head -1 "$display_file")"
    export DISPLAY
    rm -f "$display_file"
    unset QT_QPA_PLATFORM
}

# end_app_and_xvfb: the trap of a test that starts the program (APP_PID) on
# a server of start_xvfb (XVFB_PID): ends both, whichever was started.
end_app_and_xvfb() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
}

# find_window NAME SECONDS: prints the id of the first visible window whose
# name matches NAME, waiting up to SECONDS for it; prints nothing if none
# came. A window that vanishes while xdotool walks the tree (Wine's
# installer opens and closes some) makes one search fail with BadWindow:
# the search is then made again, not taken for an answer.
find_window() {
    local ende=$((SECONDS + $2)) id
    while [ "$SECONDS" -lt "$ende" ]; do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
}
