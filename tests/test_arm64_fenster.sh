#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The arm64 program in a real X window (Qt's xcb platform on Xvfb) under
# qemu-aarch64, driven by real X keys: "Quader" with the inputs where a
# binary128 long double showed other digits than the x87 (65843,871 for
# 65843,87, 7,218 for 7,219); the results read off the screen by OCR; then
# Tab to "Beenden" and Return. An X server and a program of its own, both
# ended here (fenster.sh).
# Usage: test_arm64_fenster.sh SCREENSHOT.png EMULATOR... PROGRAM
set -euo pipefail
BILD="$1"
shift
source "$(dirname "${BASH_SOURCE[0]}")/fenster.sh"

LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb dbus-run-session -- "$@" </dev/null >"$ORDNER/ausgabe" 2>&1 &
APP_PID=$!
fenster="$(find_window '^Kalkulon$' 120)"
[ -n "$fenster" ] || { cat "$ORDNER/ausgabe"; fehler "no window titled Kalkulon"; }
eval "$(xdotool getwindowgeometry --shell "$fenster")"
echo "window $fenster: ${WIDTH}x${HEIGHT} at $X,$Y"
xdotool windowfocus --sync "$fenster"

# lies_ergebnisse EXPECTED: the three result fields (at 464,136, 464,224 and
# 464,312 on the page, which begins at 4,24 in the window) read by OCR
# until EXPECTED is among them.
lies_ergebnisse() {
    local ocr=""
    for _ in $(seq 40); do
        sleep 0.5
        import -window root -crop "135x210+$((X + 466))+$((Y + 158))" +repage -resize 300% "$ORDNER/ergebnisse.png"
        ocr="$(tesseract "$ORDNER/ergebnisse.png" - --psm 6 2>/dev/null | tr -s ' \n' ' ')"
        [[ " $ocr " == *" $1 "* ]] && { echo "results on the screen: $ocr"; return 0; }
    done
    fehler "the results read '$ocr', without $1"
}

# rechne L B H: types the three inputs from "Länge l" on, then presses
# "Berechnung", three Tab stops back.
rechne() {
    local erste=1 wert
    for wert in "$@"; do
        [ "$erste" ] || xdotool key --delay 150 Tab
        erste=""
        xdotool type --delay 100 -- "$wert"
    done
    xdotool key --delay 150 shift+Tab shift+Tab shift+Tab Return
}

# From the tab bar to "Quader", past "Berechnung" into "Länge l".
xdotool key --delay 150 ctrl+Tab ctrl+Tab Tab Tab
rechne 1 13168,7741 5
lies_ergebnisse "65843,87"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$BILD"

# "Neu" (seven Tabs on from "Berechnung") puts the focus into "Länge l".
xdotool key --delay 150 Tab Tab Tab Tab Tab Tab Tab Return
rechne 5 -0,25 1,023
lies_ergebnisse "7,219"

# Eight Tabs from "Berechnung" reach "Beenden"; Return presses it.
xdotool key --delay 150 Tab Tab Tab Tab Tab Tab Tab Tab Return
warte_auf_ende "Tab to Beenden and Return" 20
echo "PASS: the arm64 program in a real window shows the x87's digits and ends with Beenden"
