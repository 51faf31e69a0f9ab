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
    # A server of this prefix may still be running: a Wine program of it
    # ended a moment ago (its server lingers a few seconds, and -p then
    # refuses), or another run of this build keeps one. The first ends by
    # itself within seconds, so it is waited for; one still there after 10 s
    # stays, and is used as it is.
    if ! "$wineserver" -p </dev/null >/dev/null 2>&1; then
        timeout 10 "$wineserver" -w </dev/null >/dev/null 2>&1 || true
        "$wineserver" -p </dev/null >/dev/null 2>&1 || true
    fi
    if ! "$wine" wineboot -i </dev/null >/dev/null 2>&1; then
        echo "Wine cannot start a program in $WINEPREFIX" >&2
        exit 1
    fi
    exit 0
fi
# wine_processes: the Wine programs still running in this prefix (each runs
# as Wine's loader, wine or wine64, or its preloader).
wine_processes() {
    local dir exe
    for dir in /proc/[0-9]*; do
        exe="$(readlink "$dir/exe" 2>/dev/null)" || continue
        case "${exe##*/}" in wine | wine64 | wine-preloader | wine64-preloader) ;; *) continue ;; esac
        tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "${dir#/proc/}"
    done
}
if [ "${1:-}" = "--stop" ]; then
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    # A Wine program that was only starting as the server went (a service's
    # driver host, now and then) is not among those the server ends, and it
    # would wait for that server for ever, deaf to SIGTERM: what still runs
    # here is ended as the server ends its own, with SIGKILL.
    for _ in $(seq 25); do
        mapfile -t rest < <(wine_processes)
        [ "${#rest[@]}" -gt 0 ] || exit 0
        kill -KILL "${rest[@]}" 2>/dev/null || true
        sleep 0.2
    done
    echo "Wine programs of $WINEPREFIX still running after SIGKILL: ${rest[*]}" >&2
    exit 1
fi
exec "$wine" "$@"
