#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Makes a Debian 13 ("trixie") root once per machine, into a cache outside
# the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/kalkulon/debian13-amd64
# a minimal system (debootstrap, variant minbase) with the packages of
# scripts/packages-debian13.txt, a German locale and a Wine prefix, in which
# the tests of the "debian13" label install Kalkulon's Debian package with
# apt and run it against Qt 6.8 and Orca 48, as a Debian 13 school has them,
# and read the Windows program through UI Automation under Wine 10. The archive is
# the machine's own Debian mirror, as its apt sources name it
# (debian_archive, scripts/lib/debian-sources.sh); debootstrap checks what it fetches
# against the archive's signed Release file with Debian's keyring, and apt in
# the root does so from then on. Its mark .fertig holds a hash of the
# package list and the layout: when either changes, the root is made afresh.
# It is made in a scratch folder and moved into place only when complete.
# The last line printed is its path.
# Usage: debian13.sh [--print-path]   (prints the path without making it)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/lib/debian-sources.sh"
source "$ROOT/scripts/lib/debian-root.sh"

CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon"
WURZEL="$CACHE/debian13-amd64"
if [ "${1:-}" = "--print-path" ]; then
    echo "$WURZEL"
    exit 0
fi
LAYOUT=2
PACKAGES=($(grep -v '^#' "$ROOT/scripts/packages-debian13.txt"))
hash="$(printf '%s\n' "$LAYOUT" "${PACKAGES[@]}" | sha256sum | cut -c1-16)"
if [ "$(cat "$WURZEL/.fertig" 2>/dev/null)" = "$hash" ]; then
    echo "Debian 13 root: found $WURZEL"
    echo "$WURZEL"
    exit 0
fi
[ "$(id -u)" -eq 0 ] || { echo "Debian 13 root: making it needs root (debootstrap, chroot)" >&2; exit 1; }

install_packages build test
archive="$(debian_archive)"
security="$(debian_archive bookworm-security || true)"
[ -n "$security" ] || security="$(debian_archive trixie-security || true)"
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
start="$(date +%s)"
scratch="$CACHE/bau-debian13-amd64"
rm -rf "$scratch"
mkdir -p "$scratch"
echo "Debian 13 root: debootstrap trixie from $archive (the log is $scratch/debootstrap.log)"
# In a mount namespace of its own: what debootstrap mounts ends with it,
# also when it fails.
unshare --mount --propagation private --fork \
    debootstrap --variant=minbase --keyring="$KEYRING" trixie "$scratch/root" "$archive" \
    >"$scratch/debootstrap.log" 2>&1 ||
    { tail -20 "$scratch/debootstrap.log"; echo "Debian 13 root: debootstrap failed, see $scratch/debootstrap.log" >&2; exit 1; }

# The root's apt sources: the same archive, Debian 13's updates, and its
# security archive where the machine has one.
stanza() { printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' "$1" "$2" "$KEYRING"; }
{
    stanza "$archive" "trixie trixie-updates"
    [ -z "$security" ] || { echo; stanza "$security" trixie-security; }
} >"$scratch/root/etc/apt/sources.list.d/debian.sources"
rm -f "$scratch/root/etc/apt/sources.list"
echo "de_DE.UTF-8 UTF-8" >"$scratch/root/etc/locale.gen"
echo "Debian 13 root: installing ${#PACKAGES[@]} packages and what they need (the log is $scratch/apt.log)"
in_root "$scratch/root" bash -euo pipefail -c '
    export DEBIAN_FRONTEND=noninteractive
    apt-get -qq update
    apt-get -y -qq --no-install-recommends install "$@"
    apt-get -qq clean
    locale -a | grep -qx de_DE.utf8
' apt "${PACKAGES[@]}" >"$scratch/apt.log" 2>&1 ||
    { tail -20 "$scratch/apt.log"; echo "Debian 13 root: installing failed, see $scratch/apt.log" >&2; exit 1; }

# A Wine prefix for the UI Automation test, German as a German school's
# Windows: made once here; each test runs on a throwaway layer over it.
echo "Debian 13 root: a Wine prefix in /root/wine10"
in_root "$scratch/root" bash -euo pipefail -c '
    export WINEPREFIX=/root/wine10 LANG=de_DE.UTF-8
    bash "$1/cmake/wine-run.sh" --start
    bash "$1/cmake/wine-run.sh" --stop
' wine "$ROOT" >"$scratch/wine.log" 2>&1 ||
    { tail -20 "$scratch/wine.log"; echo "Debian 13 root: the Wine prefix failed, see $scratch/wine.log" >&2; exit 1; }

echo "$hash" >"$scratch/root/.fertig"
rm -rf "$WURZEL"
mv "$scratch/root" "$WURZEL"
rm -rf "$scratch"
echo "Debian 13 root: $(du -sm "$WURZEL" | cut -f1) MB, in $(( $(date +%s) - start )) s"
echo "$WURZEL"
