#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Windows program in a real window under Wine (Qt's windows platform
# plugin on Xvfb), driven by real X keys: to "Rechentrainer", into the answer
# field, 0 and Return before any question, which logs "Rechnung 1: Richtig!
# (=0)" (read off the screen by OCR), then Tab to "Beenden" and Return. A
# prefix, an X server and a program of its own, all ended here.
# Usage: test_wine_fenster.sh kalkulon.exe SCREENSHOT.png
set -euo pipefail
PROGRAMM="$1" BILD="$2"
source "$(dirname "${BASH_SOURCE[0]}")/wine_fenster.sh"
"${WINE[@]}" "$PROGRAMM" </dev/null >/dev/null 2>&1 &
APP_PID=$!
fenster="$(find_window '^Kalkulon$' 60)"
[ -n "$fenster" ] || fehler "no window titled Kalkulon"
eval "$(xdotool getwindowgeometry --shell "$fenster")"
echo "window $fenster: ${WIDTH}x${HEIGHT} at $X,$Y"
xdotool windowfocus --sync "$fenster"

# The notebook has the focus at start: Ctrl+Tab to "Rechentrainer", then
# past the log and the two operands into the answer field.
xdotool key --delay 150 ctrl+Tab Tab Tab Tab Tab 0 Return
# The log lies at 40,72 on the page, which begins at 4,24 in the window.
ocr=""
for _ in $(seq 20); do
    sleep 0.5
    import -window root -crop "257x185+$((X + 44))+$((Y + 96))" +repage -resize 300% "$ORDNER/protokoll.png"
    ocr="$(tesseract "$ORDNER/protokoll.png" - --psm 6 2>/dev/null | tr -s ' \n' ' ')"
    [[ "$ocr" == *"Rechnung 1: Richtig!"* ]] && break
done
[[ "$ocr" == *"Rechnung 1: Richtig!"* ]] || fehler "the log reads '$ocr'"
echo "log line on the screen: $ocr"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$BILD"

# Start, the difficulty, Stop, "Beenden"; Return presses it.
xdotool key --delay 150 Tab Tab Tab Tab Return
warte_auf_ende "Tab to Beenden and Return"
echo "PASS: the Windows program in a real window: answer logged, ended with Beenden"
