// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Values for the core's tests, made the same way on every backend of Extended.
#pragma once

#include "Extended.h"

#include <cstdint>

// p / q, correctly rounded: the extended value nearest to the fraction
// (both operands are exact).
inline Extended Q(std::int64_t p, std::int64_t q) { return Extended(p) / Extended(q); }

inline constexpr std::uint64_t kZweiHoch63 = std::uint64_t{1} << 63;

inline Extended Betrag(Extended v) { return v.IsNegative() ? -v : v; }

// One unit in the last place of 1: 2^-63.
inline constexpr Extended kEpsilon = Extended::FromBits({false, Extended::kBias - 63, kZweiHoch63});

// What a double would hold of a normal value: the mantissa rounded to 53
// bits, halves to even.
inline Extended AlsDouble(Extended x)
{
    Extended::TBits bits = x.Bits();
    const std::uint64_t rest = bits.mantissa & 0x7FF, haelfte = 0x400;
    bits.mantissa &= ~std::uint64_t{0x7FF};
    if (rest > haelfte || (rest == haelfte && (bits.mantissa & 0x800))) {
        bits.mantissa += 0x800;
        if (bits.mantissa == 0) { // carried out of the top bit
            bits.mantissa = kZweiHoch63;
            ++bits.exponent;
        }
    }
    return Extended::FromBits(bits);
}
