// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "UZylinder.h"

#include "Checked.h"

Extended TZylinder::Volumen() const
{
    const TChecked R = r, H = h;
    return (((R * R) * Pi) * H).Value();
}

// Two discs and the lateral area, taken twice together.
Extended TZylinder::Oberflaeche() const
{
    const TChecked R = r, H = h;
    return (((R * R) * Pi + (R * Pi) * H) * 2).Value();
}
