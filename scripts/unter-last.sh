#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs tests of a built preset again and again while every core is kept busy,
# to find checks that hold only on an idle machine or with one timing.
# Stops at the first failure. The busy loops end with the script.
# Usage: unter-last.sh PRESET RUNS [TEST_REGEX]
#   unter-last.sh windows 50 '^test_zugang$'   one test, 50 times in a row
#   unter-last.sh default 3                    the whole preset, 3 times
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
preset="$1" runs="$2" regex="${3:-}"
cd "$ROOT"
[ -d "build/${preset/#default/}" ] || { echo "Build the preset first: cmake --workflow --preset $preset" >&2; exit 1; }

schleifen=()
trap 'kill "${schleifen[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    schleifen+=($!)
done
echo "Load: ${#schleifen[@]} busy loops; $preset, $runs runs${regex:+ of $regex}"
start="$(date +%s)"
# One run is the whole selection in order, as the workflow runs it.
for run in $(seq "$runs"); do
    if ! ctest --preset "$preset" ${regex:+-R "$regex"} >"$BUILD/unter-last.log" 2>&1; then
        cat "$BUILD/unter-last.log"
        echo "FAIL: run $run of $runs failed under load (log above, also in $BUILD/unter-last.log)"
        exit 1
    fi
    echo "  run $run: $(grep -E 'tests passed' "$BUILD/unter-last.log")"
done
echo "PASS: $runs runs under load in $(( $(date +%s) - start )) s"
