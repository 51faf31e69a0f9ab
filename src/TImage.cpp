// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setSource(const QString& source)
{
    FSource = source;
    FGeladen = false; // parsed at the first paint: hidden pages cost nothing at start-up
    update();
}

void TImage::LadeBild() const
{
    if (FGeladen) return;
    FRenderer.load(FSource);
    FGeladen = true;
}

QSize TImage::naturalSize() const
{
    LadeBild();
    return FRenderer.defaultSize();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FRenderer.render(&painter, QRectF(QPointF(0, 0), naturalSize()));
}
