# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# For the tests of the Windows program in real windows (fenster.sh): a fresh
# Wine prefix of their own in the scratch folder, its server ended with the
# test. Sets WINEPREFIX and WINE, the command that runs a Windows program
# there (cmake/wine-run.sh).
source "$(dirname "${BASH_SOURCE[0]}")/fenster.sh"
export WINEPREFIX="$ORDNER/wine"
WINE=(bash "$(dirname "${BASH_SOURCE[0]}")/../cmake/wine-run.sh")
emulator_ende() { "${WINE[@]}" --stop; }
"${WINE[@]}" --start || fehler "Wine's services did not start in the prefix $WINEPREFIX"
