#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""A blind pupil's session, heard through the real screen reader: Orca speaks
through speech-dispatcher into a file (set up by test_orca.sh), real keys go
to the real window (xdotool), and what Orca says is compared with what the
window shows, read through AT-SPI. Every wait is for something to be said,
never for a fixed time. --protokoll prints every key and what was heard.
Usage: test_orca.py PROGRAM FOLDER [--protokoll]"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_programm import anwendung, fokussiere
from warten import warte

FRIST = 30.0  # seconds for anything awaited; only a broken run comes near it
STILLE = 1.0  # Orca is done with a key once it has said nothing for this long

# How Orca names the roles of the Tab stops, in German, in Orca 48's words:
# the tab bar is "Seitenreiter" (the tab list or its tab, as Qt reports it).
ROLLEN = {pyatspi.ROLE_TEXT: "Text", pyatspi.ROLE_PUSH_BUTTON: "Knopf",
          pyatspi.ROLE_RADIO_BUTTON: "Radioknopf", pyatspi.ROLE_PAGE_TAB_LIST: "Seitenreiter",
          pyatspi.ROLE_PAGE_TAB: "Seitenreiter"}
# Orca 43 (Debian 12) says the same with other words; what was heard is
# compared in Orca 48's (Debian 13).
WOERTER_43 = ((re.compile(r"\bDruckknopf\b"), "Knopf"), (re.compile(r"\bSeitenreiter-Liste\b"), "Seitenreiter"))
# The difficulty buttons are heard with the caption above them as their
# group's name.
GRUPPE = "Schwierigkeitsgrad auswählen:"
# The seconds per question in each round: "Mittel" at start, then "Leicht".
SEKUNDEN = {1: 15, 2: 20}
# The seconds a question must have left for its answer to be typed key by
# key, each key's echo heard, on a busy machine.
ZEIT_ZUM_TIPPEN = 8
# The drill's signs in German speech.
ZEICHEN = {"+": "plus", "-": "minus", "*": "mal", ":": "geteilt durch", "=": "gleich"}


class Fehler(Exception):
    pass


def gesprochen(rechnung):
    return " ".join("".join(f" {ZEICHEN[c]} " if c in ZEICHEN else c for c in rechnung).split())


class Ohr:
    """What Orca said, one utterance per line, as speech-dispatcher got it."""

    def __init__(self, datei, protokoll):
        self.datei = datei
        self.gelesen = 0
        self.protokoll = protokoll

    def alles(self):
        try:
            with open(self.datei, "rb") as f:
                zeilen = f.read().split(b"\n")[:-1]  # a line being written is not there yet
        except FileNotFoundError:
            return []
        return [self.woerter_48(self.dekodiere(z).strip()) for z in zeilen]

    @staticmethod
    def dekodiere(zeile):
        # speech-dispatcher hands some texts over in Latin-1, others in UTF-8.
        try:
            return zeile.decode("utf-8")
        except UnicodeDecodeError:
            return zeile.decode("latin-1")

    @staticmethod
    def woerter_48(zeile):
        for alt, neu in WOERTER_43:
            zeile = alt.sub(neu, zeile)
        return zeile

    def neu(self):
        return self.alles()[self.gelesen:]

    def hoere(self, bis=lambda neu: neu, frist=FRIST):
        """Waits until `bis` holds for what was said since the last call,
        then until Orca is still; returns that and marks it heard."""
        if not warte(lambda: bis(self.neu()), frist):
            raise Fehler(f"not heard in {frist:.0f} s; heard: {self.neu()}")
        anzahl, seit = len(self.neu()), time.monotonic()
        while time.monotonic() - seit < STILLE:
            time.sleep(0.05)
            if len(self.neu()) != anzahl:
                anzahl, seit = len(self.neu()), time.monotonic()
        neu = self.neu()
        self.gelesen += len(neu)
        return neu

    def drueck(self, *tasten, bis=lambda neu: neu, frist=FRIST):
        """Presses the keys one by one, each once Orca has echoed the one
        before, as a pupil types; returns all that was said."""
        gehoert = []
        for i, taste in enumerate(tasten):
            subprocess.run(["xdotool", "key", taste], check=True)
            letzte = i == len(tasten) - 1
            gehoert += self.hoere(bis if letzte else (lambda neu: neu), frist)
        if self.protokoll:
            print(f"  {' '.join(tasten)}: {gehoert}")
        return gehoert


class Fenster:
    """The program's window as AT-SPI shows it: what the screen shows."""

    def __init__(self, prozess):
        self.anwendung = anwendung(prozess, FRIST)
        if self.anwendung is None:
            raise Fehler("the program does not appear on the accessibility bus")

    def finde(self, bedingung):
        treffer = pyatspi.findDescendant(self.anwendung, bedingung)
        if treffer is None:
            raise Fehler("control not found")
        return treffer

    def text(self, name):
        # The pages share field names; the one on the page shown.
        feld = self.finde(lambda o: o.name == name and o.getRole() == pyatspi.ROLE_TEXT
                          and o.getState().contains(pyatspi.STATE_SHOWING))
        return feld.queryText().getText(0, -1)

    def label(self, beschreibung):
        # The value labels are named by what they show and described by what
        # they stand for.
        return self.finde(lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.description == beschreibung).name

    def steuerelemente(self):
        """The names of the controls on the screen that take the focus."""
        return {o.name for o in pyatspi.findAllDescendants(self.anwendung, lambda o: o.getRole() in ROLLEN
                and o.getState().contains(pyatspi.STATE_FOCUSABLE) and o.getState().contains(pyatspi.STATE_SHOWING))}

    def seiten(self):
        """The titles of the notebook's pages, in their order."""
        return [o.name for o in pyatspi.findAllDescendants(self.anwendung, lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB)]

    def aufgabe(self):
        return gesprochen(f"{self.text('Erste Zahl')} {self.label('Rechenzeichen')} {self.text('Zweite Zahl')}")

    def letzte_zeile(self):
        return self.text("Protokoll").split("\n")[-1]

    def zeilen(self):
        return len(self.text("Protokoll").splitlines())

    def loesung(self):
        a, zeichen, b = int(self.text("Erste Zahl")), self.label("Rechenzeichen"), int(self.text("Zweite Zahl"))
        return {"+": a + b, "-": a - b, "*": a * b, ":": a // b if b else 0}[zeichen]


def gesprochene_zeile(zeile):
    treffer = re.fullmatch(r"(.*) \((.*)\)", zeile)
    if treffer:
        return f"{treffer[1]} {gesprochen(treffer[2])}."
    return zeile.replace(" !!!", "!")


def erwarte(gehoert, erwartet, was):
    text = " ".join(gehoert)
    if text != erwartet:
        raise Fehler(f"{was}: heard {gehoert!r}, expected {erwartet!r}")


def enthaelt(gehoert, teile, was):
    text = " ".join(gehoert)
    for teil in teile:
        if teil not in text:
            raise Fehler(f"{was}: {teil!r} not in what was heard: {gehoert!r}")


def zur_reiterleiste(ohr):
    for _ in range(20):
        if any(re.search(r"\bSeitenreiter\.?$", z) for z in ohr.drueck("Tab")):
            return
    raise Fehler("Tab does not reach the tab bar")


def nach_enter(gehoert):
    return gehoert[len(gehoert) - gehoert[::-1].index("Enter"):]


def tabstopps(ohr, fenster, seite):
    """Tab from the tab bar round the page back to it: every stop is heard
    with its name, as the window names it, and its role; returns the names."""
    steuerelemente = fenster.steuerelemente()
    namen = []
    for _ in range(20):
        gehoert = ohr.drueck("Tab", bis=lambda neu: len(neu) >= 2)
        text = " ".join(gehoert[1:])  # after the key's echo
        # Orca 48 says the group as it is entered, then the button with its
        # label, the group's caption, again.
        treffer = re.fullmatch(r"((?:" + re.escape(GRUPPE) + r" ){1,2})?(.+?)\.? (?:ausgewählt )?("
                               + "|".join(set(ROLLEN.values())) + r")\.?", text)
        if not treffer:
            raise Fehler(f"{seite}: a Tab stop heard as {gehoert!r}, without name and role")
        gruppe, name, rolle = treffer[1], treffer[2], treffer[3]
        if bool(gruppe) != (rolle == ROLLEN[pyatspi.ROLE_RADIO_BUTTON]):
            raise Fehler(f"{seite}: heard {gehoert!r}: only the difficulties, and always, with {GRUPPE!r}")
        if rolle == ROLLEN[pyatspi.ROLE_PAGE_TAB_LIST]:
            return namen
        if name not in steuerelemente:
            raise Fehler(f"{seite}: heard {name!r}, which the window does not show: {sorted(steuerelemente)}")
        namen.append(name)
    raise Fehler(f"{seite}: Tab never came back to the tab bar: {namen}")


def zeit_gehoert(gehoert, sekunden, was):
    """The answer field's description as heard: the seconds the question had
    when it came, once, and they are `sekunden`."""
    gesagt = [int(t) for t in re.findall(r"Zeit für die Aufgabe: (\d+) Sekunden\.", " ".join(gehoert))]
    if gesagt != [sekunden]:
        raise Fehler(f"{was}: heard {gehoert!r}, not once the question's {sekunden} seconds")


def ohne_feld(gehoert, fenster):
    """What was heard, without what Orca 48 says of the answer field when
    its name and description change, as they do with every new question:
    the field's new description and name, just before a notification."""
    feld = fenster.finde(lambda o: o.getRole() == pyatspi.ROLE_TEXT and o.name == fenster.aufgabe())
    vom_feld = {feld.name} | {satz.strip().rstrip(".") for satz in re.findall(r"[^.]+\.", feld.description)}
    rest, lauf = [], []
    for z in gehoert:
        if z.rstrip(".") in vom_feld:
            lauf.append(z)
            continue
        if z != "Benachrichtigung":
            rest += lauf
        rest.append(z)
        lauf = []
    return rest + lauf


def ohne_echo(gehoert):
    """What was heard, without the echo of Enter, which Orca 48 may say
    after what the key brought, each utterance a sentence."""
    return [z if z.endswith((".", "!", "?")) else z + "." for z in gehoert if z != "Enter"]


def box_gehoert(gehoert, fenster, was):
    """The "Falsche Eingabe" box as heard, from its title on: its title, its
    text and its button. Orca 48 presents a box that a key opened before it
    echoes that key, and the echo cuts the title and text short as they are
    said; then the text is checked where Orca reads it from, the box's own
    description (set where Qt is newer than 6.4; Orca 43 must say it all)."""
    gehoert = ohne_echo(gehoert)
    gehoert = gehoert[gehoert.index("Alarm Kalkulon."):] if "Alarm Kalkulon." in gehoert else gehoert[-1:]
    if gehoert == ["Alarm Kalkulon.", "Falsche Eingabe.", "OK Knopf."]:
        return
    if gehoert in (["Alarm Kalkulon.", "OK Knopf."], ["OK Knopf."]):
        box = fenster.finde(lambda o: o.getRole() == pyatspi.ROLE_ALERT)
        if box.description == "Falsche Eingabe":
            print(f"  {was}: Orca cut the box short with the key's echo; the box describes itself")
            return
    raise Fehler(f"{was}: heard {gehoert!r}, not the box with its text")


def antworte(ohr, fenster, antwort, frage_seit, sekunden):
    """Types an answer and Enter; returns what was heard, the log's last
    line and a time no later than the next question came. Each key waits
    for Orca's echo, as a pupil types: on a busy machine that may take
    longer than a question lasts. A question with too little time left is
    let run out first; one that still runs out while its answer is typed
    (two lines in the log for one answer, or the box for an empty field,
    and only once its time is up) was rightly taken as it stood, and the
    answer goes to the next question."""
    for _ in range(3):
        if int(fenster.label("Verbleibende Zeit") or 0) < ZEIT_ZUM_TIPPEN:
            ohr.hoere(lambda neu: any("Zeit aus" in z for z in neu))
            frage_seit = time.monotonic()
        zeilen = fenster.zeilen()
        tasten = ["minus" if c == "-" else c for c in str(antwort())]
        getippt_seit, frage_seit = frage_seit, time.monotonic()
        gehoert = ohr.drueck(*tasten, "Return", bis=lambda neu: any("Benachrichtigung" in z for z in neu))
        if time.monotonic() - getippt_seit >= sekunden:
            if fenster.zeilen() == zeilen + 2:
                print("  a question ran out while its answer was typed; the next one is answered")
                continue
            if any(z.startswith("Alarm") for z in gehoert):
                # It ran out with the whole answer typed: Enter found the
                # next question's field empty and the box says so.
                print("  a question ran out just before Enter; the box is closed, the next one answered")
                ohr.drueck("Return", bis=lambda neu: any("Zeit für die Aufgabe" in z for z in neu))
                frage_seit = time.monotonic()
                continue
        return gehoert, fenster.letzte_zeile(), frage_seit
    raise Fehler("three questions ran out while their answers were typed")


def drill(ohr, fenster, runde):
    """Start, a right and a wrong answer, a rejected one, "where am I", a
    timeout: each heard as the screen shows it."""
    # From the tab bar to "Start": the log, the operands, the answer field.
    ohr.drueck("Tab", "Tab", "Tab", "Tab", "Tab", bis=lambda neu: any("Start" in z for z in neu))
    if runde > 1:
        # "Start" goes on with the seconds left, which ran on since the last
        # timeout: the arrow keys choose "Leicht", which sets them afresh.
        ohr.drueck("Tab", bis=lambda neu: any("Radioknopf" in z for z in neu))
        gehoert = ohr.drueck("Up", bis=lambda neu: any("Leicht" in z for z in neu))
        enthaelt(gehoert, ["Leicht"], f"round {runde}: the difficulty")
        ohr.drueck("shift+Tab", bis=lambda neu: any("Start" in z for z in neu))
    frage_seit = time.monotonic()  # no later than the question came
    gehoert = ohr.drueck("Return", bis=lambda neu: any("Text" in z for z in neu))
    enthaelt(gehoert, [fenster.aufgabe() + " Text"], f"round {runde}: Start")
    sekunden = SEKUNDEN[runde]

    for art, antwort in (("Richtig", fenster.loesung), ("Falsch", lambda: fenster.loesung() + 1)):
        gehoert, zeile, frage_seit = antworte(ohr, fenster, antwort, frage_seit, sekunden)
        if f": {art}! (" not in zeile:
            raise Fehler(f"round {runde}: the log says {zeile!r} after a {art} answer")
        erwarte(ohne_feld(nach_enter(gehoert), fenster),
                f"Benachrichtigung {gesprochene_zeile(zeile)} {fenster.aufgabe()}.", f"round {runde}: {art} answer")

    # Letters, sent a few seconds before the end, and the box read for a
    # while: the ticks due meanwhile, "Noch 5 Sekunden" among them, pass.
    # After OK the question is heard, then the seconds it has, although the
    # screen shows the old question's until the next tick, and nothing of
    # the countdown.
    ohr.drueck("x")
    # Each look through AT-SPI takes a while, on a busy machine more than a
    # tick: the countdown is watched until it is down to 7, not for 7 itself.
    if not warte(lambda: (zeit := fenster.label("Verbleibende Zeit")).isdigit() and int(zeit) <= 7, FRIST):
        raise Fehler(f"round {runde}: the countdown never came down to 7")
    gehoert = ohr.drueck("Return", bis=lambda neu: any("OK" in z for z in neu))
    box_gehoert(gehoert, fenster, f"round {runde}: letters")
    time.sleep(2.5)  # the pupil reads the box
    gehoert = ohr.drueck("Return", bis=lambda neu: any("Zeit für die Aufgabe" in z for z in neu))
    enthaelt(gehoert, [fenster.aufgabe() + " Text."], f"round {runde}: after the box")
    zeit_gehoert(gehoert, sekunden, f"round {runde}: after the box")
    if any("Noch 5 Sekunden" in z for z in gehoert):
        raise Fehler(f"round {runde}: after the box the countdown's notice was heard: {gehoert}")

    # "Where am I" on the answer field: the question, the seconds it had
    # when it came, and the score as the screen shows it.
    gehoert = ohr.drueck("KP_Enter", bis=lambda neu: any("Falsch:" in z for z in neu))
    stand = [f"Gesamt: {fenster.label('Gesamt')}.", f"Richtig: {fenster.label('Richtig')}.",
             f"Falsch: {fenster.label('Falsch')}."]
    enthaelt(gehoert, [fenster.aufgabe() + " Text."] + stand, f"round {runde}: where am I")
    zeit_gehoert(gehoert, sekunden, f"round {runde}: where am I")

    # F8: the seconds left, as they are, and the score as the screen shows
    # it, said once as a notification.
    gehoert = ohr.drueck("F8", bis=lambda neu: any("Sekunde" in z for z in neu))
    angezeigt = int(fenster.label("Verbleibende Zeit"))
    treffer = re.search(r"Benachrichtigung Noch (\d+) Sekunden?\. (.*)", " ".join(gehoert))
    if not treffer or not 0 < int(treffer[1]) <= sekunden or abs(int(treffer[1]) - angezeigt) > 2:
        raise Fehler(f"round {runde}: F8 heard as {gehoert!r}, with {angezeigt} s on the screen")
    erwarte([treffer[2]], " ".join(stand), f"round {runde}: F8's score")

    # Left alone, the question times out: one warning, then the timeout line
    # and the new question, and not a word of the countdown besides.
    # The warning is heard while the screen shows the last five seconds.
    aufgabe = fenster.aufgabe()
    gehoert = ohr.hoere(lambda neu: any("Noch 5 Sekunden" in z for z in neu))
    angezeigt = fenster.label("Verbleibende Zeit")
    if not 0 < int(angezeigt) <= 5 or fenster.aufgabe() != aufgabe:
        raise Fehler(f"round {runde}: 'Noch 5 Sekunden' heard with {angezeigt} s on the screen")
    gehoert += ohr.hoere(lambda neu: any("Zeit aus" in z for z in neu))
    if ohr.protokoll:
        print(f"  (waiting): {gehoert}")
    erwarte(ohne_feld(gehoert, fenster), f"Benachrichtigung Noch 5 Sekunden. Benachrichtigung "
                     f"{gesprochene_zeile(fenster.letzte_zeile())} {fenster.aufgabe()}.", f"round {runde}: timeout")


def rueckschau(ohr, fenster):
    """Orca's flat review of the drill page, line by line from the answer
    field's down to the score: the labels are read as the screen shows
    them, the sign and "=", the seconds left with their caption, the score
    with its numbers. The drill runs meanwhile, so the numbers are checked
    for being there, not for their value; its notifications are left out."""
    def zeile(taste):
        gehoert = ohr.drueck(taste, bis=lambda neu: any(not z.startswith("Benachrichtigung") for z in neu))
        return " ".join(z for z in gehoert if not z.startswith("Benachrichtigung"))

    zeilen = [zeile("KP_Up")]
    while not zeilen[-1].startswith("Falsch:") and len(zeilen) < 15:
        zeilen.append(zeile("KP_Prior"))
    if ohr.protokoll:
        print(f"  flat review: {zeilen}")
    # The seconds, in a larger font, may come as a line of their own.
    gelesen = " ".join(zeilen)
    for m in (r"^\d+ [-+*:] \d+ = .* Verbleibende Zeit: \d+ ", r" Gesamt: \d+ ", r" Richtig: \d+ = \d+% ",
              r" Falsch: \d+ = \d+%$"):
        if not re.search(m, gelesen):
            raise Fehler(f"flat review: {m!r} not in {zeilen!r}")


def quader(ohr, fenster):
    """"Berechnung" is followed by its results; bad input by the box."""
    ohr.drueck("ctrl+Tab", bis=lambda neu: any("Quader" in z for z in neu))
    ohr.drueck("Tab", "Tab", "1", "Tab", "2", "Tab", "3", "shift+Tab", "shift+Tab", "shift+Tab",
               bis=lambda neu: any("Berechnung" in z for z in neu))
    gehoert = ohr.drueck("Return", bis=lambda neu: any("Benachrichtigung" in z for z in neu))
    ergebnisse = [f"{name} {fenster.text(name)}." for name in ("Volumen V", "Oberfläche O", "Raumdiagonale e")]
    erwarte(gehoert, "Enter Benachrichtigung " + " ".join(ergebnisse), "Quader: Berechnung")
    if ergebnisse != ["Volumen V 6.", "Oberfläche O 22.", "Raumdiagonale e 3,742."]:
        raise Fehler(f"Quader: the window shows {ergebnisse}")
    # Each result as it stands, on the way to "Neu". (Qt selects a field's
    # text as Tab enters it, and Orca 43 reads that selection before the
    # field and again, one character short, after it.)
    for name in ("Länge l", "Breite b", "Höhe h"):
        ohr.drueck("Tab", bis=lambda neu, name=name: any(name in z for z in neu))
    for ergebnis in ergebnisse:
        name, wert = ergebnis.rstrip(".").rsplit(" ", 1)
        gehoert = ohr.drueck("Tab", bis=lambda neu, name=name: any(name in z for z in neu))
        enthaelt(gehoert, [f"{name} Text.", wert], f"Quader: Tab to {name}")
    gehoert = ohr.drueck("Tab", "Return", bis=lambda neu: any("Länge l" in z for z in neu))
    enthaelt(gehoert, ["Länge l Text"], "Quader: Neu")
    gehoert = ohr.drueck("shift+Tab", "Return", bis=lambda neu: any("OK" in z for z in neu))
    box_gehoert(gehoert, fenster, "Quader: empty fields")
    # After the box, the focus in the first field that could not be read.
    gehoert = ohr.drueck("Return", bis=lambda neu: any("Länge l" in z for z in neu))
    enthaelt(gehoert, ["Länge l Text"], "Quader: after the box, the empty field")


def main():
    programm, ordner = sys.argv[1], sys.argv[2]
    ohr = Ohr(os.path.join(ordner, "gesprochen.txt"), "--protokoll" in sys.argv)
    prozesse = []
    try:
        with open(os.path.join(ordner, "speechd.log"), "w") as log:
            prozesse.append(subprocess.Popen(["speech-dispatcher", "-s", "-t", "0"], stdout=log, stderr=log))
        prozesse.append(subprocess.Popen(["orca", "--debug-file", os.path.join(ordner, "orca.log"),
                                          "-u", os.path.join(ordner, "orca")],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        ohr.hoere(lambda neu: "Bildschirmleser an." in neu)
        app = subprocess.Popen([programm], env=dict(os.environ, LC_ALL="de_DE.UTF-8"))
        prozesse.append(app)
        # No window manager here: the window is given the focus, as a
        # desktop gives it to a new window.
        fokussiere(FRIST)
        erwarte(ohr.hoere(lambda neu: len(neu) >= 2), "Kalkulon. Zylinder Seitenreiter.", "start")
        fenster = Fenster(app)

        seiten = fenster.seiten()
        if len(seiten) < 2 or seiten[0] != "Rechentrainer":
            raise Fehler(f"the pages are {seiten}")
        for seite in seiten:
            if seite != "Rechentrainer":
                zur_reiterleiste(ohr)
            ohr.drueck("ctrl+Tab", bis=lambda neu, seite=seite: any(seite in z for z in neu))
            stopps = tabstopps(ohr, fenster, seite)
            if stopps[-1] != "Beenden":
                raise Fehler(f"{seite}: the last Tab stop is {stopps[-1]!r}")
            print(f"PASS: {seite}: every Tab stop heard with name and role: {stopps}")
        ohr.drueck("ctrl+Tab", bis=lambda neu: any("Rechentrainer" in z for z in neu))
        for runde in (1, 2):
            drill(ohr, fenster, runde)
            print(f"PASS: drill, round {runde}: start, answers, the box, where am I, F8, the timeout")
            if runde == 2:
                rueckschau(ohr, fenster)
                print("PASS: the flat review reads the question, the seconds left and the score")
            ohr.drueck("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
                       bis=lambda neu: any("Seitenreiter" in z for z in neu))
        quader(ohr, fenster)
        print("PASS: Quader: results as shown, Neu, and the box")
        return 0
    except Fehler as fehler:
        print(f"FAIL: {fehler}")
        return 1
    finally:
        for p in reversed(prozesse):
            p.terminate()
        for p in reversed(prozesse):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()


if __name__ == "__main__":
    sys.exit(main())
