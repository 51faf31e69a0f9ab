// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// What a careless pupil pastes or an assistive tool presses: texts longer
// than Qt's default field limit, buttons pressed under an open message box,
// and a log written while its page is hidden.
#include "FormFixture.h"
#include "Formbild.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

namespace {

// 40,000 characters that mean `wert`: leading zeros, as a paste can bring.
QString Lang(const QString& wert) { return QString(40000 - wert.size(), '0') + wert; }

// Every action the control offers to assistive tools ("Press", "Toggle").
void WirkeUeberZugang(QWidget* w)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    QVERIFY(zugang && zugang->actionInterface());
    const QStringList aktionen = zugang->actionInterface()->actionNames();
    QVERIFY2(!aktionen.isEmpty(), qPrintable(w->objectName()));
    for (const QString& aktion : aktionen) zugang->actionInterface()->doAction(aktion);
}

} // namespace

class RobustheitTest : public QObject, TFormFixture {
    Q_OBJECT

    // Everything a handler could change, as one text.
    QString Zustand() const
    {
        QStringList teile;
        teile << QString("Gesamt %1 Richtig %2 Falsch %3 Loesung %4 Restzeit %5 Laeuft %6")
                     .arg(Rechnen.Gesamt).arg(Rechnen.Richtig).arg(Rechnen.Falsch)
                     .arg(Rechnen.Loesung).arg(Restzeit).arg(Laeuft);
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) teile << e->objectName() + '=' + e->text();
        for (QLabel* l : form->findChildren<QLabel*>()) teile << l->objectName() + '=' + l->text();
        for (QRadioButton* r : form->findChildren<QRadioButton*>()) teile << r->objectName() + '=' + QString::number(r->isChecked());
        teile << Zeilen();
        return teile.join('|');
    }

private slots:
    void init() { Oeffne(); }
    void cleanup() { Schliesse(); }

    // The value read is the whole text, far beyond Qt's 32,767 characters.
    void longInput_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("ergebnisfeld");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Edit3 answer 28") << 0 << "Edit3" << Lang("28") << "" << "" << "";
        // With every input 1: which result each page shows, and its value.
        const std::map<QString, std::pair<int, const char*>> ergebnis = {
            {"Quader", {1, "6"}}, {"Pyramide", {0, "0,333"}}, {"Kegel", {0, "1,047"}}, {"Zylinder", {0, "3,142"}}};
        for (const TSeitenBild& s : Seitenbilder()) {
            if (!s.koerper) continue;
            const auto& [nummer, wert] = ergebnis.at(s.titel);
            for (const char* feld : s.koerper->eingaben)
                QTest::newRow(feld) << Seitennummer(s.titel) << feld << Lang("1") << s.koerper->berechnung
                                    << s.koerper->ergebnisse.at(nummer) << wert;
        }
        QTest::newRow("Edit4 long exponent") << 1 << "Edit4" << "1" + QString(40000, '0') + "E-40000"
                                             << "Button3" << "Edit8" << "6";
    }
    void longInput()
    {
        QFETCH(int, seite);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, knopf);
        QFETCH(QString, ergebnisfeld);
        QFETCH(QString, erwartet);
        Zeige(seite);
        for (QLineEdit* e : W<QTabWidget>("TabbedNotebook1")->widget(seite)->findChildren<QLineEdit*>()) e->setText("1");
        auto* eingabe = W<QLineEdit>(feld.toLatin1());
        eingabe->clear();
        eingabe->setFocus();
        eingabe->insert(text); // as a paste does
        QCOMPARE(eingabe->text().size(), text.size());
        if (feld == "Edit3") {
            Rechnen.Loesung = 28;
            QTest::keyClick(eingabe, Qt::Key_Return);
            QCOMPARE(Rechnen.Richtig, 1);
        } else {
            Klicke(knopf.toLatin1());
            QCOMPARE(Text(ergebnisfeld.toLatin1()), erwartet);
        }
        QCOMPARE(Meldungen(), 0u);
    }

    // Under the real "Falsche Eingabe" box, assistive tools can still press
    // buttons and toggle the difficulty; no handler may act on top of the one
    // whose box is open, no second box opens, and the window stays.
    void nothingActsUnderAnOpenBox()
    {
        SetMessageHandler(ZeigeMeldungsfenster);
        Zeige(0);
        Klicke("Button1");
        QString vorher, waehrend, meldung;
        int boxen = 0;
        bool geschlossen = true, alleGeklickt = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            meldung = box->text();
            vorher = Zustand();
            // A push button pressed through its action clicks a moment later
            // (QAbstractButton::animateClick): the state is read once every
            // one of them has, however long a busy machine takes.
            QSet<QAbstractButton*> ausstehend;
            for (QAbstractButton* knopf : form->findChildren<QAbstractButton*>()) {
                if (knopf->window() != form.get()) continue; // the box's own OK
                // The tab bar's scroll arrows, which Qt shows only when the
                // tabs do not fit: no pupil reaches them here.
                if (qobject_cast<QTabBar*>(knopf->parentWidget())) {
                    QVERIFY2(!knopf->isVisibleTo(form.get()), qPrintable(knopf->objectName()));
                    continue;
                }
                WirkeUeberZugang(knopf);
                QTest::mouseClick(knopf, Qt::LeftButton);
                if (qobject_cast<QPushButton*>(knopf)) ausstehend << knopf;
            }
            QObject warte;
            for (QAbstractButton* knopf : ausstehend)
                connect(knopf, &QAbstractButton::clicked, &warte, [&ausstehend, knopf] { ausstehend.remove(knopf); });
            form->Timer1Timer();
            QTest::keyClick(W("Edit3"), Qt::Key_Return);
            geschlossen = form->close();
            alleGeklickt = QTest::qWaitFor([&ausstehend] { return ausstehend.isEmpty(); }, 30000);
            waehrend = Zustand();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++boxen;
            box->accept();
        });
        QTest::keyClick(W("Edit3"), Qt::Key_Return); // an empty answer
        QCOMPARE(meldung, QString("Falsche Eingabe"));
        QVERIFY(alleGeklickt);
        QVERIFY(!vorher.isEmpty());
        QCOMPARE(waehrend, vorher);
        QCOMPARE(boxen, 1);
        QVERIFY(!geschlossen);
        QVERIFY(form->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // Afterwards everything works, and the count is right.
        SetMessageHandler([this](const std::string& m) { meldungen->messages.push_back(m); });
        Antworte(Loesung());
        QCOMPARE(Zeilen().last().left(22), QString("Rechnung 1: Richtig! ("));
        QCOMPARE(Rechnen.Gesamt, 1);
        Klicke("RadioButton3");
        QCOMPARE(Restzeit, 10);
        QVERIFY(form->close());
    }

    // The newest line is in view after every write, whichever page is shown.
    void logFollowsItsLastLine()
    {
        Zeige(0);
        Klicke("Button1");
        auto* leiste = W<QPlainTextEdit>("Memo1")->verticalScrollBar();
        for (int i = 0; i < 30; ++i) Ticks(16);
        QVERIFY(leiste->maximum() > 0);
        QCOMPARE(leiste->value(), leiste->maximum());
        Zeige(3);
        for (int i = 0; i < 3; ++i) Ticks(16);
        Zeige(0);
        QCOMPARE(Zeilen().last(), QString("Rechnung 33: Zeit aus !!!"));
        QCOMPARE(leiste->value(), leiste->maximum());
        Ticks(16);
        QCOMPARE(leiste->value(), leiste->maximum());
        // Answers, too, and a line written while the window is shown again.
        Antworte(Loesung());
        QCOMPARE(leiste->value(), leiste->maximum());
    }
};

QTEST_MAIN(RobustheitTest)
#include "test_robustheit.moc"
