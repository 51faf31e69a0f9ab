# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# For the tests that run in the Debian 13 root (scripts/debian13.sh): sets
# WURZEL to its path, or fails the test with a line saying what is missing
# (the root not made yet, or no root rights for the chroot).
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$ROOT/scripts/lib/debian-root.sh"
WURZEL="$(bash "$ROOT/scripts/debian13.sh" --print-path)"
[ -f "$WURZEL/.fertig" ] ||
    { echo "FAIL: the Debian 13 root is not made yet: run bash scripts/debian13.sh (once per machine)"; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "FAIL: the checks in the Debian 13 root need root (chroot)"; exit 1; }
