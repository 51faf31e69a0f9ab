#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds the Debian package, unpacks it into a scratch root and checks that
# the files land where the desktop entry and the metainfo say, that the
# validators and lintian pass, that its dependencies were computed, and that
# the packaged program starts (under EMULATOR, for a cross-built package).
# Usage: test_package.sh BUILD_DIR ARCHITECTURE [EMULATOR...]
set -euo pipefail
BUILD="$1" ARCH="$2"
shift 2
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >/dev/null)
DEB="$(ls "$WORK"/out/kalkulon_*.deb)"
echo "package: $(basename "$DEB")"
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"

fail() { echo "FAIL: $*"; exit 1; }

ID=de.kalkulon.Kalkulon
DESKTOP="$ROOT/usr/share/applications/$ID.desktop"
[ -f "$DESKTOP" ] || fail "no desktop entry"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate"
EXEC="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$DESKTOP")"
ICON="$(sed -n 's/^Icon=//p' "$DESKTOP")"
[ -x "$ROOT/usr/bin/$EXEC" ] || fail "Exec=$EXEC is not in /usr/bin"
[ "$ICON" = "$ID" ] || fail "Icon=$ICON is not named after $ID"
[ -f "$ROOT/usr/share/icons/hicolor/scalable/apps/$ICON.svg" ] || fail "Icon=$ICON not installed"
grep -q '^Categories=.*Education;.*Math;' "$DESKTOP" || fail "categories"
grep -q '^Name=Kalkulon$' "$DESKTOP" || fail "name"

METAINFO="$ROOT/usr/share/metainfo/$ID.metainfo.xml"
[ -f "$METAINFO" ] || fail "no metainfo"
appstreamcli validate --pedantic --no-net "$METAINFO" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METAINFO" || fail "launchable"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$METAINFO" || fail "project_license"
VERSION="$(dpkg-deb -f "$DEB" Version)"
grep -q "<release version=\"$VERSION\" date=\"[0-9-]*\"/>" "$METAINFO" || fail "no release $VERSION in the metainfo"

DOC="$ROOT/usr/share/doc/kalkulon"
grep -q '^License: GPL-3+' "$DOC/copyright" || fail "copyright"
zcat "$DOC/changelog.gz" | head -1 | grep -q "^kalkulon ($VERSION) " || fail "changelog.gz"
zcat "$ROOT/usr/share/man/man1/kalkulon.1.gz" | grep -q '^.TH KALKULON 1' || fail "man page"

# lintian: no error and no warning (info and pedantic tags are listed only).
LINTIAN="$(lintian --info --display-level '>=pedantic' "$DEB" 2>&1 || true)"
echo "$LINTIAN"
if grep -qE '^(E|W): ' <<<"$LINTIAN"; then fail "lintian reports errors or warnings"; fi
grep -q '<screenshot' "$METAINFO" || fail "no screenshot reference"

[ "$(dpkg-deb -f "$DEB" Architecture)" = "$ARCH" ] || fail "the package is not for $ARCH"
[[ "$(basename "$DEB")" == kalkulon_*_"$ARCH".deb ]] || fail "the file is not named for $ARCH"
DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
echo "depends: $DEPENDS"
erwartet=(libqt6widgets6 libfontconfig1 libc6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n)
# Where long double is not the x87's format, GNU MPFR computes.
[ "$ARCH" = amd64 ] || erwartet+=(libmpfr6)
for dep in "${erwartet[@]}"; do
    [[ "$DEPENDS" == *"$dep"* ]] || fail "Depends lacks $dep"
done
# The sketches and the icon are rendered when building: no SVG renderer at run time.
[[ "$DEPENDS" != *libqt6svg6* ]] || fail "Depends names libqt6svg6"

# The packaged program starts and keeps running until it is ended.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$@" "$ROOT/usr/bin/$EXEC" 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "packaged program exited with $status"
echo "PASS: package content, validators, lintian, dependencies and start"
