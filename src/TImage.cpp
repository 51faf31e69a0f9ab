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
    FBild = QImage();
    update();
}

const QImage& TImage::Bild(qreal pixeldichte) const
{
    const int faktor = pixeldichte > 1 ? 2 : 1;
    if (FBild.isNull() || FFaktor != faktor) {
        QString name = FSource;
        if (faktor == 2) name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        FBild = Bilddatei::Lies(name);
        FFaktor = faktor;
    }
    return FBild;
}

QSize TImage::naturalSize() const { return Bild(devicePixelRatioF()).size() / FFaktor; }

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The device painted on: the window's backing store, or a picture the box is rendered into.
    const QImage& bild = Bild(painter.paintEngine()->paintDevice()->devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // at pixel densities other than 1 and 2
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(bild.size()) / FFaktor), bild);
}
