// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// UZylinder: the right circular cylinder: radius r, height h.
//
// Formulas are evaluated in a fixed order of operations, every intermediate
// in extended precision; nothing is checked but overflow (EMathError).
// Zero and negative dimensions compute like any others.
#pragma once

#include "SysUtils.h"

struct TZylinder {
    Extended r = 0;
    Extended h = 0;

    Extended Volumen() const;
    Extended Oberflaeche() const;
};
