#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs a program built for the browser (its .js beside the .wasm) under
# node, for ctest. Node 20 runs an emscripten 3.1.6 program only without its
# own fetch (the program would fetch its .wasm instead of reading it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$ROOT/scripts/lib/web-environment.sh"
web_environment
exec node $KALKULON_NODE_OPTIONS "$@"
