#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Wine runner's --start succeeds while the prefix's server of a program
# that just ended still lingers, and when a kept server already runs.
# Usage: test_wine_start.sh WINE_RUN_SH
set -euo pipefail
wine_run=(bash "$1")
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX
trap '"${wine_run[@]}" --stop || true; rm -rf "$WINEPREFIX"' EXIT
"${wine_run[@]}" --start
"${wine_run[@]}" --stop
# A program alone: its server stays a few seconds after it ends.
"${wine_run[@]}" cmd /c exit 0 </dev/null >/dev/null 2>&1
"${wine_run[@]}" --start || { echo "--start failed beside a lingering server" >&2; exit 1; }
"${wine_run[@]}" --start || { echo "--start failed beside a kept server" >&2; exit 1; }
[ "$("${wine_run[@]}" cmd /c echo bereit </dev/null 2>/dev/null | tr -d '\r')" = bereit ]
echo "--start succeeded beside a lingering and a kept server"
