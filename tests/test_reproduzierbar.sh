#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The same commit gives the same bytes: builds what the artefacts need a
# second time, from a copy of the source at another path (the tracked files
# as they stand, uncommitted changes included), with another umask, time
# zone and locale and later in time, and compares each artefact with this
# build's, byte for byte. On a difference diffoscope says where.
# Usage: test_reproduzierbar.sh SOURCE BUILD PRESET TARGET... -- ARTEFACT...
# An ARTEFACT is a file or folder of the build folder, or DEB for the Debian
# package (made by cpack from either build).
set -euo pipefail
QUELLE="$1" BAU="$2" PRESET="$3"
shift 3
ziele=()
while [ "$1" != "--" ]; do ziele+=("$1"); shift; done
shift
artefakte=("$@")
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HIER/deutsch.sh"
source "$HIER/kopie_der_quelle.sh"

# This build as the source now stands (a commit since it was built moves
# its time), so that only the second build is new.
# Through its preset, whose environment the build may need (node's modules
# for the browser's).
(cd "$QUELLE" && cmake --build --preset "$PRESET" --target "${ziele[@]}" >/dev/null) ||
    { echo "FAIL: this build does not build"; exit 1; }
epoche="$(cat "$BAU/source-date-epoch")"
arbeit="$(mktemp -d /tmp/kalkulon-zweiter-bau.XXXXXX)"
trap 'rm -rf "$arbeit"' EXIT
zweite="$arbeit/quelle/kalkulon"
kopie_der_quelle "$QUELLE" "$zweite"

start="$(date +%s)"
(
    umask 002
    export TZ=Pacific/Auckland SOURCE_DATE_EPOCH="$epoche"
    mkdir -p "$arbeit/locale"
    deutsch "$arbeit"
    echo "$LANG${LOCPATH:+ (made for this test)}" >"$arbeit/sprache"
    cd "$zweite"
    cmake --preset "$PRESET" -DBUILD_TESTING=OFF -DKALKULON_BENCH=OFF >"$arbeit/configure.log" 2>&1 ||
        { tail -30 "$arbeit/configure.log"; echo "FAIL: the second build does not configure"; exit 1; }
    cmake --build --preset "$PRESET" --target "${ziele[@]}" >"$arbeit/build.log" 2>&1 ||
        { tail -30 "$arbeit/build.log"; echo "FAIL: the second build fails"; exit 1; }
)
zweiter_bau="$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$(find "$zweite/build" -maxdepth 2 -name CMakeCache.txt | head -1)")"
echo "second build: $zweiter_bau (umask 002, TZ Pacific/Auckland, $(cat "$arbeit/sprache")), $(( $(date +%s) - start )) s"

# deb BUILD OUT [UMASK]: the Debian package of BUILD, made in OUT.
deb() {
    (umask "${3:-022}" && cd "$2" && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2" >/dev/null) ||
        { echo "FAIL: cpack in $1"; exit 1; }
    ls "$2"/kalkulon_*.deb
}

unterschiede=0
vergleiche() {
    if cmp -s "$1" "$2"; then
        echo "same bytes: ${1#"$3"/} ($(sha256sum <"$1" | cut -c1-16))"
        return
    fi
    unterschiede=$((unterschiede + 1))
    echo "DIFFERENT: ${1#"$3"/}"
    diffoscope --no-progress --text - "$1" "$2" 2>&1 | head -80 || true
}

for artefakt in "${artefakte[@]}"; do
    if [ "$artefakt" = DEB ]; then
        mkdir -p "$arbeit/deb-1" "$arbeit/deb-2"
        vergleiche "$(deb "$BAU" "$arbeit/deb-1")" "$(deb "$zweiter_bau" "$arbeit/deb-2" 002)" "$arbeit/deb-1"
    elif [ -d "$BAU/$artefakt" ]; then
        diff <(cd "$BAU/$artefakt" && find . -type f | sort) <(cd "$zweiter_bau/$artefakt" && find . -type f | sort) ||
            { echo "FAIL: $artefakt holds other files in the second build"; exit 1; }
        while IFS= read -r datei; do
            vergleiche "$BAU/$artefakt/$datei" "$zweiter_bau/$artefakt/$datei" "$BAU"
        done < <(cd "$BAU/$artefakt" && find . -type f | sort | sed 's|^\./||')
    else
        vergleiche "$BAU/$artefakt" "$zweiter_bau/$artefakt" "$BAU"
    fi
done
[ "$unterschiede" = 0 ] || { echo "FAIL: $unterschiede artefacts differ between the two builds"; exit 1; }
echo "PASS: every artefact has the same bytes from the second build"
