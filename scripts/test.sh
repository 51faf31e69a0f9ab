#!/usr/bin/env bash
# Builds Kalkulon into build/ (installing what is missing) and runs every test.
# Exits non-zero on the first failure.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages

echo "== Build and unit, form and window tests"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$BUILD" --output-on-failure
