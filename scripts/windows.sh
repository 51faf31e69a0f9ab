#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds the Windows files on Debian: Qt for Windows once per machine
# (scripts/qt-windows.sh), then the workflow preset "windows": kalkulon.exe,
# kalkulon-<version>.msi and kalkulon-<version>-portable.zip in
# build/windows, tested under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages build test
bash "$ROOT/scripts/qt-windows.sh"
cd "$ROOT"
cmake --workflow --preset windows
ls -l build/windows/kalkulon.exe build/windows/kalkulon-*.msi build/windows/kalkulon-*-portable.zip
