// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// StrToInt against a plain reading of its grammar: same verdict, same value.
#include "SysUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool Hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool Dec(char c) { return c >= '0' && c <= '9'; }

// An empty result means the text must be rejected. Leading spaces are skipped, but a trailing one
// fails the digit check. A sign cannot precede a hex prefix: "-$5" falls through to the decimal
// part and fails at "$".
std::optional<std::int32_t> Reference(const std::string& s)
{
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    std::string rest = s.substr(i);
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        const std::string p = prefix;
        if (rest.compare(0, p.size(), p) != 0) continue;
        std::string digits = rest.substr(p.size());
        if (digits.empty()) return std::nullopt;
        for (char c : digits)
            if (!Hex(c)) return std::nullopt;
        // For all zeros the search gives npos, which min turns into the full length; the digits
        // end up empty and count as 0.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.size() > 8) return std::nullopt;
        const unsigned long v = digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
        // Eight hex digits fill all 32 bits and wrap to negative: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    std::size_t j = (rest[0] == '+' || rest[0] == '-') ? 1 : 0;
    if (j == rest.size()) return std::nullopt;
    for (std::size_t k = j; k < rest.size(); ++k)
        if (!Dec(rest[k])) return std::nullopt;
    std::string digits = rest.substr(j);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Ten digits always fit in a long long, so stoll cannot throw.
    if (digits.size() > 10) return std::nullopt;
    long long v = digits.empty() ? 0 : std::stoll(digits);
    // Negated before the range check, so that "-2147483648" passes while "2147483648" does not.
    if (rest[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Stays empty when StrToInt throws EConvertError, and so equals a rejection by Reference.
    std::optional<std::int32_t> got;
    try {
        got = StrToInt(text);
    } catch (const EConvertError&) {
    }
    if (got != Reference(text)) std::abort();
    return 0;
}
