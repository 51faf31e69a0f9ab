#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Windows Installer package as a school's IT uses it, under Wine in a
# fresh prefix of its own: a silent install puts the program, its licence and
# LIESMICH.txt into Program Files, a Start-menu entry and an entry in "Apps &
# features" (publisher, version, icon); the installed program starts and
# ends with Alt+F4; the same package once more, then a newer one over it,
# leave one entry of the newer version; a silent uninstall leaves no file,
# shortcut or registry key. Everything started here is ended here.
# The files installed are the files shipped (SHIPPED_FOLDER: the stripped
# program, the Windows texts), byte for byte.
# Usage: test_msi.sh PACKAGE.msi NEWER.msi NEWER_VERSION SHIPPED_FOLDER
set -euo pipefail
PAKET="$1" NEUER="$2" NEUE_VERSION="$3" VERTEILT="$4"
source "$(dirname "${BASH_SOURCE[0]}")/wine_fenster.sh"
windows_pfad() { echo "Z:${1//\//\\}"; }
msiexec() { "${WINE[@]}" msiexec "$@" </dev/null >/dev/null 2>&1; }
eintraege() { # the uninstall entries named Kalkulon, as "version|publisher|icon"
    "${WINE[@]}" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { if (name == "Kalkulon") print version "|" publisher "|" icon; name = version = publisher = icon = "" }
             $1 == "DisplayName" { sub(/^ *DisplayName +REG_SZ +/, ""); name = $0 }
             $1 == "DisplayVersion" { version = $3 }
             $1 == "Publisher" { sub(/^ *Publisher +REG_SZ +/, ""); publisher = $0 }
             $1 == "DisplayIcon" { icon = $3 }
             END { if (name == "Kalkulon") print version "|" publisher "|" icon }'
}
PROGRAMM="$WINEPREFIX/drive_c/Program Files/Kalkulon"
# Windows puts a per-machine package's entry into the common Start menu;
# Wine 8 puts it into the Start menu of the user who installs.
verknuepfung() {
    ls "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kalkulon.lnk" \
       "$WINEPREFIX/drive_c/users/"*"/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kalkulon.lnk" 2>/dev/null
}

msiexec /i "$(windows_pfad "$PAKET")" /qn || fehler "silent install: exit status $?"
for datei in kalkulon.exe LICENSE.txt LIESMICH.txt; do
    [ -f "$PROGRAMM/$datei" ] || fehler "no $datei in Program Files\\Kalkulon"
    cmp -s "$PROGRAMM/$datei" "$VERTEILT/$datei" ||
        fehler "$datei in Program Files is not the one shipped ($(stat -c %s "$PROGRAMM/$datei") bytes, shipped $(stat -c %s "$VERTEILT/$datei"))"
done
[ -n "$(verknuepfung)" ] || fehler "no Start-menu entry Kalkulon"
eintrag="$(eintraege)"
version="$(basename "$PAKET" .msi)"; version="${version#kalkulon-}"
[ "$(echo "$eintrag" | wc -l)" = 1 ] && [[ "$eintrag" == "$version|Die Kalkulon-Entwickler|"* ]] ||
    fehler "uninstall entry: '$eintrag'"
echo "PASS: installed silently: files, Start-menu entry, uninstall entry $eintrag"

"${WINE[@]}" "C:\\Program Files\\Kalkulon\\kalkulon.exe" </dev/null >/dev/null 2>&1 &
APP_PID=$!
fenster="$(find_window '^Kalkulon$' 60)"
[ -n "$fenster" ] || fehler "the installed program shows no window"
xdotool windowfocus --sync "$fenster" key --delay 100 alt+F4
warte_auf_ende "Alt+F4"
echo "PASS: the installed program starts and ends"

msiexec /i "$(windows_pfad "$PAKET")" /qn || fehler "the same package again: exit status $?"
[ "$(eintraege | wc -l)" = 1 ] || fehler "the same package again: $(eintraege)"
msiexec /i "$(windows_pfad "$NEUER")" /qn || fehler "the newer package: exit status $?"
eintrag="$(eintraege)"
[ "$(echo "$eintrag" | wc -l)" = 1 ] && [[ "$eintrag" == "$NEUE_VERSION|"* ]] ||
    fehler "after the newer package: '$eintrag'"
[ -f "$PROGRAMM/kalkulon.exe" ] || fehler "the newer package removed the program"
echo "PASS: the same package again, then version $NEUE_VERSION over it: one entry, $eintrag"

msiexec /x "$(windows_pfad "$NEUER")" /qn || fehler "silent uninstall: exit status $?"
[ ! -e "$PROGRAMM" ] || fehler "left behind: $(ls -A "$PROGRAMM")"
[ -z "$(verknuepfung)" ] || fehler "the Start-menu entry is left behind: $(verknuepfung)"
[ -z "$(eintraege)" ] || fehler "the uninstall entry is left behind"
"${WINE[@]}" reg query 'HKLM\Software\Kalkulon' </dev/null >/dev/null 2>&1 && fehler "HKLM\\Software\\Kalkulon is left behind"
echo "PASS: uninstalled silently, nothing left"
