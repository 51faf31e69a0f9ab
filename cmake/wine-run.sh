#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs a Windows program under Wine with a prefix of its own in the build tree
# (build/windows-core/wine, unless WINEPREFIX names another) and without
# Wine's own chatter. --start keeps that prefix's wineserver running between
# programs (each then starts in a fraction of the time); --stop ends it.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/windows-core/wine}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver64)"
mkdir -p "$WINEPREFIX"
if [ "${1:-}" = "--start" ]; then
    # Wine's own services start here, away from the tests' output: a service
    # that inherited a test's output would keep ctest waiting for its end.
    "$wineserver" -p </dev/null >/dev/null 2>&1
    "$wine" wineboot -i </dev/null >/dev/null 2>&1
    exit 0
fi
if [ "${1:-}" = "--stop" ]; then
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    exit 0
fi
exec "$wine" "$@"
