#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Started where no window can be opened (a text console, ssh without X
# forwarding, a platform that is not there), the program says so in one
# German line on stderr and exits with status 1, leaving no core file.
# Usage: test_ohne_anzeige.sh PROGRAM
set -uo pipefail
PROGRAM="$1"
ORDNER="$(mktemp -d)"
trap 'rm -rf "$ORDNER"' EXIT
cd "$ORDNER"
ulimit -c unlimited

fehler=0
pruefe() { # NAME EXPECTED-DETAIL ENV-ARGS...
    local name="$1" detail="$2"; shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$PROGRAM" >ausgabe 2>fehler
    local status=$?
    local zeilen
    zeilen="$(wc -l <fehler)"
    if [ "$status" != 1 ] || [ "$zeilen" != 1 ] || ! grep -q "^Kalkulon: Kein Fenster möglich, $detail" fehler ||
        [ -s ausgabe ] || [ -n "$(ls -A | grep -v -x -e ausgabe -e fehler)" ]; then
        echo "FAIL: $name: exit status $status, $zeilen lines on stderr, files: $(ls -A | tr '\n' ' ')"
        sed 's/^/    /' fehler
        fehler=1
    else
        echo "PASS: $name: $(cat fehler)"
    fi
    rm -f ./*
}

pruefe "no DISPLAY" "DISPLAY ist nicht gesetzt"
pruefe "DISPLAY without a server" "die Anzeige „:9876“ ist nicht erreichbar" DISPLAY=:9876
pruefe "a platform that is not there" "die Qt-Plattform „nichtda“ aus QT_QPA_PLATFORM" QT_QPA_PLATFORM=nichtda
# A Wayland session where Qt has no Wayland plugin (Debian 12 without
# qt6-wayland) and no X server runs for it.
if [ ! -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /nicht/da)/platforms/libqwayland-generic.so" ]; then
    pruefe "Wayland without qt6-wayland or Xwayland" "in dieser Wayland-Sitzung fehlen Qts Wayland-Anbindung (Paket qt6-wayland)" \
        WAYLAND_DISPLAY=wayland-9876 XDG_SESSION_TYPE=wayland
fi
exit "$fehler"
