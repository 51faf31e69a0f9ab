#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The build's time (SOURCE_DATE_EPOCH): the commit's in a git checkout, the
# newest release's of CHANGELOG.md in a copy without git (a tarball), kept
# as the builder sets it, and one clear line, with the configure stopped,
# where it is not a number.
# Usage: test_quelldatum.sh SOURCE BUILD
set -euo pipefail
QUELLE="$1" BAU="$2"
source "$(dirname "${BASH_SOURCE[0]}")/kopie_der_quelle.sh"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

if git -C "$QUELLE" rev-parse --git-dir >/dev/null 2>&1; then
    [ "$(cat "$BAU/source-date-epoch")" = "$(git -C "$QUELLE" log -1 --format=%ct)" ] ||
        fail "this build's time $(cat "$BAU/source-date-epoch") is not its commit's (configured before the last commit? build it again)"
    echo "PASS: in a git checkout, the commit's time"
fi

kopie_der_quelle "$QUELLE" "$arbeit/tarball"
konfiguriere() { cmake -S "$arbeit/tarball" -B "$arbeit/bau" -G Ninja -DBUILD_TESTING=OFF -DKALKULON_BENCH=OFF "$@"; }

# The newest heading, "## VERSION – DATE [HH:MM]", in UTC.
kopf="$(grep -m1 '^## [0-9.]* – ' "$QUELLE/CHANGELOG.md")"
datum="$(sed 's/^## [0-9.]* – //' <<<"$kopf")"
[[ "$datum" == *:* ]] || datum="$datum 00:00"
erwartet="$(TZ=UTC date -d "$datum UTC" +%s)"
(unset SOURCE_DATE_EPOCH; konfiguriere >"$arbeit/log" 2>&1) || { tail -20 "$arbeit/log"; fail "the copy without git does not configure"; }
[ "$(cat "$arbeit/bau/source-date-epoch")" = "$erwartet" ] ||
    fail "without git: $(cat "$arbeit/bau/source-date-epoch"), where \"$kopf\" is $erwartet"
echo "PASS: without git, the newest release's time ($kopf: $erwartet)"

rm -rf "$arbeit/bau"
SOURCE_DATE_EPOCH=1234567890 konfiguriere >"$arbeit/log" 2>&1 || { tail -20 "$arbeit/log"; fail "SOURCE_DATE_EPOCH=1234567890 does not configure"; }
[ "$(cat "$arbeit/bau/source-date-epoch")" = 1234567890 ] || fail "a SOURCE_DATE_EPOCH the builder set is not kept"
echo "PASS: SOURCE_DATE_EPOCH kept as set"

for falsch in gestern 12.5 "" -3; do
    rm -rf "$arbeit/bau"
    if SOURCE_DATE_EPOCH="$falsch" konfiguriere >"$arbeit/log" 2>&1; then fail "SOURCE_DATE_EPOCH=\"$falsch\" configured"; fi
    grep -q "SOURCE_DATE_EPOCH is \"$falsch\", not a number of seconds since 1970" "$arbeit/log" ||
        { cat "$arbeit/log"; fail "SOURCE_DATE_EPOCH=\"$falsch\": no line that says why"; }
done
echo "PASS: SOURCE_DATE_EPOCH that is not a number stops the configure with one line"
