// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "SysUtils.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <locale.h>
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

// strtold reads "." only in the "C" locale, and Qt sets the user's locale on
// Unix-like systems; there the "C" locale is passed explicitly. (std::from_chars
// would do, but it rejects values that round to a subnormal.)
Extended StrToLongDoubleC(const char* plain)
{
#ifdef _WIN32
    return std::strtold(plain, nullptr); // Qt leaves the C library's locale alone here
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(plain, nullptr, c);
#endif
}

// An exponent beyond any that could still give a finite, non-zero value
// with any number of digits a text can hold; larger ones are read as this.
constexpr std::int64_t kFernerExponent = 1'000'000'000'000;

// digits × 10^exponent, correctly rounded, the same on every C library.
// Their strtold differ where a text has many digits or a far exponent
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
    if (first == std::string::npos) return negative ? -0.0L : 0.0L;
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
    if (order > 5000) return negative ? -HUGE_VALL : HUGE_VALL;
    if (order < -5000) return negative ? -0.0L : 0.0L;
    const std::string plain = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    return StrToLongDoubleC(plain.c_str());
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
    if (std::isinf(value)) NotAFloat(text); // beyond the extended range
    return value;
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, gDecimalSeparator); }

std::string FloatToStr(Extended value, std::string_view separator)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    // Exactly rounded to 15 significant digits: "-d.dddddddddddddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = sci.find('e');
    const bool negative = sci.front() == '-';

    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (IsDigit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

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
    if (std::isnan(value)) throw EMathError("Invalid floating point operation");
    // floorl and the difference are exact in extended precision, so the
    // halfway test is exact too.
    Extended whole = std::floor(value);
    const Extended fraction = value - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    constexpr Extended limit = 9223372036854775808.0L; // 2^63
    if (!(whole >= -limit && whole < limit)) throw EMathError("Invalid floating point operation");
    return static_cast<std::int64_t>(whole);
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
