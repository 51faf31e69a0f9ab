// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// StrToFloat accepts exactly its grammar, checked against a second, simple
// matcher; whatever it reads, FloatToStr writes back to the same 15 digits.
#include "LongDouble.h"
#include "SysUtils.h"

#include <climits>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

// The grammar as one regular expression, with "," or "." as the separator.
bool Matches(const std::string& text, char separator)
{
    static const std::regex comma(R"(^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)? *$)");
    static const std::regex point(R"(^ *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)? *$)");
    return std::regex_match(text, separator == ',' ? comma : point);
}

// The decimal exponent of a matched text's first significant digit, to tell
// "beyond the extended range" (about 1.19E4932) from a real failure.
long long DecimalMagnitude(const std::string& text, char separator)
{
    long long integerDigits = 0, leadingZeros = 0, exponent = 0;
    bool afterSeparator = false, significant = false, inExponent = false, negativeExponent = false;
    for (char c : text) {
        if (inExponent) {
            if (c == '-') negativeExponent = true;
            if (c >= '0' && c <= '9' && exponent < 1000000000) exponent = exponent * 10 + (c - '0');
        } else if (c == separator) {
            afterSeparator = true;
        } else if (c == 'e' || c == 'E') {
            inExponent = true;
        } else if (c >= '0' && c <= '9') {
            if (!afterSeparator) ++integerDigits;
            if (c != '0') significant = true;
            if (!significant) ++leadingZeros;
        }
    }
    if (!significant) return -1000000000; // zero
    return integerDigits - leadingZeros - 1 + (negativeExponent ? -exponent : exponent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 200) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool grammar = Matches(text, separator);
    Extended value;
    try {
        value = StrToFloat(text, std::string(1, separator));
    } catch (const EConvertError&) {
        // Rejected: outside the grammar, or so large that it must be beyond
        // the extended range (about 1.19E4932).
        if (grammar && DecimalMagnitude(text, separator) < 4900) std::abort();
        return 0;
    }
    if (!grammar || !value.IsFinite()) std::abort();

    // Round trip to 15 significant digits.
    const std::string shown = FloatToStr(value, std::string(1, separator));
    Extended back;
    try {
        back = StrToFloat(shown, std::string(1, separator));
    } catch (const EConvertError&) {
        // Only a value within half a unit in the 15th digit of the largest
        // extended value can round up past it.
        if (std::fabs(Lang(value)) < std::numeric_limits<long double>::max() * (1 - 5e-15L)) std::abort();
        return 0;
    }
    if (FloatToStr(back, std::string(1, separator)) != shown) std::abort();
    return 0;
}
