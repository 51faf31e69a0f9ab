// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// For any finite extended value, FloatToStr gives text that StrToFloat reads
// back to a value agreeing to 15 significant digits.
#include "LongDouble.h"
#include "SysUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The decimal exponent of the shown text's leading digit: "1,5E-300" gives
// -300, "123,4" gives 2, "0,0012" gives -3.
int LeadingExponent(const std::string& shown, const std::string& separator)
{
    const std::size_t e = shown.find('E');
    if (e != std::string::npos) return std::atoi(shown.c_str() + e + 1);
    const std::size_t start = shown[0] == '-' ? 1 : 0;
    const std::size_t sep = std::min(shown.find(separator), shown.size());
    if (shown.compare(start, sep - start, "0") != 0) return int(sep - start) - 1;
    const std::size_t firstNonZero = shown.find_first_not_of('0', sep + separator.size());
    return -int(firstNonZero - (sep + separator.size())) - 1;
}

// How far the value read back may lie from the original. The text is the
// value rounded to 15 significant digits, so it is off by at most half a unit
// in its own 15th digit; that unit comes from the text's exponent, because a
// bound relative to the value falls short of it when the leading digits are
// small (100,000122070312 from an exact tie). Reading the text back rounds
// once more, to the nearest extended value: one extended ulp of the value
// covers that half ulp with room to spare.
long double RoundTripBound(const std::string& shown, const std::string& separator, long double value)
{
    const long double halfUnit = std::pow(10.0L, LeadingExponent(shown, separator) - 14) / 2;
    const long double ulp = std::ldexp(1.0L, std::ilogb(value) - 63);
    return halfUnit + ulp;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 11) return 0;
    // Build a valid extended value from the bytes: 64-bit mantissa, exponent, sign.
    std::uint64_t mantissa;
    std::uint16_t exponentBits;
    std::memcpy(&mantissa, data, 8);
    std::memcpy(&exponentBits, data + 8, 2);
    const bool negative = exponentBits & 0x8000;
    const int exponent = int(exponentBits & 0x7FFF) - 16383 - 63;
    long double value = std::ldexp(static_cast<long double>(mantissa), exponent);
    if (negative) value = -value;
    if (!std::isfinite(value)) return 0;
    const std::string separator = (data[10] & 1) ? "," : ".";

    const std::string shown = FloatToStr(Erweitert(value), separator);
    if (shown.size() > 30) std::abort(); // 15 digits, sign, separator, "E-4951"
    long double back;
    try {
        back = Lang(StrToFloat(shown, separator));
    } catch (const EConvertError&) {
        // Only a value within half a unit in the 15th digit of the largest
        // extended value can round up past it.
        if (std::fabs(value) < std::numeric_limits<long double>::max() * (1 - 5e-15L)) std::abort();
        return 0;
    }
    if (value == 0 && back != 0) std::abort();
    if (std::fabs(value) >= LDBL_MIN) {
        if (std::fabs(back - value) > RoundTripBound(shown, separator, value)) std::abort();
        if (FloatToStr(Erweitert(back), separator) != shown) std::abort();
    }
    return 0;
}
