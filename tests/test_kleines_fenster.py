#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The real window made smaller than designed from outside, as a tiling
compositor or a small screen at 200 % makes it (640 x 400; the X server
here has no window manager, so the window's minimum binds no one): with
real keys, every Tab stop of every page lies within the window when it has
the focus, as AT-SPI, what a screen reader reads, gives their places.
Runs inside unter_xvfb.sh.
Usage: test_kleines_fenster.py PROGRAM"""
import subprocess
import sys

import pyatspi

from atspi_programm import anwendung, fokussiere, gestartet, rechteck, taste
from warten import warte

FRIST = 20.0
KLEIN = (640, 400)
SEITEN = ["Zylinder", "Rechentrainer", "Quader", "Pyramide", "Kegel"]  # from the one shown at start


class Fehler(Exception):
    pass


def innen(klein, gross):
    x, y, b, h = klein
    gx, gy, gb, gh = gross
    return gx <= x and gy <= y and x + b <= gx + gb and y + h <= gy + gh


def fokus(zugang, nicht=None):
    """The control with the focus, asked afresh; with `nicht`, once it is
    another than that (a key has just been sent). Qt says the notebook and
    its current tab are focused too: they are the focus only where no other
    control is."""
    def innerster():
        alle = pyatspi.findAllDescendants(zugang, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
        reiter = [o for o in alle if o.getRole() == pyatspi.ROLE_PAGE_TAB]
        andere = [o for o in alle if o.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PAGE_TAB_LIST,
                                                          pyatspi.ROLE_PAGE_TAB)]
        gefunden = (andere or reiter or [None])[-1]
        if gefunden is not None and (nicht is None or merkmal(gefunden) != merkmal(nicht)):
            return gefunden
        return None
    return warte(innerster, FRIST)


def merkmal(o):
    return o.getRole(), o.name, rechteck(o)


def main(programm):
    with gestartet(programm, LC_ALL="C.UTF-8") as prozess:
        try:
            zugang = anwendung(prozess, FRIST)
            if zugang is None:
                raise Fehler("the program does not appear on the accessibility bus")
            kennung = fokussiere(FRIST)
            subprocess.run(["xdotool", "windowsize", "--sync", kennung, *map(str, KLEIN)], check=True, timeout=30)
            fenster = zugang[0]
            if not warte(lambda: rechteck(fenster)[2:] == KLEIN, FRIST):
                raise Fehler(f"the window is {rechteck(fenster)[2:]}, not {KLEIN}")
            for seite in SEITEN:
                if seite != SEITEN[0]:
                    taste("ctrl+Tab")
                gesehen, o = [], None
                # From the tab bar round the page and back: at most 12 stops.
                for _ in range(14):
                    o = fokus(zugang, nicht=o)
                    if o is None:
                        raise Fehler(f"{seite}: no other control has the focus after {gesehen}")
                    wo = rechteck(o)
                    if not innen(wo, rechteck(fenster)):
                        raise Fehler(f"{seite}: {o.getRoleName()} {o.name!r} at {wo} lies outside the window "
                                     f"{rechteck(fenster)}")
                    gesehen.append(o.name)
                    if len(gesehen) > 1 and o.getRole() in (pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST):
                        break  # round, on the tab bar again
                    taste("Tab")
                if "Beenden" not in gesehen:
                    raise Fehler(f"{seite}: Tab did not come round to Beenden: {gesehen}")
                print(f"PASS: {seite}, window {KLEIN[0]} x {KLEIN[1]}: every stop in view: {gesehen}")
            return 0
        except Fehler as fehler:
            print(f"FAIL: {fehler}")
            return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
