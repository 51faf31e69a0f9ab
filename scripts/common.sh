# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Shared by the set-up commands: installs what is missing.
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
