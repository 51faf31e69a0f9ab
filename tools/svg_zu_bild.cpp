// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Renders an SVG drawing into a picture (src/Bilddatei.h) when the program is
// built, so that the program itself needs no SVG renderer: the sketches and
// the icon are drawn once here, as the window would draw them.
//
// Usage: svg_zu_bild IN.svg OUT.bild FACTOR
// The picture is FACTOR times the drawing's natural size (2 for screens with
// twice the pixel density, 0.25 for a 16-pixel icon from a 64-pixel drawing),
// on a transparent ground, the whole drawing scaled into it.
#include "Bilddatei.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg_zu_bild IN.svg OUT.bild FACTOR\n");
        return 2;
    }
    QSvgRenderer zeichnung(QString::fromLocal8Bit(argv[1]));
    const double faktor = std::atof(argv[3]);
    if (!zeichnung.isValid() || faktor <= 0) {
        std::fprintf(stderr, "svg_zu_bild: cannot read %s, or FACTOR %s is not positive\n", argv[1], argv[3]);
        return 1;
    }
    const QSize natur = zeichnung.defaultSize();
    QImage bild(qRound(natur.width() * faktor), qRound(natur.height() * faktor), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    zeichnung.render(&maler, QRectF(QPointF(0, 0), bild.size()));
    maler.end();
    // An opaque drawing (the sketches, on their white ground) is stored
    // without alpha, so the window copies it instead of blending it.
    bool deckend = true;
    for (int y = 0; y < bild.height() && deckend; ++y)
        for (int x = 0; x < bild.width() && deckend; ++x) deckend = qAlpha(bild.pixel(x, y)) == 255;
    if (deckend) bild = bild.convertToFormat(QImage::Format_RGB32);
    if (!Bilddatei::Schreibe(bild, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "svg_zu_bild: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
