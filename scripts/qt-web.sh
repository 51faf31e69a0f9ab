#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds Qt for WebAssembly from Debian's own qt6-base source package with
# Debian's emscripten, once per machine, into a cache outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/kalkulon/qt-<Debian version>-wasm-<options>
# A static release build, without threads (a page then needs no
# cross-origin isolation), of what Kalkulon needs: Core, Gui, Widgets, Test
# and the wasm platform plugin, without the features it never uses
# (QT_UNUSED_FEATURES, scripts/lib/qt-build.sh). OpenGL stays: the wasm platform draws its
# windows through WebGL. The source comes from the archives of the machine's
# own apt sources (fetch_debian_source, scripts/lib/debian-sources.sh); Qt looks for an
# emsdk, which web_environment lays out inside the cache from Debian's
# emscripten. A second run finds the cache and does nothing. The last line
# printed is the cache's path.
# Usage: qt-web.sh [--print-prefix]   (prints the path without building)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/lib/qt-build.sh"
source "$ROOT/scripts/lib/web-environment.sh"

CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon"

# Compiled for speed (-O2), as Qt's release default: compiled for size
# (-optimize-size) the download is 0.52 MiB smaller with gzip, but WebKit,
# the iPads' engine, takes half as long again for the first frame (836 ms
# where -O2 takes 432). Settings and temporary files are left out here only:
# the Windows platform plugin uses both. So are, for the download's sake
# (the Windows program met its goals without), the HTML and CSS parsers,
# which only rich text and style sheets need (the form has neither:
# 0.08 MiB with gzip), and painting in 16 bits a channel, which only images
# of that depth ask for (the form's are 8 bits: 0.02 MiB).
QT_OPTIONS=(
    -platform wasm-emscripten -release -static -opensource -confirm-license
    -nomake examples -nomake tests
    -no-feature-thread -no-dbus "${QT_UNUSED_FEATURES[@]}" -no-feature-settings -no-feature-temporaryfile
    -no-feature-texthtmlparser -no-feature-cssparser -no-feature-raster-64bit
)
# The platform plugin builds in three fonts for the browser, which offers Qt
# none: the plain one (the title bars), DejaVu Sans (every letter the
# program's own font lacks) and DejaVu Sans Mono, which nothing of the form
# asks for (0.13 MiB of the download). The monospaced one goes, from the
# plugin's resources and from the list the plugin loads.
edit_qt_source() {
    replace_qt_source_line "$1" src/plugins/platforms/wasm/CMakeLists.txt \
        '    "${QtBase_SOURCE_DIR}/src/3rdparty/wasm/DejaVuSansMono.ttf"'
    replace_qt_source_line "$1" src/plugins/platforms/wasm/qwasmfontdatabase.cpp \
        '        QStringLiteral(":/fonts/DejaVuSansMono.ttf"),'
    # FreeType then reads only TrueType fonts, all there are: the drivers of
    # the other formats (Type 1, CFF, CID, PFR, Type 42, Windows FNT, PCF,
    # BDF), their PostScript helpers and the SDF and SVG renderers leave its
    # list of modules, and with it the program.
    local modul
    for modul in "FT_Driver_ClassRec, t1_driver_class" "FT_Driver_ClassRec, cff_driver_class" \
        "FT_Driver_ClassRec, t1cid_driver_class" "FT_Driver_ClassRec, pfr_driver_class" \
        "FT_Driver_ClassRec, t42_driver_class" "FT_Driver_ClassRec, winfnt_driver_class" \
        "FT_Driver_ClassRec, pcf_driver_class" "FT_Driver_ClassRec, bdf_driver_class" \
        "FT_Module_Class, psaux_module_class" "FT_Module_Class, pshinter_module_class" \
        "FT_Renderer_Class, ft_sdf_renderer_class" "FT_Renderer_Class, ft_bitmap_sdf_renderer_class" \
        "FT_Renderer_Class, ft_svg_renderer_class"; do
        replace_qt_source_line "$1" src/3rdparty/freetype/include/freetype/config/ftmodule.h "FT_USE_MODULE( $modul )"
    done
    # Nor what FreeType reads only in fonts unlike those it is given (Qt's
    # two and the program's Liberation Sans, all plain TrueType outlines):
    # the variations of a variable font, colour layers, embedded bitmaps and
    # their BDF properties, the Mac's resource forks, fonts loaded piece by
    # piece.
    local option
    for option in TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
        TT_CONFIG_OPTION_BDF FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_INCREMENTAL; do
        replace_qt_source_line "$1" src/3rdparty/freetype/include/freetype/config/ftoption.h "#define $option"
    done
    # HarfBuzz, to which Qt gives the glyphs' metrics itself, then shapes
    # text with those fonts' OpenType tables and their old kerning tables, as
    # before. It leaves out, by its own switches: Apple's tables,
    # CFF outlines, colour, mathematics, metadata, bitmaps, variations and
    # styles; drawing, and reading the glyphs' names, the name table and a
    # face's characters; its debugging messages, and serializing and
    # verifying buffers; the parts of its layout interface Qt does not call,
    # the subsetter's and memory-mapped files.
    local harfbuzz=(
        HB_NO_AAT HB_NO_CFF HB_NO_COLOR HB_NO_MATH HB_NO_META HB_NO_BITMAP HB_NO_VAR HB_NO_STYLE
        HB_NO_DRAW HB_NO_OT_FONT_GLYPH_NAMES HB_NO_NAME HB_NO_FACE_COLLECT_UNICODES
        HB_NO_BUFFER_MESSAGE HB_NO_BUFFER_SERIALIZE HB_NO_BUFFER_VERIFY
        HB_NO_LAYOUT_COLLECT_GLYPHS HB_NO_LAYOUT_FEATURE_PARAMS HB_NO_LAYOUT_UNUSED HB_NO_SUBSET_LAYOUT
        HB_NO_MMAP HB_NO_OPEN
    )
    grep -q '^qt_internal_add_3rdparty_library(BundledHarfbuzz$' "$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt" ||
        { echo "Qt's source: src/3rdparty/harfbuzz-ng/CMakeLists.txt no longer makes BundledHarfbuzz" >&2; return 1; }
    echo "target_compile_definitions(BundledHarfbuzz PRIVATE ${harfbuzz[*]})" >>"$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
    # Without the HTML parser, text copied from the drill's record would still
    # be offered as HTML too, but with none: Qt's clipboard for the browser
    # prefers HTML where it is offered, and would write an empty one. What
    # is copied is offered as the plain text it is.
    replace_qt_source_line "$1" src/widgets/widgets/qwidgettextcontrol.cpp \
        '        return QStringList() << u"text/plain"_s << u"text/html"_s' \
        '        return QStringList() << u"text/plain"_s'
}

# What the page's policy must allow of this Qt, written beside it for the
# program's build (packaging/Web.cmake), one directive a line: Qt 6.5 and
# later put one style element of fixed text into the page, allowed by its
# hash rather than by allowing every inline style, and give the buttons of
# a window's title bar (hidden on Kalkulon's window) images from data:
# addresses. Qt 6.4 needs neither.
after_qt_install() {
    /usr/bin/python3 - "$1/src/plugins/platforms/wasm" "$2/kalkulon-csp.txt" <<'PY'
import base64, hashlib, pathlib, re, sys
stile, bilder = [], False
for datei in sorted(pathlib.Path(sys.argv[1]).glob("*.cpp")):
    text = datei.read_text(encoding="utf-8")
    for stil in re.findall(r'R"css\((.*?)\)css"', text, re.S):
        stile.append("'sha256-" + base64.b64encode(hashlib.sha256(stil.encode()).digest()).decode() + "'")
    bilder |= '"data:image/' in text
pathlib.Path(sys.argv[2]).write_text(f"style-src {' '.join(stile)}\nimg-src {'data:' if bilder else ''}\n")
PY
}

# The versions come from the installed Qt and emscripten, which a build
# installs first.
[ "${1:-}" = "--print-prefix" ] || install_packages build test
emscripten_version="$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null || echo none)"
QT_DEBIAN_VERSION="$(qt_debian_version)"
case "$QT_DEBIAN_VERSION" in 6.4.*) QT_OPTIONS+=("${QT_UNUSED_FEATURES_6_4[@]}") ;; esac
options_hash="$(printf '%s\n' "$QT_DEBIAN_VERSION" "$emscripten_version" "${QT_OPTIONS[@]}" "$(qt_source_changes)" | sha256sum | cut -c1-8)"
PREFIX="$CACHE/qt-${QT_DEBIAN_VERSION}-wasm-$options_hash"

cache_or_build "Qt for WebAssembly" "$PREFIX" "${1:-}"

web_environment
build_debian_qt "Qt for WebAssembly" "$PREFIX" /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake "${QT_OPTIONS[@]}"
