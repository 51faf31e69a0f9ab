// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "TRollbereich.h"

#include <QApplication>
#include <QTabBar>

TRollbereich::TRollbereich(QWidget* parent) : QScrollArea(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        // Ctrl+Tab and the arrow keys change the tab while the bar keeps the focus.
        if (auto* reiter = qobject_cast<QTabBar*>(jetzt); reiter && isAncestorOf(reiter))
            connect(reiter, &QTabBar::currentChanged, this, &TRollbereich::ZeigeFokus, Qt::UniqueConnection);
        ZeigeFokus();
    });
}

void TRollbereich::ZeigeFokus()
{
    QWidget* fokus = window()->focusWidget();
    if (!fokus || !widget() || !widget()->isAncestorOf(fokus)) return;
    QRect teil = fokus->rect();
    if (auto* reiter = qobject_cast<QTabBar*>(fokus)) teil = reiter->tabRect(reiter->currentIndex());
    const QRect imInhalt(fokus->mapTo(widget(), teil.topLeft()), teil.size());
    constexpr int rand = 4; // room for the focus frame's edge
    ensureVisible(imInhalt.right() + rand, imInhalt.bottom() + rand, 0, 0);
    ensureVisible(imInhalt.left() - rand, imInhalt.top() - rand, 0, 0);
}

bool TRollbereich::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void TRollbereich::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    ZeigeFokus();
}
