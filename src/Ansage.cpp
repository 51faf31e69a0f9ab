// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Ansage.h"

#include <algorithm>
#include <array>
#include <utility>

QString GesprocheneRechnung(const QString& rechnung)
{
    static const std::array<std::pair<QChar, const char*>, 5> woerter{{
        {'+', "plus"}, {'-', "minus"}, {'*', "mal"}, {':', "geteilt durch"}, {'=', "gleich"}}};
    QString gesprochen;
    for (const QChar c : rechnung) {
        const auto* wort = std::find_if(woerter.begin(), woerter.end(), [c](const auto& w) { return w.first == c; });
        // The spaces keep words and digits apart, and simplified() later reduces each run to one:
        // "8 * 6" becomes "8 mal 6".
        gesprochen += wort == woerter.end() ? QString(c) : QStringLiteral(" %1 ").arg(QLatin1String(wort->second));
    }
    return gesprochen.simplified();
}

QString GesprocheneAufgabe(const QString& zahl1, const QString& zeichen, const QString& zahl2)
{
    return GesprocheneRechnung(zahl1 + ' ' + zeichen + ' ' + zahl2);
}

QString GesprocheneZeile(const QString& zeile)
{
    // "Rechnung 4: Richtig! (12+7=19)": the calculation stands in the
    // parenthesis at the end, the rest is words.
    const qsizetype auf = zeile.indexOf(QLatin1String(" ("));
    // The 3 stands for " (" and ")". In "Rechnung 4: Richtig! (12+7=19)" auf is 20 and the size
    // 30, so mid(22, 7) takes "12+7=19".
    if (auf >= 0 && zeile.endsWith(')'))
        return Saetze({zeile.left(auf) + ' ' + GesprocheneRechnung(zeile.mid(auf + 2, zeile.size() - auf - 3))});
    // A copy, because replace() changes the string in place and zeile is const.
    QString ohne = zeile;
    return Saetze({ohne.replace(QLatin1String(" !!!"), QLatin1String("!"))});
}

QString Saetze(const QStringList& saetze)
{
    QStringList teile;
    for (QString satz : saetze) {
        satz = satz.trimmed();
        // Checked after trimming, so a sentence of spaces alone is dropped too and leaves no lone
        // full stop.
        if (satz.isEmpty()) continue;
        if (!satz.endsWith('.') && !satz.endsWith('!') && !satz.endsWith('?')) satz += '.';
        teile << satz;
    }
    return teile.join(' ');
}
