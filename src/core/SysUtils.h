// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// SysUtils: Kalkulon's own small run-time library.
//
// Number texts, rounding and random numbers, in standard C++ only (the
// arithmetic of Extended aside, Extended.h). Every value
// the program shows or reads is a text; these functions are the one road between
// texts and numbers. Geometry values are 80-bit extended (`Extended`) all the
// way: nothing here passes a value through `double`.
//
// Failures are exceptions: EConvertError for a text that is not a number of the
// required form, EMathError for a value that cannot be rounded or a computation
// that overflows.
#pragma once

#include "Extended.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct EConvertError : std::runtime_error { using std::runtime_error::runtime_error; };
struct EMathError    : std::runtime_error { using std::runtime_error::runtime_error; };

// Decimal digits, a leading "-" for negative values, no grouping.
std::string IntToStr(std::int64_t value);

// Accepts, in this order: any number of leading spaces, then either
//   - decimal digits with an optional "+" or "-" before them; the value must fit
//     a signed 32-bit integer (leading zeros are fine: "007" is 7), or
//   - an unsigned hexadecimal number introduced by "$", "x", "X", "0x" or "0X",
//     digits in either case. Up to 32 bits are taken as the two's complement
//     pattern of the result, as the platform we stand in for does: "$7FFFFFFF" is
//     2147483647, "$FFFFFFFF" is -1; a value above $FFFFFFFF fails.
// Nothing may follow the digits, not even a space. A sign before a hexadecimal
// prefix is rejected. Throws EConvertError for any other text, the empty text
// included.
std::int32_t StrToInt(std::string_view text);

// Accepts: optional spaces, an optional "+" or "-", digits with at most one
// decimal separator (exactly `decimalSeparator`, which may be more than one
// byte; there is no grouping), then optionally "E" or "e", an optional sign and
// at least one digit, then optional spaces. At least one mantissa digit must be
// present, on either side of the separator: ",5" is 0.5 and "5," is 5.
// The result is the extended value nearest to the decimal value (ties to even);
// a value too small for the format becomes 0 or a subnormal. Throws
// EConvertError for text outside that grammar ("inf", "nan", hexadecimal
// floats, grouping, a separator other than `decimalSeparator`) and for a value
// beyond the extended range.
Extended StrToFloat(std::string_view text, std::string_view decimalSeparator);
Extended StrToFloat(std::string_view text); // with DecimalSeparator()

// General format: the exact binary value rounded to 15 significant digits
// (halves to even), trailing zeros and a bare separator dropped. After that
// rounding, fixed notation is used when the value has at most 15 digits before
// the separator and its magnitude is at least 0.0001, and for zero; otherwise
// scientific: one digit, the separator and further digits if any, "E", "-" for
// a negative exponent and the exponent without leading zeros ("1E-5", "4,5E16").
// Negative zero shows as "0". Infinities and NaN show as "INF", "-INF", "NAN"
// (the program itself never shows them: all shown values were rounded first).
std::string FloatToStr(Extended value, std::string_view decimalSeparator);
std::string FloatToStr(Extended value); // with DecimalSeparator()

// The locale's decimal separator used by the overloads above. It is "." until
// the program sets it at start-up from the user's locale; tests set it freely.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

// Nearest signed 64-bit integer, halves to the even neighbour (62.5 gives 62,
// 63.5 gives 64). Does not depend on the floating-point rounding mode. Throws
// EMathError for NaN and for a value whose rounded result lies outside int64.
std::int64_t Round(Extended value);

// Reseeds the generator from the time of day, to the millisecond.
void Randomize();

// A uniformly distributed integer 0 <= x < range. A range of 0 or less gives 0,
// as the platform does. Before the first Randomize the sequence is fixed.
std::int32_t Random(std::int32_t range);
