// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The start-up order: work the first frame does not need comes after it, yet
// nobody ever sees it unfinished. Every label is sized to its text before it
// is first painted, however soon a page is shown; building the form leaves
// the application's font (message box, menus) as it was.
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
    }
};

QTEST_MAIN(StartTest)
#include "test_start.moc"
