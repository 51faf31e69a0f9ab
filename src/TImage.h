// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// TImage: a picture box that shows one SVG sketch at its natural size.
//
// The drawing starts at the top-left corner, is never stretched and is cut
// off at the box's edges. It is rendered from the vector source at paint time,
// so it stays crisp at any device pixel ratio.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TImage(QWidget* parent = nullptr);

    QString source() const { return FSource; }
    void setSource(const QString& source);
    QSize naturalSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LadeBild() const;

    QString FSource;
    mutable bool FGeladen = false;
    mutable QSvgRenderer FRenderer;
};
