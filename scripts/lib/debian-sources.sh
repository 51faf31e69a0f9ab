# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The machine's own apt sources, and Debian's source and binary packages
# fetched through them with a private apt state (the machine's stays as it
# is). Sourced after scripts/common.sh.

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
