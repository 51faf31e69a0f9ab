#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The real window on the screen, its contrast measured from the screen's
pixels, during a drill: with GNOME's high-contrast switch on (its setting,
in a GLib settings file of the test's own), every label's text stands at
7:1 or more against what is behind it and every field's and button's
border, the focused one's included, at 3:1 or more; without it, the
designed look stays, the red "Falsch" score among it. Where AT-SPI, what a
screen reader reads, puts each control, its pixels are looked at. Runs
inside unter_xvfb.sh. Usage: test_hoher_kontrast.py PROGRAM"""
import collections
import os
import subprocess
import sys
import tempfile

import pyatspi
from PIL import Image

from atspi_programm import anwendung, fokussiere, gestartet, rechteck, taste
from warten import warte

FRIST = 20.0


class Fehler(Exception):
    pass


def leuchtdichte(farbe):
    def kanal(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = farbe[:3]
    return 0.2126 * kanal(r) + 0.7152 * kanal(g) + 0.0722 * kanal(b)


def kontrast(a, b):
    hell, dunkel = sorted((leuchtdichte(a), leuchtdichte(b)), reverse=True)
    return (hell + 0.05) / (dunkel + 0.05)


def text_kontrast(bild, rechteck):
    """Text against what is behind it: the most frequent colour of the
    label's rectangle is its background; the colour furthest from it, the
    core of its glyphs."""
    x, y, b, h = rechteck
    pixel = list(bild.crop((x, y, x + b, y + h)).getdata())
    grund = collections.Counter(pixel).most_common(1)[0][0]
    schrift = max(pixel, key=lambda p: kontrast(p, grund))
    return kontrast(schrift, grund), grund, schrift


def rand_kontrast(bild, rechteck):
    """A control's border against the window around it: the middle of its
    top edge against the pixels just above it."""
    x, y, b, _ = rechteck
    rand = bild.getpixel((x + b // 2, y))
    aussen = bild.getpixel((x + b // 2, y - 3))
    return kontrast(rand, aussen), rand, aussen


def sitzung(programm, einstellungen, hochkontrast):
    """Starts the program with GNOME's high-contrast setting as given, runs
    a drill to a wrong answer, and returns the screen and the controls."""
    datei = os.path.join(einstellungen, "glib-2.0", "settings", "keyfile")
    os.makedirs(os.path.dirname(datei), exist_ok=True)
    with open(datei, "w") as f:
        f.write(f"[org/gnome/desktop/a11y/interface]\nhigh-contrast={'true' if hochkontrast else 'false'}\n")
    # GTK_THEME would ask for high contrast on its own.
    with gestartet(programm, LC_ALL="C.UTF-8", GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=einstellungen,
                   GTK_THEME="") as prozess:
        zugang = anwendung(prozess, FRIST)
        if zugang is None:
            raise Fehler("the program does not appear on the accessibility bus")
        fokussiere(FRIST)
        taste("ctrl+Tab")  # to Rechentrainer, the focus on the tab bar
        taste("Tab", "Tab", "Tab", "Tab", "Tab", "Return")  # Start
        taste("minus", "9", "9", "9", "Return")  # wrong: no answer is below -100
        falsch = warte(lambda: pyatspi.findDescendant(
            zugang, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.description == "Falsch" and o.name), FRIST)
        if falsch is None:
            raise Fehler("the wrong answer was not scored")

        def aufnahme():
            with tempfile.NamedTemporaryFile(suffix=".png") as datei:
                subprocess.run(["import", "-window", "root", datei.name], check=True, timeout=30)
                return Image.open(datei.name).convert("RGB")
        # The screen shows the score a moment after the label holds it.
        def mit_punktestand():
            b = aufnahme()
            return b if text_kontrast(b, rechteck(falsch))[0] > 1.5 else None
        bild = warte(mit_punktestand, FRIST)
        if bild is None:
            raise Fehler("the screen never showed the wrong answer's score")

        def gezeigt(rollen):
            return [o for o in pyatspi.findAllDescendants(zugang, lambda o: o.getRole() in rollen
                    and o.getState().contains(pyatspi.STATE_SHOWING))]
        labels = [(o.name or o.description, rechteck(o)) for o in gezeigt((pyatspi.ROLE_LABEL,)) if o.name]
        felder = [(o.name, rechteck(o), o.getState().contains(pyatspi.STATE_FOCUSED))
                  for o in gezeigt((pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON))]
        return bild, labels, felder, (falsch.name, rechteck(falsch))


def main(programm):
    with tempfile.TemporaryDirectory() as einstellungen:
        try:
            bild, labels, felder, _ = sitzung(programm, einstellungen, hochkontrast=True)
            schwach = []
            for name, flaeche in labels:
                verhaeltnis, grund, schrift = text_kontrast(bild, flaeche)
                if verhaeltnis < 7:
                    schwach.append(f"{name!r} {verhaeltnis:.2f}:1 ({schrift} on {grund})")
            if schwach:
                raise Fehler(f"high contrast: text below 7:1: {'; '.join(schwach)}")
            print(f"PASS: high contrast: the text of all {len(labels)} labels at 7:1 or more")
            schwach = []
            for name, flaeche, fokus in felder:
                verhaeltnis, rand, aussen = rand_kontrast(bild, flaeche)
                if verhaeltnis < 3:
                    schwach.append(f"{name!r}{' (focused)' if fokus else ''} {verhaeltnis:.2f}:1 ({rand} on {aussen})")
            if schwach:
                raise Fehler(f"high contrast: borders below 3:1: {'; '.join(schwach)}")
            if not any(fokus for _, _, fokus in felder):
                raise Fehler("high contrast: no field or button had the focus")
            print(f"PASS: high contrast: the borders of all {len(felder)} fields and buttons at 3:1 or more, "
                  "the focused one's too")

            bild, _, _, (falsch, wo) = sitzung(programm, einstellungen, hochkontrast=False)
            verhaeltnis, grund, schrift = text_kontrast(bild, wo)
            if not (schrift[0] > 200 and schrift[1] < 60 and schrift[2] < 60):
                raise Fehler(f"designed look: the Falsch score {falsch!r} is {schrift}, not red")
            print(f"PASS: without high contrast the designed look stays: the Falsch score in red, "
                  f"{verhaeltnis:.2f}:1 ({schrift} on {grund})")
            return 0
        except Fehler as fehler:
            print(f"FAIL: {fehler}")
            return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
