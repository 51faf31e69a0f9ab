# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Prints every character the form shows in one style of its font (bold or
italic), read from the form description: the browser's copy of that style
needs no other letters. The style a widget shows is its own font's or the
nearest enclosing widget's. A widget in that style whose text is not in the
form description (a field, or text set while the program runs) could show
any letter: then the style cannot be cut down, and this says so and fails.

Usage: schnitt_zeichen.py FORM.ui bold|italic OUTPUT.txt, FORM.ui the
window's description, its pages' beside it (formular.py)."""
import sys

from formular import lies


def eigener_schnitt(widget, schnitt):
    """True or False where the widget's own font sets the style, else None."""
    for prop in widget.findall("property"):
        if prop.get("name") == "font":
            wert = prop.find(f"font/{schnitt}")
            if wert is not None:
                return wert.text == "true"
    return None


def text_von(widget):
    for prop in widget.findall("property"):
        if prop.get("name") == "text":
            return prop.findtext("string", default="")
    return None


def sammle(widget, schnitt, geerbt, zeichen, fehler):
    eigen = eigener_schnitt(widget, schnitt)
    im_schnitt = geerbt if eigen is None else eigen
    kinder = widget.findall("widget") + widget.findall("layout/item/widget")
    if im_schnitt and not kinder:
        text = text_von(widget)
        if text is None or widget.get("class") not in ("QLabel", "QPushButton", "QRadioButton"):
            fehler.append(f"{widget.get('name')} ({widget.get('class')})")
        else:
            zeichen.update(text)
    for kind in kinder:
        sammle(kind, schnitt, im_schnitt, zeichen, fehler)


def main():
    form, schnitt, ausgabe = sys.argv[1:4]
    zeichen, fehler = set(), []
    sammle(lies(form).find("widget"), schnitt, False, zeichen, fehler)
    if fehler:
        sys.exit(f"{form}: {', '.join(fehler)} in {schnitt} may show any letter: "
                 f"the browser's {schnitt} font cannot be cut down to the form's own texts")
    if not zeichen:
        sys.exit(f"{form}: no text in {schnitt}: the browser needs no {schnitt} font")
    with open(ausgabe, "w", encoding="utf-8") as datei:
        datei.write("".join(sorted(zeichen)))


if __name__ == "__main__":
    main()
