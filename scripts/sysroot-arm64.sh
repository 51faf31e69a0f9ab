#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds the arm64 sysroot once per machine: the arm64 packages of the
# machine's own Debian release that cross-building and running Kalkulon need
# (Qt, MPFR, the C++ library), unpacked into a cache outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/kalkulon/sysroot-arm64
# Its mark .fertig holds a hash of the package list and the layout: when
# either changes, the sysroot is made afresh in the same place, so that the
# paths a build folder keeps stay valid.
# The packages come from the archives of the machine's own apt sources
# (fetch_debian_packages, scripts/lib/debian-sources.sh); nothing is installed and no
# foreign architecture is added. .shlibs holds the packages' shlibs lines.
# The sysroot is made in a scratch folder and
# moved into place only when complete. The last line printed is its path.
# Usage: sysroot-arm64.sh [--print-path]   (prints the path without making it)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/lib/debian-sources.sh"

if [ "${1:-}" = "--print-path" ]; then
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon/sysroot-arm64"
    exit 0
fi
install_packages build test
# The C++ library of the cross compiler's version: 12 on Debian 12, 14 on 13.
gcc_major="$(aarch64-linux-gnu-g++ -dumpversion | cut -d. -f1)"
PACKAGES=(
    libc6-dev "libstdc++-$gcc_major-dev" libmpfr-dev libgmp-dev
    qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-translations-l10n
    libgl-dev libfontconfig-dev libxkbcommon-dev fonts-liberation fonts-dejavu-core
)
CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon"
LAYOUT=2 # 2: with the packages' shlibs in .shlibs
hash="$(printf '%s\n' "$LAYOUT" "${PACKAGES[@]}" | sha256sum | cut -c1-16)"
SYSROOT="$CACHE/sysroot-arm64"

if [ "$(cat "$SYSROOT/.fertig" 2>/dev/null)" = "$hash" ]; then
    echo "arm64 sysroot: found $SYSROOT"
    echo "$SYSROOT"
    exit 0
fi

start="$(date +%s)"
scratch="$CACHE/bau-sysroot-arm64"
rm -rf "$scratch"
mkdir -p "$scratch/root"
echo "arm64 sysroot: fetching Debian's arm64 packages"
fetch_debian_packages arm64 "$scratch" "${PACKAGES[@]}"
debs=("$scratch"/apt/archives/*.deb)
echo "arm64 sysroot: unpacking ${#debs[@]} packages"
# Each package's shlibs file says which package, from which version, a
# program linked against its libraries depends on: the arm64 package's
# dependencies come from there (packaging/Abhaengigkeiten.cmake).
for deb in "${debs[@]}"; do
    dpkg-deb -x "$deb" "$scratch/root"
    dpkg-deb -I "$deb" shlibs >>"$scratch/root/.shlibs" 2>/dev/null || true
done
# Debian's merged /usr, as an installed system has it.
for d in bin sbin lib; do
    if [ -d "$scratch/root/$d" ] && [ ! -L "$scratch/root/$d" ]; then
        cp -a "$scratch/root/$d/." "$scratch/root/usr/$d/"
        rm -rf "${scratch:?}/root/$d"
    fi
    [ -e "$scratch/root/$d" ] || ln -s "usr/$d" "$scratch/root/$d"
done
# Links that point to an absolute path point into the sysroot instead.
while IFS= read -r link; do
    ziel="$(readlink "$link")"
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$scratch/root$ziel")" "$link"
done < <(find "$scratch/root" -type l -lname '/*')

echo "$hash" >"$scratch/root/.fertig"
rm -rf "$SYSROOT"
mv "$scratch/root" "$SYSROOT"
rm -rf "$scratch"
echo "arm64 sysroot: ${#debs[@]} packages, $(du -sm "$SYSROOT" | cut -f1) MB, in $(( $(date +%s) - start )) s"
echo "$SYSROOT"
