// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Zugang.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

class TWertZugang : public QAccessibleWidget {
public:
    explicit TWertZugang(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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
    return nullptr;
}

} // namespace

void RichteWertZugangEin() { QAccessible::installFactory(WertZugang); } // once, however often called
