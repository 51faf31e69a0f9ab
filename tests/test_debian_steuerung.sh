#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# debian/ agrees with the rest of the source: every build dependency is one
# of the packages the set-up scripts install (scripts/packages-build.txt and
# packages-test.txt, the project's one list), and debian/changelog's newest
# entry packages the newest release of CHANGELOG.md.
# Usage: test_debian_steuerung.sh SOURCE
set -euo pipefail
QUELLE="$1"
fail() { echo "FAIL: $*"; exit 1; }

# Build-Depends, one name each, without versions, architectures or profiles.
abhaengigkeiten="$(sed -n '/^Build-Depends:/,/^[A-Z]/{/^Build-Depends:/d;/^[A-Z]/d;p}' "$QUELLE/debian/control" |
    tr ',' '\n' | sed 's/[(\[<].*//; s/[[:space:]]//g' | grep -v '^$')"
[ -n "$abhaengigkeiten" ] || fail "debian/control names no Build-Depends"
bekannt="$(cat "$QUELLE/scripts/packages-build.txt" "$QUELLE/scripts/packages-test.txt" | grep -v '^#')"
fehlt=""
for paket in $abhaengigkeiten; do
    [ "$paket" = debhelper-compat ] && continue # debhelper's own, dh builds only
    grep -qxF "$paket" <<<"$bekannt" || fehlt="$fehlt $paket"
done
[ -z "$fehlt" ] || fail "Build-Depends that scripts/packages-build.txt and packages-test.txt do not install:$fehlt"
echo "PASS: $(wc -w <<<"$abhaengigkeiten") build dependencies, each in the set-up scripts' lists"

debian="$(sed -n '1s/^kalkulon (\([^)]*\)).*/\1/p' "$QUELLE/debian/changelog")"
release="$(sed -n 's/^## \([0-9.]*\) – .*/\1/p' "$QUELLE/CHANGELOG.md" | head -1)"
[ "${debian%-*}" = "$release" ] || fail "debian/changelog packages $debian, CHANGELOG.md's newest release is $release"
echo "PASS: debian/changelog packages $debian, the newest release $release"
