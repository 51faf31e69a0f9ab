// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Zugang.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStyle>

namespace {

// A label as assistive tools read it: by its name and, through the text
// interface, by its text, so that a screen reader's review (Orca's flat
// review, NVDA's object review) reads what the screen shows, the captions
// and the values alike. The form's labels hold one line of plain text.
class TLabelZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TLabelZugang(QLabel* label, QAccessible::Role rolle, bool zeigtWert)
        : QAccessibleWidget(label, rolle), FZeigtWert(zeigtWert)
    {
    }

    QString text(QAccessible::Text art) const override
    {
        // A value label is named by exactly what it shows, also while that
        // is empty; a caption by its accessible name or else its text.
        if (art == QAccessible::Name && (FZeigtWert || widget()->accessibleName().isEmpty())) return Text();
        return QAccessibleWidget::text(art);
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation art) const override
    {
        auto beziehungen = QAccessibleWidget::relations(art);
        // A caption labels the control it is the buddy of.
        if (art & QAccessible::Labelled)
            if (QWidget* buddy = Label()->buddy())
                if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(buddy))
                    beziehungen.append({zugang, QAccessible::Labelled});
        return beziehungen;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // The text, read only: no selection, no cursor of its own.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }
    int characterCount() const override { return int(Text().size()); }
    QString text(int anfang, int ende) const override
    {
        const QString text = Text();
        if (ende < 0 || ende > text.size()) ende = int(text.size());
        if (anfang < 0 || anfang >= ende) return {};
        return text.mid(anfang, ende - anfang);
    }

    // Where the characters are on the screen, as the label draws them.
    QRect characterRect(int offset) const override
    {
        const QRect zeichen = ZeichenImLabel(offset);
        return zeichen.isNull() ? zeichen : QRect(Label()->mapToGlobal(zeichen.topLeft()), zeichen.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint hier = Label()->mapFromGlobal(punkt);
        for (int i = 0; i < characterCount(); ++i)
            if (ZeichenImLabel(i).contains(hier)) return i;
        return -1;
    }

private:
    const QLabel* Label() const { return static_cast<const QLabel*>(widget()); }
    QString Text() const { return Label()->text(); }
    // Where a character lies within the label; none past the text's end.
    QRect ZeichenImLabel(int offset) const
    {
        const QString text = Text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics masse(Label()->font());
        const QRect zeile = Zeile();
        return {zeile.x() + masse.horizontalAdvance(text.left(offset)), zeile.y(),
                masse.horizontalAdvance(text.at(offset)), zeile.height()};
    }
    // The line of text within the label.
    QRect Zeile() const
    {
        const QLabel* label = Label();
        const QFontMetrics masse(label->font());
        const int rand = label->margin();
        return QStyle::alignedRect(label->layoutDirection(),
                                   QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
                                   QSize(masse.horizontalAdvance(label->text()), masse.height()),
                                   label->contentsRect().adjusted(rand, rand, -rand, -rand));
    }

    const bool FZeigtWert;
};

QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(objekt);
        // What the program announces, said as a notification.
        if (label->objectName() == QLatin1String("Ansage")) return new TLabelZugang(label, QAccessible::Notification, true);
        return new TLabelZugang(label, QAccessible::StaticText, label->property("zeigtWert").toBool());
    }
    // Qt gives a QFrame the role of a window frame, and a screen reader
    // takes the panel for a second window: an inactive one, from which it
    // ignores the focus on "Beenden". The panel is a pane of the window.
    if (klasse == QLatin1String("TPanel")) return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Pane);
    // The notebook's stack of pages is no place a pupil goes: a screen
    // reader would name it ("Schichtleiste") on every way into a page.
    if (klasse == QLatin1String("QStackedWidget") && objekt->objectName() == QLatin1String("qt_tabwidget_stackedwidget"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Client);
    return nullptr;
}

} // namespace

void BaueUngehoert(QWidget* bereich, const std::function<void()>& bau)
{
    if (bereich->isVisible() || !QAccessible::isActive()) return bau();
    const QAccessible::UpdateHandler vorher = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    try {
        bau();
    } catch (...) {
        QAccessible::installUpdateHandler(vorher);
        throw;
    }
    QAccessible::installUpdateHandler(vorher);
    QAccessibleEvent neueKinder(bereich, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&neueKinder);
}

void RichteZugangEin() { QAccessible::installFactory(Zugang); } // once, however often called
