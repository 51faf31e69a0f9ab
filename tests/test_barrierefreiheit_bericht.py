#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Every test the accessibility report names exists: a CTest test
(`test_orca`, `web_firefox_drill`), and where it names a case of it
(`test_zugang::tabWalk`), that case in the test's source. A name that is
not there fails the run. Usage: test_barrierefreiheit_bericht.py SOURCE"""
import pathlib
import re
import sys

NAME = re.compile(r"`((?:test|web)_[\w-]+)(?:::(\w+))?`")


def ctest_namen(quelle):
    """The CTest tests the build defines, each with the program or script
    that holds its cases."""
    namen = {}
    for datei in (quelle / "tests").rglob("CMakeLists.txt"):
        text = datei.read_text(encoding="utf-8")
        for name in re.findall(r"add_test\(NAME ([\w-]+)", text):
            namen[name] = name
        for name in re.findall(r"kalkulon_add_gui_test\((\w+)", text):
            namen[name] = name
        for name, programm in re.findall(r"kalkulon_add_gui_run\((\w+) (\w+)", text):
            namen[name] = programm
        for browser, faelle in re.findall(r"set\(faelle_(\w+) ([^)]*)\)", text):
            for fall in faelle.split():
                namen[f"web_{browser}_{fall}"] = "test_browser"
    return namen


def fall_da(quelle, programm, fall):
    for datei in [*(quelle / "tests").glob(f"{programm}.*"), *(quelle / "tests" / "web").glob(f"{programm}.*")]:
        text = datei.read_text(encoding="utf-8")
        if re.search(rf"\b(void {fall}\(\)|def {fall}\()", text):
            return True
    return False


def unbekannte(text, quelle, namen):
    fehlt = []
    for name, fall in NAME.findall(text):
        if name not in namen:
            fehlt.append(name)
        elif fall and not fall_da(quelle, namen[name], fall):
            fehlt.append(f"{name}::{fall}")
    return fehlt


def main(quelle):
    quelle = pathlib.Path(quelle)
    namen = ctest_namen(quelle)
    # The check itself: a name that is not there, and a case that is not.
    probe = unbekannte("`test_zugang::tabWalk` `test_gibt_es_nicht` `test_zugang::gibtEsNicht`", quelle, namen)
    if probe != ["test_gibt_es_nicht", "test_zugang::gibtEsNicht"]:
        print(f"FAIL: the check finds {probe} in a text naming two tests that do not exist")
        return 1
    bericht = quelle / "docs" / "Barrierefreiheit.md"
    text = bericht.read_text(encoding="utf-8")
    genannt = NAME.findall(text)
    fehlt = unbekannte(text, quelle, namen)
    if fehlt:
        print(f"FAIL: {bericht.name} names tests that do not exist: {', '.join(sorted(set(fehlt)))}")
        return 1
    print(f"PASS: all {len(set(genannt))} tests {bericht.name} names exist")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
