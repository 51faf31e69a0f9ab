#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The real window on screens of several sizes, each a private Xvfb without a
# window manager: where the designed place (249,111) leaves it on the
# screen, it stays there; on a netbook's 1024x600 and on 1600x1200 at 200 %
# (QT_SCALE_FACTOR=2) it is moved just enough to lie wholly on the screen,
# never made smaller. With GNOME's "Large text" (its text scaling factor,
# here in a settings file of the test's own) the whole window grows by that
# factor, also on top of a scale. Everything started here is ended here.
# Usage: test_bildschirm.sh PROGRAM
set -euo pipefail
PROGRAM="$1"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
XVFB_PID="" APP_PID="" EINSTELLUNGEN="$(mktemp -d)"
trap 'end_app_and_xvfb; rm -rf "$EINSTELLUNGEN"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# GNOME's settings as GLib reads them from a file: the machine's own
# (dconf) stay out.
mkdir -p "$EINSTELLUNGEN/glib-2.0/settings"

# screen, scale, GNOME's text scaling factor, the place expected in the
# screen's pixels ("-" where only "on the screen" is asked), the client
# size in pixels
while read -r bildschirm faktor text platz groesse; do
    printf '[org/gnome/desktop/interface]\ntext-scaling-factor=%s\n' "$text" \
        >"$EINSTELLUNGEN/glib-2.0/settings/keyfile"
    start_xvfb "$bildschirm"
    GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$EINSTELLUNGEN" QT_SCALE_FACTOR="$faktor" LC_ALL=C.UTF-8 \
        "$PROGRAM" 2>/dev/null &
    APP_PID=$!
    fenster="$(find_window '^Kalkulon$' 20)"
    [ -n "$fenster" ] || fail "$bildschirm at ${faktor}x: no window"
    sleep 0.5 # the window is where it was put when it maps
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    echo "$bildschirm at ${faktor}x, text ${text}x: ${WIDTH}x${HEIGHT} at $X,$Y"
    [ "${WIDTH}x${HEIGHT}" = "$groesse" ] || fail "$bildschirm at ${faktor}x: the window is ${WIDTH}x${HEIGHT}, not $groesse"
    breite="${bildschirm%x*}" hoehe="${bildschirm#*x}"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$breite" ] && [ $((Y + HEIGHT)) -le "$hoehe" ] ||
        fail "$bildschirm at ${faktor}x: the window runs off the screen"
    [ "$platz" = - ] || [ "$X,$Y" = "$platz" ] || fail "$bildschirm at ${faktor}x: the window is at $X,$Y, not $platz"
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
    kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""
done <<'FAELLE'
1280x800 1 1.0 249,111 688x517
1024x600 1 1.0 249,56 688x517
1600x1200 2 1.0 - 1376x1034
1280x800 1 1.25 - 860x646
1920x1440 2 1.25 - 1720x1293
1280x800 1 0.8 249,111 688x517
FAELLE
echo "PASS: the designed place where it fits, on the screen where it does not; larger with a larger text"
