#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Windows program's window on screens of several sizes and at raised
# DPI, as on a netbook or a Windows laptop at 150-200 %: where the designed
# place (249,111) leaves it on the screen, it stays there; elsewhere it is
# moved just enough to lie wholly on the screen, never made smaller; with
# Windows' text size ("Make text bigger") the whole window grows by it. Each
# case on a private Xvfb of its size, with the DPI and the text size set in
# the Wine prefix's registry as Windows' settings set them. Everything started here is
# ended here.
# Usage: test_wine_bildschirm.sh KALKULON.exe
set -euo pipefail
PROGRAMM="$1"
source "$(dirname "${BASH_SOURCE[0]}")/wine_fenster.sh"

# screen, DPI (96 = 100 %), text size in percent, what is expected of the
# place, the client size in the screen's pixels. The window manager here is Wine's own, which puts
# a frame and caption round the client: the first case, where the designed
# place is kept, gives where the client then lies ("entworfen"); on the
# netbook the window keeps its left edge and moves up ("hoeher"); "-" asks
# only that it lies wholly on the screen.
while read -r bildschirm dpi text platz groesse; do
    "${WINE[@]}" --stop
    kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true
    start_xvfb "$bildschirm"
    # The DPI is written with Wine's services up (a reg that has to start
    # them itself on the new screen failed now and then under load) and
    # takes effect when they start again.
    "${WINE[@]}" --start
    for schluessel in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        "${WINE[@]}" reg add "$schluessel" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >"$ORDNER/reg.log" 2>&1 ||
            fehler "$bildschirm at $dpi DPI: Wine's reg did not set the DPI: $(cat "$ORDNER/reg.log")"
    done
    "${WINE[@]}" reg add 'HKCU\Software\Microsoft\Accessibility' /v TextScaleFactor /t REG_DWORD /d "$text" /f \
        </dev/null >"$ORDNER/reg.log" 2>&1 ||
        fehler "$bildschirm at $text % text: Wine's reg did not set the text size: $(cat "$ORDNER/reg.log")"
    "${WINE[@]}" --stop
    "${WINE[@]}" --start
    "${WINE[@]}" "$PROGRAMM" </dev/null >/dev/null 2>&1 &
    APP_PID=$!
    fenster="$(find_window '^Kalkulon$' 60)"
    [ -n "$fenster" ] || fehler "$bildschirm at $dpi DPI: no window"
    sleep 0.5 # the window is where it was put when it maps
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    echo "$bildschirm at $dpi DPI, text $text %: ${WIDTH}x${HEIGHT} at $X,$Y"
    [ "$groesse" = - ] || [ "${WIDTH}x${HEIGHT}" = "$groesse" ] ||
        fehler "$bildschirm at $dpi DPI: the window is ${WIDTH}x${HEIGHT}, not $groesse"
    breite="${bildschirm%x*}" hoehe="${bildschirm#*x}"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$breite" ] && [ $((Y + HEIGHT)) -le "$hoehe" ] ||
        fehler "$bildschirm at $dpi DPI: the window runs off the screen"
    case "$platz" in
        entworfen)
            [ -z "${ENTWORFEN_X:-}" ] || [ "$X,$Y" = "$ENTWORFEN_X,$ENTWORFEN_Y" ] ||
                fehler "$bildschirm at $dpi DPI: the window is at $X,$Y, not at the designed place ($ENTWORFEN_X,$ENTWORFEN_Y)"
            ENTWORFEN_X="$X" ENTWORFEN_Y="$Y" ;;
        hoeher) [ "$X" = "$ENTWORFEN_X" ] && [ "$Y" -lt "$ENTWORFEN_Y" ] ||
            fehler "$bildschirm at $dpi DPI: the window is at $X,$Y, not moved up from $ENTWORFEN_X,$ENTWORFEN_Y" ;;
    esac
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
done <<'FAELLE'
1600x1200 96 100 entworfen 688x517
1280x800 96 100 entworfen 688x517
1024x600 96 100 hoeher 688x517
1600x1200 192 100 - 1376x1034
1280x1024 144 100 - 1032x776
1600x1200 96 150 - 1032x776
1920x1440 144 125 - 1290x969
FAELLE
echo "PASS: the designed place where it fits, on the screen where it does not; larger with a larger text"
