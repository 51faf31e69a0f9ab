#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs one fuzz target for FUZZ_SECONDS (60 by default) from its seeds; the
# corpus grows beside the build, and a faulty input is saved next to it.
# Usage: run_fuzzer.sh TARGET SEEDS CORPUS
set -euo pipefail
target="$1" seeds="$2" corpus="$3"
mkdir -p "$corpus"
log="$corpus.log"
echo "-- $(basename "$target") for ${FUZZ_SECONDS:-60}s"
if ! "$target" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=5 -print_final_stats=1 \
        -artifact_prefix="$corpus-" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -40 "$log"
    echo "FAIL: $(basename "$target") found a fault (input saved as $corpus-*)"
    exit 1
fi
grep -E "^(Done|stat::number_of_executed_units)" "$log" || true
