# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# What emscripten's tools and Qt's WebAssembly build need on this machine:
# an emsdk's layout over Debian's emscripten, and node's environment.
# Sourced after scripts/common.sh.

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
