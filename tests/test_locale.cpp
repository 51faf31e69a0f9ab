// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The program takes its decimal separator from the user's locale at start-up:
// run once under a German and once under an English locale.
#include "FormFixture.h"

class LocaleTest : public QObject, TFormFixture {
    Q_OBJECT

private slots:
    void separatorFromTheLocale()
    {
        const QString erwartet = qEnvironmentVariable("KALKULON_EXPECTED_SEPARATOR");
        QVERIFY(!erwartet.isEmpty());
        Oeffne("?"); // neither answer: the separator must come from the locale
        RichteProgrammEin();
        SetMessageHandler([this](const std::string& m) { meldungen->messages.push_back(m); });
        QCOMPARE(QString::fromStdString(DecimalSeparator()), erwartet);

        Zeige(1);
        Tippe("Edit4", "0" + erwartet + "25");
        Tippe("Edit5", "0" + erwartet + "25");
        Tippe("Edit6", "1");
        Klicke("Button3");
        QCOMPARE(Text("Edit7"), "0" + erwartet + "062");
        QCOMPARE(Meldungen(), 0u);
    }
};

QTEST_MAIN(LocaleTest)
#include "test_locale.moc"
