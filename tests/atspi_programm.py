# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The real program for the tests that read it through AT-SPI, on an X
server without a window manager (unter_xvfb.sh): started with Qt's
accessibility on and ended when the test is done, found on the
accessibility bus, its window given the keyboard, keys sent to it, and
where a control lies on the screen."""
import contextlib
import os
import subprocess

import pyatspi

from warten import warte


@contextlib.contextmanager
def gestartet(programm, **umgebung):
    """The program running, with `umgebung` added to the environment."""
    prozess = subprocess.Popen([programm], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **umgebung))
    try:
        yield prozess
    finally:
        prozess.terminate()
        prozess.wait(timeout=10)


def anwendung(prozess, frist):
    """The process's accessibility application once it holds its window;
    None if it did not come within `frist` seconds."""
    desktop = pyatspi.Registry.getDesktop(0)
    return warte(lambda: next((a for a in desktop if a is not None and a.get_process_id() == prozess.pid
                               and a.childCount), None), frist)


def fokussiere(frist):
    """Gives the window the keyboard, as a desktop gives it to a new
    window; returns its X window id."""
    kennung = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kalkulon$"],
                             capture_output=True, text=True, timeout=frist).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", kennung], check=True, timeout=30)
    return kennung


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--delay", "80", *tasten], check=True, timeout=30)


def rechteck(o):
    """Where the control lies on the screen: x, y, width, height."""
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height
