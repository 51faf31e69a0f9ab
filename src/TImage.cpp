// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "TImage.h"

#include "Bilddatei.h"

#include <QPaintEngine>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setSource(const QString& source)
{
    FSource = source;
    FBild = QPixmap();
    update();
}

const QPixmap& TImage::Bild(qreal pixeldichte) const
{
    const bool doppelt = pixeldichte > 1;
    if (FBild.isNull() || (FBild.devicePixelRatio() > 1) != doppelt) {
        QString name = FSource;
        if (doppelt) name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        FBild = QPixmap::fromImage(Bilddatei::Lies(name));
        FBild.setDevicePixelRatio(doppelt ? 2 : 1);
    }
    return FBild;
}

QSize TImage::naturalSize() const { return Bild(devicePixelRatioF()).deviceIndependentSize().toSize(); }

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // at pixel densities other than 1 and 2
    // The device painted on: the window's backing store, or a picture the box is rendered into.
    painter.drawPixmap(QPointF(0, 0), Bild(painter.paintEngine()->paintDevice()->devicePixelRatioF()));
}
