// For any finite extended value, FloatToStr gives text that StrToFloat reads
// back to a value agreeing to 15 significant digits.
#include "SysUtils.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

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
    Extended value = std::ldexp(static_cast<Extended>(mantissa), exponent);
    if (negative) value = -value;
    if (!std::isfinite(value)) return 0;
    const std::string separator = (data[10] & 1) ? "," : ".";

    const std::string shown = FloatToStr(value, separator);
    if (shown.size() > 30) std::abort(); // 15 digits, sign, separator, "E-4951"
    Extended back;
    try {
        back = StrToFloat(shown, separator);
    } catch (const EConvertError&) {
        if (std::fabs(value) < 1.1897314953572e4932L) std::abort(); // only a round up past the top
        return 0;
    }
    if (value == 0 && back != 0) std::abort();
    if (std::fabs(value) >= LDBL_MIN) {
        // Half a unit in the 15th digit, relative.
        if (std::fabs(back - value) > std::fabs(value) * 5.0000001e-15L) std::abort();
        if (FloatToStr(back, separator) != shown) std::abort();
    }
    return 0;
}
