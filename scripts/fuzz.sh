#!/usr/bin/env bash
# Builds the libFuzzer targets into build/fuzz and runs each for SECONDS
# (default 600). The corpus grows under build/fuzz/corpus; the seeds stay.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
SECONDS_PER_TARGET="${1:-600}"
CXX=clang++ configure_and_build "$BUILD/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALKULON_FUZZ=ON
for target in fuzz_strtoint fuzz_strtofloat fuzz_floattostr; do
    corpus="$BUILD/fuzz/corpus/$target"
    mkdir -p "$corpus"
    echo "-- $target for ${SECONDS_PER_TARGET}s"
    log="$BUILD/fuzz/$target.log"
    if ! "$BUILD/fuzz/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=5 \
            -print_final_stats=1 -artifact_prefix="$BUILD/fuzz/" "$corpus" "$ROOT/fuzz/seeds/$target" \
            >"$log" 2>&1; then
        tail -40 "$log"
        echo "FAIL: $target found a fault (input saved under $BUILD/fuzz/)"
        exit 1
    fi
    grep -E "^(Done|stat::number_of_executed_units)" "$log" || true
done
echo "fuzzing: no faults"
