#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The arm64 package on Debian 13 (a Raspberry Pi on Raspberry Pi OS, which is
# built on it): apt of the Debian 13 root that scripts/debian13.sh makes,
# with a private state whose one architecture is arm64 (nothing installed,
# no foreign architecture added, each file checked against the archive's
# signed index), resolves the package's dependencies against Debian 13's
# arm64 archive and fetches them; they are unpacked with the package into a
# scratch folder of the build, and the packaged program's real-window test
# runs under qemu-aarch64 against those libraries (Qt 6.8).
# Usage: test_arm64_debian13.sh BUILD_DIR
set -euo pipefail
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BAU="$1" # common.sh (through debian13_wurzel.sh) has a BUILD of its own
source "$HIER/debian13_wurzel.sh"

PAKET="$BAU/debian13-paket"
ZIEL="$BAU/debian13-arm64"
rm -rf "$PAKET" "$ZIEL"
(cd "$BAU" && cpack -G DEB --config "$BAU/CPackConfig.cmake" -B "$PAKET" >/dev/null)
DEB="$(ls "$PAKET"/kalkulon_*_arm64.deb)"
echo "package: $(basename "$DEB"), root: $WURZEL (Debian $(cat "$WURZEL/etc/debian_version"))"

# fetch_debian_packages, inside the root with its apt sources; the files
# stay in the build folder between runs (apt fetches only what changed),
# which the root sees at its own path.
in_root_overlay "$WURZEL" bash -euo pipefail -c '
    source "$1/scripts/common.sh"
    source "$1/scripts/lib/debian-sources.sh"
    deb="$2" ordner="$3" ziel="$4"
    fetch_debian_packages arm64 "$ordner" "$deb" >"$ordner.log" 2>&1 ||
        { cat "$ordner.log"; echo "FAIL: the package'"'"'s dependencies cannot be met on Debian 13 arm64"; exit 1; }
    # Debian 13 keeps everything under /usr; /lib is the link base-files
    # makes on installation, which unpacking alone does not.
    mkdir -p "$ziel"
    ln -s usr/lib "$ziel/lib"
    for paket in "$ordner"/apt/archives/*.deb "$deb"; do dpkg-deb -x "$paket" "$ziel"; done
    echo "Debian 13 arm64: $(ls "$ordner"/apt/archives/*.deb | wc -l) packages besides Kalkulon, Qt $(ls "$ordner"/apt/archives | sed -n "s/^libqt6core6t64_\([^_]*\)_.*/\1/p")"
' test_arm64_debian13 "$ROOT" "$DEB" "$BAU/debian13-arm64-apt" "$ZIEL"

bash "$HIER/test_arm64_fenster.sh" "$BAU/screenshot-arm64-debian13.png" \
    bash "$ROOT/cmake/qemu-run.sh" "$ZIEL" "$ZIEL/usr/bin/kalkulon"
echo "PASS: the arm64 package's dependencies are met on Debian 13, and its window works against Debian 13's arm64 libraries"
