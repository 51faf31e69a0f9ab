#!/usr/bin/env bash
# Builds Kalkulon into build/ (installing what is missing) and runs every test:
# the unit, form, window and package tests; the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer; and a short run of each fuzz
# target. Exits non-zero on the first failure. FUZZ_SECONDS sets the fuzzing
# time per target (60 by default).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages

count_tests() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: //p'; }

echo "== Build and unit, form, window and package tests"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$BUILD" --output-on-failure
passed=$(count_tests "$BUILD")

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build "$BUILD/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKALKULON_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$BUILD/sanitize" --output-on-failure
passed=$((passed + $(count_tests "$BUILD/sanitize")))

echo "== Fuzzing the number texts"
bash "$ROOT/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}"
passed=$((passed + 3))

echo "all: $passed passed, 0 failed"
