#!/usr/bin/env bash
# Builds Kalkulon with its benchmarks into build/ and prints one table of
# figures against references measured in the same run. Options go to
# bench/run.py (--runs N, --idle-seconds S, --drill-pairs P).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec python3 "$ROOT/bench/run.py" "$BUILD" "$@"
