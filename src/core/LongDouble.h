// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Where long double is the x87's format (x86-64): an Extended's bits as a
// long double and back, unchanged. Extended_x87.cpp computes with it; the
// differential test and the fuzzers, which run on such a machine, take the
// x87's own answers from it, independent of the backend they check.
#pragma once

#include "Extended.h"

#include <cfloat>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381, "long double is not the x87's format here");

inline long double Lang(Extended x)
{
    const Extended::TBits bits = x.Bits();
    const std::uint16_t oben = static_cast<std::uint16_t>(bits.exponent | (bits.negative ? 0x8000 : 0));
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.mantissa, 8);
    std::memcpy(bytes + 8, &oben, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline Extended Erweitert(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t mantissa;
    std::uint16_t oben;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&oben, bytes + 8, 2);
    return Extended::FromBits({(oben & 0x8000) != 0, static_cast<std::uint16_t>(oben & 0x7FFF), mantissa});
}
