// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The main window against the tests' picture of it (Formbild.h): kind,
// place, position, size, text, font and style of every control, each page's
// tab order, and no widget left out of the picture.
#include "FormFixture.h"
#include "Formbild.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "TImage.h"
#include "TPanel.h"

namespace {

// Every control of the picture with the widget it lies on: its page, or the
// panel.
struct TPlatz {
    const TBildElement* element;
    int seite; // -1: the panel
};

std::vector<TPlatz> AllePlaetze()
{
    std::vector<TPlatz> plaetze;
    for (int i = 0; i < int(Seitenbilder().size()); ++i)
        for (const TBildElement& e : Seitenbilder()[i].elemente) plaetze.push_back({&e, i});
    for (const TBildElement& e : Panelbild()) plaetze.push_back({&e, -1});
    return plaetze;
}

QStringList Namen(const std::vector<TBildElement>& elemente)
{
    QStringList namen;
    for (const TBildElement& e : elemente) namen << e.name;
    return namen;
}

// The widgets directly on `w` that the picture does not name, and the names
// of the picture that are not there, as one text; empty when both agree.
QString Abweichung(const QWidget* w, const QStringList& bild)
{
    QStringList da;
    for (const QWidget* kind : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        da << kind->objectName();
    QStringList ohneZeile, fehlt;
    for (const QString& name : da)
        if (!bild.contains(name)) ohneZeile << name;
    for (const QString& name : bild)
        if (!da.contains(name)) fehlt << name;
    if (ohneZeile.isEmpty() && fehlt.isEmpty() && da.size() == bild.size()) return {};
    return QString("%1: without a row: %2; not there: %3")
        .arg(w->objectName(), ohneZeile.join(' '), fehlt.join(' '));
}

const char* ClassOf(const char* kind)
{
    const std::map<std::string, const char*> classes = {
        {"edit", "QLineEdit"}, {"label", "QLabel"}, {"memo", "QPlainTextEdit"},
        {"button", "QPushButton"}, {"radio", "QRadioButton"}, {"image", "TImage"}};
    return classes.at(kind);
}

template <class Predicate> bool AnyPixel(const QImage& image, Predicate matches)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y))) return true;
    return false;
}

} // namespace

class FormTest : public QObject, TFormFixture {
    Q_OBJECT

private slots:
    void init() { Oeffne(); }
    void cleanup() { Schliesse(); }

    void controls_data()
    {
        QTest::addColumn<int>("row");
        const auto plaetze = AllePlaetze();
        for (int i = 0; i < int(plaetze.size()); ++i)
            QTest::newRow(plaetze[i].element->name) << i;
    }
    void controls()
    {
        QFETCH(int, row);
        const TPlatz platz = AllePlaetze()[row];
        const TBildElement& c = *platz.element;
        QWidget* w = W(c.name);
        const auto* notebook = W<QTabWidget>("TabbedNotebook1");
        QVERIFY(w->inherits(ClassOf(c.art)));
        QCOMPARE(w->parentWidget(), platz.seite < 0 ? W("Panel1") : notebook->widget(platz.seite));
        QCOMPARE(w->pos(), QPoint(c.x, c.y));
        QCOMPARE(w->font().family(), QString("MS Sans Serif"));
        QCOMPARE(w->font().pixelSize(), c.px);
        QCOMPARE(w->font().bold(), std::string(c.stil) == "bold");
        QCOMPARE(w->font().italic(), std::string(c.stil) == "italic");
        const std::string kind = c.art;
        if (kind == "label") {
            // Labels size themselves to their text: the whole caption shows.
            QCOMPARE(Text(c.name), QString::fromUtf8(c.text));
            QVERIFY(w->width() >= w->sizeHint().width());
            const std::map<std::string, QColor> colours = {
                {"navy", QColor(0, 0, 128)}, {"green", QColor(0, 128, 0)}, {"red", QColor(255, 0, 0)}};
            if (colours.count(c.stil))
                QCOMPARE(w->palette().color(QPalette::WindowText), colours.at(c.stil));
        } else {
            QCOMPARE(w->size(), QSize(c.w, c.h));
        }
        if (kind == "edit") {
            QCOMPARE(Text(c.name), QString());
            QVERIFY(!static_cast<QLineEdit*>(w)->isReadOnly());
            QVERIFY(!w->accessibleName().isEmpty());
        }
        if (kind == "button") QCOMPARE(static_cast<QPushButton*>(w)->text(), QString::fromUtf8(c.text));
        if (kind == "radio") {
            auto* r = static_cast<QRadioButton*>(w);
            QCOMPARE(r->text(), QString::fromUtf8(c.text));
            QCOMPARE(r->isChecked(), std::string(c.stil) == "checked");
            QVERIFY(!w->accessibleName().isEmpty());
        }
    }

    void accessibleNames()
    {
        QCOMPARE(W("RadioButton1")->accessibleName(), QString("Leicht"));
        QCOMPARE(W("RadioButton2")->accessibleName(), QString("Mittel"));
        QCOMPARE(W("RadioButton3")->accessibleName(), QString("Schwer"));
        QCOMPARE(W("Edit1")->accessibleName(), QString("Erste Zahl"));
        QCOMPARE(W("Edit3")->accessibleName(), QString("Antwort"));
        QCOMPARE(W("Edit4")->accessibleName(), QString::fromUtf8("Länge l"));
        QCOMPARE(W("Edit9")->accessibleName(), QString("Raumdiagonale e"));
    }

    // The picture names every widget on every page, on the panel and on the
    // form itself, and nothing that is not there.
    void everyWidgetHasItsRow()
    {
        const auto* notebook = W<QTabWidget>("TabbedNotebook1");
        QCOMPARE(notebook->count(), int(Seitenbilder().size()));
        for (int i = 0; i < notebook->count(); ++i)
            QCOMPARE(Abweichung(notebook->widget(i), Namen(Seitenbilder()[i].elemente)), QString());
        QCOMPARE(Abweichung(W("Panel1"), Namen(Panelbild())), QString());
        QStringList rahmen;
        for (const char* name : Rahmenbild()) rahmen << name;
        QCOMPARE(Abweichung(form.get(), rahmen), QString());
        QStringList inhalt;
        for (const char* name : Inhaltsbild()) inhalt << name;
        QCOMPARE(Abweichung(W("Inhalt"), inhalt), QString());
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(Seitenbilder().size()); ++i)
            QTest::newRow(Seitenbilder()[i].titel) << i;
    }
    void tabOrder()
    {
        QFETCH(int, row);
        const std::vector<const char*>& kette = Seitenbilder()[row].fokuskette;
        QWidget* page = W<QTabWidget>("TabbedNotebook1")->widget(row);
        // Follow the focus chain from the first control, keeping the page's
        // own focusable controls; the unchecked difficulties are in the chain
        // but not Tab stops (test_zugang walks it with real keys).
        QStringList chain;
        QWidget* w = W(kette.front());
        do {
            if (w->parentWidget() == page && w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != W(kette.front()));
        QStringList expected;
        for (const char* n : kette) expected << n;
        QCOMPARE(chain, expected);
    }

    void formTabOrderNotebookThenPanel()
    {
        QWidget* notebook = W("TabbedNotebook1");
        QWidget* beenden = W("Button2");
        QWidget* w = notebook->nextInFocusChain();
        int stepsToButton2 = 0;
        while (w != beenden && stepsToButton2 < 500) { w = w->nextInFocusChain(); ++stepsToButton2; }
        QCOMPARE(w, beenden);
        // Every page control comes between the notebook and "Beenden".
        QWidget* lastPageControl = W(Seitenbilder().back().fokuskette.back());
        w = notebook;
        bool seenLast = false;
        while (w != beenden) { seenLast |= w == lastPageControl; w = w->nextInFocusChain(); }
        QVERIFY(seenLast);
    }

    // Where the window goes on screens of every size: the designed place
    // where it fits, otherwise moved just enough, never made smaller.
    void placeOnTheScreen_data()
    {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QPoint>("platz");
        QTest::newRow("1280 x 800: as designed") << QRect(0, 0, 1280, 800) << QPoint(249, 111);
        QTest::newRow("1024 x 600 netbook: up") << QRect(0, 0, 1024, 600) << QPoint(249, 56);
        QTest::newRow("1600 x 1200 at 200 %: left and up") << QRect(0, 0, 800, 600) << QPoint(104, 56);
        QTest::newRow("panel on top, 1024 x 768") << QRect(0, 32, 1024, 736) << QPoint(249, 111);
        QTest::newRow("panel on top, 1024 x 600") << QRect(0, 32, 1024, 568) << QPoint(249, 56);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1024, 600) << QPoint(1920, 56);
        QTest::newRow("smaller than the window: its corner") << QRect(0, 24, 640, 456) << QPoint(0, 24);
    }
    void placeOnTheScreen()
    {
        QFETCH(QRect, frei);
        QFETCH(QPoint, platz);
        QCOMPARE(PlatzAufDemBildschirm(QRect(QPoint(249, 111), AussenmassEntworfen), frei), platz);
    }

    void window()
    {
        auto* notebook = W<QTabWidget>("TabbedNotebook1");
        QCOMPARE(form->objectName(), QString("Kalkulon"));
        QCOMPARE(form->windowTitle(), QString("Kalkulon"));
        QCOMPARE(form->size(), QSize(688, 517));
        // The designed place where the screen has room for it; the test
        // platforms' screens (offscreen 800 × 600, minimal 240 × 320) have
        // not, and the window is moved onto them.
        const QRect frei = form->screen()->availableGeometry();
        if (frei.contains(QRect(QPoint(249, 111), AussenmassEntworfen)))
            QCOMPARE(form->pos(), QPoint(249, 111));
        else
            QVERIFY(frei.contains(QRect(form->pos(), AussenmassEntworfen)) || form->pos() == frei.topLeft());
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(64, 64)));
        QCOMPARE(form->font().pixelSize(), 11);
        QStringList tabs, titel;
        for (int i = 0; i < notebook->count(); ++i) tabs << notebook->tabText(i);
        for (const TSeitenBild& seite : Seitenbilder()) titel << QString::fromUtf8(seite.titel);
        QCOMPARE(tabs, titel);
        QCOMPARE(notebook->tabText(notebook->currentIndex()), QString("Zylinder"));
        QCOMPARE(notebook->geometry(), QRect(0, 0, 688, 460));
        // The page area begins near 4,24 inside the notebook, as the style allows.
        const QPoint page = notebook->widget(0)->mapTo(notebook, QPoint(0, 0));
        QVERIFY2(std::abs(page.x() - 4) <= 4 && std::abs(page.y() - 24) <= 6,
                 qPrintable(QString("page at %1,%2").arg(page.x()).arg(page.y())));

        auto* panel = W<TPanel>("Panel1");
        QCOMPARE(panel->geometry(), QRect(0, 460, 688, 57));
        QCOMPARE(panel->caption(), QString("Panel1"));
        // Button2 and Label35: the panel's rows of the picture (controls).

        QCOMPARE(form->Timer1->interval(), 1000);
        auto* memo = W<QPlainTextEdit>("Memo1");
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!memo->isReadOnly());
    }

    void timerRunsFromCreation()
    {
        TKalkulon frisch;
        QVERIFY(frisch.Timer1->isActive());
        QCOMPARE(frisch.Timer1->interval(), 1000);
    }

    void startState()
    {
        // FormCreate binds the drill record and draws nothing.
        QCOMPARE(Rechnen.EditAntwort != nullptr, true);
        QCOMPARE(Rechnen.Gesamt, 0);
        QCOMPARE(Text("Edit1"), QString());
        QCOMPARE(Text("Label1"), QString());
        QVERIFY(Zeilen().isEmpty());
        QVERIFY(!Laeuft);
        QCOMPARE(Restzeit, 15);
    }

    void resizeKeepsPanelAtBottom()
    {
        form->resize(900, 700);
        QCOMPARE(W("TabbedNotebook1")->geometry(), QRect(0, 0, 900, 643));
        QCOMPARE(W("Panel1")->geometry(), QRect(0, 643, 900, 57));
        QCOMPARE(W("Edit20")->pos(), QPoint(56, 136));
        QCOMPARE(W("Button2")->pos(), QPoint(160, 16));
    }

    // The panel's caption lies behind "Beenden" at the designed size; wider,
    // as the window is maximised or tiled, it would move out from behind it
    // and over the credit line. It is never seen: the panel looks the same
    // without it.
    void panelCaptionNeverSeen_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("designed, 688 x 517") << QSize(688, 517);
        QTest::newRow("wider, 900 x 700") << QSize(900, 700);
        QTest::newRow("at the edge of Beenden, 1000 x 700") << QSize(1000, 700);
        QTest::newRow("past the edge of Beenden, 1030 x 700") << QSize(1030, 700);
        QTest::newRow("maximised on 1280 x 800, over the credit line") << QSize(1280, 760);
        QTest::newRow("maximised on 1920 x 1080") << QSize(1920, 1040);
        QTest::newRow("narrower, 500 x 517") << QSize(500, 517);
    }

    void panelCaptionNeverSeen()
    {
        QFETCH(QSize, groesse);
        const QSize vorher = form->size();
        form->resize(groesse);
        auto* panel = W<TPanel>("Panel1");
        const QImage mit = panel->grab().toImage();
        panel->setCaption(QString());
        const QImage ohne = panel->grab().toImage();
        panel->setCaption(QStringLiteral("Panel1"));
        form->resize(vorher);
        QCOMPARE(mit, ohne);
    }

    void sketchesAtNaturalSize()
    {
        for (const TSeitenBild& seite : Seitenbilder()) {
            if (!seite.koerper) continue;
            auto* image = W<TImage>(seite.koerper->skizze);
            QCOMPARE(image->naturalSize(), seite.koerper->natuerlich);
            // Black lines on white: the top-left pixel is white, some pixel is black.
            const QImage shown = image->grab().toImage();
            QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
            QVERIFY2(AnyPixel(shown, [](QColor c) { return c.lightness() < 60; }), seite.koerper->skizze);
        }
        // The cuboid's space diagonal is red.
        QVERIFY(AnyPixel(W<TImage>(Koerperbild("Quader").skizze)->grab().toImage(),
                         [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }));
    }

    void pagesKeepContentsAndBeendenCloses()
    {
        Zeige(1);
        Tippe("Edit4", "7");
        Zeige(3);
        Zeige(1);
        QCOMPARE(Text("Edit4"), QString("7"));
        Klicke("Button2");
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(FormTest)
#include "test_form.moc"
