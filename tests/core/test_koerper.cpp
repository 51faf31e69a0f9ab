// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The solid formulas, one table; values checked to extended precision.
#include "Checked.h"
#include "ExtendedHilfen.h"
#include "SysUtils.h"
#include "UKegel.h"
#include "UPyramide.h"
#include "UQuader.h"
#include "UZylinder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pi to 36 digits, read as the nearest extended value: the solids' pi must be it.
const Extended kPi = StrToFloat("3.14159265358979323846264338327950288", ".");

struct FormulaCase {
    const char* name;
    std::function<Extended()> compute;
    Extended expected;
    Extended tolerance; // absolute; 0 means exact
};

// A tolerance of a few units in the last place of an extended value: a double
// computation would miss these by about 1e-16 relative.
Extended Ulps(Extended v, int n) { return Betrag(v) * kEpsilon * n; }

TEST(Koerper, FormulaTable)
{
    const TQuader q123{1, 2, 3};
    const TQuader qNeg{-1, 2, 3};
    const TPyramide p645{6, 4, 5};
    const TPyramide pFlach{6, 4, 0};
    const TKegel k34{3, 4};
    const TKegel k0{0, 4};
    const TZylinder z25{2, 5};
    const TZylinder z0{0, 5};
    const Extended pyramidO = Sqrt(34) * 4 + 24 + Sqrt(29) * 6;

    const FormulaCase cases[] = {
        {"Quader 1,2,3 volume", [&] { return q123.Volumen(); }, 6, 0},
        {"Quader 1,2,3 surface", [&] { return q123.Oberflaeche(); }, 22, 0},
        {"Quader 1,2,3 diagonal", [&] { return q123.Raumdiagonale(); }, Sqrt(14), 0},
        {"Quader -1,2,3 volume", [&] { return qNeg.Volumen(); }, -6, 0},
        {"Quader -1,2,3 surface", [&] { return qNeg.Oberflaeche(); }, 2, 0},
        {"Quader -1,2,3 diagonal", [&] { return qNeg.Raumdiagonale(); }, Sqrt(14), 0},
        {"Pyramide 6,4,5 volume", [&] { return p645.Volumen(); }, 40, 0},
        {"Pyramide 6,4,5 surface", [&] { return p645.Oberflaeche(); }, pyramidO, Ulps(pyramidO, 2)},
        {"Pyramide h=0 surface is twice the base", [&] { return pFlach.Oberflaeche(); }, 48, 0},
        {"Pyramide h=0 volume", [&] { return pFlach.Volumen(); }, 0, 0},
        {"Kegel 3,4 volume", [&] { return k34.Volumen(); }, 12 * kPi, Ulps(12 * kPi, 2)},
        {"Kegel 3,4 surface", [&] { return k34.Oberflaeche(); }, 24 * kPi, Ulps(24 * kPi, 2)},
        {"Kegel r=0 volume", [&] { return k0.Volumen(); }, 0, 0},
        {"Kegel r=0 surface", [&] { return k0.Oberflaeche(); }, 0, 0},
        {"Zylinder 2,5 volume", [&] { return z25.Volumen(); }, 20 * kPi, Ulps(20 * kPi, 2)},
        {"Zylinder 2,5 surface", [&] { return z25.Oberflaeche(); }, 28 * kPi, Ulps(28 * kPi, 2)},
        {"Zylinder r=0 volume", [&] { return z0.Volumen(); }, 0, 0},
        {"Zylinder r=0 surface", [&] { return z0.Oberflaeche(); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tolerance == 0)
            EXPECT_EQ(c.compute(), c.expected);
        else
            EXPECT_LE(Betrag(c.compute() - c.expected), c.tolerance);
    }
}

TEST(Koerper, ComputedInExtendedNotDouble)
{
    // sqrt(14) to 19 digits: 3.741657386773941386; double stops at 3.7416573867739413.
    const Extended diagonale = TQuader{1, 2, 3}.Raumdiagonale();
    EXPECT_NE(diagonale, AlsDouble(diagonale));
    EXPECT_EQ(FloatToStr(diagonale * 10000, "."), "37416.5738677394");
    // pi itself is the extended value, not the double one.
    EXPECT_NE((TZylinder{1, 1}.Volumen()), AlsDouble(kPi));
    EXPECT_EQ((TZylinder{1, 1}.Volumen()), kPi);
}

TEST(Koerper, PiIsTheNearestExtendedValue)
{
    // The solids' pi, the 36-digit text read back and the x87's own
    // constant (FLDPI) are the same 80 bits.
    EXPECT_EQ(Pi.Bits(), kPi.Bits());
    EXPECT_EQ(kPi.Bits(), (Extended::TBits{false, 0x4000, 0xC90FDAA22168C235}));
}

TEST(Koerper, OverflowRaisesEMathError)
{
    const Extended big = StrToFloat("1E3000", ".");
    EXPECT_THROW(TQuader({big, big, 1}).Volumen(), EMathError);
    // l · b overflows first; a later factor 0 must not hide it as NaN.
    EXPECT_THROW(TQuader({big, big, 0}).Volumen(), EMathError);
    EXPECT_THROW(TQuader({big, 1, 1}).Raumdiagonale(), EMathError);
    EXPECT_THROW(TPyramide({big, big, 1}).Oberflaeche(), EMathError);
    EXPECT_THROW(TKegel({big, big}).Oberflaeche(), EMathError);
    EXPECT_THROW(TZylinder({big, 1}).Volumen(), EMathError);
    // Large but in range: computes.
    const Extended gross = StrToFloat("1E2000", ".");
    EXPECT_EQ(TQuader({gross, gross, 1}).Volumen(), gross * gross);
}

} // namespace
