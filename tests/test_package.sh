#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks that
# the files land where the desktop entry and the metainfo say, that the
# validators pass, that its dependencies were computed, and that the packaged
# program starts.
# Usage: test_package.sh BUILD_DIR
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >/dev/null)
DEB="$(ls "$WORK"/out/kalkulon_*.deb)"
echo "package: $(basename "$DEB")"
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"

fail() { echo "FAIL: $*"; exit 1; }

DESKTOP="$ROOT/usr/share/applications/kalkulon.desktop"
[ -f "$DESKTOP" ] || fail "no desktop entry"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate"
EXEC="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$DESKTOP")"
ICON="$(sed -n 's/^Icon=//p' "$DESKTOP")"
[ -x "$ROOT/usr/bin/$EXEC" ] || fail "Exec=$EXEC is not in /usr/bin"
[ -f "$ROOT/usr/share/icons/hicolor/scalable/apps/$ICON.svg" ] || fail "Icon=$ICON not installed"
grep -q '^Categories=.*Education;.*Math;' "$DESKTOP" || fail "categories"
grep -q '^Name=Kalkulon$' "$DESKTOP" || fail "name"

METAINFO="$ROOT/usr/share/metainfo/de.kalkulon.Kalkulon.metainfo.xml"
[ -f "$METAINFO" ] || fail "no metainfo"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">kalkulon.desktop</launchable>' "$METAINFO" || fail "launchable"
grep -q '<screenshot' "$METAINFO" || fail "no screenshot reference"

DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
echo "depends: $DEPENDS"
for dep in libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    [[ "$DEPENDS" == *"$dep"* ]] || fail "Depends lacks $dep"
done

# The packaged program starts and keeps running until it is ended.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$ROOT/usr/bin/$EXEC" 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "packaged program exited with $status"
echo "PASS: package content, validators, dependencies and start"
