// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Programm: the program's one start-up, for main() and the benchmarks.
#pragma once

#include <functional>

class TKalkulon;

// Starts the application object, with the font configuration read meanwhile
// on a second core (SchriftVorlauf.h), sets the program up (RichteProgrammEin),
// creates the main form Kalkulon, calls `vorDemZeigen` with it (where a
// benchmark adds its probe), shows it and runs the message loop until the
// form is closed. Returns the loop's exit code.
int StarteProgramm(int& argc, char** argv, const std::function<void(TKalkulon&)>& vorDemZeigen = {});
