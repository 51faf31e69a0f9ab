#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package,
# once per machine, into a cache outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/kalkulon/qt-<Debian version>-mingw-w64-static-<options>
# A static release build with MinGW-w64's g++ (posix threads) of what
# Kalkulon needs: Core, Gui, Widgets, Test and the windows and offscreen
# platform plugins. Nothing prebuilt is downloaded: the source comes from the
# archives of the machine's own apt sources, checked and with Debian's
# patches applied (fetch_debian_source, scripts/lib/debian-sources.sh), and built by
# build_debian_qt, which moves it into the cache only when it is complete.
# A second run finds the cache and does nothing. The last line printed is the
# cache's path.
# Usage: qt-windows.sh [--print-prefix]   (prints the path without building)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/lib/qt-build.sh"

CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon"

# What Kalkulon does not use stays out: less to build, a smaller program
# (QT_UNUSED_FEATURES, scripts/lib/qt-build.sh, and here what only Windows can
# leave out). tabletevent: Debian's tarball has no wintab header.
# directwrite3: in 6.4 the windows plugin refers to the DirectWrite font
# database whenever it is on, while Gui builds that class only with
# direct2d, which MinGW-w64 lacks; the GDI font engine remains, which also
# draws "MS Sans Serif", and FreeType, which it does not use, stays out. The
# form sets the Fusion style: the Windows styles stay out (in 6.4). Without OpenGL
# nothing needs the file system model.
QT_OPTIONS=(
    -release -static -optimize-size -opensource -confirm-license
    -nomake examples -nomake tests
    -no-pkg-config -no-icu -no-dbus -no-opengl -no-feature-vulkan -no-zstd -no-glib
    -qt-zlib -qt-libpng -no-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    "${QT_UNUSED_FEATURES[@]}" -no-feature-direct2d -no-feature-directwrite3
    -no-feature-style-windowsvista -no-feature-imageformatplugin
    -no-feature-filesystemmodel
)
# The version comes from the installed Qt, which a build installs first.
[ "${1:-}" = "--print-prefix" ] || install_packages build test
QT_DEBIAN_VERSION="$(qt_debian_version)"
# Qt 6.8 (Debian 13) builds its Windows font database only with DirectWrite
# and Direct2D together, which MinGW-w64 12 has: there both stay, and the
# Windows style, which its style sheet code includes.
case "$QT_DEBIAN_VERSION" in
    6.4.*) QT_OPTIONS+=("${QT_UNUSED_FEATURES_6_4[@]}") ;;
    *) for i in "${!QT_OPTIONS[@]}"; do
           case "${QT_OPTIONS[$i]}" in -no-feature-directwrite3 | -no-feature-direct2d) unset "QT_OPTIONS[$i]" ;; esac
       done
       QT_OPTIONS=("${QT_OPTIONS[@]}") ;;
esac
options_hash="$(printf '%s\n' "$QT_DEBIAN_VERSION" "${QT_OPTIONS[@]}" "$(qt_source_changes)" | sha256sum | cut -c1-8)"
PREFIX="$CACHE/qt-${QT_DEBIAN_VERSION}-mingw-w64-static-$options_hash"

cache_or_build "Qt for Windows" "$PREFIX" "${1:-}"

build_debian_qt "Qt for Windows" "$PREFIX" "$ROOT/cmake/mingw-w64-x86_64.cmake" "${QT_OPTIONS[@]}"
