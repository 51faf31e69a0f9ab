#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds Kalkulon with its benchmarks (preset "bench", into build/), the
# Windows files with the bare reference window (preset "windows", into
# build/windows/; the first run builds Qt for Windows) and the browser's page
# with the bare window's page (preset "web", into build/web/; the first run
# builds Qt, MPFR and GMP for WebAssembly) and prints one table of
# figures against references measured in the same run, the peer programs of
# scripts/packages-bench.txt among them. Options go to bench/run.py (--runs N,
# --idle-seconds S, --drill-pairs P, --ticks T, --wine-runs N, --web-runs N).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages build test bench
cmake --workflow --preset bench
bash "$ROOT/scripts/qt-windows.sh"
cmake --preset windows
cmake --build --preset windows
bash "$ROOT/scripts/qt-web.sh"
bash "$ROOT/scripts/mpfr-web.sh"
cmake --preset web
cmake --build --preset web
# One session bus for every program measured, as on a desktop; it ends with
# the run. Debian's python3, which has python3-websocket for the browser.
exec dbus-run-session -- /usr/bin/python3 "$ROOT/bench/run.py" "$BUILD" --windows "$BUILD/windows" --web "$BUILD/web" "$@"
