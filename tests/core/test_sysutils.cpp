// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Number texts, rounding and random numbers, as tables of cases.
#include "ExtendedHilfen.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// Checks the conversions between numbers and texts, the rounding to int64 and the random draws,
// mostly as tables that one loop each walks through. A row's name goes to SCOPED_TRACE, so a
// failure tells which case it was, and a new case needs only a new row. In the parsing and
// rounding tables an empty expected value means that the call must throw. Expected fractions are
// built as quotients with Q or from raw bits, independently of the text parser. The process-wide
// decimal separator is touched by one test only, which restores it.
struct IntCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected; // nullopt: EConvertError
};

// Blanks may stand in front but not behind, and a sign may not precede a hex prefix. Hex digits
// fill a 32-bit pattern that is then read as signed, so $FFFFFFFF is 4294967295 - 2^32 = -1.
// Decimal text must fit int32 itself: 2147483648 fails although $80000000, the same number, is
// accepted.
const IntCase kIntCases[] = {
    {"plain", "42", 42},
    {"leading blanks", "   42", 42},
    {"plus sign", "+42", 42},
    {"minus sign", "-15", -15},
    {"leading zeros", "007", 7},
    {"minus zero", "-0", 0},
    {"int32 max", "2147483647", 2147483647},
    {"int32 min", "-2147483648", INT32_MIN},
    {"hex dollar", "$2A", 42},
    {"hex 0x", "0x2A", 42},
    {"hex 0X lower digits", "0X2a", 42},
    {"hex x", "x2A", 42},
    {"hex X", "X2A", 42},
    {"hex blanks before", "  $2A", 42},
    {"hex 7FFFFFFF", "$7FFFFFFF", 2147483647},
    {"hex FFFFFFFF wraps to -1", "$FFFFFFFF", -1},
    {"hex 80000000 wraps to min", "$80000000", INT32_MIN},
    {"hex leading zeros", "$000000002A", 42},
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"trailing blank", "42 ", std::nullopt},
    {"decimal comma", "4,2", std::nullopt},
    {"decimal point", "4.2", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"double sign", "+-1", std::nullopt},
    {"blank after sign", "- 1", std::nullopt},
    {"above int32", "2147483648", std::nullopt},
    {"below int32", "-2147483649", std::nullopt},
    {"very long", "99999999999999999999999", std::nullopt},
    {"hex above 32 bits", "$100000000", std::nullopt},
    {"hex without digits", "$", std::nullopt},
    {"0x without digits", "0x", std::nullopt},
    {"hex bad digit", "$2G", std::nullopt},
    {"sign before hex", "-$2A", std::nullopt},
    {"grouping", "1.000", std::nullopt},
    {"tab is not a blank", "\t42", std::nullopt},
    {"exponent", "1E3", std::nullopt},
};

TEST(StrToInt, Table)
{
    for (const auto& c : kIntCases) {
        SCOPED_TRACE(c.name);
        // Zero is a valid result, so the test is whether a value is present, not whether it is
        // nonzero.
        if (c.expected)
            EXPECT_EQ(StrToInt(c.text), *c.expected);
        else
            EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
}

TEST(IntToStr, SignAndNoGrouping)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-15), "-15");
    EXPECT_EQ(IntToStr(1234567), "1234567");
    // The magnitude 9223372036854775808 does not fit int64, so negating the value before printing
    // its digits would overflow.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

struct FloatParseCase {
    const char* name;
    const char* text;
    // Passed with each call, so the table does not depend on the global setting. It is a string
    // because a separator can take more than one byte.
    const char* separator;
    std::optional<Extended> expected; // nullopt: EConvertError
};

// Blanks are allowed on both sides here, unlike in StrToInt. The range is treated unevenly: too
// small a number becomes subnormal or 0, too large a one throws, and a zero mantissa stays 0
// whatever its exponent. Names such as inf and nan and hex floats, which the C library's strtod
// would take, are refused.
const FloatParseCase kParseCases[] = {
    {"comma: 0,25", "0,25", ",", Q(1, 4)},
    {"point: 0.25", "0.25", ".", Q(1, 4)},
    {"integer", "3", ",", 3},
    {"blanks around", "  2,5  ", ",", Q(5, 2)},
    {"negative", "-1", ",", -1},
    {"plus sign", "+1,5", ",", Q(3, 2)},
    {"no leading digit", ",5", ",", Q(1, 2)},
    {"no trailing digit", "5,", ",", 5},
    {"exponent E", "1E15", ",", 1000000000000000},
    {"exponent e signed", "2,5e-3", ",", Q(25, 10000)},
    {"exponent plus", "1E+2", ",", 100},
    {"tenth rounds to nearest extended", "0,1", ",", Q(1, 10)},
    {"extended max", "1,18973149535723176502E4932", ",", Extended::Max()},
    {"tiny becomes subnormal", "1E-4940", ",", Extended::FromBits({false, 0, 0x0000000663278E62})},
    {"far below range is zero", "1E-99999", ",", Extended()},
    {"zero with huge exponent", "0E99999", ",", Extended()},
    {"multi-byte separator", "1\u066B5", "\u066B", Q(3, 2)},
    {"point where comma is the separator", "2.5", ",", std::nullopt},
    {"comma where point is the separator", "2,5", ".", std::nullopt},
    {"grouping", "1.000,5", ",", std::nullopt},
    {"two separators", "1,2,3", ",", std::nullopt},
    {"empty", "", ",", std::nullopt},
    {"blanks only", "  ", ",", std::nullopt},
    {"separator alone", ",", ",", std::nullopt},
    {"sign alone", "-", ",", std::nullopt},
    {"letters", "abc", ",", std::nullopt},
    {"inf", "inf", ",", std::nullopt},
    {"INF", "INF", ",", std::nullopt},
    {"nan", "nan", ",", std::nullopt},
    {"hex float", "0x1p3", ".", std::nullopt},
    {"exponent without digits", "1E", ",", std::nullopt},
    {"exponent without mantissa", "E5", ",", std::nullopt},
    {"blank inside", "1 000", ",", std::nullopt},
    {"blank after sign", "- 1", ",", std::nullopt},
    {"beyond extended range", "1E4933", ",", std::nullopt},
    {"beyond extended range negative", "-1E5000", ",", std::nullopt},
    {"tab is not a blank", "\t1", ",", std::nullopt},
};

TEST(StrToFloat, Table)
{
    for (const auto& c : kParseCases) {
        SCOPED_TRACE(c.name);
        // Equality without a tolerance: a result one unit in the last place off fails.
        if (c.expected)
            EXPECT_EQ(StrToFloat(c.text, c.separator), *c.expected);
        else
            EXPECT_THROW(StrToFloat(c.text, c.separator), EConvertError);
    }
}

// 2^64 does not fit a 64-bit integer, so the expected value is formed by doubling 2^63 in
// Extended, which is exact.
TEST(StrToFloat, ReadsExtendedNotDouble)
{
    // 0.1 as extended differs from 0.1 as a double would hold it.
    EXPECT_NE(StrToFloat("0,1", ","), AlsDouble(Q(1, 10)));
    // 2^64 + 1 needs 65 bits: rounds to even, to 2^64 exactly.
    EXPECT_EQ(StrToFloat("18446744073709551617", ","), Extended(kZweiHoch63) * 2);
    // 2^63 + 1 fits the 64-bit mantissa exactly.
    EXPECT_EQ(StrToFloat("9223372036854775809", ","), Extended(kZweiHoch63 + 1));
}

// Texts a paste can bring: tens of thousands of digits, far exponents. Each
// reads as the number it means, on every C library alike.
TEST(StrToFloat, LongTextsMeanTheirNumber)
{
    // The digits alone can leave the range while the number does not: 1 with 40000 zeros is
    // 10^40000, and E-40000 brings it back to 1. Digits and exponent must therefore be combined
    // before the range is judged. The exponents of twenty nines exceed even 64 bits; their sign
    // decides between 0 and an error.
    const std::string nullen(40000, '0');
    EXPECT_EQ(StrToFloat("1" + nullen + "E-40000", ","), 1);
    EXPECT_EQ(StrToFloat("0," + nullen + "1E40001", ","), 1);
    EXPECT_EQ(StrToFloat("0," + std::string(40000, '3'), ","), Q(1, 3));
    EXPECT_EQ(StrToFloat("-" + nullen + "2,5", ","), -Q(5, 2));
    EXPECT_EQ(StrToFloat("1E-99999999999999999999", ","), 0);
    EXPECT_THROW(StrToFloat("1E99999999999999999999", ","), EConvertError);
    // 2^63 + 0.5 lies halfway between two extended values and goes to the
    // even one; a 1 thirteen thousand digits later tips it upwards.
    EXPECT_EQ(StrToFloat("9223372036854775808,5", ","), Extended(kZweiHoch63));
    // At this size neighbouring extended values are 1 apart, so the candidates are 2^63 and 2^63 +
    // 1. A reader that dropped the far digits would see a plain tie and return 2^63.
    EXPECT_EQ(StrToFloat("9223372036854775808,5" + std::string(13000, '0') + "1", ","), Extended(kZweiHoch63 + 1));
}

struct FloatFormatCase {
    const char* name;
    Extended value;
    const char* comma;
    const char* point;
};

// Up to 15 significant digits, without trailing zeros. The fixed form serves from 0.0001 to below
// 1E15, and the choice is made after rounding: 999999999999999.5 becomes 1E15 and turns
// scientific, while a value just under 0.0001 rounds up to it and stays fixed. 100.0001220703125
// is exact in binary, a true tie at the 16th digit, and keeps the even 2. Negative zero shows no
// sign.
const FloatFormatCase kFormatCases[] = {
    {"zero", Extended(), "0", "0"},
    {"negative zero", -Extended(), "0", "0"},
    {"integer", 22, "22", "22"},
    {"three decimals", Q(3742, 1000), "3,742", "3.742"},
    {"0,062", Q(62, 1000), "0,062", "0.062"},
    {"negative", -6, "-6", "-6"},
    {"negative fraction", -Q(3, 2), "-1,5", "-1.5"},
    {"percent 33,33", Q(3333, 100), "33,33", "33.33"},
    {"percent 12,5", Q(1250, 100), "12,5", "12.5"},
    {"percent 3,12", Q(312, 100), "3,12", "3.12"},
    {"percent 9,38", Q(938, 100), "9,38", "9.38"},
    {"percent 100", Q(10000, 100), "100", "100"},
    {"0.0001 is still fixed", Q(1, 10000), "0,0001", "0.0001"},
    {"below 0.0001 is scientific", Q(1, 100000), "1E-5", "1E-5"},
    {"0.00009 is scientific", Q(9, 100000), "9E-5", "9E-5"},
    {"15 digits stay fixed", 999999999999999, "999999999999999", "999999999999999"},
    {"1E15 is scientific", 1000000000000000, "1E15", "1E15"},
    {"4E15", 4000000000000000, "4E15", "4E15"},
    {"4,5E16", 45000000000000000, "4,5E16", "4.5E16"},
    {"rounds up to 1E15", Q(1999999999999999, 2), "1E15", "1E15"},
    {"rounds up to 0.0001", Q(99999999999999999, 1000000000000000000) / 1000, "0,0001", "0.0001"},
    {"15 significant digits", Q(1, 3), "0,333333333333333", "0.333333333333333"},
    {"two thirds rounds up", Q(2, 3), "0,666666666666667", "0.666666666666667"},
    {"pi", Extended::Pi(), "3,14159265358979", "3.14159265358979"},
    {"integer part and fraction", Q(123456789, 1000), "123456,789", "123456.789"},
    {"exact tie at the 16th digit after 100", Q(1000001220703125, 10000000000000), "100,000122070312", "100.000122070312"},
    {"large negative exponent", Extended::FromBits({false, 0x3C1B, 0x8094BE91D5B41518}), "1,5E-300", "1.5E-300"},
    {"extended exponent", Extended::FromBits({false, 0x73E6, 0xD1BA8323FE558C61}), "1E4000", "1E4000"},
    {"infinity", Extended::Infinity(), "INF", "INF"},
    {"negative infinity", Extended::Infinity(true), "-INF", "-INF"},
    {"nan", Extended::NaN(), "NAN", "NAN"},
};

TEST(FloatToStr, Table)
{
    for (const auto& c : kFormatCases) {
        SCOPED_TRACE(c.name);
        // The same value is written with both separators; nothing but the separator may differ.
        EXPECT_EQ(FloatToStr(c.value, ","), c.comma);
        EXPECT_EQ(FloatToStr(c.value, "."), c.point);
    }
}

TEST(FloatToStr, HalvesFromTheExactBinaryValue)
{
    // Both texts look like a tie at the 16th digit; their extended values lie
    // just above and just below it, and the exact binary value decides.
    EXPECT_EQ(FloatToStr(StrToFloat("1.000000000000005", "."), "."), "1.00000000000001");
    // The same final 5 as above, but here it falls, so rounding the 16-digit text a second time
    // would get one of the two wrong.
    EXPECT_EQ(FloatToStr(StrToFloat("2.000000000000005", "."), "."), "2");
    // Exact ties in binary go to the even neighbour.
    EXPECT_EQ(FloatToStr(Q(200000000000001, 2), "."), "100000000000000");
    // 100000000000001.5 goes up to the even ...002, while the ...000.5 before it goes down to the
    // even ...000.
    EXPECT_EQ(FloatToStr(Q(200000000000003, 2), "."), "100000000000002");
}

TEST(DecimalSeparator, OverloadsUseTheSetSeparator)
{
    // The setting is global, so it is kept and put back at the end. The EXPECT checks in between
    // do not leave the test when they fail, so the last line is still reached.
    const std::string saved = DecimalSeparator();
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(Q(5, 2)), "2,5");
    EXPECT_EQ(StrToFloat("2,5"), Q(5, 2));
    // The point is not accepted as a second separator beside the comma.
    EXPECT_THROW(StrToFloat("2.5"), EConvertError);
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(Q(5, 2)), "2.5");
    EXPECT_EQ(StrToFloat("2.5"), Q(5, 2));
    SetDecimalSeparator(saved);
}

struct RoundCase {
    const char* name;
    Extended value;
    std::optional<std::int64_t> expected; // nullopt: EMathError
};

// Halves go to the even neighbour on both sides of zero. 62.500000000000001 must give 63; a double
// would hold it as 62.5 and give 62. 2^63 - 1.5 still has an exact extended value and, as a tie,
// goes to the even ...806. The range is lopsided: -2^63 fits, 2^63 does not.
const RoundCase kRoundCases[] = {
    {"62.5 to even 62", Q(125, 2), 62},
    {"63.5 to even 64", Q(127, 2), 64},
    {"-62.5 to even -62", -Q(125, 2), -62},
    {"-63.5 to even -64", -Q(127, 2), -64},
    {"0.5 to 0", Q(1, 2), 0},
    {"1.5 to 2", Q(3, 2), 2},
    {"just below a half", Q(49999999999999999, 100000000000000000), 0},
    {"just above a half", Q(62500000000000001, 1000000000000000), 63},
    {"negative below", -Q(26, 10), -3},
    {"int64 max", Extended(INT64_MAX), INT64_MAX},
    {"int64 min", Extended(INT64_MIN), INT64_MIN},
    {"just below int64 max rounds into range", Extended(kZweiHoch63 - 2) + Q(1, 2), 9223372036854775806},
    {"2^63 is outside", Extended(kZweiHoch63), std::nullopt},
    {"below int64 min", -Extended(kZweiHoch63 + 1), std::nullopt},
    {"1E16 times 1000", Extended(10000000000000000000u), std::nullopt},
    {"infinity", Extended::Infinity(), std::nullopt},
    {"nan", Extended::NaN(), std::nullopt},
};

TEST(Round, Table)
{
    for (const auto& c : kRoundCases) {
        SCOPED_TRACE(c.name);
        // Out of range, infinite and NaN values raise EMathError, not the EConvertError of the
        // parsers.
        if (c.expected)
            EXPECT_EQ(Round(c.value), *c.expected);
        else
            EXPECT_THROW(Round(c.value), EMathError);
    }
}

TEST(Random, StaysInRangeAndReachesEveryValue)
{
    Randomize();
    std::set<std::int32_t> seen;
    // About 950 draws for each of the 21 values if they fall evenly, so a missing one points to
    // the range and not to bad luck.
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t x = Random(21);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 21);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 21u);
    // The bound is exclusive, so 1 leaves only 0; a bound of 0 or below gives 0 as well instead of
    // failing.
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

} // namespace
