# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The page's bold and italic fonts are cut to the letters the form shows in
them (tools/schnitt_zeichen.py): a style inherited from an enclosing widget
counts, a widget that turns it off does not, and a widget in that style
whose text is not fixed in the form (a field, a label the program fills)
stops the build rather than lose letters. (The build itself runs the tool
on the real form.)

Usage: test_schnitt_zeichen.py TOOL"""
import os
import subprocess
import sys
import tempfile
import unittest

WERKZEUG = sys.argv[1]


def form(*widgets):
    """A form whose one page is bold, holding `widgets`."""
    return ('<ui version="4.0"><widget class="QWidget" name="Form"><widget class="QWidget" name="Seite">'
            '<property name="font"><font><bold>true</bold></font></property>' + "".join(widgets)
            + "</widget></widget></ui>")


def widget(name, text=None, klasse="QLabel", bold=None):
    schrift = f'<property name="font"><font><bold>{bold}</bold></font></property>' if bold else ""
    inhalt = f'<property name="text"><string>{text}</string></property>' if text is not None else ""
    return f'<widget class="{klasse}" name="{name}">{schrift}{inhalt}</widget>'


def fenster(*seiten):
    """A window whose bold notebook holds the pages `seiten`, each empty:
    their controls are in files of their own."""
    return ('<ui version="4.0"><widget class="QWidget" name="Form"><widget class="QTabWidget" name="Notebook">'
            '<property name="font"><font><bold>true</bold></font></property>'
            + "".join(f'<widget class="QWidget" name="{s}"/>' for s in seiten) + "</widget></widget></ui>")


def seite(name, *widgets):
    """A page's own file, holding `widgets`."""
    return f'<ui version="4.0"><widget class="QWidget" name="{name}">' + "".join(widgets) + "</widget></ui>"


def bold_zeichen(ui, seiten=None):
    """The tool on the form `ui`, with the pages' files `seiten` (name: text)
    beside it: its status, the letters it wrote, what it said."""
    with tempfile.TemporaryDirectory() as ordner:
        quelle, ziel = os.path.join(ordner, "f.ui"), os.path.join(ordner, "z.txt")
        for name, inhalt in [("f.ui", ui)] + list((seiten or {}).items()):
            with open(os.path.join(ordner, name), "w", encoding="utf-8") as datei:
                datei.write(inhalt)
        lauf = subprocess.run([sys.executable, WERKZEUG, quelle, "bold", ziel], capture_output=True, text=True)
        text = open(ziel, encoding="utf-8").read() if lauf.returncode == 0 else None
        return lauf.returncode, text, lauf.stderr


class SchnittZeichen(unittest.TestCase):
    def test_geerbter_und_abgeschalteter_schnitt(self):
        status, text, fehler = bold_zeichen(form(widget("A", "Größe:"), widget("B", "xyz", bold="false")))
        self.assertEqual((status, fehler), (0, ""))
        self.assertEqual(set(text), set("Größe:"))

    def test_seiten_in_eigenen_dateien(self):
        # A page's controls inherit the style of the window's notebook.
        status, text, fehler = bold_zeichen(fenster("Eins", "Zwei"), {
            "SeiteEins.ui": seite("Eins", widget("A", "Ab")),
            "SeiteZwei.ui": seite("Zwei", widget("B", "cd", bold="false"), widget("C", "Ef"))})
        self.assertEqual((status, fehler), (0, ""))
        self.assertEqual(set(text), set("AbEf"))
        # A page without its file, and a file without its page, are refused.
        eins = {"SeiteEins.ui": seite("Eins", widget("A", "Ab"))}
        for seiten, genannt in ((eins, "no description for the pages Zwei"),
                                (eins | {"SeiteZwei.ui": seite("Zwei"), "SeiteDrei.ui": seite("Drei", widget("D", "x"))},
                                 "SeiteDrei.ui: its page Drei has no empty place")):
            with self.subTest(seiten=list(seiten)):
                status, _, fehler = bold_zeichen(fenster("Eins", "Zwei"), seiten)
                self.assertEqual(status, 1)
                self.assertIn(genannt, fehler)

    def test_text_der_nicht_feststeht(self):
        for fremd in (widget("Feld", klasse="QLineEdit"), widget("Wert")):
            with self.subTest(widget=fremd):
                status, _, fehler = bold_zeichen(form(widget("A", "Ab"), fremd))
                self.assertEqual(status, 1)
                self.assertIn("may show any letter", fehler)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
