// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Every pupil can use the window: Tab walks with real keys, Return on buttons,
// what a screen reader learns through QAccessible, the light look on a dark
// desktop, and Qt's own texts in German.
#include "Ansage.h"
#include "Aussehen.h"
#include "FormFixture.h"
#include "Formbild.h"
#include "TImage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The accessibility events Qt sent during the current test, as (source,
// kind). Emptied when each test ends: a source is compared by its address,
// and a control of the next test's form can come to lie where one of the
// last form's lay.
std::vector<std::pair<QObject*, QAccessible::Event>> gEreignisse;

void MerkeEreignis(QAccessibleEvent* event) { gEreignisse.emplace_back(event->object(), event->type()); }

bool Gesendet(QObject* quelle, QAccessible::Event art)
{
    return std::find(gEreignisse.begin(), gEreignisse.end(), std::pair{quelle, art}) != gEreignisse.end();
}

QString Zugang(QWidget* w, QAccessible::Text art)
{
    return QAccessible::queryAccessibleInterface(w)->text(art);
}

QString OhneKuerzel(QString text) { return text.remove('&').section('\t', 0, 0); }

} // namespace

class ZugangTest : public QObject, TFormFixture {
    Q_OBJECT

    QString Fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString("(none)");
    }
    // The question on screen as German speech says it.
    QString GesprocheneFrage() const
    {
        const QMap<QString, QString> woerter{{"+", "plus"}, {"-", "minus"}, {"*", "mal"}, {":", "geteilt durch"}};
        return Text("Edit1") + ' ' + woerter.value(Text("Label1")) + ' ' + Text("Edit2");
    }
    // What the screen shows of the time and the score, as sentences; the
    // time as it is once the screen shows one (Label14 follows a reset only
    // at the next tick).
    QString Stand() const
    {
        QStringList stand;
        if (Laeuft && !Text("Edit1").isEmpty()) stand << QString("Zeit für die Aufgabe: %1 Sekunden.").arg(Restzeit);
        for (const auto& [beschriftung, wert] : {std::pair{"Label3", "Label6"}, {"Label4", "Label7"},
                                                {"Label5", "Label8"}})
            if (!Text(wert).isEmpty()) stand << Text(beschriftung) + ' ' + Text(wert) + '.';
        return stand.join(' ');
    }

private slots:
    // As a running screen reader does; only then does Qt send its events.
    void initTestCase()
    {
        QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(zugang);
        zugang->setActive(true);
    }
    void init()
    {
        Oeffne();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        gEreignisse.clear();
        Schliesse();
    }

    // Tab from each page's first control through the page, then "Beenden",
    // then the tab bar and back. The radio group is one stop at its checked
    // button, as in Qt and on Windows.
    void tabWalk_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("gang");
        const QStringList ende{"Button2", "qt_tabwidget_tabbar"};
        for (int i = 0; i < int(Seitenbilder().size()); ++i) {
            QStringList gang;
            for (const char* name : Tabstopps(Seitenbilder()[i])) gang << name;
            QTest::newRow(Seitenbilder()[i].titel) << i << gang + ende;
        }
    }
    void tabWalk()
    {
        QFETCH(int, seite);
        QFETCH(QStringList, gang);
        Zeige(seite);
        W(gang.front().toLatin1())->setFocus();
        QStringList gegangen{Fokus()};
        for (int i = 1; i <= gang.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gegangen << Fokus();
        }
        QCOMPARE(gegangen, gang + QStringList{gang.front()});
    }

    // The arrow keys move the check within the difficulties, and Tab then
    // comes back to the newly checked one.
    void arrowsChooseTheDifficulty()
    {
        Zeige(0);
        W("RadioButton2")->setFocus();
        QTest::keyClick(W("RadioButton2"), Qt::Key_Down);
        QCOMPARE(Fokus(), QString("RadioButton3"));
        QVERIFY(W<QRadioButton>("RadioButton3")->isChecked());
        QCOMPARE(Restzeit, 10);
        W("Button1")->setFocus();
        QTest::keyClick(W("Button1"), Qt::Key_Tab);
        QCOMPARE(Fokus(), QString("RadioButton3"));
        QTest::keyClick(W("RadioButton3"), Qt::Key_Tab);
        QCOMPARE(Fokus(), QString("Button11"));
    }

    // Ctrl+Tab changes the page from any control, as docs/Bedienung.md promises,
    // and moves the focus once, into the new page: a screen reader would
    // say any control it passes on the way ("Beenden", below the pages).
    void ctrlTabChangesThePage_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<int>("seite");
        for (const char* von : {"Memo1", "Edit3", "RadioButton2", "Button1"}) QTest::newRow(von) << von << 0;
        QTest::newRow("Edit9") << "Edit9" << 1;
        // And from each page's last Tab stop.
        for (int i = 0; i < int(Seitenbilder().size()); ++i) {
            const char* letzter = Tabstopps(Seitenbilder()[i]).back();
            QTest::newRow(letzter) << letzter << i;
        }
    }
    void ctrlTabChangesThePage()
    {
        QFETCH(QString, von);
        QFETCH(int, seite);
        auto* notebook = W<QTabWidget>("TabbedNotebook1");
        Zeige(seite);
        QWidget* w = W(von.toLatin1());
        w->setFocus();
        const QString text = von == "Memo1" ? W<QPlainTextEdit>("Memo1")->toPlainText() : QString();
        // The focus events of one key, each on a control of `seite`.
        const auto einmalAuf = [notebook](int neueSeite) {
            QList<QObject*> fokus;
            for (const auto& [quelle, art] : gEreignisse)
                if (art == QAccessible::Focus) fokus << quelle;
            return fokus.size() == 1 && notebook->widget(neueSeite)->isAncestorOf(qobject_cast<QWidget*>(fokus.front()));
        };
        QAccessible::installUpdateHandler(MerkeEreignis);
        gEreignisse.clear();
        QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(notebook->currentIndex(), (seite + 1) % notebook->count());
        QVERIFY(einmalAuf(notebook->currentIndex()));
        gEreignisse.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(notebook->currentIndex(), seite);
        QVERIFY(einmalAuf(seite));
        if (von == "Memo1") QCOMPARE(W<QPlainTextEdit>("Memo1")->toPlainText(), text);
    }

    void tabLeavesTheLogUnchanged()
    {
        Zeige(0);
        auto* memo = W<QPlainTextEdit>("Memo1");
        memo->setPlainText("Rechnung 1: Richtig! (1+1=2)");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(Fokus(), QString("Edit1"));
        QTest::keyClick(W("Edit1"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Fokus(), QString("Memo1"));
        QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Fokus(), QString("qt_tabwidget_tabbar"));
        QCOMPARE(memo->toPlainText(), QString("Rechnung 1: Richtig! (1+1=2)"));
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // What a screen reader reads of a value label is what it shows; what it
    // stands for is its description, and the caption beside it labels it.
    void valueLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("beschriftung");
        QTest::newRow("sign") << "Label1" << "" << "Rechenzeichen" << "";
        QTest::newRow("questions taken") << "Label6" << "2" << "Gesamt" << "Label3";
        QTest::newRow("right") << "Label7" << "1 = 50%" << "Richtig" << "Label4";
        QTest::newRow("wrong") << "Label8" << "1 = 50%" << "Falsch" << "Label5";
        QTest::newRow("seconds left") << "Label14" << "14" << "Verbleibende Zeit" << "Label13";
    }
    void valueLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, gezeigt);
        QFETCH(QString, beschreibung);
        QFETCH(QString, beschriftung);
        Zeige(0);
        QWidget* w = W(label.toLatin1());
        // Empty at start, and read as empty, not after the caption beside it.
        QCOMPARE(Zugang(w, QAccessible::Name), QString());
        gEreignisse.clear();
        QAccessible::installUpdateHandler(MerkeEreignis);
        Klicke("Button1");
        Antworte(Loesung());
        Antworte(QString::number(Rechnen.Loesung + 1));
        Ticks(1);
        if (gezeigt.isEmpty()) gezeigt = Text("Label1"); // the sign of the question drawn
        QVERIFY(!gezeigt.isEmpty());
        QCOMPARE(Text(label.toLatin1()), gezeigt);
        QCOMPARE(Zugang(w, QAccessible::Name), gezeigt);
        QCOMPARE(Zugang(w, QAccessible::Description), beschreibung);
        QVERIFY(Gesendet(w, QAccessible::NameChanged));
        const auto bezeichnet = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
        if (beschriftung.isEmpty()) {
            QVERIFY(bezeichnet.isEmpty());
        } else {
            QCOMPARE(bezeichnet.size(), 1);
            QCOMPARE(bezeichnet.front().first->object(), W(beschriftung.toLatin1()));
        }
    }

    // How a log line and a question are spoken: the signs as words, the
    // parenthesis and the "!!!" not read out sign by sign.
    void spokenForms_data()
    {
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("gesprochen");
        QTest::newRow("right") << "Rechnung 4: Richtig! (12+7=19)" << "Rechnung 4: Richtig! 12 plus 7 gleich 19.";
        QTest::newRow("wrong, negative") << "Rechnung 2: Falsch! (56-71=-15)" << "Rechnung 2: Falsch! 56 minus 71 gleich minus 15.";
        QTest::newRow("times") << "Rechnung 1: Richtig! (8*6=48)" << "Rechnung 1: Richtig! 8 mal 6 gleich 48.";
        QTest::newRow("divided") << "Rechnung 3: Richtig! (36:4=9)" << "Rechnung 3: Richtig! 36 geteilt durch 4 gleich 9.";
        QTest::newRow("before any question") << "Rechnung 1: Richtig! (=0)" << "Rechnung 1: Richtig! gleich 0.";
        QTest::newRow("timeout") << "Rechnung 5: Zeit aus !!!" << "Rechnung 5: Zeit aus!";
    }
    void spokenForms()
    {
        QFETCH(QString, gezeigt);
        QFETCH(QString, gesprochen);
        QCOMPARE(GesprocheneZeile(gezeigt), gesprochen);
    }

    // The answer field is named after the question on screen. After an
    // answer or a timeout a notification says the line just logged and the
    // new question; a rejected answer leaves that to the box and the focus
    // coming back. "Where am I" reads the field's description: the seconds
    // the question has and the score, set as the question comes.
    void drillHeardAsTheScreenShowsIt()
    {
        Zeige(0);
        QAccessible::installUpdateHandler(MerkeEreignis);
        QWidget* antwort = W("Edit3");
        QLabel* ansage = form->FAnsage;
        QCOMPARE(QAccessible::queryAccessibleInterface(ansage)->role(), QAccessible::Notification);
        QCOMPARE(Zugang(antwort, QAccessible::Name), QString("Antwort"));
        Klicke("Button1");
        QCOMPARE(Zugang(antwort, QAccessible::Name), GesprocheneFrage());
        QVERIFY(!Gesendet(ansage, QAccessible::ObjectShow)); // the focus arriving says it

        const std::vector<std::function<void()>> schritte = {
            [&] { Antworte(Loesung()); },
            [&] { Antworte(QString::number(Rechnen.Loesung + 1)); },
            [&] { Ticks(16); },
        };
        const QStringList urteile{": Richtig! (", ": Falsch! (", ": Zeit aus !!!"};
        for (int i = 0; i < int(schritte.size()); ++i) {
            gEreignisse.clear();
            schritte[i]();
            QVERIFY2(Zeilen().last().contains(urteile[i]), qPrintable(Zeilen().last()));
            QCOMPARE(ansage->text(), GesprocheneZeile(Zeilen().last()) + ' ' + GesprocheneFrage() + '.');
            QVERIFY(Gesendet(ansage, QAccessible::ObjectShow));
            QCOMPARE(Zugang(antwort, QAccessible::Name), GesprocheneFrage());
            QCOMPARE(Zugang(antwort, QAccessible::Description), Stand());
        }
        // The timeout left "0" on the screen until the next tick; the field
        // says the seconds the new question has.
        QCOMPARE(Text("Label14"), QString("0"));
        QVERIFY(Zugang(antwort, QAccessible::Description).startsWith(QString::fromUtf8("Zeit für die Aufgabe: 15 Sekunden.")));

        // A rejected answer a few seconds before the end: the box, then the
        // field named after the new question, with the seconds it has. The
        // seconds of the old question stay on the screen until the next tick.
        Ticks(9);
        QCOMPARE(Text("Label14"), QString("6"));
        gEreignisse.clear();
        Antworte("x");
        QCOMPARE(Meldungen(), 1u);
        QVERIFY(!Gesendet(ansage, QAccessible::ObjectShow));
        QCOMPARE(Zugang(antwort, QAccessible::Name), GesprocheneFrage());
        QCOMPARE(Text("Label14"), QString("6"));
        QVERIFY(Zugang(antwort, QAccessible::Description).startsWith(QString::fromUtf8("Zeit für die Aufgabe: 15 Sekunden.")));

        // The countdown is said once, five seconds before the end, and the
        // field stays as it is: a screen reader speaks every change of the
        // focused field's name or description.
        const QString beschreibung = Zugang(antwort, QAccessible::Description);
        for (int tick = 0; tick < 15; ++tick) {
            gEreignisse.clear();
            Ticks(1);
            QCOMPARE(Gesendet(ansage, QAccessible::ObjectShow), Restzeit == 5);
            if (Restzeit == 0) break; // the next tick brings the timeout and a new question
            QCOMPARE(Zugang(antwort, QAccessible::Description), beschreibung);
            QVERIFY(!Gesendet(antwort, QAccessible::DescriptionChanged));
            QVERIFY(!Gesendet(antwort, QAccessible::NameChanged));
        }
        QCOMPARE(ansage->text(), QString("Noch 5 Sekunden."));

        // Nothing of the drill is said on another page.
        Zeige(1);
        gEreignisse.clear();
        Ticks(2);
        QVERIFY(Zeilen().last().endsWith(": Zeit aus !!!"));
        QVERIFY(!Gesendet(ansage, QAccessible::ObjectShow));
        Zeige(0);
        Klicke("Button11");
        QCOMPARE(Zugang(antwort, QAccessible::Name), QString("Antwort"));
        QCOMPARE(Zugang(antwort, QAccessible::Description), QString());
    }

    // "Berechnung" is followed by its results, named as the screen names
    // them; bad input by the box alone.
    void resultsHeardAfterBerechnung()
    {
        Zeige(1);
        QAccessible::installUpdateHandler(MerkeEreignis);
        Tippe("Edit4", "1");
        Tippe("Edit5", "2");
        Tippe("Edit6", "3");
        Klicke("Button3");
        QCOMPARE(form->FAnsage->text(), QString::fromUtf8("Volumen V 6. Oberfläche O 22. Raumdiagonale e 3,742."));
        QVERIFY(Gesendet(form->FAnsage, QAccessible::ObjectShow));
        gEreignisse.clear();
        Tippe("Edit6", "");
        Klicke("Button3");
        QCOMPARE(Meldungen(), 1u);
        QVERIFY(!Gesendet(form->FAnsage, QAccessible::ObjectShow));
    }

    // F8 says the seconds left and the score, as a notification, wherever
    // the focus is on the drill page; it types nothing and changes nothing.
    void keySaysTheSecondsAndTheScore_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("gesagt");
        const QString stand = QString::fromUtf8(" Gesamt: 2. Richtig: 1 = 50%. Falsch: 1 = 50%.");
        QTest::newRow("answer field") << "Edit3" << 3 << "Noch 12 Sekunden." + stand;
        QTest::newRow("the log") << "Memo1" << 0 << "Noch 15 Sekunden." + stand;
        QTest::newRow("Start, one second left") << "Button1" << 14 << "Noch 1 Sekunde." + stand;
        // A timeout counts in "Gesamt" at once, in the percentages with the next answer.
        QTest::newRow("difficulty, time up") << "RadioButton2" << 16 << QString("Noch 15 Sekunden. Gesamt: 3. "
                                                                           "Richtig: 1 = 50%. Falsch: 1 = 50%.");
    }
    void keySaysTheSecondsAndTheScore()
    {
        QFETCH(QString, fokus);
        QFETCH(int, ticks);
        QFETCH(QString, gesagt);
        Zeige(0);
        Klicke("Button1");
        Antworte(Loesung());
        Antworte(QString::number(Rechnen.Loesung + 1));
        Ticks(ticks);
        QWidget* w = W(fokus.toLatin1());
        w->setFocus();
        const QStringList zeilen = Zeilen();
        const int restzeit = Restzeit;
        QAccessible::installUpdateHandler(MerkeEreignis);
        QTest::keyClick(w, Qt::Key_F8);
        QCOMPARE(form->FAnsage->text(), gesagt);
        QVERIFY(gesagt.endsWith(QString(" Gesamt: %1. Richtig: %2. Falsch: %3.")
                                    .arg(Text("Label6"), Text("Label7"), Text("Label8")))); // as the screen shows it
        QVERIFY(Gesendet(form->FAnsage, QAccessible::ObjectShow));
        QCOMPARE(Text("Edit3"), QString());
        QCOMPARE(Zeilen(), zeilen);
        QCOMPARE(Restzeit, restzeit);
        QCOMPARE(QApplication::focusWidget(), w);
    }

    // Before the drill, or after "Stop", it says that the clock stands; on
    // the other pages it says nothing.
    void keyWithoutAClock()
    {
        Zeige(0);
        W("Button1")->setFocus();
        QTest::keyClick(W("Button1"), Qt::Key_F8);
        QCOMPARE(form->FAnsage->text(), QString::fromUtf8("Die Zeit läuft nicht."));
        Klicke("Button1");
        Antworte(Loesung());
        Klicke("Button11");
        QTest::keyClick(W("Button11"), Qt::Key_F8);
        QCOMPARE(form->FAnsage->text(), QString::fromUtf8("Die Zeit läuft nicht."));
        Klicke("Button1");
        Zeige(1);
        W("Edit4")->setFocus();
        QAccessible::installUpdateHandler(MerkeEreignis);
        QTest::keyClick(W("Edit4"), Qt::Key_F8);
        QVERIFY(!Gesendet(form->FAnsage, QAccessible::ObjectShow));
        QCOMPARE(Text("Edit4"), QString());
    }

    // A screen reader's review reads every label's text, as the screen
    // shows it and where: the captions, the values during a drill, the
    // credit line. Every label of the form, none left out.
    void everyLabelGivesItsText()
    {
        Zeige(0);
        Klicke("Button1");
        Antworte(Loesung());
        Ticks(2);
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        QVERIFY(labels.size() > 40);
        for (QLabel* label : labels) {
            const QByteArray name = label->objectName().toLatin1();
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(label);
            QAccessibleTextInterface* text = zugang->textInterface();
            QVERIFY2(text, name);
            QCOMPARE(text->characterCount(), int(label->text().size()));
            QCOMPARE(text->text(0, text->characterCount()), label->text());
            QCOMPARE(text->text(0, -1), label->text());
            if (label->text().isEmpty() || label->objectName() == "Ansage") continue; // the announcement has no place
            // Each character within the label's rectangle on the screen,
            // left to right, and found again at its place.
            const QRect flaeche(label->mapToGlobal(QPoint(0, 0)), label->size());
            int links = flaeche.left();
            for (int i = 0; i < text->characterCount(); ++i) {
                const QRect zeichen = text->characterRect(i);
                QVERIFY2(flaeche.contains(zeichen) && zeichen.left() >= links, name + " " + QByteArray::number(i));
                links = zeichen.right();
                if (zeichen.width() > 0) QCOMPARE(text->offsetAtPoint(zeichen.center()), i);
            }
            QCOMPARE(text->characterRect(text->characterCount()), QRect());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(W("Label14"))->textInterface()->text(0, -1), QString::number(Restzeit));
        QCOMPARE(QAccessible::queryAccessibleInterface(W("Label13"))->textInterface()->text(0, -1), QString("Verbleibende Zeit:"));
        // A caption still labels its control.
        const auto beschriftet = QAccessible::queryAccessibleInterface(W("Label13"))->relations(QAccessible::Labelled);
        QCOMPARE(beschriftet.size(), 1);
        QCOMPARE(beschriftet.front().first->object(), W("Label14"));
        QCOMPARE(Zugang(W("Label13"), QAccessible::Name), QString("Verbleibende Zeit:"));
    }

    // Each sketch is named for what it shows, the solid of its page; none
    // is left out.
    void sketchesAreNamed()
    {
        const auto* notebook = W<QTabWidget>("TabbedNotebook1");
        const QList<TImage*> skizzen = form->findChildren<TImage*>();
        QCOMPARE(skizzen.size(), notebook->count() - 1); // every solid's page, not the drill's
        for (TImage* skizze : skizzen) {
            const QString seite = notebook->tabText(notebook->indexOf(skizze->parentWidget()));
            QCOMPARE(Zugang(skizze, QAccessible::Name), QString::fromUtf8("Skizze: ") + seite);
        }
    }

    // The bottom panel is a pane of the window, not a second window whose
    // focus a screen reader would ignore, and the notebook's page stack is
    // no stop of its own on the way into a page.
    void containersAreNoWindows()
    {
        QCOMPARE(QAccessible::queryAccessibleInterface(W("Panel1"))->role(), QAccessible::Pane);
        QWidget* stapel = W("TabbedNotebook1")->findChild<QWidget*>("qt_tabwidget_stackedwidget");
        QVERIFY(stapel);
        QCOMPARE(QAccessible::queryAccessibleInterface(stapel)->role(), QAccessible::Client);
    }

    // Return and the keypad's Enter press a focused push button.
    void returnPressesButtons_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("taste");
        for (auto [taste, name] : {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "keypad Enter"}}) {
            for (const char* knopf : {"Button1", "Button11", "Button3", "Button7", "Button2"})
                QTest::newRow(qPrintable(QString("%1 on %2").arg(name, knopf))) << knopf << int(taste);
        }
    }
    void returnPressesButtons()
    {
        QFETCH(QString, knopf);
        QFETCH(int, taste);
        const std::map<QString, std::pair<int, std::function<bool()>>> wirkung = {
            {"Button1", {0, [&] { return Laeuft; }}},
            {"Button11", {0, [&] { return !Laeuft && Text("Edit1").isEmpty(); }}},
            {"Button3", {1, [&] { return Text("Edit7") == "6"; }}},
            {"Button7", {1, [&] { return Text("Edit4").isEmpty() && Text("Edit7").isEmpty(); }}},
            {"Button2", {4, [&] { return !form->isVisible(); }}},
        };
        const auto& [seite, gewirkt] = wirkung.at(knopf);
        Zeige(seite);
        if (knopf == "Button11") Klicke("Button1");
        if (seite == 1) {
            Tippe("Edit4", "1");
            Tippe("Edit5", "2");
            Tippe("Edit6", "3");
            if (knopf == "Button7") Klicke("Button3");
        }
        QVERIFY(!gewirkt());
        QWidget* w = W(knopf.toLatin1());
        w->setFocus();
        const auto modifier = taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(w, Qt::Key(taste), modifier);
        QVERIFY(gewirkt());
    }

    void returnInOtherFieldsDoesNothing()
    {
        Zeige(1);
        Tippe("Edit4", "1");
        Tippe("Edit5", "2");
        Tippe("Edit6", "3");
        QTest::keyClick(W("Edit6"), Qt::Key_Return);
        QCOMPARE(Text("Edit7"), QString());
        QCOMPARE(Rechnen.Gesamt, 0);
    }

    // A dark desktop palette does not reach the window: the score's fixed
    // colours sit on the light face they were chosen for.
    void lightLookOnADarkDesktop()
    {
        Schliesse();
        QPalette dunkel;
        dunkel.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dunkel.setColor(QPalette::WindowText, Qt::white);
        dunkel.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
        QApplication::setPalette(dunkel);
        Oeffne();
        PruefeHellesAussehen(form.get());
    }

    void qtTextsAreGerman()
    {
        std::unique_ptr<QMenu> menue(W<QLineEdit>("Edit20")->createStandardContextMenu());
        QStringList texte;
        for (QAction* a : menue->actions())
            if (!a->isSeparator()) texte << OhneKuerzel(a->text());
        QVERIFY2(texte.contains(QString::fromUtf8("Einfügen")), qPrintable(texte.join(", ")));
        QVERIFY2(texte.contains(QString::fromUtf8("Alles auswählen")), qPrintable(texte.join(", ")));
        for (const char* englisch : {"Undo", "Paste", "Select All", "Copy"})
            QVERIFY2(!texte.contains(englisch), englisch);
    }
};

QTEST_MAIN(ZugangTest)
#include "test_zugang.moc"
