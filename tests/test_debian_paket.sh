#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Debian source package as Debian would build it: debian/ over an
# upstream tarball of the source, built with dpkg-buildpackage in the Debian
# 13 root (scripts/debian13.sh), on a throwaway layer, as a user without root
# and without network, as sbuild builds; dh runs the tests there (those of
# the label root left out). Then lintian --pedantic, for source and
# binary, must find nothing but what debian/ overrides and says why, and
# the autopkgtests pass against the package built. The
# build dependencies are fetched through the root's apt once and kept in the
# build folder.
# Usage: test_debian_paket.sh SOURCE BUILD_DIR
set -euo pipefail
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
QUELLE="$1" BAU="$2" # common.sh (through debian13_wurzel.sh) has a BUILD of its own
source "$HIER/debian13_wurzel.sh"
source "$HIER/kopie_der_quelle.sh"

version="$(dpkg-parsechangelog -l "$QUELLE/debian/changelog" -S Version)"
upstream="${version%-*}"
ARBEIT="$BAU/debian-paket"
rm -rf "$ARBEIT"
mkdir -p "$ARBEIT" "$BAU/debian-paket-apt/partial"
kopie_der_quelle "$QUELLE" "$ARBEIT/kalkulon-$upstream"
tar -C "$ARBEIT" --exclude="kalkulon-$upstream/debian" --sort=name --owner=0 --group=0 --numeric-owner \
    -cJf "$ARBEIT/kalkulon_$upstream.orig.tar.xz" "kalkulon-$upstream"
echo "source: kalkulon $version, root: $WURZEL (Debian $(cat "$WURZEL/etc/debian_version"))"

in_root_overlay "$WURZEL" bash -euo pipefail -c '
    arbeit="$1" apt_ablage="$2" upstream="$3" version="$4"
    export DEBIAN_FRONTEND=noninteractive
    apt=(apt-get -y -qq --no-install-recommends -o "Dir::Cache::archives=$apt_ablage")
    # From the files kept before where they are still the archive'"'"'s; apt
    # reads the archive again only when they are not.
    abhaengigkeiten() {
        "${apt[@]}" install build-essential dpkg-dev autopkgtest &&
            (cd "$arbeit/kalkulon-$upstream" && "${apt[@]}" build-dep .)
    }
    { abhaengigkeiten || { apt-get -qq update && abhaengigkeiten; }; } >/tmp/apt.log 2>&1 ||
        { cat /tmp/apt.log; echo "FAIL: the build dependencies cannot be met on Debian 13"; exit 1; }
    useradd --create-home bauer
    chown -R bauer "$arbeit"
    start="$(date +%s)"
    unshare --net su bauer -c "cd \"$arbeit/kalkulon-$upstream\" && dpkg-buildpackage -us -uc" >"$arbeit/bau.log" 2>&1 ||
        { tail -80 "$arbeit/bau.log"; echo "FAIL: dpkg-buildpackage without network on Debian 13"; exit 1; }
    echo "built without network as a user in $(( $(date +%s) - start )) s: $(grep -E "tests passed|tests failed" "$arbeit/bau.log" | tail -1)"
    su bauer -c "lintian --pedantic --display-info \"$arbeit/kalkulon_${version}_$(dpkg --print-architecture).changes\"" >"$arbeit/lintian.log" 2>&1 || true
    cat "$arbeit/lintian.log"
    # Errors, warnings and pedantic tags fail. What stays as information:
    # what only a public home would give (a watch file, the repository), and
    # the Standards-Version of Debian 12, whose lintian warns of a newer one.
    if grep -E "^[EWP]: " "$arbeit/lintian.log"; then echo "FAIL: lintian --pedantic"; exit 1; fi
    if grep -E "^I: " "$arbeit/lintian.log" |
        grep -vE "debian-watch-file-is-missing|upstream-metadata-missing-repository|out-of-date-standards-version 4\.6\.2"; then
        echo "FAIL: lintian has more to say than the missing public address and Debian 12'"'"'s Standards-Version"
        exit 1
    fi
    # The autopkgtests against the package just built, as Debian'"'"'s CI runs
    # them (here with the runner that uses this root as it is).
    autopkgtest --output-dir "$arbeit/autopkgtest" "$arbeit/kalkulon_${version}_$(dpkg --print-architecture).deb" \
        "$arbeit/kalkulon-$upstream" -- null >"$arbeit/autopkgtest.log" 2>&1 ||
        { tail -60 "$arbeit/autopkgtest.log"; echo "FAIL: autopkgtest"; exit 1; }
    echo "autopkgtest: $(tr "\n" " " <"$arbeit/autopkgtest/summary")"
' test_debian_paket "$ARBEIT" "$BAU/debian-paket-apt" "$upstream" "$version"
echo "PASS: the source package builds on Debian 13 without network, its tests pass, lintian --pedantic is clean, and so are its autopkgtests"
