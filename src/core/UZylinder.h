// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// UZylinder: the right circular cylinder: radius r, height h.
// Its formulas keep the evaluation contract written in Checked.h.
#pragma once

#include "SysUtils.h"

struct TZylinder {
    Extended r = 0;
    Extended h = 0;

    Extended Volumen() const;
    Extended Oberflaeche() const;
};
