#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Windows program read through UI Automation, as NVDA and Narrator read
# it, under Debian 13's Wine 10 (Debian 12's Wine 8 answers only the root):
# in the Debian 13 root that scripts/debian13.sh makes once per machine, on
# a throwaway layer over it. There the project's UIA client (uia/) is built
# with that root's MinGW-w64 (Debian 12's headers lack the client
# interfaces), and test_uia_wine10.py drives the program with real keys on
# Xvfb while the client reports its tree and events, in the root's own Wine
# prefix (German, as a German school's Windows).
# Usage: test_uia_wine10.sh KALKULON.exe
set -euo pipefail
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PROGRAMM="$1"
source "$HIER/debian13_wurzel.sh"

in_root_overlay "$WURZEL" bash -euo pipefail -c '
    programm="$1" hier="$2"
    ordner="$(mktemp -d)"
    XVFB_PID=""
    export WINEPREFIX=/root/wine10 # made with the root, written on the throwaway layer
    wine_run=(bash "$hier/../cmake/wine-run.sh")
    # Each step whatever the one before gave (set -e holds in the trap too).
    trap "\"\${wine_run[@]}\" --stop || true; [ -z \"\$XVFB_PID\" ] || kill \"\$XVFB_PID\" || true; rm -rf \"\$ordner\"" EXIT
    x86_64-w64-mingw32-g++-posix -std=c++17 -O1 -Wall -Werror -static -o "$ordner/uia_leser.exe" \
        "$hier/uia/uia_leser.cpp" -luiautomationcore -lole32 -loleaut32 -luuid
    source "$hier/deutsch.sh"
    deutsch "$ordner"
    source "$hier/../scripts/xvfb.sh"
    start_xvfb
    "${wine_run[@]}" --start
    echo "Wine $(wine --version 2>/dev/null), locale $LANG"
    python3 "$hier/test_uia_wine10.py" "$programm" "$ordner/uia_leser.exe"
 ' test_uia_wine10 "$PROGRAMM" "$HIER"
echo "PASS: the Windows program read through UI Automation under Wine 10: tree, focus, announcements"
