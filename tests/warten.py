# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Waiting for a condition, for the tests that talk to the accessibility bus."""
import time


def warte(bedingung, frist):
    """Polls until `bedingung` gives a true value, which it returns; after
    `frist` seconds, whatever it gives then."""
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.05)
    return bedingung()
