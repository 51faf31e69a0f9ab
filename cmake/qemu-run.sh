#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs an arm64 program under qemu-aarch64 with the arm64 sysroot as its
# root for libraries and data, and Qt's plugins from there.
# Usage: qemu-run.sh SYSROOT PROGRAM [ARGS...]
set -euo pipefail
sysroot="$1"
shift
export QT_PLUGIN_PATH="$sysroot/usr/lib/aarch64-linux-gnu/qt6/plugins"
exec qemu-aarch64 -L "$sysroot" "$@"
