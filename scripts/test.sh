#!/usr/bin/env bash
# Builds Kalkulon into build/ (installing what is missing) and runs every test:
# the unit, form and window tests; the same suite built with AddressSanitizer
# and UndefinedBehaviorSanitizer; and a short run of each fuzz target.
# Exits non-zero on the first failure. FUZZ_SECONDS sets the fuzzing time per
# target (60 by default).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages

echo "== Build and unit, form and window tests"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$BUILD" --output-on-failure

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build "$BUILD/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKALKULON_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$BUILD/sanitize" --output-on-failure

echo "== Fuzzing the number texts"
bash "$ROOT/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
