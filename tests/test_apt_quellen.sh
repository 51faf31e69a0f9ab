#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Debian's sources come from the machine's own apt sources: machine_apt_sources
# (scripts/lib/debian-sources.sh) turns a fixture machine's one-line and deb822 entries,
# some with deb-src lines already there, into the expected private set-up;
# and no script names an archive's address of its own.
set -euo pipefail
hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$hier/../scripts/common.sh"
source "$ROOT/scripts/lib/debian-sources.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fixture="$hier/apt-quellen"
machine_apt_sources deb-src "$scratch/quellen" "$fixture/maschine/sources.list" "$fixture/maschine/sources.list.d"
if ! diff -ru "$fixture/erwartet" "$scratch/quellen"; then
    echo "FAIL: the deb-src set-up differs from the expected one (diff above)"
    exit 1
fi
echo "PASS: one-line and deb822 entries become deb-src, each once, disabled ones left out"

# The same entries as binary sources (as for a sysroot): only the type changes.
machine_apt_sources deb "$scratch/binaer" "$fixture/maschine/sources.list" "$fixture/maschine/sources.list.d"
for datei in sources.list sources.list.d/debian.sources; do
    if ! diff -u <(sed 's/^deb-src/deb/; s/^Types: deb-src/Types: deb/' "$fixture/erwartet/$datei") "$scratch/binaer/$datei"; then
        echo "FAIL: $datei as type deb differs (diff above)"
        exit 1
    fi
done
echo "PASS: the same entries as type deb"

# Addresses of archives belong to the machine, not to the project.
if adressen="$(grep -rnE 'https?://' "$ROOT/scripts" "$ROOT/cmake" "$ROOT/.ci")"; then
    echo "FAIL: an address in the project's scripts:"
    echo "$adressen"
    exit 1
fi
echo "PASS: no archive address in scripts/, cmake/ or .ci/"
