// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Zugang.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

class TWertZugang : public QAccessibleWidget {
public:
    explicit TWertZugang(QLabel* label, QAccessible::Role rolle = QAccessible::StaticText) : QAccessibleWidget(label, rolle) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* WertZugang(const QString& klasse, QObject* objekt)
{
    auto* label = qobject_cast<QLabel*>(objekt);
    if (klasse == QLatin1String("QLabel") && label && label->property("zeigtWert").toBool())
        return new TWertZugang(label);
    if (klasse == QLatin1String("QLabel") && label && label->objectName() == QLatin1String("Ansage"))
        return new TWertZugang(label, QAccessible::Notification);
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

void RichteWertZugangEin() { QAccessible::installFactory(WertZugang); } // once, however often called
