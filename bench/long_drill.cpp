// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// A long drill through the real form, offscreen: 100,000 answers and 100,000
// timeouts, typed with QTest and ticked by calling the handler. Prints the
// time per question over the first and the last 1,000 questions and the
// memory added per log line.
#include "Bedienung.h"
#include "Dialogs.h"
#include "UKalkulon.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <malloc.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int paare = argc > 1 ? std::atoi(argv[1]) : 100000;
    int meldungen = 0;
    SetMessageHandler([&](const std::string&) { ++meldungen; });

    TKalkulon form;
    form.Timer1->stop(); // ticks are delivered by hand
    form.show();
    Finde<QTabWidget>(&form, "TabbedNotebook1")->setCurrentIndex(0);
    auto* antwort = Finde<QLineEdit>(&form, "Edit3");
    Klicke(Finde(&form, "Button1"));
    QCoreApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    const int fragen = 2 * paare;
    const int fenster = std::min(1000, fragen / 2);
    Clock::time_point start;
    double ersteUs = 0, letzteUs = 0;
    std::size_t heapVorher = 0;
    for (int frage = 0; frage < fragen; ++frage) {
        if (frage == 0) start = Clock::now();
        if (frage == fenster) {
            ersteUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / fenster;
            heapVorher = mallinfo2().uordblks;
        }
        if (frage == fragen - fenster) start = Clock::now();
        if (frage % 2 == 0) { // an answer, right or wrong
            antwort->setText(QString::number(Rechnen.Loesung + (frage % 4 == 0 ? 0 : 1)));
            QTest::keyClick(antwort, Qt::Key_Return);
        } else { // a timeout: every tick until the question ends
            const std::int32_t gesamt = Rechnen.Gesamt;
            while (Rechnen.Gesamt == gesamt) form.Timer1Timer();
        }
        if (frage % 100 == 0) QCoreApplication::processEvents(); // let it paint
    }
    letzteUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / fenster;
    QCoreApplication::processEvents();
    const std::size_t heapNachher = mallinfo2().uordblks;
    const double bytesProZeile = double(heapNachher - heapVorher) / (fragen - fenster);

    std::printf("questions %d\n", Rechnen.Gesamt);
    std::printf("first-us %.2f\n", ersteUs);
    std::printf("last-us %.2f\n", letzteUs);
    std::printf("bytes-per-line %.1f\n", bytesProZeile);
    return Rechnen.Gesamt == fragen && meldungen == 0 ? 0 : 1;
}
