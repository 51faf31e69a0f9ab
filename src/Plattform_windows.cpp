// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Plattform.h"

#include <QMessageBox>

void RichtePlattformEin() {}

void ErsetzeSchriftfamilie() {} // Windows has the font, or maps it to its successor itself

QString QtTexteOrdner() { return QStringLiteral(":/uebersetzungen"); } // built into the program

QString FehlendeAnzeige()
{
    return QStringLiteral("Kalkulon: Kein Fenster möglich, die Windows-Oberfläche ist nicht erreichbar. "
                          "Bitte Kalkulon in einer angemeldeten Windows-Sitzung starten.");
}

void VerbindeMitDerUmgebung(QWidget&) {} // Qt's accessibility bridge serves the screen reader
void SageDerUmgebung(const QString&) {}  // the screen reader hears the form's notification
void WarteAufMeldung(QMessageBox& box) { box.exec(); }
