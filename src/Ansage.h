// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Ansage: what a screen reader says where the screen shows a log line, a
// question or results, in words for the signs.
//
// With Qt 6.4, Orca 43 fails on name and description changes (Qt sends the
// object, not the text) and never sees alerts; it speaks a control that takes
// the focus, and a notification as it appears. So the drill's lines and the
// results are said by a notification of the form (TKalkulon::Sage); the
// answer field is named after the question, and its description, which
// Orca's "where am I" reads, holds the seconds the question has and the
// score. With Qt 6.8, Orca 48 speaks every change of the focused field's
// name and description, so neither changes on the countdown's ticks.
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
