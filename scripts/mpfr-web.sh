#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds GNU MPFR and GMP for WebAssembly from Debian's own source packages,
# the versions this machine's libmpfr-dev and libgmp-dev come from, with
# Debian's emscripten, once per machine, into a cache outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/kalkulon/mpfr-<version>-gmp-<version>-wasm-<hash>
# In the browser long double is not the x87's format, so Extended computes
# with MPFR there, as on arm64. Static libraries, GMP in portable C (no
# assembly for wasm). The sources come from the archives of the machine's
# own apt sources (fetch_debian_source, scripts/lib/debian-sources.sh); the build moves
# into the cache only when it is complete. The last line printed is the
# cache's path.
# Usage: mpfr-web.sh [--print-prefix]   (prints the path without building)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/lib/debian-sources.sh"
source "$ROOT/scripts/lib/web-environment.sh"

CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon"
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
install_packages build test
GMP_VERSION="$(source_version libgmp-dev)"
MPFR_VERSION="$(source_version libmpfr-dev)"
CONFIGURE=(--host=none --disable-shared --enable-static)
emscripten_version="$(cat /usr/share/emscripten/emscripten-version.txt)"
hash="$(printf '%s\n' "$GMP_VERSION" "$MPFR_VERSION" "$emscripten_version" "${CONFIGURE[@]}" | sha256sum | cut -c1-8)"
PREFIX="$CACHE/mpfr-${MPFR_VERSION#*:}-gmp-${GMP_VERSION#*:}-wasm-$hash"

cache_or_build "MPFR for WebAssembly" "$PREFIX" "${1:-}"

web_environment
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }$KALKULON_NODE_OPTIONS" # configure runs its probes under node
start="$(date +%s)"
scratch="$CACHE/bau-mpfr-$hash"
rm -rf "$scratch"
mkdir -p "$scratch/gmp" "$scratch/mpfr"

# build_library NAME FOLDER CONFIGURE-ARGUMENT...: configure, make and
# install one library with emscripten's wrappers, into the scratch prefix.
build_library() {
    local name="$1" dir="$2"
    shift 2
    echo "$name for WebAssembly: configuring and building (the log is $dir/build.log)"
    (cd "$dir/source" && emconfigure ./configure --prefix="$PREFIX" "${CONFIGURE[@]}" "$@" &&
        emmake make -j"$(nproc)" && emmake make install DESTDIR="$scratch/installiert") >"$dir/build.log" 2>&1 ||
        { tail -30 "$dir/build.log"; echo "$name for WebAssembly: build failed, see $dir/build.log" >&2; exit 1; }
}

echo "MPFR for WebAssembly: fetching Debian's sources of gmp $GMP_VERSION and mpfr4 $MPFR_VERSION"
fetch_debian_source gmp "$GMP_VERSION" "$scratch/gmp"
fetch_debian_source mpfr4 "$MPFR_VERSION" "$scratch/mpfr"
# Debian's tarball has no documentation (it is not free), and Debian's
# patch takes it out of the build only once autoreconf has regenerated the
# build files; the shipped ones still make doc/: a folder whose every goal
# does nothing.
mkdir -p "$scratch/gmp/source/doc"
printf '%s:\n\t@:\n' 'all install install-strip install-data install-exec uninstall installdirs check installcheck clean distclean mostlyclean maintainer-clean' \
    >"$scratch/gmp/source/doc/Makefile.in"
build_library GMP "$scratch/gmp" --disable-assembly --disable-cxx
build_library MPFR "$scratch/mpfr" --with-gmp="$scratch/installiert$PREFIX" --disable-thread-safe

touch "$scratch/installiert$PREFIX/.fertig"
rm -rf "$PREFIX"
mv "$scratch/installiert$PREFIX" "$PREFIX"
rm -rf "$scratch"
echo "MPFR for WebAssembly: built in $(( ($(date +%s) - start) / 60 )) min $(( ($(date +%s) - start) % 60 )) s"
echo "$PREFIX"
