// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Number texts, rounding and random numbers, as tables of cases.
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace {

struct IntCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected; // nullopt: EConvertError
};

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
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

struct FloatParseCase {
    const char* name;
    const char* text;
    const char* separator;
    std::optional<Extended> expected; // nullopt: EConvertError
};

const FloatParseCase kParseCases[] = {
    {"comma: 0,25", "0,25", ",", 0.25L},
    {"point: 0.25", "0.25", ".", 0.25L},
    {"integer", "3", ",", 3.0L},
    {"blanks around", "  2,5  ", ",", 2.5L},
    {"negative", "-1", ",", -1.0L},
    {"plus sign", "+1,5", ",", 1.5L},
    {"no leading digit", ",5", ",", 0.5L},
    {"no trailing digit", "5,", ",", 5.0L},
    {"exponent E", "1E15", ",", 1e15L},
    {"exponent e signed", "2,5e-3", ",", 2.5e-3L},
    {"exponent plus", "1E+2", ",", 100.0L},
    {"tenth rounds to nearest extended", "0,1", ",", 0.1L},
    {"extended max", "1,18973149535723176502E4932", ",", LDBL_MAX},
    {"tiny becomes subnormal", "1E-4940", ",", 1e-4940L},
    {"far below range is zero", "1E-99999", ",", 0.0L},
    {"zero with huge exponent", "0E99999", ",", 0.0L},
    {"multi-byte separator", "1\u066B5", "\u066B", 1.5L},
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
        if (c.expected)
            EXPECT_EQ(StrToFloat(c.text, c.separator), *c.expected);
        else
            EXPECT_THROW(StrToFloat(c.text, c.separator), EConvertError);
    }
}

TEST(StrToFloat, ReadsExtendedNotDouble)
{
    // 0.1 as extended differs from 0.1 as double widened to extended.
    EXPECT_NE(StrToFloat("0,1", ","), static_cast<Extended>(0.1));
    // 2^64 + 1 needs 65 bits: rounds to even, to 2^64 exactly.
    EXPECT_EQ(StrToFloat("18446744073709551617", ","), 18446744073709551616.0L);
    // 2^63 + 1 fits the 64-bit mantissa exactly.
    EXPECT_EQ(StrToFloat("9223372036854775809", ","), 9223372036854775809.0L);
}

// Texts a paste can bring: tens of thousands of digits, far exponents. Each
// reads as the number it means, on every C library alike.
TEST(StrToFloat, LongTextsMeanTheirNumber)
{
    const std::string nullen(40000, '0');
    EXPECT_EQ(StrToFloat("1" + nullen + "E-40000", ","), 1.0L);
    EXPECT_EQ(StrToFloat("0," + nullen + "1E40001", ","), 1.0L);
    EXPECT_EQ(StrToFloat("0," + std::string(40000, '3'), ","), 1.0L / 3);
    EXPECT_EQ(StrToFloat("-" + nullen + "2,5", ","), -2.5L);
    EXPECT_EQ(StrToFloat("1E-99999999999999999999", ","), 0.0L);
    EXPECT_THROW(StrToFloat("1E99999999999999999999", ","), EConvertError);
    // 2^63 + 0.5 lies halfway between two extended values and goes to the
    // even one; a 1 thirteen thousand digits later tips it upwards.
    EXPECT_EQ(StrToFloat("9223372036854775808,5", ","), 9223372036854775808.0L);
    EXPECT_EQ(StrToFloat("9223372036854775808,5" + std::string(13000, '0') + "1", ","), 9223372036854775809.0L);
}

struct FloatFormatCase {
    const char* name;
    Extended value;
    const char* comma;
    const char* point;
};

const FloatFormatCase kFormatCases[] = {
    {"zero", 0.0L, "0", "0"},
    {"negative zero", -0.0L, "0", "0"},
    {"integer", 22.0L, "22", "22"},
    {"three decimals", 3.742L, "3,742", "3.742"},
    {"0,062", 62.0L / 1000, "0,062", "0.062"},
    {"negative", -6.0L, "-6", "-6"},
    {"negative fraction", -1.5L, "-1,5", "-1.5"},
    {"percent 33,33", 3333.0L / 100, "33,33", "33.33"},
    {"percent 12,5", 1250.0L / 100, "12,5", "12.5"},
    {"percent 3,12", 312.0L / 100, "3,12", "3.12"},
    {"percent 9,38", 938.0L / 100, "9,38", "9.38"},
    {"percent 100", 10000.0L / 100, "100", "100"},
    {"0.0001 is still fixed", 0.0001L, "0,0001", "0.0001"},
    {"below 0.0001 is scientific", 0.00001L, "1E-5", "1E-5"},
    {"0.00009 is scientific", 0.00009L, "9E-5", "9E-5"},
    {"15 digits stay fixed", 999999999999999.0L, "999999999999999", "999999999999999"},
    {"1E15 is scientific", 1e15L, "1E15", "1E15"},
    {"4E15", 4e15L, "4E15", "4E15"},
    {"4,5E16", 4.5e16L, "4,5E16", "4.5E16"},
    {"rounds up to 1E15", 999999999999999.5L, "1E15", "1E15"},
    {"rounds up to 0.0001", 0.000099999999999999999L, "0,0001", "0.0001"},
    {"15 significant digits", 1.0L / 3, "0,333333333333333", "0.333333333333333"},
    {"two thirds rounds up", 2.0L / 3, "0,666666666666667", "0.666666666666667"},
    {"pi", 3.14159265358979323846L, "3,14159265358979", "3.14159265358979"},
    {"integer part and fraction", 123456.789L, "123456,789", "123456.789"},
    {"exact tie at the 16th digit after 100", 100.0001220703125L, "100,000122070312", "100.000122070312"},
    {"large negative exponent", 1.5e-300L, "1,5E-300", "1.5E-300"},
    {"extended exponent", 1e4000L, "1E4000", "1E4000"},
    {"infinity", INFINITY, "INF", "INF"},
    {"negative infinity", -INFINITY, "-INF", "-INF"},
    {"nan", NAN, "NAN", "NAN"},
};

TEST(FloatToStr, Table)
{
    for (const auto& c : kFormatCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FloatToStr(c.value, ","), c.comma);
        EXPECT_EQ(FloatToStr(c.value, "."), c.point);
    }
}

TEST(FloatToStr, HalvesFromTheExactBinaryValue)
{
    // Both texts look like a tie at the 16th digit; their extended values lie
    // just above and just below it, and the exact binary value decides.
    EXPECT_EQ(FloatToStr(StrToFloat("1.000000000000005", "."), "."), "1.00000000000001");
    EXPECT_EQ(FloatToStr(StrToFloat("2.000000000000005", "."), "."), "2");
    // Exact ties in binary go to the even neighbour.
    EXPECT_EQ(FloatToStr(100000000000000.5L, "."), "100000000000000");
    EXPECT_EQ(FloatToStr(100000000000001.5L, "."), "100000000000002");
}

TEST(DecimalSeparator, OverloadsUseTheSetSeparator)
{
    const std::string saved = DecimalSeparator();
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(2.5L), "2,5");
    EXPECT_EQ(StrToFloat("2,5"), 2.5L);
    EXPECT_THROW(StrToFloat("2.5"), EConvertError);
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(2.5L), "2.5");
    EXPECT_EQ(StrToFloat("2.5"), 2.5L);
    SetDecimalSeparator(saved);
}

struct RoundCase {
    const char* name;
    Extended value;
    std::optional<std::int64_t> expected; // nullopt: EMathError
};

const RoundCase kRoundCases[] = {
    {"62.5 to even 62", 62.5L, 62},
    {"63.5 to even 64", 63.5L, 64},
    {"-62.5 to even -62", -62.5L, -62},
    {"-63.5 to even -64", -63.5L, -64},
    {"0.5 to 0", 0.5L, 0},
    {"1.5 to 2", 1.5L, 2},
    {"just below a half", 0.49999999999999999L, 0},
    {"just above a half", 62.500000000000001L, 63},
    {"negative below", -2.6L, -3},
    {"int64 max", 9223372036854775807.0L, INT64_MAX},
    {"int64 min", -9223372036854775808.0L, INT64_MIN},
    {"just below int64 max rounds into range", 9223372036854775806.5L, 9223372036854775806},
    {"2^63 is outside", 9223372036854775808.0L, std::nullopt},
    {"below int64 min", -9223372036854775809.0L, std::nullopt},
    {"1E16 times 1000", 1e19L, std::nullopt},
    {"infinity", INFINITY, std::nullopt},
    {"nan", NAN, std::nullopt},
};

TEST(Round, Table)
{
    for (const auto& c : kRoundCases) {
        SCOPED_TRACE(c.name);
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
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t x = Random(21);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 21);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

} // namespace
