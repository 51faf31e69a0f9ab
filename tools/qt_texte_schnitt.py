# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Writes Qt's German texts (a .qm file) cut down to what a program can ask
for: Qt asks for a text by its context, the name of the class that shows it
or a name written beside it, and every such name a program can ask for is
in the program itself, as a string of its own. A message whose context is
nowhere in the program (the file dialog's, the printer's, the network's
texts in a program without them) can never be asked for, and goes. What is
kept stays byte for byte as it was, found by the same hash as before.

A file laid out otherwise than this reads it fails, and says so.

Usage: qt_texte_schnitt.py PROGRAM IN.qm OUT.qm"""
import struct
import sys

MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
CONTEXTS, HASHES, MESSAGES = 0x2F, 0x42, 0x69
# A message's fields: END closes it; OBSOLETE1 carries 4 bytes; every other
# one its length and then as many bytes.
END, OBSOLETE1, CONTEXT = 1, 5, 7
LAENGE_UND_TEXT = {2, 3, 4, 6, 7, 8}


def bloecke(daten):
    if not daten.startswith(MAGIC):
        raise ValueError("not a Qt translation file")
    stelle, liste = len(MAGIC), []
    while stelle < len(daten):
        if stelle + 5 > len(daten):
            raise ValueError(f"a block's head is cut off at {stelle}")
        art, laenge = daten[stelle], struct.unpack_from(">I", daten, stelle + 1)[0]
        stelle += 5
        if stelle + laenge > len(daten):
            raise ValueError(f"block {art:#x} runs past the end")
        liste.append((art, daten[stelle:stelle + laenge]))
        stelle += laenge
    return liste


def kontext_der_nachricht(nachrichten, stelle):
    """The context of the message at `stelle` (None if it names none, then
    it answers in any context) and where the message ends."""
    kontext = None
    while True:
        if stelle >= len(nachrichten):
            raise ValueError("a message runs past the end")
        art = nachrichten[stelle]
        stelle += 1
        if art == END:
            return kontext, stelle
        if art == OBSOLETE1:
            stelle += 4
        elif art in LAENGE_UND_TEXT:
            laenge = struct.unpack_from(">I", nachrichten, stelle)[0]
            stelle += 4
            if laenge == 0xFFFFFFFF:  # a translation left empty
                laenge = 0
            if art == CONTEXT:
                kontext = nachrichten[stelle:stelle + laenge]
            stelle += laenge
        else:
            raise ValueError(f"unknown field {art} in a message")


def schneide(daten, im_programm):
    """The translation file `daten` with only the messages whose context
    `im_programm(context)` holds, or that name no context."""
    liste = bloecke(daten)
    arten = [art for art, _ in liste]
    if arten.count(HASHES) != 1 or arten.count(MESSAGES) != 1:
        raise ValueError("no single table of hashes and of messages")
    hashes = dict(liste)[HASHES]
    nachrichten = dict(liste)[MESSAGES]
    neue_stelle, neue_nachrichten = {}, bytearray()
    eintraege = [struct.unpack_from(">II", hashes, i) for i in range(0, len(hashes), 8)]
    for _, stelle in eintraege:
        if stelle in neue_stelle:
            continue
        kontext, ende = kontext_der_nachricht(nachrichten, stelle)
        if kontext is None or im_programm(kontext):
            neue_stelle[stelle] = len(neue_nachrichten)
            neue_nachrichten += nachrichten[stelle:ende]
        else:
            neue_stelle[stelle] = None
    neue_hashes = b"".join(struct.pack(">II", h, neue_stelle[s]) for h, s in eintraege if neue_stelle[s] is not None)
    ausgabe = bytearray(MAGIC)
    for art, inhalt in liste:
        if art == CONTEXTS:
            continue  # a quick test of contexts, which Qt does without
        inhalt = {HASHES: neue_hashes, MESSAGES: bytes(neue_nachrichten)}.get(art, inhalt)
        ausgabe += struct.pack(">BI", art, len(inhalt)) + inhalt
    return bytes(ausgabe)


def main():
    programm, eingabe, ausgabe = sys.argv[1:4]
    with open(programm, "rb") as datei:
        inhalt = datei.read()
    with open(eingabe, "rb") as datei:
        daten = datei.read()
    try:
        # A context is a string ending in a zero byte; a name that only ends
        # a longer string of the program is kept too, on the safe side.
        geschnitten = schneide(daten, lambda kontext: kontext + b"\0" in inhalt)
    except ValueError as fehler:
        sys.exit(f"{eingabe}: {fehler}: Qt's texts cannot be cut down")
    with open(ausgabe, "wb") as datei:
        datei.write(geschnitten)


if __name__ == "__main__":
    main()
