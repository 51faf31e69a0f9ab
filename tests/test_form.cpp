// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The main window against its control tables: kind, page, position, size,
// text, font and style of every control, and each page's tab order.
#include "FormFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "TImage.h"
#include "TPanel.h"

namespace {

struct Control {
    const char* name;
    const char* kind;
    int page;
    int x, y, w, h;
    const char* text;
    int px;
    const char* style; // bold, italic, checked, navy, green, red
};

const Control kControls[] = {
    {"Edit1", "edit", 0, 40, 24, 49, 21, "", 11, ""},
    {"Label1", "label", 0, 104, 24, 5, 24, "", 19, ""},
    {"Edit2", "edit", 0, 128, 24, 49, 21, "", 11, ""},
    {"Label2", "label", 0, 192, 24, 11, 24, "=", 19, ""},
    {"Edit3", "edit", 0, 224, 24, 73, 21, "", 11, ""},
    {"Memo1", "memo", 0, 40, 72, 257, 185, "", 11, ""},
    {"Label3", "label", 0, 48, 296, 61, 20, "Gesamt:", 16, ""},
    {"Label4", "label", 0, 48, 320, 53, 20, "Richtig:", 16, ""},
    {"Label5", "label", 0, 48, 344, 51, 20, "Falsch:", 16, ""},
    {"Label6", "label", 0, 128, 296, 4, 20, "", 16, "navy"},
    {"Label7", "label", 0, 128, 320, 4, 20, "", 16, "green"},
    {"Label8", "label", 0, 128, 344, 4, 20, "", 16, "red"},
    {"Label13", "label", 0, 416, 24, 129, 20, "Verbleibende Zeit:", 16, ""},
    {"Label14", "label", 0, 416, 56, 5, 24, "", 19, ""},
    {"Label9", "label", 0, 408, 152, 184, 16, "Schwierigkeitsgrad auswählen:", 13, ""},
    {"RadioButton1", "radio", 0, 416, 184, 17, 17, "RadioButton1", 11, ""},
    {"Label10", "label", 0, 456, 184, 29, 13, "Leicht", 11, ""},
    {"RadioButton2", "radio", 0, 416, 208, 17, 17, "RadioButton2", 11, "checked"},
    {"Label11", "label", 0, 456, 208, 25, 13, "Mittel", 11, ""},
    {"RadioButton3", "radio", 0, 416, 232, 17, 17, "RadioButton3", 11, ""},
    {"Label12", "label", 0, 456, 232, 36, 13, "Schwer", 11, ""},
    {"Button1", "button", 0, 224, 368, 97, 41, "Start", 16, ""},
    {"Button11", "button", 0, 352, 368, 97, 41, "Stop", 16, ""},
    {"Label15", "label", 1, 40, 48, 82, 20, "Eingaben:", 16, "bold"},
    {"Label16", "label", 1, 56, 104, 52, 20, "Länge l", 16, ""},
    {"Label17", "label", 1, 56, 192, 55, 20, "Breite b", 16, ""},
    {"Label18", "label", 1, 56, 280, 52, 20, "Höhe h", 16, ""},
    {"Edit4", "edit", 1, 56, 136, 113, 28, "", 16, ""},
    {"Edit5", "edit", 1, 56, 224, 113, 28, "", 16, ""},
    {"Edit6", "edit", 1, 56, 312, 113, 28, "", 16, ""},
    {"Label19", "label", 1, 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
    {"Label20", "label", 1, 464, 104, 78, 20, "Volumen V", 16, ""},
    {"Label21", "label", 1, 464, 192, 94, 20, "Oberfläche O", 16, ""},
    {"Label22", "label", 1, 464, 280, 125, 20, "Raumdiagonale e", 16, ""},
    {"Edit7", "edit", 1, 464, 136, 129, 28, "", 16, ""},
    {"Edit8", "edit", 1, 464, 224, 129, 28, "", 16, ""},
    {"Edit9", "edit", 1, 464, 312, 129, 28, "", 16, ""},
    {"Label23", "label", 1, 200, 104, 60, 20, "Skizze:", 16, "italic"},
    {"Image1", "image", 1, 208, 136, 225, 137, "", 16, ""},
    {"Button3", "button", 1, 232, 368, 185, 41, "Berechnung", 16, ""},
    {"Button7", "button", 1, 552, 368, 81, 41, "Neu", 16, ""},
    {"Label24", "label", 2, 40, 48, 82, 20, "Eingaben:", 16, "bold"},
    {"Label25", "label", 2, 56, 104, 52, 20, "Länge l", 16, ""},
    {"Label26", "label", 2, 56, 192, 55, 20, "Breite b", 16, ""},
    {"Label27", "label", 2, 56, 280, 52, 20, "Höhe h", 16, ""},
    {"Edit10", "edit", 2, 56, 136, 113, 28, "", 16, ""},
    {"Edit11", "edit", 2, 56, 224, 113, 28, "", 16, ""},
    {"Edit12", "edit", 2, 56, 312, 113, 28, "", 16, ""},
    {"Label29", "label", 2, 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
    {"Label30", "label", 2, 464, 104, 78, 20, "Volumen V", 16, ""},
    {"Label31", "label", 2, 464, 192, 94, 20, "Oberfläche O", 16, ""},
    {"Edit13", "edit", 2, 464, 136, 129, 28, "", 16, ""},
    {"Edit14", "edit", 2, 464, 224, 129, 28, "", 16, ""},
    {"Label28", "label", 2, 192, 104, 60, 20, "Skizze:", 16, "italic"},
    {"Image2", "image", 2, 192, 136, 249, 169, "", 16, ""},
    {"Button4", "button", 2, 232, 368, 185, 41, "Berechnung", 16, ""},
    {"Button8", "button", 2, 552, 368, 81, 41, "Neu", 16, ""},
    {"Label32", "label", 3, 40, 48, 82, 20, "Eingaben:", 16, "bold"},
    {"Label33", "label", 3, 56, 104, 59, 20, "Radius r", 16, ""},
    {"Label34", "label", 3, 56, 192, 52, 20, "Höhe h", 16, ""},
    {"Edit15", "edit", 3, 56, 136, 113, 28, "", 16, ""},
    {"Edit16", "edit", 3, 56, 224, 113, 28, "", 16, ""},
    {"Label36", "label", 3, 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
    {"Label37", "label", 3, 464, 104, 78, 20, "Volumen V", 16, ""},
    {"Label38", "label", 3, 464, 192, 94, 20, "Oberfläche O", 16, ""},
    {"Edit18", "edit", 3, 464, 136, 129, 28, "", 16, ""},
    {"Edit19", "edit", 3, 464, 224, 129, 28, "", 16, ""},
    {"Label39", "label", 3, 256, 104, 60, 20, "Skizze:", 16, "italic"},
    {"Image3", "image", 3, 256, 136, 137, 161, "", 16, ""},
    {"Button5", "button", 3, 232, 368, 185, 41, "Berechnung", 16, ""},
    {"Button9", "button", 3, 552, 368, 81, 41, "Neu", 16, ""},
    {"Label40", "label", 4, 40, 48, 82, 20, "Eingaben:", 16, "bold"},
    {"Label41", "label", 4, 56, 104, 59, 20, "Radius r", 16, ""},
    {"Label42", "label", 4, 56, 192, 52, 20, "Höhe h", 16, ""},
    {"Edit20", "edit", 4, 56, 136, 113, 28, "", 16, ""},
    {"Edit21", "edit", 4, 56, 224, 113, 28, "", 16, ""},
    {"Label45", "label", 4, 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
    {"Label46", "label", 4, 464, 104, 78, 20, "Volumen V", 16, ""},
    {"Label47", "label", 4, 464, 192, 94, 20, "Oberfläche O", 16, ""},
    {"Edit23", "edit", 4, 464, 136, 129, 28, "", 16, ""},
    {"Edit24", "edit", 4, 464, 224, 129, 28, "", 16, ""},
    {"Label44", "label", 4, 240, 104, 60, 20, "Skizze:", 16, "italic"},
    {"Image4", "image", 4, 240, 136, 153, 161, "", 16, ""},
    {"Button6", "button", 4, 232, 368, 185, 41, "Berechnung", 16, ""},
};

struct TabOrder {
    const char* page;
    std::vector<const char*> order;
};

const TabOrder kTabOrders[] = {
    {"Rechentrainer", {"Memo1", "Edit1", "Edit2", "Edit3", "Button1", "RadioButton1", "RadioButton2", "RadioButton3", "Button11"}},
    {"Quader", {"Button3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Button7"}},
    {"Pyramide", {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Button4", "Button8"}},
    {"Kegel", {"Edit15", "Edit16", "Edit18", "Edit19", "Button5", "Button9"}},
    {"Zylinder", {"Edit20", "Edit21", "Edit23", "Edit24", "Button6", "Button10"}},
};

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
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }
    void controls()
    {
        QFETCH(int, row);
        const Control& c = kControls[row];
        QWidget* w = W(c.name);
        const auto* notebook = W<QTabWidget>("TabbedNotebook1");
        QVERIFY(w->inherits(ClassOf(c.kind)));
        QCOMPARE(w->parentWidget(), notebook->widget(c.page));
        QCOMPARE(w->pos(), QPoint(c.x, c.y));
        QCOMPARE(w->font().pixelSize(), c.px);
        QCOMPARE(w->font().bold(), std::string(c.style) == "bold");
        QCOMPARE(w->font().italic(), std::string(c.style) == "italic");
        const std::string kind = c.kind;
        if (kind == "label") {
            // Labels size themselves to their text: the whole caption shows.
            QCOMPARE(Text(c.name), QString::fromUtf8(c.text));
            QVERIFY(w->width() >= w->sizeHint().width());
            const std::map<std::string, QColor> colours = {
                {"navy", QColor(0, 0, 128)}, {"green", QColor(0, 128, 0)}, {"red", QColor(255, 0, 0)}};
            if (colours.count(c.style))
                QCOMPARE(w->palette().color(QPalette::WindowText), colours.at(c.style));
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
            QCOMPARE(r->isChecked(), std::string(c.style) == "checked");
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

    void tabOrder_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kTabOrders)); ++i)
            QTest::newRow(kTabOrders[i].page) << i;
    }
    void tabOrder()
    {
        QFETCH(int, row);
        const TabOrder& t = kTabOrders[row];
        QWidget* page = W<QTabWidget>("TabbedNotebook1")->widget(row);
        // Follow the focus chain from the first control, keeping the page's
        // own focusable controls; the unchecked difficulties are in the chain
        // but not Tab stops (test_zugang walks it with real keys).
        QStringList chain;
        QWidget* w = W(t.order.front());
        do {
            if (w->parentWidget() == page && w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != W(t.order.front()));
        QStringList expected;
        for (const char* n : t.order) expected << n;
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
        QWidget* lastPageControl = W("Button10");
        w = notebook;
        bool seenLast = false;
        while (w != beenden) { seenLast |= w == lastPageControl; w = w->nextInFocusChain(); }
        QVERIFY(seenLast);
    }

    void window()
    {
        auto* notebook = W<QTabWidget>("TabbedNotebook1");
        QCOMPARE(form->objectName(), QString("Kalkulon"));
        QCOMPARE(form->windowTitle(), QString("Kalkulon"));
        QCOMPARE(form->size(), QSize(688, 517));
        QCOMPARE(form->pos(), QPoint(249, 111));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(64, 64)));
        QCOMPARE(form->font().pixelSize(), 11);
        QStringList tabs;
        for (int i = 0; i < notebook->count(); ++i) tabs << notebook->tabText(i);
        QCOMPARE(tabs, QStringList({"Rechentrainer", "Quader", "Pyramide", "Kegel", "Zylinder"}));
        QCOMPARE(notebook->currentIndex(), 4);
        QCOMPARE(notebook->geometry(), QRect(0, 0, 688, 460));
        // The page area begins near 4,24 inside the notebook, as the style allows.
        const QPoint page = notebook->widget(0)->mapTo(notebook, QPoint(0, 0));
        QVERIFY2(std::abs(page.x() - 4) <= 4 && std::abs(page.y() - 24) <= 6,
                 qPrintable(QString("page at %1,%2").arg(page.x()).arg(page.y())));

        auto* panel = W<TPanel>("Panel1");
        QCOMPARE(panel->geometry(), QRect(0, 460, 688, 57));
        QCOMPARE(panel->caption(), QString("Panel1"));
        QCOMPARE(W("Button2")->geometry(), QRect(160, 16, 345, 33));
        QCOMPARE(W<QPushButton>("Button2")->text(), QString("Beenden"));
        QCOMPARE(W("Button2")->font().pixelSize(), 16);
        QCOMPARE(W("Label35")->pos(), QPoint(600, 24));
        QCOMPARE(W("Label35")->font().pixelSize(), 11);
        QCOMPARE(Text("Label35"), QString("Kalkulon " KALKULON_VERSION)); // the changelog's newest release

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

    void sketchesAtNaturalSize()
    {
        const struct { const char* name; QSize natural; } bilder[] = {
            {"Image1", {228, 144}}, {"Image2", {253, 173}}, {"Image3", {140, 160}}, {"Image4", {161, 165}}};
        for (const auto& b : bilder) {
            auto* image = W<TImage>(b.name);
            QCOMPARE(image->naturalSize(), b.natural);
            // Black lines on white: the top-left pixel is white, some pixel is black.
            const QImage shown = image->grab().toImage();
            QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
            QVERIFY2(AnyPixel(shown, [](QColor c) { return c.lightness() < 60; }), b.name);
        }
        // The cuboid's space diagonal is red.
        QVERIFY(AnyPixel(W<TImage>("Image1")->grab().toImage(),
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
