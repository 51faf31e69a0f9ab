// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "TPanel.h"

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
    QPainter painter(this);
    // The contents rectangle leaves out the 1-pixel frame, so the caption is centred inside it.
    painter.drawText(contentsRect(), Qt::AlignCenter, FCaption);
}
