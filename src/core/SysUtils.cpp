// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "SysUtils.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace {

std::string gDecimalSeparator = ".";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void NotAnInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void NotAFloat(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::int32_t HexToInt(std::string_view all, std::string_view digits)
{
    if (digits.empty()) NotAnInteger(all);
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) NotAnInteger(all);
        value = value * 16 + static_cast<unsigned>(d);
        if (value > 0xFFFFFFFFu) NotAnInteger(all);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// An exponent beyond any that could still give a finite, non-zero value
// with any number of digits a text can hold; larger ones are read as this.
constexpr std::int64_t kFernerExponent = 1'000'000'000'000;

// digits × 10^exponent, correctly rounded, the same on every C library.
// C libraries' strtold differ where a text has many digits or a far exponent
// (MinGW-w64's gives infinity for "1" and 40,000 zeros followed by
// "E-40000", glibc's gives 1), so it gets the number in its shortest form:
// no leading or trailing zeros, an exponent within a few thousand, and at
// most as many digits as can decide the rounding. The exact decimal value
// of any midpoint between two extended values has fewer than 12,000
// significant digits, so the digits after those only tell whether anything
// non-zero follows: one "1" stands for all of them.
Extended DecimalToExtended(bool negative, std::string digits, std::int64_t exponent)
{
    constexpr std::size_t kEntscheidendeZiffern = 12'000;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return negative ? -Extended() : Extended();
    digits.erase(0, first);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - last - 1);
    digits.erase(last + 1);
    if (digits.size() > kEntscheidendeZiffern + 1) {
        exponent += static_cast<std::int64_t>(digits.size() - kEntscheidendeZiffern - 1);
        digits.erase(kEntscheidendeZiffern);
        digits += '1';
    }
    // The value lies between 10^(order - 1) and 10^order; the extended range
    // ends near 10^4932 and its smallest subnormal is near 10^-4951.
    const std::int64_t order = static_cast<std::int64_t>(digits.size()) + exponent;
    if (order > 5000) return Extended::Infinity(negative);
    if (order < -5000) return negative ? -Extended() : Extended();
    return Extended::FromDecimal((negative ? "-" : "") + digits + "e" + std::to_string(exponent));
}

} // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::string_view rest = text.substr(i);

    if (rest.starts_with("0x") || rest.starts_with("0X")) return HexToInt(text, rest.substr(2));
    if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X"))
        return HexToInt(text, rest.substr(1));

    std::size_t j = 0;
    bool negative = false;
    if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) negative = rest[j++] == '-';
    if (j == rest.size()) NotAnInteger(text);
    std::int64_t value = 0;
    for (; j < rest.size(); ++j) {
        if (!IsDigit(rest[j])) NotAnInteger(text);
        value = value * 10 + (rest[j] - '0');
        if (value > std::int64_t{1} << 31) NotAnInteger(text);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) NotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

Extended StrToFloat(std::string_view text, std::string_view separator)
{
    // Check the grammar ourselves: [sign] digits [separator digits]
    // [e [sign] digits], blanks around.
    std::size_t i = 0;
    const auto skipSpaces = [&] { while (i < text.size() && text[i] == ' ') ++i; };
    std::string mantissa; // every digit, the separator left out
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) mantissa += text[i++];
        return i - start;
    };

    skipSpaces();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t integerDigits = digits();
    std::size_t fractionDigits = 0;
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        fractionDigits = digits();
    }
    if (integerDigits + fractionDigits == 0) NotAFloat(text);
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), kFernerExponent);
        if (i == start) NotAFloat(text);
        if (negativeExponent) exponent = -exponent;
    }
    skipSpaces();
    if (i != text.size()) NotAFloat(text);

    const Extended value = DecimalToExtended(negative, mantissa, exponent - static_cast<std::int64_t>(fractionDigits));
    if (value.IsInfinite()) NotAFloat(text); // beyond the extended range
    return value;
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, gDecimalSeparator); }

std::string FloatToStr(Extended value, std::string_view separator)
{
    if (value.IsNaN()) return "NAN";
    if (value.IsInfinite()) return value.IsNegative() ? "-INF" : "INF";
    if (value.IsZero()) return "0";

    // Exactly rounded to 15 significant digits.
    auto [negative, digits, exponent] = value.ToDecimal(15);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += "0";
            text += separator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += separator;
                text += digits.substr(integerDigits);
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += "E" + std::to_string(exponent);
    }
    return text;
}

std::string FloatToStr(Extended value) { return FloatToStr(value, gDecimalSeparator); }

const std::string& DecimalSeparator() { return gDecimalSeparator; }
void SetDecimalSeparator(std::string separator) { gDecimalSeparator = std::move(separator); }

std::int64_t Round(Extended value)
{
    if (!value.IsFinite()) throw EMathError("Invalid floating point operation");
    // The value is mantissa × 2^-shift: whole part and fraction are bits of
    // the mantissa, so the halfway test is exact.
    const Extended::TBits bits = value.Bits();
    const int shift = 63 - (int{bits.exponent} - Extended::kBias);
    std::uint64_t whole;
    if (value.IsZero() || shift > 64) {
        whole = 0; // below one half
    } else if (shift <= 0) {
        // 2^63 or more: only -2^63 itself fits.
        if (shift < 0 || !bits.negative || bits.mantissa != std::uint64_t{1} << 63)
            throw EMathError("Invalid floating point operation");
        return INT64_MIN;
    } else {
        whole = shift == 64 ? 0 : bits.mantissa >> shift;
        const std::uint64_t fraction = shift == 64 ? bits.mantissa : bits.mantissa & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (fraction > half || (fraction == half && (whole & 1) != 0)) ++whole;
    }
    const std::uint64_t limit = bits.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (whole > limit) throw EMathError("Invalid floating point operation");
    return bits.negative ? static_cast<std::int64_t>(std::uint64_t{0} - whole) : static_cast<std::int64_t>(whole);
}

namespace {
std::mt19937& Generator()
{
    static std::mt19937 generator; // fixed default seed until Randomize
    return generator;
}
} // namespace

void Randomize()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
    Generator().seed(static_cast<std::mt19937::result_type>(msOfDay));
}

std::int32_t Random(std::int32_t range)
{
    if (range <= 0) return 0;
    std::uniform_int_distribution<std::int32_t> distribution(0, range - 1);
    return distribution(Generator());
}
