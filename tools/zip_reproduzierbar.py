# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Writes a zip whose bytes depend on the files' names and contents alone:
entries sorted by name (folders before what they hold), every time the
build's (SOURCE_DATE_EPOCH, in UTC, as DOS times have no zone), files
rw-r--r-- and folders rwxr-xr-x whatever the umask, deflated at level 9,
made on "Unix". The order of a folder's listing, the builder's time zone and
the files' own times and modes never reach it.

Each INPUT is a file or a folder (taken whole), named in the zip by its path
relative to BASE. Fails, and says so, without SOURCE_DATE_EPOCH or with a
time before 1980, which a zip cannot hold.

Usage: zip_reproduzierbar.py OUT.zip BASE INPUT..."""
import os
import sys
import time
import zipfile


def eintraege(basis, eingaben):
    """Every folder and file below the inputs, as (name in the zip, path)."""
    gefunden = {}
    for eingabe in eingaben:
        pfad = os.path.join(basis, eingabe)
        if os.path.isdir(pfad):
            for ordner, unterordner, dateien in os.walk(pfad):
                for name in unterordner + dateien:
                    voll = os.path.join(ordner, name)
                    gefunden[os.path.relpath(voll, basis)] = voll
            gefunden[os.path.relpath(pfad, basis)] = pfad
        elif os.path.isfile(pfad):
            gefunden[os.path.relpath(pfad, basis)] = pfad
        else:
            sys.exit(f"zip_reproduzierbar: {pfad} does not exist")
    return sorted(gefunden.items(), key=lambda eintrag: eintrag[0].split(os.sep))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    ziel, basis, eingaben = sys.argv[1], sys.argv[2], sys.argv[3:]
    epoche = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not epoche.isdigit():
        sys.exit(f"zip_reproduzierbar: SOURCE_DATE_EPOCH is \"{epoche}\", not a number of seconds")
    zeit = time.gmtime(int(epoche))[:6]
    if zeit[0] < 1980:
        sys.exit("zip_reproduzierbar: a zip holds no time before 1980")
    with zipfile.ZipFile(ziel + ".neu", "w") as archiv:
        for name, pfad in eintraege(basis, eingaben):
            ordner = os.path.isdir(pfad)
            info = zipfile.ZipInfo(name.replace(os.sep, "/") + ("/" if ordner else ""), zeit)
            info.create_system = 3  # Unix, so the modes below count
            info.external_attr = ((0o40755 if ordner else 0o100644) << 16) | (0x10 if ordner else 0)
            if ordner:
                archiv.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(pfad, "rb") as datei:
                    archiv.writestr(info, datei.read(), compresslevel=9)
    os.replace(ziel + ".neu", ziel)


if __name__ == "__main__":
    main()
