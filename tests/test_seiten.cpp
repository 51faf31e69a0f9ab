// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The four calculator pages through the real form, with "," and with "." as
// the locale's separator.
#include "FormFixture.h"
#include "Formbild.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Drives the four solid pages through the real form: numbers are typed into a page's inputs, its
// compute button is clicked, and the result fields, messages and keyboard focus are compared.
// Which controls belong to a page comes from Koerperbild and Seitenbilder, so most tests name a
// solid and not its widgets. Case tables are written with a comma and translated by Lokal just
// before typing or comparing, so one table serves both separator runs. The separator is read once,
// before init opens a fresh form for each test and each data row.
class SeitenTest : public QObject, TFormFixture {
    Q_OBJECT

    QString separator;

    // Cases are written with ","; the point run swaps the separator in both
    // inputs and expected results.
    QString Lokal(QString text) const { return text.replace(',', separator); }

    // Shows the solid's page and types `eingaben` into its inputs, in order.
    const TKoerperBild& TippeEin(const QString& seite, const QStringList& eingaben)
    {
        const TKoerperBild& s = Koerperbild(seite);
        Zeige(Seitennummer(seite));
        // Inputs are paired by position, so `eingaben` may not be longer than the page's list of
        // input fields.
        for (int i = 0; i < eingaben.size(); ++i) Tippe(s.eingaben[i], Lokal(eingaben[i]));
        return s;
    }

private slots:
    // Qt calls this once before any init, which hands the separator to the form.
    void initTestCase() { separator = qEnvironmentVariable("KALKULON_TEST_SEPARATOR", ","); }
    void init() { Oeffne(separator.toLatin1()); }
    void cleanup() { Schliesse(); }

    void berechnung_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QStringList>("eingaben");
        // Filled in beforehand, these fields show which results a failed computation left alone.
        QTest::addColumn<QStringList>("vorher");    // result fields before the click
        QTest::addColumn<QStringList>("ergebnisse"); // result fields after it
        // The streamed values below must follow the order and types of these columns.
        QTest::addColumn<bool>("meldung");          // "Falsche Eingabe" shown

        // The letters stand for older results: where a row expects them again, the click must not
        // have written or cleared that field.
        const QStringList leer3{"", "", ""}, leer2{"", ""}, alt3{"a", "b", "c"};
        QTest::newRow("Quader 1, 2, 3") << "Quader" << QStringList{"1", "2", "3"} << leer3
                                        << QStringList{"6", "22", "3,742"} << false;
        // Where a binary128 long double had shown 65843,871 and 7,218.
        QTest::newRow("Quader 1, 13168,7741, 5 as on the x87") << "Quader" << QStringList{"1", "13168,7741", "5"} << leer3
                                                             << QStringList{"65843,87", "158035,289", "13168,775"} << false;
        // The surface is 2 * (-1,25 + 5,115 - 0,25575) = 7,2185, halfway between 7,218 and 7,219,
        // so the last bits of the arithmetic decide which is shown.
        QTest::newRow("Quader 5, -0,25, 1,023 as on the x87") << "Quader" << QStringList{"5", "-0,25", "1,023"} << leer3
                                                              << QStringList{"-1,279", "7,219", "5,11"} << false;
        // The volume is 0,0625 exactly, a true tie: it goes to the even digit, 0,062 and not
        // 0,063.
        QTest::newRow("Quader 0,25 halves to even") << "Quader" << QStringList{"0,25", "0,25", "1"} << leer3
                                                    << QStringList{"0,062", "1,125", "1,061"} << false;
        // Negative lengths are computed, not refused: the surface is 2 * (-2 - 3 + 6) = 2, and
        // squaring hides the sign in the diagonal.
        QTest::newRow("Quader -1, 2, 3 negative") << "Quader" << QStringList{"-1", "2", "3"} << leer3
                                                  << QStringList{"-6", "2", "3,742"} << false;
        // Times 1000 the surface is about 4E18, still below int64's limit of about 9,22E18. Its
        // exact value is 4E15 + 2; the 2 is not shown.
        QTest::newRow("Quader 1E15 scientific") << "Quader" << QStringList{"1E15", "1", "1"} << leer3
                                                << QStringList{"1E15", "4E15", "1E15"} << false;
        // 1E16 times 1000 is 1E19, beyond int64. The volume comes first, so no field is written.
        QTest::newRow("Quader 1E16 fails first result") << "Quader" << QStringList{"1E16", "1", "1"} << alt3
                                                        << alt3 << true;
        QTest::newRow("Quader empty third field") << "Quader" << QStringList{"2", "3", ""} << alt3 << alt3 << true;
        QTest::newRow("Quader blanks around numbers") << "Quader" << QStringList{" 1 ", "  2", "3  "} << leer3
                                                      << QStringList{"6", "22", "3,742"} << false;
        QTest::newRow("Quader letters") << "Quader" << QStringList{"eins", "2", "3"} << alt3 << alt3 << true;
        // A blank inside a number makes it unreadable, whereas the blanks around numbers two rows
        // above are accepted.
        QTest::newRow("Quader grouping rejected") << "Quader" << QStringList{"1 000", "2", "3"} << alt3 << alt3 << true;
        // Volume 4E15 and surface 2E16: the surface times 1000 leaves int64,
        // so the volume stays written and the later fields keep their text.
        QTest::newRow("Quader second result fails") << "Quader" << QStringList{"4E15", "1", "1"} << alt3
                                                    << QStringList{"4E15", "b", "c"} << true;
        // Each 1E3000 is within the x87's range, which ends near 1,2E4932; their product 1E6000 is
        // not.
        QTest::newRow("Quader overflow") << "Quader" << QStringList{"1E3000", "1E3000", "1"} << alt3 << alt3 << true;
        QTest::newRow("Pyramide 2, 2, 1") << "Pyramide" << QStringList{"2", "2", "1"} << leer2
                                          << QStringList{"1,333", "9,657"} << false;
        // Base 24, plus 6 * sqrt(25 + 4) and 4 * sqrt(25 + 9) for the two pairs of sides, gives
        // 79,635.
        QTest::newRow("Pyramide 6, 4, 5") << "Pyramide" << QStringList{"6", "4", "5"} << leer2
                                          << QStringList{"40", "79,635"} << false;
        // Height zero is valid: the sides fold flat onto the base, so the surface is twice 24.
        QTest::newRow("Pyramide h = 0") << "Pyramide" << QStringList{"6", "4", "0"} << leer2
                                        << QStringList{"0", "48"} << false;
        // A flat, wide solid: the volume is small, the surface times 1000
        // leaves int64, so only the first result field is written.
        QTest::newRow("Pyramide second result fails") << "Pyramide" << QStringList{"1E8", "1E8", "1E-10"}
                                                      << QStringList{"a", "b"} << QStringList{"333333,333", "b"} << true;
        // The surface is close to 2 * pi * 1E16, about 6,3E16, too large once multiplied by 1000;
        // the volume, pi * 1E6 / 3, fits.
        QTest::newRow("Kegel second result fails") << "Kegel" << QStringList{"1E8", "1E-10"} << QStringList{"a", "b"}
                                                   << QStringList{"1047197,551", "b"} << true;
        QTest::newRow("Zylinder second result fails") << "Zylinder" << QStringList{"1E8", "1E-10"} << QStringList{"a", "b"}
                                                      << QStringList{"3141592,654", "b"} << true;
        QTest::newRow("Kegel 1, 1") << "Kegel" << QStringList{"1", "1"} << leer2
                                    << QStringList{"1,047", "7,584"} << false;
        // The slant height is 5, so the surface is pi * 3 * (3 + 5) = 75,398.
        QTest::newRow("Kegel 3, 4") << "Kegel" << QStringList{"3", "4"} << leer2
                                    << QStringList{"37,699", "75,398"} << false;
        QTest::newRow("Kegel r = 0") << "Kegel" << QStringList{"0", "4"} << leer2
                                     << QStringList{"0", "0"} << false;
        QTest::newRow("Zylinder 1, 1") << "Zylinder" << QStringList{"1", "1"} << leer2
                                       << QStringList{"3,142", "12,566"} << false;
        QTest::newRow("Zylinder 2, 5") << "Zylinder" << QStringList{"2", "5"} << leer2
                                       << QStringList{"62,832", "87,965"} << false;
        QTest::newRow("Zylinder empty") << "Zylinder" << QStringList{"", ""} << QStringList{"x", "y"}
                                        << QStringList{"x", "y"} << true;
    }
    void berechnung()
    {
        QFETCH(QString, seite);
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, ergebnisse);
        QFETCH(bool, meldung);
        const TKoerperBild& s = TippeEin(seite, eingaben);
        // Set directly and without Lokal, since these texts hold no separator; it has to happen
        // before the click.
        for (int i = 0; i < vorher.size(); ++i) W<QLineEdit>(s.ergebnisse[i])->setText(vorher[i]);
        Klicke(s.berechnung);
        QStringList gezeigt;
        for (const char* feld : s.ergebnisse) gezeigt << Text(feld);
        for (QString& e : ergebnisse) e = Lokal(e);
        QCOMPARE(gezeigt, ergebnisse);
        // The whole list is compared, so a second message for one click would fail too.
        QCOMPARE(meldungen->messages,
                 meldung ? std::vector<std::string>{"Falsche Eingabe"} : std::vector<std::string>{});
    }

    void wrongSeparatorIsRejected()
    {
        // The other run's separator must be refused, not skipped, which would turn 2,5 into 25.
        const QString fremd = separator == "," ? "2.5" : "2,5";
        Zeige(4);
        Tippe("Edit20", fremd);
        Tippe("Edit21", "1");
        Klicke("Button6");
        QCOMPARE(Meldungen(), 1u);
        QCOMPARE(Text("Edit23"), QString());
    }

    // After "Falsche Eingabe" for a text that could not be read, the focus is
    // in the first such field; after a failure of the computation it stays
    // on "Berechnung".
    void focusAfterFalscheEingabe_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<int>("fokus"); // the input field, or -1 for the compute button
        QTest::newRow("Quader letters as Breite b") << "Quader" << QStringList{"1", "x", "3"} << 1;
        // Two fields are unreadable here; the first one gets the focus.
        QTest::newRow("Quader letters first, empty last") << "Quader" << QStringList{"eins", "2", ""} << 0;
        QTest::newRow("Quader empty Höhe h") << "Quader" << QStringList{"2", "3", ""} << 2;
        QTest::newRow("Pyramide grouping as Höhe h") << "Pyramide" << QStringList{"1", "2", "1 000"} << 2;
        QTest::newRow("Kegel empty Radius r") << "Kegel" << QStringList{"", "4"} << 0;
        QTest::newRow("Zylinder both empty") << "Zylinder" << QStringList{"", ""} << 0;
        // All three texts can be read and only the result is too large, hence no field to blame.
        QTest::newRow("Quader 1E16: the computation fails") << "Quader" << QStringList{"1E16", "1", "1"} << -1;
        QTest::newRow("Zylinder second result fails") << "Zylinder" << QStringList{"1E8", "1E-10"} << -1;
    }
    void focusAfterFalscheEingabe()
    {
        QFETCH(QString, seite);
        QFETCH(QStringList, eingaben);
        QFETCH(int, fokus);
        const TKoerperBild& s = TippeEin(seite, eingaben);
        Klicke(s.berechnung);
        QCOMPARE(Meldungen(), 1u);
        const char* erwartet = fokus < 0 ? s.berechnung : s.eingaben[std::size_t(fokus)];
        // Retried for a while, because focus may arrive only after further events.
        QTRY_COMPARE(QApplication::focusWidget(), W(erwartet));
    }

    // The same with the real box, closed with its OK: the field is the
    // window's focus, and has the keyboard's once the window is active again
    // (Qt's minimal platform, the Windows tests', activates no window).
    void focusAfterTheRealBox()
    {
        SetMessageHandler(ZeigeMeldungsfenster);
        const TKoerperBild& s = TippeEin("Quader", {"1", "x", "3"});
        QString imFenster;
        // Queued before the click, because Klicke does not return while the modal box is open; the
        // box's own event loop runs this and presses Return to close it.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            imFenster = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        Klicke(s.berechnung);
        QCOMPARE(imFenster, QString("Falsche Eingabe"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The form's own focusWidget is remembered even while the window is inactive, so this
        // holds on every platform.
        QCOMPARE(form->focusWidget(), W(s.eingaben[1]));
        if (QGuiApplication::platformName() != QLatin1String("minimal"))
            QTRY_COMPARE(QApplication::focusWidget(), W(s.eingaben[1]));
    }

    void convertedInputsStayStoredAfterAFailure()
    {
        Zeige(1);
        Tippe("Edit4", "7");
        Tippe("Edit5", "x");
        Klicke("Button3");
        // Inputs are converted and stored one after another: the 7 is kept although the next text
        // fails, and nothing rolls it back.
        QVERIFY(Quader.l == 7);
        QVERIFY(Quader.b == 0);
    }

    void neu_data()
    {
        QTest::addColumn<QString>("seite");
        // Pages without a solid have no compute or clear button to test and are left out.
        for (const TSeitenBild& s : Seitenbilder())
            if (s.koerper) QTest::newRow(s.titel) << QString::fromUtf8(s.titel);
    }
    void neu()
    {
        QFETCH(QString, seite);
        const TKoerperBild& s = Koerperbild(seite);
        Zeige(Seitennummer(seite));
        for (const char* f : s.eingaben) Tippe(f, "3");
        Klicke(s.berechnung);
        // Proves the results were filled, as otherwise finding them empty after the second click
        // would show nothing.
        for (const char* f : s.ergebnisse) QVERIFY(!Text(f).isEmpty());
        Klicke(s.neu);
        for (const char* f : s.eingaben) QCOMPARE(Text(f), QString());
        for (const char* f : s.ergebnisse) QCOMPARE(Text(f), QString());
        // Clearing also returns the focus to the first input, ready for the next numbers.
        QCOMPARE(QApplication::focusWidget(), W(s.eingaben.front()));
    }
};

QTEST_MAIN(SeitenTest)
#include "test_seiten.moc"
