#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Installs what building and running need, builds the program alone (preset
# "program", into build/program) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages build
cmake --workflow --preset program >/dev/null
exec "$ROOT/build/program/kalkulon"
