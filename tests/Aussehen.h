// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Aussehen: the light look the score's colours were chosen for, checked on
// the form as it is drawn.
#pragma once

#include "Bedienung.h"

#include <QApplication>
#include <QColor>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

// WCAG's contrast ratio of two colours.
inline double Kontrast(const QColor& a, const QColor& b)
{
    const auto leuchtdichte = [](const QColor& c) {
        const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The score's navy, green and red on Fusion's light face (#efefef), the
// captions in black, the fields white: whatever the desktop's palette is.
inline void PruefeHellesAussehen(const QWidget* form)
{
    QCOMPARE(QApplication::style()->name(), QString("fusion"));
    const QColor flaeche = Finde(form, "Label6")->palette().color(QPalette::Window);
    QCOMPARE(flaeche, QColor(0xef, 0xef, 0xef));
    QCOMPARE(Finde(form, "Button1")->palette().color(QPalette::Button), flaeche);
    for (const char* feld : {"Edit3", "Memo1"}) {
        QCOMPARE(Finde(form, feld)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(Finde(form, feld)->palette().color(QPalette::Text), QColor(Qt::black));
    }
    for (const char* label : {"Label6", "Label7", "Label8"}) {
        const QColor schrift = Finde(form, label)->palette().color(QPalette::WindowText);
        QVERIFY2(Kontrast(schrift, flaeche) >= 3.0, label);
    }
    QVERIFY(Kontrast(Finde(form, "Label3")->palette().color(QPalette::WindowText), flaeche) >= 7.0);
}
