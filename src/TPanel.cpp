// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "TPanel.h"

#include <QAbstractButton>
#include <QPainter>

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::setCaption(const QString& caption)
{
    FCaption = caption;
    // Only schedules the repaint, so several changes in a row are painted once.
    update();
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The caption lies behind the panel's button, as at the designed size,
    // where "Beenden" covers it. In a wider window it would move out from
    // behind it, over the credit line (a label, which shows what lies
    // behind its text): it is drawn only where a button's face covers it,
    // and so never seen.
    QRegion hinter;
    for (const QAbstractButton* knopf : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (knopf->isVisible()) hinter += knopf->geometry();
    QPainter painter(this);
    painter.setClipRegion(hinter);
    painter.drawText(contentsRect(), Qt::AlignCenter, FCaption);
}
