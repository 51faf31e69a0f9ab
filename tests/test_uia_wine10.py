# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The Windows program as NVDA or Narrator read it: through UI Automation,
here Wine 10's, with the project's own UIA client (uia/uia_leser.cpp) while
real X keys drive the program on Xvfb. What a blind pupil hears is what
the events and the tree carry: each Tab stop with its type and name, the
answer field named after the question, each announcement as it comes, one
focus move per page change.
Usage: test_uia_wine10.py KALKULON.exe UIA_LESER.exe (under Wine, on $DISPLAY)"""
import os
import queue
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drill import TAB_FOLGE, gesprochen, loesung, naechste_frage  # noqa: E402

# The program's pages in the tab bar's order, and the one it opens on.
SEITEN = ["Rechentrainer", "Quader", "Pyramide", "Kegel", "Zylinder"]
ERSTE_SEITE = "Zylinder"
# The roles of the Tab stops as UI Automation names their types.
ARTEN = {"tab": "TabItem", "textbox": "Edit", "button": "Button", "radio": "RadioButton"}
# A Windows program under Wine, in the prefix WINEPREFIX names.
WINE = ["bash", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "wine-run.sh")]
# Where the answer field says what the time is.
ZEIT = "Zeit für die Aufgabe: "


class Fehler(Exception):
    pass


class Leser:
    """The UIA client under Wine: commands in, one line per report out.
    Reports are taken by kind, in the order they came; those of other kinds
    wait for their turn, so none is lost to another's wait."""

    def __init__(self, exe):
        self.prozess = subprocess.Popen([*WINE, exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self.zeilen = queue.Queue()
        self.offen = []
        threading.Thread(target=self._lies, daemon=True).start()

    def _lies(self):
        for roh in self.prozess.stdout:
            self.zeilen.put(roh.decode("utf-8").rstrip("\r\n").split("\t"))
        self.zeilen.put(["ende"])

    def befehl(self, text):
        self.prozess.stdin.write(text.encode() + b"\n")
        self.prozess.stdin.flush()

    def naechste(self, arten, frist=10):
        """The first report of a kind in `arten` (one kind, or a tuple); fails
        when the client hangs or ends, or after `frist` seconds."""
        arten = (arten,) if isinstance(arten, str) else arten
        ende = time.monotonic() + frist
        while True:
            for i, zeile in enumerate(self.offen):
                if zeile[0] in arten:
                    return self.offen.pop(i)
            try:
                zeile = self.zeilen.get(timeout=max(0.0, ende - time.monotonic()))
            except queue.Empty:
                raise Fehler(f"no {arten} within {frist} s (waiting besides: {self.offen})")
            if zeile[0] in ("haengt", "fehler", "ende"):
                raise Fehler(f"the UIA client: {zeile}")
            # Wine reports the window itself as focused whenever it is
            # activated (again after the box), at its own moment: that is
            # Wine's event for the window, not the program's focus.
            if zeile == ["fokus", "Window", "Kalkulon"]:
                continue
            self.offen.append(zeile)

    def baum(self):
        """The window's elements as (depth, type, name, description). A read
        that a failed call cut short (Wine's calls across processes can time
        out on a loaded machine) is made again, three times at most."""
        for _ in range(3):
            self.befehl("baum")
            elemente, fehler = [], []
            while (zeile := self.naechste(("baum", "baumfehler", "ende baum"), 60))[0] != "ende baum":
                if zeile[0] == "baumfehler":
                    fehler.append(zeile[1])
                else:
                    elemente.append((int(zeile[1]), zeile[2], zeile[3], zeile[4]))
            if not fehler:
                return elemente
            print(f"the tree read again: {fehler}")
        raise Fehler(f"the tree could not be read whole: {fehler}")


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--delay", "120", *tasten], check=True, timeout=30)


def tippe(text):
    subprocess.run(["xdotool", "type", "--delay", "120", "--", text], check=True, timeout=30)  # "-72" is no option


def fokus(leser, *tasten, frist=10):
    """Presses the keys and returns the focus move they bring: (type, name)."""
    taste(*tasten)
    return tuple(leser.naechste("fokus", frist)[1:])


def ansage(leser, muster, frist=10):
    """The next live region change; it must match `muster`. A question's
    "Noch 5 Sekunden." may come between, when the machine is slow, and is
    passed over where it is not the one awaited."""
    while True:
        text = leser.naechste("live", frist)[1]
        if re.fullmatch(muster, text):
            return text
        if text != "Noch 5 Sekunden.":
            raise Fehler(f"announced {text!r}, expected /{muster}/")


def seite_im_baum(baum, seite):
    """The elements of the page shown, and the window's own (tab bar,
    bottom panel): what a screen reader can reach there."""
    namen = {(art, name) for _, art, name, _ in baum}
    if ("TabItem", seite) not in namen:
        raise Fehler(f"no tab {seite!r} in the tree: {sorted(namen)}")
    return namen


def reiter(baum):
    """The tabs in the tree, in its order."""
    return [name for _, art, name, _ in baum if art == "TabItem"]


def pruefe_baum(baum, seite, frage=None):
    """The tree as the screen shows the page: the window named Kalkulon, all
    tabs, every Tab stop of the page with its type and name (in a drill, the
    answer field's name is the question)."""
    if baum[0][1:3] != ("Window", "Kalkulon"):
        raise Fehler(f"the tree's root is {baum[0]}")
    if reiter(baum) != SEITEN:
        raise Fehler(f"the tabs in the tree: {reiter(baum)}")
    namen = seite_im_baum(baum, seite)
    stopps = [(ARTEN[rolle], frage if frage and name == "Antwort" else name) for rolle, name in TAB_FOLGE.get(seite, [])]
    fehlend = [stopp for stopp in stopps if stopp not in namen]
    if fehlend:
        raise Fehler(f"{seite}: not in the tree: {fehlend}")
    if any(not name for _, art, name, _ in baum if art in ("Edit", "Button", "RadioButton", "TabItem")):
        raise Fehler(f"{seite}: a control without a name: {baum}")


def runde(leser, seite):
    """Tab from the page's tab round the page back to it: one focus move per
    Tab, each to a control of the page's tree, ending with Beenden."""
    namen = seite_im_baum(leser.baum(), seite)
    stopps = []
    for _ in range(20):
        art, name = fokus(leser, "Tab")
        if (art, name) == ("TabItem", seite):
            break
        if (art, name) not in namen:
            raise Fehler(f"{seite}: Tab to {art} {name!r}, which the tree does not hold")
        stopps.append((art, name))
    else:
        raise Fehler(f"{seite}: Tab never came back to the tab: {stopps}")
    if seite in TAB_FOLGE:
        erwartet = [(ARTEN[rolle], name) for rolle, name in TAB_FOLGE[seite][1:]]
        if stopps != erwartet:
            raise Fehler(f"{seite}: the Tab stops are {stopps}, not {erwartet}")
    if stopps[-1] != ("Button", "Beenden") or len(set(stopps)) != len(stopps):
        raise Fehler(f"{seite}: the Tab stops are {stopps}")
    print(f"PASS: {seite}: {len(stopps)} Tab stops, each heard with type and name: {[n for _, n in stopps]}")


def seitenwechsel(leser, seite, vom_reiter=True):
    """Ctrl+Tab to `seite`: the focus moves once: from the tab bar to the new
    tab; from a control of the old page to the new page's own focus (the
    control it had last, or its first), as Qt's pages hand it on."""
    taste("ctrl+Tab")
    bewegt = [tuple(leser.naechste("fokus")[1:])]
    while True:
        try:
            bewegt.append(tuple(leser.naechste("fokus", 1.5)[1:]))
        except Fehler:
            break
    if len(bewegt) != 1 or (vom_reiter and bewegt[0] != ("TabItem", seite)) or \
            bewegt[0] not in seite_im_baum(leser.baum(), seite):
        raise Fehler(f"Ctrl+Tab to {seite!r} moved the focus to {bewegt}")
    return bewegt[0]


def antwortfeld(baum, art, frage, sekunden=15):
    """The focused answer field, as "where am I" reads it from the tree:
    named after the question, with the seconds it has (a new question has
    all of them) as its description, and the only such field. Returns the
    description."""
    loesung(frage)
    felder = [(name, beschreibung) for _, typ, name, beschreibung in baum
              if typ == "Edit" and beschreibung.startswith(ZEIT)]
    if art != "Edit" or len(felder) != 1 or felder[0][0] != frage or \
            not felder[0][1].startswith(f"{ZEIT}{sekunden} Sekunden."):
        raise Fehler(f"the focus on {art} {frage!r}; the answer fields in the tree: {felder}")
    return felder[0][1]


def drill(leser):
    """Start, a right and a wrong answer, an invalid one with the box, a
    timeout on "Leicht", then Ctrl+Tab from Stop."""
    for rolle, name in TAB_FOLGE["Rechentrainer"][1:6]:
        if fokus(leser, "Tab") != (ARTEN[rolle], name):
            raise Fehler(f"Tab on the way to Start did not reach {name!r}")
    # Enter on Start: the focus goes to the answer field, named after the
    # question, with the time it has as its description.
    art, frage = fokus(leser, "Return")
    baum = leser.baum()
    pruefe_baum(baum, "Rechentrainer", frage)
    beschreibung = antwortfeld(baum, art, frage)
    print(f"PASS: Start: the focus on the answer field, named {frage!r}, described {beschreibung!r}")

    for nummer, urteil, daneben in ((1, "Richtig", 0), (2, "Falsch", 1)):
        richtig = loesung(frage)  # of the question now asked
        tippe(str(richtig + daneben))
        taste("Return")
        text = ansage(leser, rf"Rechnung {nummer}: {urteil}! {re.escape(frage)} gleich {gesprochen(richtig)}\. .+\.")
        frage = naechste_frage(text)
        antwortfeld(leser.baum(), "Edit", frage)
        print(f"PASS: {urteil.lower()}: announced {text!r}; the field named after the new question")

    # Bad input: the box says it, with the focus on its OK; after the OK the
    # field, named after the new question.
    tippe("x")
    taste("Return")
    ansage(leser, "Falsche Eingabe")
    if leser.naechste("fokus")[1:] != ["Button", "OK"]:  # it may have come before the announcement
        raise Fehler("the box's OK did not get the focus")
    art, frage = fokus(leser, "Return")
    antwortfeld(leser.baum(), art, frage)
    print(f"PASS: 'x': the box announced, OK focused, then the field named {frage!r}")

    # F8: the seconds left and the score, announced once.
    taste("F8")
    text = ansage(leser, r"Noch \d+ Sekunden?\. Gesamt: 2\. Richtig: 1 = 50%\. Falsch: 1 = 50%\.")
    print(f"PASS: F8 announced {text!r}")

    # "Leicht", chosen with the arrow: 20 seconds, said five before the end,
    # then the timeout.
    for rolle, name in TAB_FOLGE["Rechentrainer"][5:7]:
        if (bewegt := fokus(leser, "Tab")) != (ARTEN[rolle], name):
            raise Fehler(f"Tab from the answer field to {name!r} moved the focus to {bewegt}")
    if (bewegt := fokus(leser, "Up")) != ("RadioButton", "Leicht"):
        raise Fehler(f"Up from Mittel moved the focus to {bewegt}, not to Leicht")
    ansage(leser, r"Noch 5 Sekunden\.", frist=25)
    text = ansage(leser, r"Rechnung 3: Zeit aus! .+\.", frist=25)
    antwortfeld(leser.baum(), "Edit", text[len("Rechnung 3: Zeit aus! "):-1], sekunden=20)
    print(f"PASS: on Leicht: 'Noch 5 Sekunden.', then {text!r}")

    if fokus(leser, "Tab") != ("Button", "Stop"):
        raise Fehler("Tab from Leicht did not reach Stop")
    art, name = seitenwechsel(leser, "Quader", vom_reiter=False)
    print(f"PASS: Ctrl+Tab from Stop: one focus move, to Quader's {art} {name!r}")


def gehe_zu(leser, art, name):
    """Tab until the focus is on the control `name` of type `art`."""
    for _ in range(20):
        if fokus(leser, "Tab") == (art, name):
            return
    raise Fehler(f"Tab never reached {art} {name!r}")


def quader_und_ende(leser):
    """Quader's results announced after Berechnung, its tree, and Beenden."""
    for name, wert in (("Länge l", "1"), ("Breite b", "2"), ("Höhe h", "3")):
        gehe_zu(leser, "Edit", name)
        tippe(wert)
    gehe_zu(leser, "Button", "Berechnung")
    taste("Return")
    text = ansage(leser, r"Volumen V 6\. Oberfläche O 22\. Raumdiagonale e 3,742\.")
    baum = leser.baum()
    pruefe_baum(baum, "Quader")
    print(f"PASS: Quader: {text!r} announced after Berechnung; the tree: {len(baum)} elements")
    gehe_zu(leser, "Button", "Beenden")
    taste("Return")


def main():
    programm, leser_exe = sys.argv[1:3]
    app = subprocess.Popen([*WINE, programm], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    leser = Leser(leser_exe)
    try:
        leser.befehl("warte")
        leser.naechste("fenster", 90)
        fenster = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kalkulon$"],
                                 capture_output=True, text=True, timeout=60).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster], check=True)
        # The window's title comes before its contents: the tree is read
        # once the tabs are there, as a screen reader reads a window once it
        # is shown (on a slow machine the first look found none).
        ende = time.monotonic() + 30
        while reiter(baum := leser.baum()) != SEITEN and time.monotonic() < ende:
            time.sleep(0.5)
        pruefe_baum(baum, ERSTE_SEITE)
        print(f"PASS: the start page's tree: {len(baum)} elements, every tab and Tab stop with type and name")
        folge = SEITEN[SEITEN.index(ERSTE_SEITE):] + SEITEN[:SEITEN.index(ERSTE_SEITE)]
        for i, seite in enumerate(folge):
            runde(leser, seite)
            seitenwechsel(leser, folge[(i + 1) % len(folge)])
        seitenwechsel(leser, "Rechentrainer")
        print("PASS: every page change moved the focus once, to the new page's tab")
        drill(leser)
        quader_und_ende(leser)
        try:
            app.wait(15)
        except subprocess.TimeoutExpired:
            raise Fehler("the program still runs 15 s after Beenden")
        print("PASS: Beenden ended the program")
        return 0
    except (Fehler, ValueError) as f:
        print(f"FAIL: {f}")
        return 1
    finally:
        if app.poll() is None:
            app.kill()
        leser.befehl("schluss") if leser.prozess.poll() is None else None
        try:
            leser.prozess.wait(10)
        except subprocess.TimeoutExpired:
            leser.prozess.kill()


if __name__ == "__main__":
    sys.exit(main())
