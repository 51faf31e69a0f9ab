#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Runs a command in a real X window session of its own: a private Xvfb and a
# private D-Bus session bus, both ended when the command ends. Exits with the
# command's status.
# Usage: unter_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
XVFB_PID=""
trap '[ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; wait 2>/dev/null || true' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
start_xvfb
dbus-run-session -- "$@"
