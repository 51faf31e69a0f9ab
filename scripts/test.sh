#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Installs what building and testing need, then runs every test, each set as
# one CMake workflow preset: "default" (unit, form, window and package tests),
# "sanitize" (the same under AddressSanitizer and UndefinedBehaviorSanitizer),
# "fuzz" (each fuzz target for FUZZ_SECONDS, 60 by default), "mpfr" (the
# core's tests with Extended computed by GNU MPFR, held against the x87),
# "windows-core" (the core's tests built with MinGW-w64 and run under Wine),
# "windows" (the whole program, its installer package and zip, built against
# the Qt that scripts/qt-windows.sh builds once per machine, tested under
# Wine), "arm64" (the program and its tests cross-built for 64-bit ARM
# against the sysroot that scripts/sysroot-arm64.sh makes once per machine,
# run under qemu-aarch64) and "web" (the program for the browser, built
# against the Qt, MPFR and GMP that scripts/qt-web.sh and scripts/mpfr-web.sh
# build once per machine: the core's tests under node, the page in headless
# Chromium and Firefox ESR), and after "default" the test preset "debian13"
# (the default build's Debian package installed into a Debian 13 root that
# scripts/debian13.sh makes once per machine, tested there with Qt 6.8 and
# Orca 48), after "windows" the test preset "windows-debian13" (the Windows
# program read through UI Automation under that root's Wine 10), after
# "arm64" the test preset "arm64-debian13" (the arm64 package's dependencies
# met from Debian 13's arm64 archive, its window against those libraries).
# Exits non-zero on the first failure.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages build test
bash "$ROOT/scripts/qt-windows.sh"
bash "$ROOT/scripts/sysroot-arm64.sh"
bash "$ROOT/scripts/qt-web.sh"
bash "$ROOT/scripts/mpfr-web.sh"
# The Debian 13 check works in a chroot, which needs root.
debian13=false
if [ "$(id -u)" -eq 0 ]; then
    bash "$ROOT/scripts/debian13.sh"
    debian13=true
else
    echo "The Debian 13 check (test preset debian13) needs root and is left out of this run."
fi

passed=0
for preset in default sanitize fuzz mpfr windows-core windows arm64 web; do
    echo "== Workflow preset: $preset"
    cmake --workflow --preset "$preset"
    passed=$((passed + $(ctest --preset "$preset" -N | sed -n 's/^Total Tests: //p')))
    # The checks in the Debian 13 root, after the build they test.
    case "$preset" in
    default) extra=debian13 ;;
    windows) extra=windows-debian13 ;;
    arm64) extra=arm64-debian13 ;;
    *) extra="" ;;
    esac
    if [ -n "$extra" ] && $debian13; then
        echo "== Test preset: $extra"
        ctest --preset "$extra"
        passed=$((passed + $(ctest --preset "$extra" -N | sed -n 's/^Total Tests: //p')))
    fi
done
echo "all: $passed passed, 0 failed"
