// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Kalkulon: a mathematics learning program for school, in one window.
#include "UKalkulon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    RichteProgrammEin();
    TKalkulon form;
    Kalkulon = &form;
    form.show();
    const int result = application.exec();
    Kalkulon = nullptr;
    return result;
}
