#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Starts the built program in a real X window under Xvfb, checks that its
# window maps with the title "Kalkulon", saves a screenshot, and ends it with
# the keyboard: Tab to "Beenden", Return. Everything started here is ended here.
# Usage: test_window.sh PROGRAM SCREENSHOT.png
set -euo pipefail
PROGRAM="$1"
SCREENSHOT="$2"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
XVFB_PID="" APP_PID=""
trap end_app_and_xvfb EXIT

start_xvfb

dbus-run-session -- "$PROGRAM" &
APP_PID=$!

WINDOW="$(find_window '^Kalkulon$' 20)"
[ -n "$WINDOW" ] || { echo "FAIL: no window titled Kalkulon"; exit 1; }
TITLE="$(xdotool getwindowname "$WINDOW")"
[ "$TITLE" = "Kalkulon" ] || { echo "FAIL: title is '$TITLE'"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
echo "window $WINDOW mapped: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" = 688 ] && [ "$HEIGHT" = 517 ] || { echo "FAIL: client area ${WIDTH}x${HEIGHT}"; exit 1; }

sleep 0.5 # let the first frame paint
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SCREENSHOT"
echo "screenshot: $SCREENSHOT"

# The keyboard alone from "Radius r" (Edit20 on the "Zylinder" page, clicked
# into at its centre): six Tabs reach "Beenden" past Edit21, Edit23, Edit24,
# "Berechnung" and "Neu", and Return presses it.
xdotool mousemove --window "$WINDOW" 116 174 click 1
sleep 0.2
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Return
for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$APP_PID" 2>/dev/null; then echo "FAIL: still running after Tab to Beenden and Return"; exit 1; fi
wait "$APP_PID" && APP_PID="" || { echo "FAIL: exit status $?"; exit 1; }
echo "PASS: window mapped, screenshot saved, closed by Tab to Beenden and Return"
