// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "UQuader.h"

#include "Checked.h"

// Each edge enters as a TChecked, the arithmetic stays in that type, and Value() unwraps the
// finished result.
Extended TQuader::Volumen() const
{
    const TChecked L = l, B = b, H = h;
    return ((L * B) * H).Value();
}

Extended TQuader::Oberflaeche() const
{
    const TChecked L = l, B = b, H = h;
    return (((L * B + L * H) + B * H) * 2).Value();
}

Extended TQuader::Raumdiagonale() const
{
    const TChecked L = l, B = b, H = h;
    // Edges 1, 2 and 2 give 3.
    return Sqrt((L * L + B * B) + H * H).Value();
}
