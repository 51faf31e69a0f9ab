// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The start-up order: work the first frame does not need comes after it, yet
// nobody ever sees it unfinished. Only the page shown at start is built
// before the first frame; the others after it, or as soon as one is shown
// or a handler runs. Every label is sized to its text before it is first
// painted, however soon a page is shown; building the form leaves the
// application's font (message box, menus) as it was.
#include "FormFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

namespace {

// Records every label painted narrower than its text.
struct TUngemesseneLabels : QObject {
    QStringList gefunden;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            if (auto* label = qobject_cast<QLabel*>(objekt); label && label->width() < label->sizeHint().width())
                gefunden << label->objectName();
        return false;
    }
};

} // namespace

class StartTest : public QObject, TFormFixture {
    Q_OBJECT

    TUngemesseneLabels wache;

    // The pages that are built, by their index in the notebook.
    QList<int> GebauteSeiten() const
    {
        auto* seiten = W<QTabWidget>("TabbedNotebook1");
        QList<int> gebaut;
        for (int i = 0; i < seiten->count(); ++i)
            if (!seiten->widget(i)->findChildren<QWidget*>().isEmpty()) gebaut << i;
        return gebaut;
    }

private slots:
    // The form is created by each test, as the order of its steps is the point.
    void init()
    {
        BereiteVor();
        wache.gefunden.clear();
        qApp->installEventFilter(&wache);
    }
    void cleanup()
    {
        qApp->removeEventFilter(&wache);
        Schliesse();
    }

    void applicationFontUnchanged()
    {
        const QFont vorher = QApplication::font();
        form = std::make_unique<TKalkulon>();
        QCOMPARE(QApplication::font(), vorher);
        QCOMPARE(QApplication::font().family(), vorher.family());
    }

    // A pupil walks through every page with Ctrl+Tab, once the first frame is up.
    void everyPageMeasuredBeforeItsPaint()
    {
        form = std::make_unique<TKalkulon>();
        form->Timer1->stop();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* seiten = W<QTabWidget>("TabbedNotebook1");
        const int anfang = seiten->currentIndex();
        for (int i = 0; i < seiten->count(); ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_Tab,
                            Qt::ControlModifier);
            QTest::qWait(20);
        }
        QCOMPARE(seiten->currentIndex(), anfang); // every page seen, back at the first one shown
        QCOMPARE(wache.gefunden, QStringList());
    }

    void hiddenPagesBuiltAfterTheFirstFrame()
    {
        form = std::make_unique<TKalkulon>();
        form->Timer1->stop();
        const int anfang = W<QTabWidget>("TabbedNotebook1")->currentIndex();
        QCOMPARE(GebauteSeiten(), QList<int>{anfang});
        QVERIFY(W("Button6")); // the start page's, Zylinder's, with its handlers
        QVERIFY(!Rechnen.EditAntwort); // FormCreate waits for every control
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_COMPARE(GebauteSeiten(), (QList<int>{0, 1, 2, 3, 4}));
        QVERIFY(Rechnen.EditAntwort);
        QCOMPARE(wache.gefunden, QStringList());
    }

    // A handler that runs before the first frame, a tick or a click an
    // assistive tool sends, finds the pages it works on built.
    void handlerBeforeTheFirstFrame()
    {
        form = std::make_unique<TKalkulon>();
        form->Timer1->stop();
        form->Button3Click(); // Quader's "Berechnung", its fields empty
        QCOMPARE(GebauteSeiten(), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(meldungen->messages, std::vector<std::string>{"Falsche Eingabe"});
        form->Button1Click(); // the drill starts on its page, built too
        QVERIFY(!Text("Edit1").isEmpty());
        QCOMPARE(Text("Label6"), QString());
    }

    // A page made current before the window is even on the screen.
    void pageShownBeforeTheFirstFrame()
    {
        form = std::make_unique<TKalkulon>();
        form->Timer1->stop();
        auto* seiten = W<QTabWidget>("TabbedNotebook1");
        seiten->setCurrentIndex(0);
        form->show();
        seiten->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(20);
        QCOMPARE(wache.gefunden, QStringList());
        for (QLabel* label : seiten->widget(1)->findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        // Built as it was shown: its controls are shown with it.
        const QList<QWidget*> steuerelemente = seiten->widget(1)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!steuerelemente.isEmpty());
        for (QWidget* w : steuerelemente) QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(StartTest)
#include "test_start.moc"
