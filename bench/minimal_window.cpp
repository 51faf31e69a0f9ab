// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The reference for start-up and idle figures: a minimal Qt Widgets program
// with an empty window of Kalkulon's size, a tab widget and a 1 s timer.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Reference");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(&window);
    for (const char* page : {"Eins", "Zwei", "Drei", "Vier", "Fünf"}) tabs->addTab(new QWidget, page);
    layout->addWidget(tabs);
    window.resize(688, 517);
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    timer.start(1000);
    window.show();
    return application.exec();
}
