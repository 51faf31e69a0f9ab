// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "UPyramide.h"

#include "Checked.h"

Extended TPyramide::Volumen() const
{
    const TChecked L = l, B = b, H = h;
    return (((L * B) * H) / 3).Value();
}

// The base l · b, two triangles of base b and two of base l, each with its own
// slant height; the squares are products of a value with itself.
Extended TPyramide::Oberflaeche() const
{
    const TChecked L = l, B = b, H = h;
    const TChecked halbeL = L / 2, halbeB = B / 2;
    return ((Sqrt(halbeL * halbeL + H * H) * B + L * B) + Sqrt(halbeB * halbeB + H * H) * L).Value();
}
