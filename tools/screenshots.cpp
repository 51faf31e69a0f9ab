// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Makes the README's screenshots of the real window: the drill page during a
// running drill, and the "Quader" page with results. Run it on a real X server
// (scripts/screenshots.sh starts Xvfb for it). Usage: kalkulon_screenshots DIR
#include "Bedienung.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "UKalkulon.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

namespace {

bool Speichere(QWidget* form, const QString& datei)
{
    QTest::qWait(300); // let the window server show the last frame
    const QPixmap bild = form->screen()->grabWindow(form->winId());
    return bild.save(datei);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString ordner = argc > 1 ? argv[1] : ".";
    RichteProgrammEin();                // the program's look and texts
    SetDecimalSeparator(",");           // as a German pupil sees it
    SetMessageHandler([](const std::string&) {});

    TKalkulon form;
    form.Timer1->stop();                // ticks are delivered by hand
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    auto* notebook = Finde<QTabWidget>(&form, "TabbedNotebook1");

    notebook->setCurrentIndex(0);
    form.Button1Click();
    const int antworten[] = {0, 0, 1, 0, 0, 1, 0};  // 0: right, 1: wrong
    for (int falsch : antworten) {
        Tippe(Finde<QLineEdit>(&form, "Edit3"), QString::number(Rechnen.Loesung + falsch));
        QTest::keyClick(Finde(&form, "Edit3"), Qt::Key_Return);
    }
    for (int i = 0; i < 16; ++i) form.Timer1Timer();  // one timeout
    for (int i = 0; i < 6; ++i) form.Timer1Timer();
    Tippe(Finde<QLineEdit>(&form, "Edit3"), QString::number(Rechnen.Loesung));
    bool ok = Speichere(&form, ordner + "/screenshot-rechentrainer.png");

    notebook->setCurrentIndex(1);
    Tippe(Finde<QLineEdit>(&form, "Edit4"), "4");
    Tippe(Finde<QLineEdit>(&form, "Edit5"), "2,5");
    Tippe(Finde<QLineEdit>(&form, "Edit6"), "3");
    Klicke(Finde(&form, "Button3"));
    ok = Speichere(&form, ordner + "/screenshot-quader.png") && ok;
    return ok ? 0 : 1;
}
