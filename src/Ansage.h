// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Ansage: what a screen reader says where the screen shows a log line, a
// question or results, in words for the signs.
//
// Orca speaks a change of the focused control's name; a description change
// it fails on (Qt 6.4 sends the object, not the text), and Qt 6.4 drops
// alert events. So the control a pupil works in carries what must be heard
// in its accessible name: the answer field the line just logged and the new
// question, the "Berechnung" button its caption and the results. Its
// description, which Orca's "where am I" reads, holds what the screen shows
// beside it (the score and the seconds left); it changes silently.
#pragma once

#include <QString>
#include <QStringList>

// The drill's signs as German speech says them: "+" plus, "-" minus, "*"
// mal, ":" geteilt durch, "=" gleich. Other text stays as it is.
QString GesprocheneRechnung(const QString& rechnung);

// A question as it stands on the screen, spoken: "8 mal 6".
QString GesprocheneAufgabe(const QString& zahl1, const QString& zeichen, const QString& zahl2);

// A log line spoken: "Rechnung 2: Falsch! 56 minus 71 gleich minus 15.",
// "Rechnung 5: Zeit aus!". The line's parenthesis and its "!!!" would be
// read out sign by sign.
QString GesprocheneZeile(const QString& zeile);

// Sentences joined as one utterance: each ends with a full stop unless it
// ends with a mark of its own; empty ones are left out.
QString Saetze(const QStringList& saetze);
