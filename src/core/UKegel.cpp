// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "UKegel.h"

#include "Checked.h"

Extended TKegel::Volumen() const
{
    const TChecked R = r, H = h;
    return ((((R * R) * Pi) * H) / 3).Value();
}

// Lateral area pi · r · s with the slant s, plus the base pi · r².
Extended TKegel::Oberflaeche() const
{
    const TChecked R = r, H = h;
    return (Sqrt(R * R + H * H) * (R * Pi) + (R * R) * Pi).Value();
}
