// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// UPyramide: the pyramid on a rectangular base l × b, apex at height h above its centre.
// Its formulas keep the evaluation contract written in Checked.h.
#pragma once

#include "SysUtils.h"

struct TPyramide {
    Extended l = 0;
    Extended b = 0;
    Extended h = 0;

    Extended Volumen() const;
    Extended Oberflaeche() const;
};
