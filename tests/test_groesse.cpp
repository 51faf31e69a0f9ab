// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The window at whatever size it is given: a compositor shrinks it to a small
// screen, tiles or maximises it, or gives it 1 × 1. Below the designed size
// the form scrolls and the control with the focus is in view; at and above
// it the design is as it was; the designed size is the minimum where the
// screen holds it; and no size changes the drill, the score or the focus.
// On Linux the offscreen platform has two screens (zwei_bildschirme.json):
// "Gross" holds the designed window, "Klein" (1280 × 800 at 200 %) does
// not. Under Wine the minimal platform's one screen, 240 × 320, does not.
#include "FormFixture.h"
#include "Formbild.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <qpa/qwindowsysteminterface.h>

namespace {

QScreen* Bildschirm(const char* name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name)) return s;
    return nullptr;
}

} // namespace

class GroesseTest : public QObject, TFormFixture {
    Q_OBJECT

    QScrollArea* Rollbereich() const { return W<QScrollArea>("Rollbereich"); }

    // Puts the window on a screen too small for the designed size, where it
    // has no minimum and any size may be given.
    void AufKleinenBildschirm()
    {
        if (QScreen* klein = Bildschirm("Klein")) {
            form->move(klein->availableGeometry().topLeft());
            QTRY_COMPARE(form->screen(), klein);
        }
        QCOMPARE(form->minimumSize(), QSize(0, 0));
    }

    // The size as a compositor gives it: the platform tells the window its
    // new geometry, whatever the window's minimum.
    void Groesse(QSize groesse)
    {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            form->windowHandle(), QRect(form->windowHandle()->position(), groesse));
        QTRY_COMPARE(form->size(), groesse);
        QCoreApplication::processEvents(); // the layout follows
    }

    // What of `w` the pupil is to see is in the scrolling area's view: all
    // of it where it fits, else its top-left corner. A tab bar's is its
    // current tab.
    QString NichtImBlick(QWidget* w) const
    {
        QWidget* sicht = Rollbereich()->viewport();
        QRect teil = w->rect();
        if (auto* reiter = qobject_cast<QTabBar*>(w)) teil = reiter->tabRect(reiter->currentIndex());
        const QRect r(w->mapTo(sicht, teil.topLeft()), teil.size());
        const bool passt = r.width() <= sicht->width() && r.height() <= sicht->height();
        if (passt ? sicht->rect().contains(r) : sicht->rect().contains(r.topLeft())) return {};
        return QString("%1 at %2,%3 %4x%5 outside the view %6x%7")
            .arg(w->objectName())
            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
            .arg(sicht->width()).arg(sicht->height());
    }

private slots:
    void init()
    {
        Oeffne();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { Schliesse(); }

    void minimumWhereTheScreenHoldsIt_data()
    {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QSize>("mindestens");
        const QSize keins(0, 0);
        QTest::newRow("1920 x 1080 with a panel") << QRect(0, 32, 1920, 1048) << GroesseEntworfen;
        QTest::newRow("1024 x 600 netbook with a panel") << QRect(0, 0, 1024, 560) << GroesseEntworfen;
        QTest::newRow("just the designed outer size") << QRect(QPoint(0, 0), AussenmassEntworfen) << GroesseEntworfen;
        QTest::newRow("a pixel too narrow") << QRect(0, 0, 695, 544) << keins;
        QTest::newRow("a pixel too low") << QRect(0, 0, 696, 543) << keins;
        QTest::newRow("1920 x 1080 at 200 %") << QRect(0, 0, 960, 540) << keins;
        QTest::newRow("1280 x 800 at 200 %") << QRect(0, 0, 640, 400) << keins;
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1024, 768) << GroesseEntworfen;
    }
    void minimumWhereTheScreenHoldsIt()
    {
        QFETCH(QRect, frei);
        QFETCH(QSize, mindestens);
        QCOMPARE(Mindestmass(frei, AussenmassEntworfen - GroesseEntworfen), mindestens);
    }

    // The minimum follows the window from screen to screen.
    void minimumFollowsTheScreen()
    {
        QScreen* gross = Bildschirm("Gross");
        if (!gross) QSKIP("the platform has one screen");
        QCOMPARE(form->screen(), gross);
        QCOMPARE(form->minimumSize(), GroesseEntworfen);
        AufKleinenBildschirm();
        Groesse(QSize(640, 400));
        form->move(gross->availableGeometry().topLeft());
        QTRY_COMPARE(form->screen(), gross);
        QCOMPARE(form->minimumSize(), GroesseEntworfen);
        QTRY_COMPARE(form->size(), GroesseEntworfen); // grown back to it
    }

    // Every Tab stop of every page is in view when the focus is on it, at
    // sizes a small screen gives the window; the form itself keeps its
    // designed size inside, so nothing is cut off, only scrolled.
    void focusInViewBelowTheDesignedSize_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("seite");
        for (const QSize groesse : {QSize(640, 400), QSize(512, 300), QSize(240, 180)})
            for (int i = 0; i < int(Seitenbilder().size()); ++i)
                QTest::newRow(qPrintable(QString("%1 x %2, %3").arg(groesse.width()).arg(groesse.height())
                                             .arg(Seitenbilder()[i].titel)))
                    << groesse << i;
    }
    void focusInViewBelowTheDesignedSize()
    {
        QFETCH(QSize, groesse);
        QFETCH(int, seite);
        AufKleinenBildschirm();
        Groesse(groesse);
        QCOMPARE(W("Inhalt")->size(), GroesseEntworfen);
        QVERIFY(Rollbereich()->horizontalScrollBar()->isVisible());
        QVERIFY(Rollbereich()->verticalScrollBar()->isVisible());

        auto* reiter = W<QTabWidget>("TabbedNotebook1")->findChild<QTabBar*>();
        reiter->setFocus();
        Zeige(seite);
        QCOMPARE(NichtImBlick(reiter), QString());
        QStringList gang, erwartet;
        for (const char* name : Tabstopps(Seitenbilder()[seite])) erwartet << name;
        erwartet << "Button2" << "qt_tabwidget_tabbar";
        for (int i = 0; i < erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* fokus = QApplication::focusWidget();
            gang << fokus->objectName();
            QCOMPARE(NichtImBlick(fokus), QString());
        }
        QCOMPARE(gang, erwartet);
        // Ctrl+Tab to the next page: its tab comes into view.
        QTest::keyClick(reiter, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(NichtImBlick(reiter), QString());
    }

    // At the designed size and above (maximised, tiled, larger than the
    // screen) there is nothing to scroll: the notebook and the panel fill
    // the window as designed.
    void designAtAndAboveItsSize_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("designed") << GroesseEntworfen;
        QTest::newRow("maximised on 1280 x 800") << QSize(1280, 760);
        QTest::newRow("larger than the screen") << QSize(2500, 1800);
    }
    void designAtAndAboveItsSize()
    {
        QFETCH(QSize, groesse);
        Groesse(groesse);
        QVERIFY(!Rollbereich()->horizontalScrollBar()->isVisible());
        QVERIFY(!Rollbereich()->verticalScrollBar()->isVisible());
        QCOMPARE(W("Inhalt")->geometry(), QRect(QPoint(0, 0), groesse));
        QCOMPARE(W("TabbedNotebook1")->geometry(), QRect(0, 0, groesse.width(), groesse.height() - 57));
        QCOMPARE(W("Panel1")->geometry(), QRect(0, groesse.height() - 57, groesse.width(), 57));
        for (const TSeitenBild& bild : Seitenbilder())
            for (const TBildElement& e : bild.elemente) QCOMPARE(W(e.name)->pos(), QPoint(e.x, e.y));
    }

    // A size given during a drill, 1 × 1 and larger than the screen among
    // them, changes neither the drill, nor the score, nor the focus.
    void sizesChangeNothingElse()
    {
        AufKleinenBildschirm();
        Zeige(0);
        Klicke("Button1");
        Antworte(Loesung());
        Antworte(QString::number(Rechnen.Loesung + 1)); // wrong, whatever the question
        Ticks(3);
        QWidget* antwort = W("Edit3");
        QCOMPARE(QApplication::focusWidget(), antwort);
        const auto stand = [&] {
            return QStringList{Text("Edit1"), Text("Label1"), Text("Edit2"), Text("Label6"), Text("Label7"),
                               Text("Label8"), Text("Label14"), QString::number(Restzeit), QString::number(Laeuft),
                               Zeilen().join('|')};
        };
        const QStringList vorher = stand();
        for (const QSize groesse : {QSize(1, 1), QSize(640, 400), QSize(4000, 3000), QSize(300, 200)}) {
            Groesse(groesse);
            QCOMPARE(stand(), vorher);
            QCOMPARE(QApplication::focusWidget(), antwort);
            if (groesse.width() > 100) QCOMPARE(NichtImBlick(antwort), QString());
        }
        // The drill goes on where it was.
        Antworte(Loesung());
        QCOMPARE(Rechnen.Gesamt, 3);
        QCOMPARE(Rechnen.Richtig, 2);
    }
};

QTEST_MAIN(GroesseTest)
#include "test_groesse.moc"
