// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Makes the README's screenshots of the real window: the drill page during a
// running drill, and the "Quader" page with results. Run it on a real X server
// (scripts/screenshots.sh starts Xvfb for it). Usage: kalkulon_screenshots DIR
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

void Tippe(QWidget* form, const char* feld, const QString& text)
{
    auto* edit = form->findChild<QLineEdit*>(feld);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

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
    SetDecimalSeparator(",");           // as a German pupil sees it
    SetMessageHandler([](const std::string&) {});

    TKalkulon form;
    form.Timer1->stop();                // ticks are delivered by hand
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    auto* notebook = form.findChild<QTabWidget*>("TabbedNotebook1");

    notebook->setCurrentIndex(0);
    form.Button1Click();
    const int antworten[] = {0, 0, 1, 0, 0, 1, 0};  // 0: right, 1: wrong
    for (int falsch : antworten) {
        Tippe(&form, "Edit3", QString::number(Rechnen.Loesung + falsch));
        QTest::keyClick(form.findChild<QWidget*>("Edit3"), Qt::Key_Return);
    }
    for (int i = 0; i < 16; ++i) form.Timer1Timer();  // one timeout
    for (int i = 0; i < 6; ++i) form.Timer1Timer();
    Tippe(&form, "Edit3", QString::number(Rechnen.Loesung));
    bool ok = Speichere(&form, ordner + "/screenshot-rechentrainer.png");

    notebook->setCurrentIndex(1);
    Tippe(&form, "Edit4", "4");
    Tippe(&form, "Edit5", "2,5");
    Tippe(&form, "Edit6", "3");
    QTest::mouseClick(form.findChild<QWidget*>("Button3"), Qt::LeftButton);
    ok = Speichere(&form, ordner + "/screenshot-quader.png") && ok;
    return ok ? 0 : 1;
}
