// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// A long drill through the real form: right, wrong and rejected answers and
// timeouts mixed, with the message function replaced. Under the sanitizers
// this also shows that nothing leaks or misbehaves over a long run.
#include "FormFixture.h"

#include <QRandomGenerator>

class SoakTest : public QObject, TFormFixture {
    Q_OBJECT

private slots:
    void init()
    {
        Oeffne();
        Zeige(0);
    }
    void cleanup() { Schliesse(); }

    void tenThousandQuestions()
    {
        QRandomGenerator zufall(20261215);
        Klicke("Button3"); // a solid page's failure first: it must not disturb the drill
        Klicke("Button1");
        int richtig = 0, falsch = 0, abgelehnt = 0, zeitAus = 0;
        for (int frage = 0; frage < 10000; ++frage) {
            switch (zufall.bounded(4)) {
            case 0:
                Tippe("Edit3", QString::number(Rechnen.Loesung));
                QTest::keyClick(W("Edit3"), Qt::Key_Return);
                ++richtig;
                break;
            case 1:
                Tippe("Edit3", QString::number(Rechnen.Loesung + 1 + int(zufall.bounded(5))));
                QTest::keyClick(W("Edit3"), Qt::Key_Return);
                ++falsch;
                break;
            case 2: // rejected, then the question times out
                Tippe("Edit3", zufall.bounded(2) ? "4,2" : "");
                QTest::keyClick(W("Edit3"), Qt::Key_Return);
                ++abgelehnt;
                [[fallthrough]];
            default:
                if (zufall.bounded(3) == 0) Tippe("Edit3", "abc"); // rejected at the timeout
                Ticks(Restzeit + 1);
                ++zeitAus;
                break;
            }
            if (frage % 500 == 0) QCoreApplication::processEvents();
        }
        QCOMPARE(Rechnen.Richtig, richtig);
        QCOMPARE(Rechnen.Falsch, falsch);
        QCOMPARE(Rechnen.Richtig + Rechnen.Falsch + zeitAus, Rechnen.Gesamt);
        QCOMPARE(Rechnen.Gesamt, 10000);
        QCOMPARE(Zeilen().size(), Rechnen.Gesamt);
        QCOMPARE(Zeilen().last().section(':', 0, 0), QString("Rechnung 10000"));
        QCOMPARE(Text("Label6"), QString("10000"));
        QVERIFY(Meldungen() >= std::size_t(abgelehnt));
        QVERIFY(Rechnen.Falsch > 0 && abgelehnt > 0 && zeitAus > 0);
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
