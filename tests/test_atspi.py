#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The real program as AT-SPI clients (screen readers) find it, started with
GNOME's GTK platform theme and a dark GTK theme: one accessibility
application for the process, Qt's, holding the window. Runs inside
unter_xvfb.sh, so the X server, the session bus and the accessibility bus are
its own. Usage: test_atspi.py PROGRAM"""
import sys

import pyatspi

from atspi_programm import gestartet
from warten import warte


def anwendungen(desktop, pid):
    return [a for a in desktop if a is not None and a.get_process_id() == pid]


def main(programm):
    # The registry runs before the program starts, as on a desktop with a
    # screen reader.
    desktop = pyatspi.Registry.getDesktop(0)
    with gestartet(programm, QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark") as prozess:
        # GTK starts, and its bridge would register, while Qt's application
        # object is built; Qt registers its own tree later, from the event
        # loop. Once Qt's window is there, a second application would be too.
        fenster = warte(lambda: [a for a in anwendungen(desktop, prozess.pid)
                                 if any(k is not None and k.name == "Kalkulon" for k in a)], 20.0)
        if not fenster:
            print("FAIL: no accessible application with the window 'Kalkulon'")
            return 1
        gefunden = anwendungen(desktop, prozess.pid)
        beschreibung = [(a.name, a.childCount) for a in gefunden]
        if len(gefunden) != 1:
            print(f"FAIL: {len(gefunden)} accessibility applications for one process: {beschreibung}")
            return 1
        print(f"PASS: one accessibility application for the process: {beschreibung}")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
