// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Renders an SVG drawing into a picture (src/Bilddatei.h) when the program is
// built, so that the program itself needs no SVG renderer: the sketches and
// the icon are drawn once here, as the window would draw them.
//
// Usage: svg_zu_bild IN.svg OUT.bild FACTOR
//        svg_zu_bild IN.svg OUT.ico
// The picture is FACTOR times the drawing's natural size (2 for screens with
// twice the pixel density, 0.25 for a 16-pixel icon from a 64-pixel drawing),
// on a transparent ground, the whole drawing scaled into it. A Windows icon
// holds the drawing at 16, 32, 48 and 256 pixels, each as PNG.
#include "Bilddatei.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage Zeichne(QSvgRenderer& zeichnung, QSize groesse)
{
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    zeichnung.render(&maler, QRectF(QPointF(0, 0), bild.size()));
    maler.end();
    return bild;
}

// The ICO format: a header, one 16-byte entry per size, then the PNGs.
bool SchreibeSymbol(QSvgRenderer& zeichnung, const QString& ziel)
{
    const int groessen[] = {16, 32, 48, 256};
    QByteArray kopf, daten;
    const auto wort = [](QByteArray& a, quint16 w) { a.append(char(w & 0xff)).append(char(w >> 8)); };
    const auto doppelwort = [&](QByteArray& a, quint32 d) { wort(a, quint16(d & 0xffff)); wort(a, quint16(d >> 16)); };
    wort(kopf, 0);
    wort(kopf, 1);
    wort(kopf, quint16(std::size(groessen)));
    const quint32 anfang = 6 + 16 * quint32(std::size(groessen));
    for (const int groesse : groessen) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!Zeichne(zeichnung, QSize(groesse, groesse)).save(&puffer, "PNG")) return false;
        kopf.append(char(groesse & 0xff)).append(char(groesse & 0xff)); // 256 is written as 0
        kopf.append(char(0)).append(char(0));
        wort(kopf, 1);  // colour planes
        wort(kopf, 32); // bits per pixel
        doppelwort(kopf, quint32(png.size()));
        doppelwort(kopf, anfang + quint32(daten.size()));
        daten += png;
    }
    QFile datei(ziel);
    return datei.open(QIODevice::WriteOnly) && datei.write(kopf + daten) == kopf.size() + daten.size();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool symbol = argc == 3 && QByteArray(argv[2]).endsWith(".ico");
    if (argc != 4 && !symbol) {
        std::fprintf(stderr, "usage: svg_zu_bild IN.svg OUT.bild FACTOR | svg_zu_bild IN.svg OUT.ico\n");
        return 2;
    }
    QSvgRenderer zeichnung(QString::fromLocal8Bit(argv[1]));
    if (symbol) {
        if (zeichnung.isValid() && SchreibeSymbol(zeichnung, QString::fromLocal8Bit(argv[2]))) return 0;
        std::fprintf(stderr, "svg_zu_bild: cannot make the icon %s from %s\n", argv[2], argv[1]);
        return 1;
    }
    const double faktor = std::atof(argv[3]);
    if (!zeichnung.isValid() || faktor <= 0) {
        std::fprintf(stderr, "svg_zu_bild: cannot read %s, or FACTOR %s is not positive\n", argv[1], argv[3]);
        return 1;
    }
    const QSize natur = zeichnung.defaultSize();
    QImage bild = Zeichne(zeichnung, QSize(qRound(natur.width() * faktor), qRound(natur.height() * faktor)));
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
