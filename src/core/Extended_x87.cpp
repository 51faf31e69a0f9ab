// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Extended's arithmetic on the x87 itself: the compiler's long double is the
// format (x86-64 Linux, MinGW-w64), and its operations round as the format
// requires.
#include "Extended.h"
#include "LongDouble.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

Extended operator+(Extended a, Extended b) { return Erweitert(Lang(a) + Lang(b)); }
Extended operator-(Extended a, Extended b) { return Erweitert(Lang(a) - Lang(b)); }
Extended operator*(Extended a, Extended b) { return Erweitert(Lang(a) * Lang(b)); }
Extended operator/(Extended a, Extended b) { return Erweitert(Lang(a) / Lang(b)); }
Extended Sqrt(Extended a) { return Erweitert(std::sqrt(Lang(a))); }

// strtold reads "." only in the "C" locale, and Qt sets the user's locale on
// Unix-like systems; there the "C" locale is passed explicitly. (std::from_chars
// would do, but it rejects values that round to a subnormal.)
Extended Extended::FromDecimal(const std::string& plain)
{
#ifdef _WIN32
    return Erweitert(std::strtold(plain.c_str(), nullptr)); // Qt leaves the C library's locale alone here
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return Erweitert(strtold_l(plain.c_str(), nullptr, c));
#endif
}

Extended::TDecimal Extended::ToDecimal(int digits) const
{
    // "-d.ddd…e+XX", exactly rounded from the binary value.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Lang(*this), std::chars_format::scientific,
                                      digits - 1);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = sci.find('e');
    TDecimal decimal{sci.front() == '-', {}, 0};
    for (char c : sci.substr(0, e))
        if (c >= '0' && c <= '9') decimal.digits += c;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), decimal.exponent);
    return decimal;
}
