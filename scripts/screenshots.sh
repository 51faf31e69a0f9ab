#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Makes the README's screenshots under Xvfb: docs/screenshot-rechentrainer.png
# (a running drill) and docs/screenshot-quader.png (a calculator with results).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages build test
cmake --preset default >/dev/null
cmake --build --preset default --target kalkulon_screenshots

source "$ROOT/scripts/xvfb.sh"
start_xvfb
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT

mkdir -p "$ROOT/docs"
dbus-run-session -- "$BUILD/kalkulon_screenshots" "$ROOT/docs"
echo "written: docs/screenshot-rechentrainer.png docs/screenshot-quader.png"
