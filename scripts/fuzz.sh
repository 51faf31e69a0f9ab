#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Builds the libFuzzer targets (preset "fuzz", into build/fuzz) and runs each
# for SECONDS (default 600). The corpus grows under build/fuzz/corpus; the
# seeds stay.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages build test
FUZZ_SECONDS="${1:-600}" cmake --workflow --preset fuzz
echo "fuzzing: no faults"
