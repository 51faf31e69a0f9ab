// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The timed drill through the real form: keys and clicks by QTest, ticks by
// calling the timer's handler.
#include "FormFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QRadioButton>

// Drives the drill page as a user would and compares what the form shows with the drill's state.
// Each test gets a freshly opened form, starts the drill, moves time on by a chosen number of
// ticks or by Enter, and then reads the labels, the log lines and the shared Rechnen, Restzeit and
// Laeuft. A question ends in one of two ways, by an answer or by the tick after the countdown has
// reached 0, and the tests cover both with right, wrong, empty and unreadable input. The last two
// open the real message box, so their checks have to run inside its event loop.
class DrillTest : public QObject, TFormFixture {
    Q_OBJECT

private slots:
    void init()
    {
        Oeffne();
        // The drill's controls are on page 0, and a control can take the keyboard focus only while
        // its page is shown.
        Zeige(0);
    }
    void cleanup() { Schliesse(); }

    void startShowsAQuestionAndRuns()
    {
        // Leftover text in the log, so that the empty log below proves that starting clears it.
        W<QPlainTextEdit>("Memo1")->setPlainText("alt");
        Klicke("Button1");
        QVERIFY(Laeuft);
        QVERIFY(!Text("Edit1").isEmpty());
        QVERIFY(!Text("Label1").isEmpty());
        QVERIFY(!Text("Edit2").isEmpty());
        QVERIFY(Zeilen().isEmpty());
        // The answer field has the focus at once, so the user can type without clicking first.
        QCOMPARE(QApplication::focusWidget(), W("Edit3"));
    }

    // "Mittel" starts at 15 and a tick counts down before it shows: the first tick gives 14, the
    // fifteenth gives 0. Reaching 0 does not end the question yet; one more tick does.
    void countdownAfterStart()
    {
        Klicke("Button1");
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("14"));
        Ticks(14);
        QCOMPARE(Text("Label14"), QString("0"));
        QVERIFY(Zeilen().isEmpty());
        Ticks(1); // the sixteenth ends the question
        QCOMPARE(Zeilen(), QStringList({"Rechnung 1: Zeit aus !!!"}));
        // The timeout resets the time left but not the label, so the old 0 stays until the next
        // tick shows 14.
        QCOMPARE(Text("Label14"), QString("0"));
        QCOMPARE(Text("Label6"), QString("1"));
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("14"));
    }

    // The first tick shows one less than the starting time, so 19, 14 and 9 stand for 20, 15 and
    // 10.
    void difficultyBeforeStart_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("ersterTick");
        QTest::newRow("Leicht") << "RadioButton1" << "19";
        QTest::newRow("Mittel") << "RadioButton2" << "14";
        QTest::newRow("Schwer") << "RadioButton3" << "9";
    }
    void difficultyBeforeStart()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, ersterTick);
        Klicke(knopf.toLatin1());
        QVERIFY(W<QRadioButton>(knopf.toLatin1())->isChecked());
        Klicke("Button1");
        Ticks(1);
        QCOMPARE(Text("Label14"), ersterTick);
    }

    void difficultyRestartsTheCurrentQuestion()
    {
        Klicke("Button1");
        Ticks(5);
        Klicke("RadioButton3");
        QCOMPARE(Text("Label14"), QString("10")); // shown at the next tick
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("9"));
        // From 9, nine ticks lead to 0 and the tenth ends the question.
        Ticks(10);
        QCOMPARE(Zeilen().size(), 1);
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("9")); // the reset took "Schwer"
    }

    // Stopping clears the display, the log and the score but keeps the time left. The answer
    // resets it to 15, eight ticks bring it to 7, and the first tick after the new start shows 6.
    void stopThenStartGoesOnFromTheTimeLeft()
    {
        Klicke("Button1");
        Antworte(Loesung());
        Ticks(8);
        QCOMPARE(Text("Label14"), QString("7"));
        Klicke("Button11");
        QVERIFY(!Laeuft);
        for (const char* name : {"Label14", "Edit1", "Edit2", "Edit3", "Label6", "Label7", "Label8"})
            QCOMPARE(Text(name), QString());
        QVERIFY(Zeilen().isEmpty());
        QVERIFY(!Text("Label1").isEmpty()); // the sign stays
        Ticks(3);
        QCOMPARE(Text("Label14"), QString()); // idle: no countdown
        Klicke("Button1");
        QCOMPARE(Rechnen.Gesamt, 0);
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("6"));
        Antworte(Loesung());
        // Numbering begins again at 1, although a question was answered before the stop.
        QCOMPARE(Zeilen().size(), 1);
        QVERIFY(Zeilen().front().startsWith("Rechnung 1: Richtig! ("));
    }

    void answersAreLoggedAndScored()
    {
        Klicke("Button1");
        // Built before answering, because Enter replaces the question and its solution with the
        // next one.
        const QString frage = Text("Edit1") + Text("Label1") + Text("Edit2") + "=" + Loesung();
        Antworte(Loesung());
        QCOMPARE(Zeilen(), QStringList({"Rechnung 1: Richtig! (" + frage + ")"}));
        // One more than the solution is wrong whatever numbers were drawn.
        Antworte(QString::number(Rechnen.Loesung + 1));
        QVERIFY(Zeilen().at(1).startsWith("Rechnung 2: Falsch! ("));
        QCOMPARE(Text("Label6"), QString("2"));
        QCOMPARE(Text("Label7"), QString("1 = 50%"));
        QCOMPARE(Text("Label8"), QString("1 = 50%"));
        QCOMPARE(Text("Edit3"), QString()); // the next question clears the answer
    }

    void keypadEnterAnswersToo()
    {
        Klicke("Button1");
        Tippe("Edit3", Loesung());
        // The keypad's Enter is a different key code from the main Return key, so it needs a test
        // of its own.
        QTest::keyClick(W("Edit3"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Rechnen.Richtig, 1);
    }

    void enterRestartsTheCountdown()
    {
        Klicke("Button1");
        Ticks(10);
        Antworte(Loesung());
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("14"));
    }

    // A timeout raises the total but leaves the right and wrong labels as they were. After one
    // right and one wrong answer both still read "1 = 50%", although the total is now 3.
    void timeoutWithEmptyField()
    {
        Klicke("Button1");
        Antworte(Loesung());
        Antworte(QString::number(Rechnen.Loesung + 1));
        const QString richtig = Text("Label7"), falsch = Text("Label8");
        Ticks(16);
        QCOMPARE(Zeilen().last(), QString("Rechnung 3: Zeit aus !!!"));
        QCOMPARE(Text("Label6"), QString("3"));
        QCOMPARE(Text("Label7"), richtig);
        QCOMPARE(Text("Label8"), falsch);
        QCOMPARE(Rechnen.Gesamt, 3);
        QCOMPARE(Meldungen(), 0u);
    }

    void timeoutWithCorrectNumberTyped()
    {
        Klicke("Button1");
        Tippe("Edit3", Loesung());
        Ticks(16);
        QCOMPARE(Zeilen().size(), 1);
        QVERIFY(Zeilen().front().startsWith("Rechnung 1: Richtig! ("));
        QCOMPARE(Text("Edit3"), QString()); // a new question
    }

    // Text that is no number brings up the message, and the question then counts as timed out:
    // three in total, but only two right or wrong.
    void timeoutWithLettersTyped()
    {
        Klicke("Button1");
        Antworte(Loesung());
        Antworte(Loesung());
        Tippe("Edit3", "abc");
        Ticks(16);
        QCOMPARE(meldungen->messages, std::vector<std::string>({"Falsche Eingabe"}));
        QCOMPARE(Zeilen().last(), QString("Rechnung 3: Zeit aus !!!"));
        QCOMPARE(Rechnen.Gesamt, 3);
        QCOMPARE(Rechnen.Richtig + Rechnen.Falsch, 2);
    }

    // Enter on an empty field costs nothing: the message appears, a new question replaces the old
    // one with a full countdown, and neither total nor log changes.
    void enterWithEmptyField()
    {
        Klicke("Button1");
        Ticks(4);
        Antworte("");
        QCOMPARE(meldungen->messages, std::vector<std::string>({"Falsche Eingabe"}));
        QCOMPARE(Rechnen.Gesamt, 0);
        QVERIFY(Zeilen().isEmpty());
        QCOMPARE(Text("Label6"), QString());
        QVERIFY(!Text("Edit1").isEmpty()); // a new question is shown
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("14")); // the countdown restarted
    }

    void enterBeforeTheFirstStart()
    {
        Antworte("0");
        // No question has been drawn yet, so the logged question is empty and the solution is
        // still 0, which makes "0" right.
        QCOMPARE(Zeilen(), QStringList({"Rechnung 1: Richtig! (=0)"}));
        QVERIFY(!Text("Edit1").isEmpty());
        // Answering shows a question but does not start the drill, so the ticks below leave the
        // countdown label empty.
        QVERIFY(!Laeuft);
        Ticks(3);
        QCOMPARE(Text("Label14"), QString());
    }

    void otherKeysOnlyType()
    {
        Klicke("Button1");
        Tippe("Edit3", "12");
        QCOMPARE(Text("Edit3"), QString("12"));
        QCOMPARE(Rechnen.Gesamt, 0);
    }

    // The percentages are taken from all questions, timeouts included. One timeout and one right
    // answer give 1 of 2, or 50%, right and 0% wrong.
    void timeoutCountsInThePercentages()
    {
        Klicke("Button1");
        Ticks(16);
        Antworte(Loesung());
        QCOMPARE(Text("Label6"), QString("2"));
        QCOMPARE(Text("Label7"), QString("1 = 50%"));
        QCOMPARE(Text("Label8"), QString("0 = 0%"));
    }

    void timeoutWithWrongNumberTyped()
    {
        Klicke("Button1");
        Tippe("Edit3", QString::number(Rechnen.Loesung + 1));
        Ticks(16);
        QCOMPARE(Zeilen().size(), 1);
        QVERIFY2(Zeilen().front().startsWith("Rechnung 1: Falsch! ("), qPrintable(Zeilen().front()));
        QCOMPARE(Rechnen.Falsch, 1);
        QCOMPARE(Meldungen(), 0u);
    }

    // A second start clears log and score like the first, but the time left stays at 15 - 4 = 11.
    void startWhileRunningKeepsTheCountdown()
    {
        Klicke("Button1");
        Antworte(Loesung());
        Ticks(4);
        QCOMPARE(Text("Label14"), QString("11"));
        Klicke("Button1");
        QCOMPARE(Restzeit, 11);
        QCOMPARE(Text("Label14"), QString("11"));
        QVERIFY(Zeilen().isEmpty());
        QCOMPARE(Rechnen.Gesamt, 0);
        QVERIFY(Laeuft);
    }

    // A difficulty acts when its button becomes checked, however that comes
    // about; a click on the one already checked leaves the countdown alone.
    // Three ticks after "Start" on "Mittel", Restzeit is 12.
    void difficultyActsWhenItBecomesChecked_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("restzeit");
        // Clicking "Mittel" again keeps 12; a change to "Leicht" or "Schwer" sets the full 20 or
        // 10.
        QTest::newRow("mouse on the checked one") << "Maus" << "RadioButton2" << 12;
        QTest::newRow("mouse on Leicht") << "Maus" << "RadioButton1" << 20;
        QTest::newRow("mouse on Schwer") << "Maus" << "RadioButton3" << 10;
        QTest::newRow("arrow down to Schwer") << "Pfeil" << "RadioButton3" << 10;
        QTest::newRow("arrow up to Leicht") << "Pfeil" << "RadioButton1" << 20;
        QTest::newRow("assistive tool on the checked one") << "Zugang" << "RadioButton2" << 12;
        QTest::newRow("assistive tool on Leicht") << "Zugang" << "RadioButton1" << 20;
    }
    void difficultyActsWhenItBecomesChecked()
    {
        QFETCH(QString, weg);
        QFETCH(QString, knopf);
        QFETCH(int, restzeit);
        Klicke("Button1");
        Ticks(3);
        QCOMPARE(Restzeit, 12);
        if (weg == "Maus") {
            Klicke(knopf.toLatin1());
        } else if (weg == "Pfeil") {
            // Qt moves the selection from the button that has the focus, so the arrow key would do
            // nothing without this.
            W("RadioButton2")->setFocus();
            QTest::keyClick(W("RadioButton2"), knopf == "RadioButton1" ? Qt::Key_Up : Qt::Key_Down);
        } else {
            // Goes through the accessibility interface, with no mouse or key event, as a screen
            // reader would.
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(W(knopf.toLatin1()));
            QVERIFY(zugang && zugang->actionInterface());
            zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(W<QRadioButton>(knopf.toLatin1())->isChecked());
        QCOMPARE(Restzeit, restzeit);
    }

    void drillRunsWhileAnotherPageIsShown()
    {
        Klicke("Button1");
        Zeige(2);
        Ticks(16);
        QCOMPARE(Zeilen(), QStringList({"Rechnung 1: Zeit aus !!!"}));
    }

    // A tick due while a "Falsche Eingabe" box is open is dropped; the next one
    // after the box closes counts as usual. Uses the real modal box.
    void tickDuringMessageBoxChangesNothing()
    {
        // Replaces the fixture's recording handler, which opens no window, with the one that shows
        // the box.
        SetMessageHandler(ZeigeMeldungsfenster);
        Klicke("Button1");
        Ticks(3);
        QString imFenster;
        // Must be queued before the answer is entered: that call does not return until the box
        // closes, and the box's own event loop runs this code meanwhile.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            imFenster = box->text();
            const QStringList zeilen = Zeilen();
            const int restzeit = Restzeit;
            const QString label14 = Text("Label14");
            form->Timer1Timer();
            form->Timer1Timer();
            QCOMPARE(Restzeit, restzeit);
            QCOMPARE(Text("Label14"), label14);
            QCOMPARE(Zeilen(), zeilen);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        Antworte("x");
        // Also proves that the code inside the box ran; otherwise the text would still be empty.
        QCOMPARE(imFenster, QString("Falsche Eingabe"));
        QVERIFY(!QApplication::activeModalWidget());
        Ticks(1);
        QCOMPARE(Text("Label14"), QString("14"));
    }

    void tickDuringTimeoutMessageBoxIsDropped()
    {
        SetMessageHandler(ZeigeMeldungsfenster);
        Klicke("Button1");
        Klicke("RadioButton3");
        Tippe("Edit3", "abc");
        Ticks(10); // 9 down to 0; the next tick ends the question
        // -1 means the code in the box never ran, 0 that the extra tick was counted, 1 that it was
        // dropped.
        int dropped = -1;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            const int gesamt = Rechnen.Gesamt;
            form->Timer1Timer(); // would otherwise time out the same question again
            dropped = Rechnen.Gesamt == gesamt ? 1 : 0;
            // Closes the box so that the tick that opened it can finish and log its timeout, once.
            box->accept();
        });
        Ticks(1);
        QCOMPARE(dropped, 1);
        QCOMPARE(Zeilen(), QStringList({"Rechnung 1: Zeit aus !!!"}));
    }
};

// Supplies main with a QApplication and runs the private slots, with init and cleanup around each
// test and each data row. The moc include below is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(DrillTest)
#include "test_drill.moc"
