// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// UQuader: the cuboid: length l, width b, height h.
// Its formulas keep the evaluation contract written in Checked.h.
#pragma once

#include "SysUtils.h"

struct TQuader {
    Extended l = 0;
    Extended b = 0;
    Extended h = 0;

    Extended Volumen() const;
    Extended Oberflaeche() const;
    Extended Raumdiagonale() const;
};
