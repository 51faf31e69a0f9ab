#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Kalkulon on Debian 13 as a school has it: the Debian package built here
# (on Debian 12, so that one package serves both) is installed with apt into
# the Debian 13 root that scripts/debian13.sh makes once per machine, on a
# throwaway layer over it, and there the real-window test and the Orca test
# run against Debian 13's Qt 6.8 and Orca 48, with a German locale.
# Usage: test_debian13.sh BUILD_DIR
set -euo pipefail
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BAU="$1" # common.sh (through debian13_wurzel.sh) has a BUILD of its own
source "$HIER/debian13_wurzel.sh"

# The package, into the build folder, which the root sees at its own path.
PAKET="$BAU/debian13-paket"
rm -rf "$PAKET"
(cd "$BAU" && cpack -G DEB --config "$BAU/CPackConfig.cmake" -B "$PAKET" >/dev/null)
DEB="$(ls "$PAKET"/kalkulon_*.deb)"
echo "package: $(basename "$DEB"), root: $WURZEL (Debian $(cat "$WURZEL/etc/debian_version"))"

in_root_overlay "$WURZEL" bash -euo pipefail -c '
    deb="$1" hier="$2" build="$3"
    export DEBIAN_FRONTEND=noninteractive
    # What the package depends on is there already; apt reads the archive
    # only when it is not.
    apt-get install -y -qq --no-install-recommends "$deb" >/tmp/apt.log 2>&1 ||
        { apt-get -qq update && apt-get install -y -qq --no-install-recommends "$deb" >/tmp/apt.log 2>&1; } ||
        { cat /tmp/apt.log; echo "FAIL: apt cannot install the package on Debian 13"; exit 1; }
    echo "installed: kalkulon $(dpkg-query -W -f="\${Version}" kalkulon) against Qt $(dpkg-query -W -f="\${Version}" libqt6core6t64) and Orca $(dpkg-query -W -f="\${Version}" orca)"
    bash "$hier/test_window.sh" /usr/bin/kalkulon "$build/screenshot-debian13.png"
    bash "$hier/test_orca.sh" /usr/bin/kalkulon
' test_debian13 "$DEB" "$HIER" "$BAU"
echo "PASS: on Debian 13 the package installs with apt, its window works and Orca reads it"
