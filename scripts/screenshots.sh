#!/usr/bin/env bash
# Makes the README's screenshots under Xvfb: docs/screenshot-rechentrainer.png
# (a running drill) and docs/screenshot-quader.png (a calculator with results).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo

DISPLAY_FILE="$(mktemp)"
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$DISPLAY_FILE" 2>/dev/null &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -f "$DISPLAY_FILE"' EXIT
for _ in $(seq 50); do [ -s "$DISPLAY_FILE" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$DISPLAY_FILE")"
unset QT_QPA_PLATFORM

mkdir -p "$ROOT/docs"
dbus-run-session -- "$BUILD/kalkulon_screenshots" "$ROOT/docs"
echo "written: docs/screenshot-rechentrainer.png docs/screenshot-quader.png"
