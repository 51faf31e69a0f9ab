// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// TImage: a picture box that shows one sketch at its natural size.
//
// The drawing starts at the top-left corner, is never stretched and is cut
// off at the box's edges. The sketches are drawn as SVG and rendered into
// pictures when the program is built (src/Bilddatei.h): `source` names the
// picture at natural size (":/zylinder.bild"); beside it lies one at twice
// the size ("zylinder@2x.bild"), which screens of a higher pixel density get.
// A picture is loaded at its box's first paint: hidden pages cost nothing at
// start-up.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TImage(QWidget* parent = nullptr);

    QString source() const { return FSource; }
    void setSource(const QString& source);
    QSize naturalSize() const; // in device-independent pixels

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& Bild(qreal pixeldichte) const; // the picture for a device of that pixel density

    QString FSource;
    mutable QImage FBild;
    mutable int FFaktor = 1; // of the picture loaded: 1, or 2 for the "@2x" one
};
