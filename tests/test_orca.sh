#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs test_orca.py: the real screen reader Orca on the real window, with
# everything it needs of its own. A private PID namespace, so that Orca's
# check for another Orca of the same user sees only this test's processes
# and every process started here ends with it; a scratch home with its own
# Orca settings and speech-dispatcher configuration, whose one output module
# writes each utterance as a line into a file instead of speaking it; a
# private Xvfb, D-Bus session and accessibility bus.
# Usage: test_orca.sh PROGRAM [--protokoll]
set -euo pipefail
HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PROGRAM="$1"
shift

for befehl in orca speech-dispatcher Xvfb xdotool dbus-run-session unshare; do
    command -v "$befehl" >/dev/null ||
        { echo "FAIL: $befehl is missing; run bash scripts/test.sh, which installs the test packages" >&2; exit 1; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "FAIL: speech-dispatcher's generic output module is missing" >&2; exit 1; }

if [ -z "${KALKULON_ORCA_NAMENSRAUM:-}" ]; then
    # A PID namespace needs root, or a user namespace of its own.
    rechte=()
    [ "$(id -u)" -eq 0 ] || rechte=(--user --map-root-user)
    exec env KALKULON_ORCA_NAMENSRAUM=1 unshare "${rechte[@]}" --pid --fork --mount-proc \
        bash "${BASH_SOURCE[0]}" "$PROGRAM" "$@"
fi

# The end of the test ends what the session bus started on demand too.
# On Debian 13 that includes the desktop portal (which WebKitGTK depends
# on), and its document portal mounts a file system in the runtime folder.
# So this shell, the namespace's first process, ends every other process,
# waits for them (at most 10 s), unmounts what they left under the folder,
# and only then removes the folder.
ende() {
    if [ "$$" -eq 1 ]; then # never outside the namespace: -1 is every process there
        kill -TERM -1 2>/dev/null || true
        local i
        for i in $(seq 50); do
            pgrep -c -v -x bash >/dev/null || break
            sleep 0.2
        done
        kill -KILL -1 2>/dev/null || true
    fi
    { findmnt -rn -o TARGET | grep -F "$ORDNER/" || true; } | sort -r | while read -r ort; do umount "$ort"; done
    [ -n "${KALKULON_ORCA_ORDNER:-}" ] || rm -rf "$ORDNER"
}

# KALKULON_ORCA_ORDNER keeps Orca's debug log and the rest for a look after.
if [ -n "${KALKULON_ORCA_ORDNER:-}" ]; then
    ORDNER="$KALKULON_ORCA_ORDNER"
    rm -rf "$ORDNER" && mkdir -p "$ORDNER"
else
    ORDNER="$(mktemp -d)"
fi
trap ende EXIT
mkdir -p "$ORDNER/home/.config/speech-dispatcher/modules" "$ORDNER/laufzeit" "$ORDNER/orca" "$ORDNER/locale"
chmod 700 "$ORDNER/laufzeit"
cat >"$ORDNER/home/.config/speech-dispatcher/speechd.conf" <<EOF
AddModule "protokoll" "sd_generic" "protokoll.conf"
DefaultModule protokoll
DefaultLanguage "de"
# Nothing is played: libao falls back to its null output where no sound
# server is.
AudioOutputMethod "libao"
EOF
# speech-dispatcher hands the text to the shell escaped as \$DATA.
cat >"$ORDNER/home/.config/speech-dispatcher/modules/protokoll.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $ORDNER/gesprochen.txt"
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
GenericDefaultCharset "utf-8"
EOF

# Orca 43 speaks German through Python's gettext and LANGUAGE, which need no
# compiled locale; Orca 48 takes its language from the locale itself, so it
# is German where the machine has that locale (as a German school's does).
# The program takes its German separator from LC_ALL, which test_orca.py
# sets for it.
export HOME="$ORDNER/home" XDG_RUNTIME_DIR="$ORDNER/laufzeit"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
source "$HIER/deutsch.sh"
deutsch "$ORDNER"
unset QT_QPA_PLATFORM SPEECHD_ADDRESS

XVFB_PID=""
source "$HIER/../scripts/xvfb.sh"
start_xvfb
status=0
dbus-run-session -- /usr/bin/python3 "$HIER/test_orca.py" "$PROGRAM" "$ORDNER" "$@" || status=$?
kill "$XVFB_PID" 2>/dev/null || true
exit "$status"
