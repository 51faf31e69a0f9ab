# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The form's description as one tree: the window's file, with each page's
own file beside it (Seite<title>.ui) read into the page's empty place."""
import pathlib
import xml.etree.ElementTree as ET


def lies(fenster):
    """The window's <ui> element, every page in its place. Fails where a
    page's file has no empty place in the window, or a place no file."""
    baum = ET.parse(fenster).getroot()
    leer = {seite.get("name"): seite for notebook in baum.iter("widget") if notebook.get("class") == "QTabWidget"
            for seite in notebook.findall("widget") if seite.find("widget") is None}
    for datei in sorted(pathlib.Path(fenster).parent.glob("Seite*.ui")):
        seite = ET.parse(datei).getroot().find("widget")
        platz = leer.pop(seite.get("name"), None)
        if platz is None:
            raise SystemExit(f"{datei}: its page {seite.get('name')} has no empty place in {fenster}")
        platz.extend(list(seite))
    if leer:
        raise SystemExit(f"{fenster}: no description for the pages {', '.join(leer)}")
    return baum
