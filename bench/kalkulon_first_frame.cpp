// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Kalkulon's own start-up, quitting after the first frame.
#include "FirstFrame.h"
#include "Programm.h"
#include "UKalkulon.h"

int main(int argc, char* argv[])
{
    return StarteProgramm(argc, argv, [](TKalkulon& form) { new TFirstFrame(&form); });
}
