#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs a QtTest program under Wine on the Qt platform QT_QPA_PLATFORM names
# (the tests' CMake file sets it). Wine passes no QT_* variable on to a
# Windows program, so the platform is a command-line option; QtTest's output is lost when Wine's standard output is redirected,
# so it goes to a file, shown afterwards. The exit status is the test's.
# Usage: wine-qtest.sh TEST.exe [ARGS...]
set -uo pipefail
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ausgabe="$(mktemp --suffix=.txt)"
trap 'rm -f "$ausgabe"' EXIT
bash "$HIER/wine-run.sh" "$1" -platform "${QT_QPA_PLATFORM:?}" -o "Z:${ausgabe//\//\\},txt" "${@:2}" </dev/null >/dev/null 2>&1
status=$?
cat "$ausgabe"
exit "$status"
