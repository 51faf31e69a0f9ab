# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Qt built from Debian's own qt6-base source for Windows and the browser:
# what both leave out, the changes made to the source, and the build into
# the cache. Sourced after scripts/common.sh, by qt-windows.sh and qt-web.sh.
source "$ROOT/scripts/lib/debian-sources.sh"

# The Qt every build uses: the Linux build's own, and the source the
# Windows and browser Qts are built from. They are configured with this
# machine's Qt tools (-qt-host-path /usr), so their source is the version of
# the machine's installed Qt: 6.4.2 on Debian 12, 6.8.2 on Debian 13.
QT_SOURCE_PACKAGE=qt6-base

# What the Windows and browser Qts leave out, for Kalkulon never uses it (the
# form is labels, line edits, a plain text edit, push and radio buttons, a
# tab widget, a message box, a timer and its own images; nothing is read from
# or written to a file, the network or a database). Each cut was measured;
# what stays, stays for a reason: accessibility, the German texts
# (translation), clipboard and context menus of the fields, drag and drop
# (Qt 6.4's QApplication does not build without it), regular expressions
# (Qt 6.4 requires PCRE2), spin box, slider and validator (the style's
# headers need them), main window, tool bar and menu bar (Widgets' compat
# file includes them), the CBOR reader (plugin metadata) and the file
# system model (the OpenGL widgets' headers). qt-windows.sh and qt-web.sh
# add what only their platform can leave out.
QT_UNUSED_FEATURES=(
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-tabletevent -no-feature-tuiotouch -no-feature-sessionmanager
    -no-feature-systemtrayicon -no-gif -no-ico -no-libjpeg
    -no-feature-movie -no-feature-imageformat_bmp -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-picture -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-raster-fp -no-feature-undocommand -no-feature-undostack
    -no-feature-undogroup -no-feature-standarditemmodel
    # Dialogs and widgets the form never creates.
    -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog -no-feature-inputdialog
    -no-feature-progressdialog -no-feature-errormessage -no-feature-wizard -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-dial -no-feature-lcdnumber -no-feature-mdiarea -no-feature-dockwidget
    -no-feature-toolbox -no-feature-splashscreen -no-feature-statusbar -no-feature-sizegrip -no-feature-splitter
    -no-feature-fontcombobox -no-feature-keysequenceedit -no-feature-commandlinkbutton -no-feature-textbrowser
    -no-feature-syntaxhighlighter -no-feature-undoview -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-progressbar -no-feature-scroller -no-feature-whatsthis -no-feature-statustip
    -no-feature-formlayout -no-feature-style-stylesheet -no-feature-datawidgetmapper -no-feature-columnview
    -no-feature-treewidget -no-feature-listwidget -no-feature-tablewidget -no-feature-tableview
    -no-feature-treeview -no-feature-combobox -no-feature-listview -no-feature-completer -no-feature-fscompleter
    # Core: no MIME database (the clipboard's texts need none), no file
    # system watcher, shared memory, command line parser, other calendars or
    # time zones; the small SHA-3 in place of the fast one.
    -no-feature-mimetype-database -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-filesystemwatcher -no-feature-commandlineparser -no-feature-jalalicalendar
    -no-feature-hijricalendar -no-feature-islamiccivilcalendar -no-feature-timezone -no-feature-datetimeparser
    -no-feature-gestures -no-feature-sha3-fast
)
# What Qt 6.4 (Debian 12) can leave out as well: Qt 6.8's MIME code reads
# XML streams, and its style sheets' header includes the Windows style's
# (the form sets Fusion).
QT_UNUSED_FEATURES_6_4=(-no-feature-xmlstream -no-feature-style-windows)

# Qt's built-in resources the form never shows, as "FILE TARGET NAME" (a
# qt_internal_add_resource in FILE of Qt's source): every program linked
# with TARGET's library carries them, 0.33 MiB in all. They are the common
# style's standard pixmaps (the icons of file dialogs, dialog buttons and
# message boxes: the form's message box has none, and its buttons show no
# icon on Windows or in the browser) and the macOS style's dock buttons.
QT_UNUSED_RESOURCES=(
    "src/widgets/CMakeLists.txt Widgets qstyle"
    "src/widgets/CMakeLists.txt Widgets qstyle1"
)

# leave_out_qt_resources SOURCE ENTRY...: Qt's source in SOURCE without the
# resources ENTRY names (as QT_UNUSED_RESOURCES): each one's
# qt_internal_add_resource is put inside if(FALSE), and the calls that make
# a static build link it (Q_INIT_RESOURCE) go. A resource not found fails
# with a line saying so, for a Qt whose build files have changed.
leave_out_qt_resources() {
    local source="$1" entry file target name start
    shift
    for entry in "$@"; do
        read -r file target name <<<"$entry"
        start="qt_internal_add_resource($target \"$name\""
        grep -qxF "$start" "$source/$file" ||
            { echo "Qt's source has no resource $name of $target in $file: QT_UNUSED_RESOURCES (scripts/lib/qt-build.sh) needs updating for this Qt" >&2; return 1; }
        awk -v start="$start" '
            $0 == start { print "if(FALSE) # Kalkulon never shows it"; inside = 1 }
            { print }
            inside && $0 == ")" { print "endif()"; inside = 0 }
        ' "$source/$file" >"$source/$file.neu"
        mv "$source/$file.neu" "$source/$file"
        { grep -rlE "^[[:space:]]*Q_INIT_RESOURCE\($name\);" "$source/src" || true; } | while read -r file; do
            sed -i -E "/^[[:space:]]*Q_INIT_RESOURCE\($name\);/d" "$file"
        done
    done
}

# replace_qt_source_line SOURCE FILE LINE [NEW]: FILE of Qt's source in
# SOURCE with the line LINE, which must stand there exactly once, replaced by
# the line NEW, or left out without it; otherwise it says so and fails, for a
# Qt whose source has changed.
replace_qt_source_line() {
    local source="$1" file="$2" line="$3"
    [ "$(grep -cxF "$line" "$source/$file")" = 1 ] ||
        { echo "Qt's source: $file no longer has the line '$line' that Kalkulon's build changes" >&2; return 1; }
    ALT="$line" NEU="${4-}" WEG="${4+nein}" awk '
        $0 != ENVIRON["ALT"] { print; next }
        ENVIRON["WEG"] == "nein" { print ENVIRON["NEU"] }
    ' "$source/$file" >"$source/$file.neu"
    mv "$source/$file.neu" "$source/$file"
}

# qt_debian_version: prints the Debian version of the installed qt6-base
# source package (that of qt6-base-dev), or says what is missing.
qt_debian_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null | grep . ||
        { echo "qt6-base-dev is not installed: run bash scripts/start.sh or scripts/test.sh first" >&2; return 1; }
}

# qt_source_changes: prints what build_debian_qt changes in Qt's source, for
# the hash a cache's name carries: a change to it builds that Qt afresh.
qt_source_changes() {
    printf '%s\n' "${QT_UNUSED_RESOURCES[@]}"
    declare -f leave_out_qt_resources replace_qt_source_line
    ! declare -F edit_qt_source >/dev/null || declare -f edit_qt_source
    ! declare -F after_qt_install >/dev/null || declare -f after_qt_install
}

# build_debian_qt NAME PREFIX TOOLCHAIN [CONFIGURE OPTION...]: fetches
# Debian's source of Qt (fetch_debian_source) into a scratch folder of the
# cache, configures it for PREFIX with the CMake toolchain file TOOLCHAIN and
# the build machine's Qt tools, builds and installs it; the source goes
# without QT_UNUSED_RESOURCES and through the caller's edit_qt_source SOURCE
# where it defines one (qt_source_changes names both for the cache's hash).
# The build moves into
# PREFIX only when it is complete, marked with PREFIX/.fertig, so a
# half-finished build never counts. NAME names it in what is printed; the
# last line printed is PREFIX.
build_debian_qt() {
    local name="$1" prefix="$2" toolchain="$3" status start
    shift 3
    start="$(date +%s)"
    local scratch="${prefix%/*}/bau-${prefix##*-}"
    rm -rf "$scratch"
    mkdir -p "$scratch/build"
    local version
    version="$(qt_debian_version)"
    echo "$name: fetching Debian's source of $QT_SOURCE_PACKAGE $version"
    fetch_debian_source "$QT_SOURCE_PACKAGE" "$version" "$scratch"
    leave_out_qt_resources "$scratch/source" "${QT_UNUSED_RESOURCES[@]}"
    # A platform's own changes to the source (qt-web.sh), where it has any.
    ! declare -F edit_qt_source >/dev/null || edit_qt_source "$scratch/source"
    echo "$name: configuring (a few minutes)"
    (cd "$scratch/build" && ../source/configure -prefix "$prefix" -qt-host-path /usr "$@" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        >"$scratch/configure.log" 2>&1) ||
        { tail -40 "$scratch/configure.log"; echo "$name: configure failed, see $scratch/configure.log" >&2; return 1; }
    echo "$name: building (progress every 50 steps; the whole log is $scratch/build.log)"
    # Ninja's own step counter; every line that is not a step (a warning, an
    # error) is shown as it comes.
    set +e
    nice -n 10 cmake --build "$scratch/build" 2>&1 | tee "$scratch/build.log" |
        awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), s, "/"); if (s[1] % 50 == 0 || s[1] == s[2]) print "  " $1; fflush(); next } /error|Error/ { print; fflush() }'
    status="${PIPESTATUS[0]}"
    set -e
    [ "$status" = 0 ] || { tail -40 "$scratch/build.log"; echo "$name: build failed, see $scratch/build.log" >&2; return 1; }
    DESTDIR="$scratch/installiert" cmake --install "$scratch/build" >"$scratch/install.log"
    # What a platform records of the source beside the installed Qt, where it has anything.
    ! declare -F after_qt_install >/dev/null || after_qt_install "$scratch/source" "$scratch/installiert$prefix"
    # Complete: into place in one rename, marked as finished.
    touch "$scratch/installiert$prefix/.fertig"
    rm -rf "$prefix"
    mv "$scratch/installiert$prefix" "$prefix"
    rm -rf "$scratch"
    echo "$name: built in $(( ($(date +%s) - start) / 60 )) min $(( ($(date +%s) - start) % 60 )) s"
    echo "$prefix"
}
