# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Builds the Windows Installer package with wixl so that the same files give
the same bytes. wixl draws the ProductCode (for Product Id="*") and the
PackageCode at random and stamps the package with the time it ran; the cab
inside takes the files' own times. Here:

- the ProductCode is a name-based UUID (RFC 4122, version 5) under the
  package's UpgradeCode, of the version and the SHA-256 of every file the
  package is made from; the PackageCode one of the same under the
  ProductCode. A new version, or the same version with other contents,
  gets codes of its own, so a newer package still replaces an older one
  (MajorUpgrade); the same files give the same codes;
- wixl packs copies of the files stamped with SOURCE_DATE_EPOCH (the files
  themselves keep their times, which the build's tool goes by), and the
  summary's created and saved times are that time too.

Needs Debian's Python with gir1.2-libmsi-1.0 (python3-gi). Fails, and
says so, when wixl fails or SOURCE_DATE_EPOCH is not a number.

Usage: msi_reproduzierbar.py OUT.msi WXS VERSION WIXL [-D NAME=VALUE]...
(in the folder of the files the package holds; WXS there too)"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# FILETIME counts 100 ns steps from 1601-01-01.
FILETIME_1970 = 11644473600 * 10_000_000


def quellen(wxs):
    """The files the description packs (Source and SourceFile), sorted."""
    with open(wxs, encoding="utf-8") as datei:
        text = datei.read()
    return text, sorted(set(re.findall(r'Source(?:File)?="([^"$]+)"', text)))


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    ziel, wxs, version, wixl, weitere = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    epoche = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not epoche.isdigit():
        sys.exit(f"msi_reproduzierbar: SOURCE_DATE_EPOCH is \"{epoche}\", not a number of seconds")
    text, dateien = quellen(wxs)
    upgrade = re.search(r'UpgradeCode="([0-9A-Fa-f-]+)"', text)
    if not upgrade:
        sys.exit(f"msi_reproduzierbar: {wxs} names no UpgradeCode")
    inhalt = hashlib.sha256(text.encode("utf-8"))
    for name in dateien:
        with open(name, "rb") as datei:
            inhalt.update(name.encode() + b"\0" + hashlib.sha256(datei.read()).digest())
    produkt = uuid.uuid5(uuid.UUID(upgrade.group(1)), f"Kalkulon {version} {inhalt.hexdigest()}")
    paket = uuid.uuid5(produkt, "PackageCode")
    ziel = os.path.abspath(ziel)
    with tempfile.TemporaryDirectory() as kopien:
        for name in dateien + [wxs]:
            os.makedirs(os.path.join(kopien, os.path.dirname(name)), exist_ok=True)
            shutil.copyfile(name, os.path.join(kopien, name))
            os.utime(os.path.join(kopien, name), (int(epoche), int(epoche)))
        befehl = [wixl, "-a", "x64", "-o", ziel + ".neu", "-D", f"Version={version}",
                  "-D", f"ProductCode={str(produkt).upper()}", *weitere, wxs]
        if subprocess.run(befehl, cwd=kopien).returncode != 0:
            sys.exit(f"msi_reproduzierbar: {' '.join(befehl)} failed")
    datenbank = Libmsi.Database.new(ziel + ".neu", Libmsi.DbFlags.TRANSACT, None)
    zusammenfassung = Libmsi.SummaryInfo.new(datenbank, 20)
    zusammenfassung.set_string(Libmsi.Property.UUID, "{" + str(paket).upper() + "}")
    zeit = int(epoche) * 10_000_000 + FILETIME_1970
    zusammenfassung.set_filetime(Libmsi.Property.CREATED_TM, zeit)
    zusammenfassung.set_filetime(Libmsi.Property.LASTSAVED_TM, zeit)
    zusammenfassung.persist()
    datenbank.commit()
    del zusammenfassung, datenbank
    os.replace(ziel + ".neu", ziel)


if __name__ == "__main__":
    main()
