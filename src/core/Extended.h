// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Extended: the x87's 80-bit extended format (sign, 15-bit exponent, 64-bit
// mantissa with its leading bit), the same to the bit on every processor.
//
// A value holds the format's bits. + − × ÷ and √ round to nearest, ties to
// even, with the format's subnormals and its overflow to infinity, exactly as
// the x87 does at extended precision; the build picks the backend that
// computes them (Extended_x87.cpp where the compiler's long double is this
// format, Extended_mpfr.cpp with GNU MPFR elsewhere). Nothing outside those
// two files knows which one it has, and no value ever passes through double.
//
// Comparisons, negation, the conversions from and to integers and the
// constants work on the bits alone. A NaN compares unequal to everything, and
// its payload is not part of the promise: only that it is a NaN.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

class Extended {
public:
    // The format's fields: biased exponent (0 for zero and subnormals, 0x7FFF
    // for infinities and NaNs) and the mantissa with its explicit leading bit.
    struct TBits {
        bool negative;
        std::uint16_t exponent;
        std::uint64_t mantissa;
        friend bool operator==(const TBits&, const TBits&) = default;
    };
    static constexpr std::uint16_t kBias = 16383;
    static constexpr std::uint16_t kSpecial = 0x7FFF;

    constexpr Extended() = default; // +0
    // Every integer up to 64 bits is exact.
    template <std::integral T>
    constexpr Extended(T value) : Extended(FromInteger(value < 0, Magnitude(value))) {}

    static constexpr Extended FromBits(TBits bits) { return Extended(bits); }
    constexpr TBits Bits() const { return FBits; }

    static constexpr Extended Infinity(bool negative = false) { return Extended({negative, kSpecial, std::uint64_t{1} << 63}); }
    static constexpr Extended NaN() { return Extended({true, kSpecial, std::uint64_t{3} << 62}); }
    static constexpr Extended Max() { return Extended({false, kSpecial - 1, ~std::uint64_t{0}}); }
    // The value nearest to pi: 0xC.90FDAA22168C235p-2.
    static constexpr Extended Pi() { return Extended({false, kBias + 1, 0xC90FDAA22168C235}); }

    constexpr bool IsNaN() const { return FBits.exponent == kSpecial && (FBits.mantissa << 1) != 0; }
    constexpr bool IsInfinite() const { return FBits.exponent == kSpecial && (FBits.mantissa << 1) == 0; }
    constexpr bool IsFinite() const { return FBits.exponent != kSpecial; }
    constexpr bool IsZero() const { return FBits.exponent == 0 && FBits.mantissa == 0; }
    constexpr bool IsNegative() const { return FBits.negative; }

    constexpr Extended operator-() const { return Extended({!FBits.negative, FBits.exponent, FBits.mantissa}); }
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended Sqrt(Extended a);

    friend constexpr bool operator==(Extended a, Extended b) { return Vergleiche(a, b) == std::partial_ordering::equivalent; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) { return Vergleiche(a, b); }

    // The decimal text "[-]digits e exponent" (digits only, no separator),
    // correctly rounded to nearest, ties to even, with the format's
    // subnormals; beyond the range it gives an infinity. The text must be
    // short enough for the backend: SysUtils shortens it first.
    static Extended FromDecimal(const std::string& plain);

    // The exact binary value rounded to `digits` significant decimal digits,
    // halves to even: all of them (trailing zeros too), and the decimal
    // exponent of the first. For finite non-zero values.
    struct TDecimal {
        bool negative;
        std::string digits;
        int exponent;
    };
    TDecimal ToDecimal(int digits) const;

private:
    constexpr explicit Extended(TBits bits) : FBits(bits) {}

    template <std::integral T>
    static constexpr std::uint64_t Magnitude(T value)
    {
        if constexpr (std::signed_integral<T>)
            return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        else
            return static_cast<std::uint64_t>(value);
    }
    static constexpr Extended FromInteger(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0) return Extended(); // an integer zero is +0
        int shift = 0;
        while (!(magnitude & (std::uint64_t{1} << 63))) {
            magnitude <<= 1;
            ++shift;
        }
        return Extended({negative, static_cast<std::uint16_t>(kBias + 63 - shift), magnitude});
    }
    // Sign and magnitude: the magnitude orders by exponent, then mantissa,
    // subnormals (exponent 0) included; the two zeros are equal.
    static constexpr std::partial_ordering Vergleiche(Extended a, Extended b)
    {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.FBits.negative != b.FBits.negative)
            return a.FBits.negative ? std::partial_ordering::less : std::partial_ordering::greater;
        // Written out: emscripten's libc++ has no <=> for std::pair.
        const auto ordnung = a.FBits.exponent != b.FBits.exponent ? a.FBits.exponent <=> b.FBits.exponent
                                                                  : a.FBits.mantissa <=> b.FBits.mantissa;
        if (ordnung == 0) return std::partial_ordering::equivalent;
        const bool kleiner = ordnung < 0;
        return kleiner != a.FBits.negative ? std::partial_ordering::less : std::partial_ordering::greater;
    }

    TBits FBits{false, 0, 0};
};

Extended Sqrt(Extended a);
