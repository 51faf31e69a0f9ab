# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""What the tests that drive the real program through a screen reader's
interface (the browser's tree, UI Automation under Wine) know of the drill
and of the Tab order, so each of them reads it from here."""
import re

# The Tab stops of the drill page and of "Zylinder", as on the desktop:
# (role, name).
TAB_FOLGE = {
    "Rechentrainer": [("tab", "Rechentrainer"), ("textbox", "Protokoll"), ("textbox", "Erste Zahl"),
                      ("textbox", "Zweite Zahl"), ("textbox", "Antwort"), ("button", "Start"), ("radio", "Mittel"),
                      ("button", "Stop"), ("button", "Beenden")],
    "Zylinder": [("tab", "Zylinder"), ("textbox", "Radius r"), ("textbox", "Höhe h"), ("textbox", "Volumen V"),
                 ("textbox", "Oberfläche O"), ("button", "Berechnung"), ("button", "Neu"), ("button", "Beenden")],
}


def loesung(aufgabe):
    """The answer to a question as its field is named ("12 geteilt durch 4")."""
    m = re.fullmatch(r"(-?\d+) (plus|minus|mal|geteilt durch) (-?\d+)", aufgabe)
    if not m:
        raise ValueError(f"the answer field is named {aufgabe!r}, not after a question")
    a, zeichen, b = int(m[1]), m[2], int(m[3])
    return {"plus": a + b, "minus": a - b, "mal": a * b, "geteilt durch": a // b if b else 0}[zeichen]


def gesprochen(zahl):
    return f"minus {-zahl}" if zahl < 0 else str(zahl)


def naechste_frage(ansage):
    """The question an announcement ends with: "... gleich 7. 3 plus 4."."""
    return ansage.rstrip(".").rsplit(". ", 1)[-1]
