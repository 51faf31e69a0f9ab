// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The spacing of Timer1's ticks in the real window, against a QTimer of Qt's
// default (coarse) kind running beside it in the same process.
//
// Usage: tick_spacing [TICKS]. Prints, for "timer1" and "coarse", the median
// spacing and the largest deviation from 1000 ms, in milliseconds.
#include "Programm.h"
#include "UKalkulon.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct TTicks {
    QElapsedTimer uhr;
    std::vector<double> zeiten;
    void Tick() { zeiten.push_back(uhr.nsecsElapsed() / 1e6); }
};

void Melde(const char* name, const TTicks& ticks)
{
    std::vector<double> abstaende;
    for (std::size_t i = 1; i < ticks.zeiten.size(); ++i) abstaende.push_back(ticks.zeiten[i] - ticks.zeiten[i - 1]);
    std::vector<double> sortiert = abstaende;
    std::sort(sortiert.begin(), sortiert.end());
    double groesste = 0;
    for (double a : abstaende) groesste = std::max(groesste, std::abs(a - 1000));
    std::printf("%s-median-ms %.2f\n%s-max-deviation-ms %.2f\n", name, sortiert[sortiert.size() / 2], name, groesste);
}

} // namespace

int main(int argc, char* argv[])
{
    const int anzahl = argc > 1 ? std::atoi(argv[1]) : 30;
    TTicks timer1, grob;
    return StarteProgramm(argc, argv, [&](TKalkulon& form) {
        auto* vergleich = new QTimer(&form); // of Qt's default, coarse kind
        vergleich->setInterval(1000);
        timer1.uhr.start();
        grob.uhr.start();
        QObject::connect(form.Timer1, &QTimer::timeout, [&] {
            timer1.Tick();
            if (int(timer1.zeiten.size()) > anzahl && int(grob.zeiten.size()) > anzahl) QApplication::quit();
        });
        QObject::connect(vergleich, &QTimer::timeout, [&] { grob.Tick(); });
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
            Melde("timer1", timer1);
            Melde("coarse", grob);
        });
        vergleich->start();
    });
}
