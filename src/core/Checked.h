// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Checked: extended arithmetic that fails on overflow, and the evaluation
// contract of the four solids (UQuader, UPyramide, UKegel, UZylinder):
//
// Each formula is evaluated in its fixed order of operations, every
// intermediate in extended precision; nothing is checked but overflow
// (EMathError). Zero and negative dimensions compute like any others.
//
// The solid formulas must raise EMathError as soon as an intermediate result
// leaves the extended range, as the floating-point overflow exception would.
// Each operation of TChecked checks its own result, so a formula written with
// it keeps its exact order of operations and still fails at the first
// overflow (an overflow later multiplied by zero would otherwise hide as NaN).
#pragma once

#include "SysUtils.h"

#include <concepts>

class TChecked {
public:
    constexpr TChecked(Extended value) : FValue(value) {}
    template <std::integral T>
    constexpr TChecked(T value) : FValue(value) {}
    constexpr Extended Value() const { return FValue; }

    friend TChecked operator+(TChecked a, TChecked b) { return Check(a.FValue + b.FValue); }
    friend TChecked operator*(TChecked a, TChecked b) { return Check(a.FValue * b.FValue); }
    friend TChecked operator/(TChecked a, TChecked b) { return Check(a.FValue / b.FValue); }
    friend TChecked Sqrt(TChecked a) { return Check(::Sqrt(a.FValue)); }

private:
    static TChecked Check(Extended value)
    {
        if (!value.IsFinite()) throw EMathError("Floating point overflow");
        return value;
    }
    Extended FValue;
};

// The extended value nearest to pi.
inline constexpr Extended Pi = Extended::Pi();
