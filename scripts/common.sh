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

# machine_apt_sources TYPE FOLDER [LIST PARTS]: writes the machine's own apt
# sources into FOLDER as sources.list (the one-line entries) and
# sources.list.d/*.sources (the deb822 ones), every entry of type deb or
# deb-src turned into TYPE, with its URIs, suites, components and options
# (keyrings among them) as they are. So a school's mirror or proxy is used,
# and what apt-get install reaches is reached. LIST and PARTS default to apt's
# own (Dir::Etc::sourcelist and Dir::Etc::sourceparts); as apt does, only
# *.list and *.sources files in PARTS count, and deb822 entries with
# "Enabled: no" are left out. An entry given as both deb and deb-src is
# written once.
machine_apt_sources() {
    local type="$1" out="$2" list="${3:-}" parts="${4:-}" file
    if [ -z "$list" ]; then
        local LIST PARTS
        eval "$(apt-config shell LIST Dir::Etc::sourcelist/f PARTS Dir::Etc::sourceparts/d)"
        list="$LIST" parts="$PARTS"
    fi
    rm -rf "$out"
    mkdir -p "$out/sources.list.d"
    {
        [ -f "$list" ] && cat "$list"
        for file in "$parts"/*.list; do [ -f "$file" ] && cat "$file"; done
        true
    } | awk -v type="$type" '
        { sub(/#.*/, "") }
        $1 == "deb" || $1 == "deb-src" { $1 = type; if (!seen[$0]++) print }
    ' >"$out/sources.list"
    for file in "$parts"/*.sources; do
        [ -f "$file" ] || continue
        awk -v type="$type" '
            function flush() {
                if (n && keep && !disabled) { if (written++) print ""; for (i = 1; i <= n; i++) print stanza[i] }
                n = 0; keep = 0; disabled = 0
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { stanza[++n] = $0; next }
            {
                name = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                if (name == "types") {
                    if (value ~ /(^|[ \t])deb(-src)?([ \t]|$)/) keep = 1
                    $0 = "Types: " type
                }
                if (name == "enabled" && value ~ /^[ \t]*no[ \t]*$/) disabled = 1
                stanza[++n] = $0
            }
            END { flush() }
        ' "$file" >"$out/sources.list.d/$(basename "$file")"
        [ -s "$out/sources.list.d/$(basename "$file")" ] || rm "$out/sources.list.d/$(basename "$file")"
    done
}

# private_apt TYPE FOLDER [OPTION...]: a private apt set-up in FOLDER with
# the machine's own sources as TYPE (machine_apt_sources, into
# FOLDER/quellen), its own lists and cache, so the machine's apt state stays
# as it is; sets APT to the apt-get command for it (with OPTIONs) and reads
# the archives' indexes. An archive
# that offers nothing of TYPE (a vendor's without sources) fails only its
# part of the update; what is wanted is then looked for in the others.
private_apt() {
    local type="$1" dir="$2"
    shift 2
    machine_apt_sources "$type" "$dir/quellen"
    mkdir -p "$dir/lists/partial" "$dir/archives/partial"
    APT=(apt-get -qq -o "Dir::Etc::SourceList=$dir/quellen/sources.list" -o "Dir::Etc::SourceParts=$dir/quellen/sources.list.d"
         -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir"
         -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1" "$@")
    "${APT[@]}" update || echo "apt: not every source could be read; going on with the others" >&2
}

# fetch_debian_source PACKAGE VERSION FOLDER: Debian's source package
# PACKAGE=VERSION from the machine's own archives, checked and unpacked into
# FOLDER/source with Debian's patches applied. apt checks the .dsc against
# the archive's signed index, and dpkg-source the tarballs against the .dsc
# (the .dsc's own signature would need the Debian developers' keyring).
fetch_debian_source() {
    local package="$1" version="$2" dir="$3"
    private_apt deb-src "$dir/apt"
    if ! (cd "$dir" && "${APT[@]}" source --download-only "$package=$version"); then
        fetch_upstream_of_debian_source "$package" "$version" "$dir" && return 0
        echo "$package $version: no archive of this machine's apt sources offers it" >&2
        return 1
    fi
    (cd "$dir" && dpkg-source -x "${package}_${version#*:}.dsc" source >"$dir/source.log" 2>&1) ||
        { cat "$dir/source.log"; echo "$package: unpacking the source failed" >&2; return 1; }
}

# fetch_upstream_of_debian_source PACKAGE VERSION FOLDER (with APT set): for
# a mirror that offers a source package's .dsc and upstream tarball but not
# its Debian part (seen: HTTP 404 for mpfr4_4.2.2-1.debian.tar.xz alone).
# Each file that can be fetched is checked against the hash of the
# archive's signed index (apt-helper); with the upstream tarball there, it
# is unpacked into FOLDER/source without Debian's changes, and a line says
# so. Fails where the upstream tarball is missing too.
fetch_upstream_of_debian_source() {
    local package="$1" version="$2" dir="$3" uri file size hash upstream
    # apt lists only what it has not fetched (and checked) already.
    while read -r uri file size hash; do
        /usr/lib/apt/apt-helper -qq download-file "${uri//\'/}" "$dir/$file" "$hash" >/dev/null 2>&1 || true
    done < <(cd "$dir" && "${APT[@]}" source --print-uris "$package=$version" | grep "^'")
    upstream="${version#*:}" # the tarball's name has no epoch and no Debian revision
    upstream="$(cd "$dir" && ls "${package}_${upstream%-*}".orig.tar.* 2>/dev/null | head -1)"
    [ -n "$upstream" ] || return 1
    mkdir -p "$dir/source"
    tar -xf "$dir/$upstream" -C "$dir/source" --strip-components=1 ||
        { echo "$package: unpacking $upstream failed" >&2; return 1; }
    echo "$package $version: the archive lacks Debian's part of the source; built from the upstream tarball $upstream (checked against the archive's index) without Debian's patches" >&2
}

# fetch_debian_packages ARCH FOLDER PACKAGE...: Debian's binary packages of
# architecture ARCH with everything they depend on, from the archives of the
# machine's own apt sources, as .deb files in FOLDER/apt/archives. apt works
# on a private state with no package installed, so nothing is added to the
# machine's dpkg, not even the foreign architecture; apt checks each file
# against the archive's signed index.
fetch_debian_packages() {
    local arch="$1" dir="$2"
    shift 2
    mkdir -p "$dir/apt"
    : >"$dir/apt/status"
    private_apt deb "$dir/apt" -o "Dir::State::status=$dir/apt/status" -o "APT::Architecture=$arch" \
        -o "APT::Architectures::=$arch" -o "Dir::State::extended_states=$dir/apt/extended_states" \
        -o "APT::Install-Recommends=false"
    "${APT[@]}" -y --download-only install "$@" ||
        { echo "$arch: the packages $* could not be fetched from this machine's apt sources" >&2; return 1; }
}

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
            { echo "Qt's source has no resource $name of $target in $file: QT_UNUSED_RESOURCES (scripts/common.sh) needs updating for this Qt" >&2; return 1; }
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

# emsdk_layout FOLDER: what Qt's WebAssembly build looks for in an emsdk
# (EMSDK's .emscripten naming the emscripten folder, emcc and em++ in it),
# made in FOLDER from Debian's emscripten, which is not laid out that way.
# Nothing is written outside FOLDER. Prints the lines to export.
emsdk_layout() {
    local dir="$1"
    mkdir -p "$dir/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$dir/.emscripten"
    ln -sfn /usr/bin/emcc "$dir/upstream/emscripten/emcc"
    ln -sfn /usr/bin/em++ "$dir/upstream/emscripten/em++"
    ln -sfn /usr/share/emscripten/emscripten-version.txt "$dir/upstream/emscripten/emscripten-version.txt"
    ln -sfn /usr/share/emscripten/cmake "$dir/upstream/emscripten/cmake"
}

# web_environment: the environment emscripten's tools need here. Debian's
# emscripten runs its JavaScript helpers with the node on PATH; a node that
# is not Debian's (NodeSource's, say) does not find Debian's node modules
# by itself, and node 20 runs an emscripten 3.1.6 program only without its
# own fetch.
web_environment() {
    export EMSDK="${XDG_CACHE_HOME:-$HOME/.cache}/kalkulon/emsdk"
    emsdk_layout "$EMSDK"
    export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
    # Node's whole help, then the look: grep -q in a pipe would stop reading
    # early, and node, cut off, would fail the pipe under pipefail.
    case "$(node --help 2>/dev/null)" in
        *--no-experimental-fetch*) export KALKULON_NODE_OPTIONS="--no-experimental-fetch" ;;
        *) export KALKULON_NODE_OPTIONS="" ;;
    esac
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

# debian_archive SUITE: prints the address of the machine's own Debian
# archive, as its apt sources name it: the first deb entry whose suites
# include bookworm or trixie, the releases this project builds on. SUITE
# (bookworm-security, say) asks instead for the entry that offers it, from
# the machine's security archive; that may be missing, and nothing is
# printed then. Without a Debian 12 or 13 archive it says so in one line and
# fails.
debian_archive() {
    local wanted="${1:-}" dir
    dir="$(mktemp -d)"
    machine_apt_sources deb "$dir"
    local address
    address="$(
        awk -v wanted="$wanted" '
            function offers(suite) { return wanted != "" ? suite == wanted : suite == "bookworm" || suite == "trixie" }
            # One-line entries: deb [options] URI SUITE COMPONENTS...
            FILENAME ~ /sources\.list$/ {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if (offers($(i + 1))) { print $i; exit }
                next
            }
            # deb822 stanzas: URIs and Suites, in either order.
            /^[ \t]*$/ { uris = ""; suites = ""; next }
            tolower($1) == "uris:" { uris = $2 }
            tolower($1) == "suites:" { for (j = 2; j <= NF; j++) if (offers($j)) suites = $j }
            uris != "" && suites != "" { print uris; exit }
        ' "$dir/sources.list" "$dir"/sources.list.d/*.sources 2>/dev/null
    )"
    rm -rf "$dir"
    if [ -z "$address" ] && [ -z "$wanted" ]; then
        echo "This machine's apt sources name no Debian 12 (bookworm) or 13 (trixie) archive; add one to /etc/apt/sources.list.d" >&2
        return 1
    fi
    [ -z "$address" ] || echo "${address%/}"
}

# in_root ROOT COMMAND...: runs COMMAND as root inside the Debian root ROOT,
# in a mount namespace of its own, so every mount made for it (proc, sys,
# dev, a fresh /tmp, the project's clone at its own path) ends with it.
in_root() {
    local root="$1"
    shift
    unshare --mount --propagation private --fork bash -euo pipefail -c '
        root="$1" project="$2"
        shift 2
        # A mount point of its own, as a root file system is: tools that
        # change mount propagation (unshare) want one.
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        mount -t tmpfs tmpfs "$root/run"
        mkdir -p "$root/run/lock"
        mkdir -p "$root$project"
        mount --bind "$project" "$root$project"
        cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
    ' in_root "$root" "$ROOT" "$@"
}

# in_root_overlay ROOT COMMAND...: in_root on a throwaway layer over ROOT:
# what COMMAND installs or writes is gone when it ends, so a test leaves the
# cached root as it was made.
in_root_overlay() {
    local root="$1" layer
    shift
    layer="$(mktemp -d)"
    mkdir -p "$layer/oben" "$layer/arbeit" "$layer/wurzel"
    local status=0
    unshare --mount --propagation private --fork bash -euo pipefail -c '
        source "$1/scripts/common.sh"
        root="$2" layer="$3"
        shift 3
        mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/oben,workdir=$layer/arbeit" "$layer/wurzel"
        in_root "$layer/wurzel" "$@"
    ' in_root_overlay "$ROOT" "$root" "$layer" "$@" || status=$?
    rm -rf "$layer"
    return "$status"
}
