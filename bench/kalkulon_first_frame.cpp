// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Kalkulon's own start-up, as in src/main.cpp, quitting after the first frame.
#include "FirstFrame.h"
#include "UKalkulon.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    RichteProgrammEin();
    TKalkulon form;
    Kalkulon = &form;
    new TFirstFrame(&form);
    form.show();
    return application.exec();
}
