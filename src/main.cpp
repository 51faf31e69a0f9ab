// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Kalkulon: a mathematics learning program for school, in one window.
#include "Programm.h"

int main(int argc, char* argv[]) { return StarteProgramm(argc, argv); }
