// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Programm.h"

#include "SchriftVorlauf.h"
#include "UKalkulon.h"

#include <QApplication>

int StarteProgramm(int& argc, char** argv, const std::function<void(TKalkulon&)>& vorDemZeigen)
{
    LiesSchriftenVoraus();
    QApplication application(argc, argv);
    RichteProgrammEin();
    TKalkulon form;
    Kalkulon = &form;
    if (vorDemZeigen) vorDemZeigen(form);
    form.show();
    const int ergebnis = application.exec();
    Kalkulon = nullptr;
    return ergebnis;
}
