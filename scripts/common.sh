# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# What every set-up command shares: strict mode, the clone's folders,
# installing the Debian packages it needs and the cache's finished mark.
# The rest is in scripts/lib/, one file per job, each sourced by the
# scripts that use it: debian-sources.sh (the machine's apt sources, and
# Debian's sources and packages fetched through them), qt-build.sh (Qt built
# from Debian's source for Windows and the browser), web-environment.sh
# (emscripten's layout and environment) and debian-root.sh (entering a
# Debian root).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

# install_packages LIST...: installs the Debian packages of
# scripts/packages-LIST.txt (build, test, bench) that are not there yet.
# As root it runs apt-get itself; otherwise it prints the one line to run.
install_packages() {
    local missing=() pkg list
    for list in "$@"; do
        for pkg in $(grep -v '^#' "$ROOT/scripts/packages-$list.txt"); do
            dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
                missing+=("$pkg")
        done
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "Some packages are missing. Run this once, then try again:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# cache_or_build NAME PREFIX [ARGUMENT]: for the scripts that build into the
# cache. With --print-prefix, prints PREFIX and ends the script; so it does
# when PREFIX is complete already (it holds .fertig). Otherwise returns, and
# the script builds.
cache_or_build() {
    local name="$1" prefix="$2"
    if [ "${3:-}" = "--print-prefix" ]; then
        echo "$prefix"
        exit 0
    fi
    if [ -f "$prefix/.fertig" ]; then
        echo "$name: found $prefix"
        echo "$prefix"
        exit 0
    fi
}
