// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Extended against the x87 itself, on a machine that has one: whichever
// backend the build chose gives the x87's results to the bit, for seeded,
// bounded sets of operands where a backend goes wrong if at all: rounding
// ties and values next to them, subnormals and the edge of the normal range,
// overflow, the specials; texts at and next to the midpoints between two
// values; the solids' formulas and the drill's percentages. The oracle is
// the machine's long double, so its verdict is the same for both backends.
#include "Checked.h"
#include "ExtendedHilfen.h"
#include "LongDouble.h"
#include "SysUtils.h"
#include "UKegel.h"
#include "UPyramide.h"
#include "UQuader.h"
#include "UZylinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPaare = 200'000; // per operation

std::string Zeige(Extended x)
{
    const auto b = x.Bits();
    char text[64];
    std::snprintf(text, sizeof text, "%c0x%04X:%016llX", b.negative ? '-' : '+', b.exponent,
                  static_cast<unsigned long long>(b.mantissa));
    return text;
}

bool Gleich(Extended a, Extended b) { return (a.IsNaN() && b.IsNaN()) || a.Bits() == b.Bits(); }

// The x87's nearest integer in its default mode (ties to even), where it
// fits int64: what Round must give, or fail.
std::optional<std::int64_t> X87Round(long double x)
{
    const long double n = std::nearbyint(x);
    if (!std::isfinite(x) || n < -9223372036854775808.0L || n >= 9223372036854775808.0L) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

// Operands of the kinds where rounding is hard, drawn from one seed.
class TOperanden {
public:
    explicit TOperanden(std::uint64_t saat) : FZufall(saat) {}

    Extended Wert()
    {
        switch (Bis(8)) {
        case 0: return Beliebig();
        case 1: return Ganz(Bis(40) + 1); // short integers: exact products, ties
        case 2: return Mit(FZufall() | kZweiHoch63, Bis(140) + 1);                   // subnormals and smallest normals
        case 3: return Mit(FZufall() | kZweiHoch63, Extended::kSpecial - 1 - Bis(140)); // next to overflow
        case 4: return Mit(kZweiHoch63 | (FZufall() & 0xFF), Extended::kBias - 40 + Bis(80)); // few bits set
        case 5: return Mit(~std::uint64_t{0} ^ (FZufall() & 0xFF), Extended::kBias - 40 + Bis(80)); // many
        case 6: return Besonders();
        default: return Mit(FZufall() | kZweiHoch63, Extended::kBias - 70 + Bis(140));
        }
    }
    // A second operand close to the first in size or in bits: cancellation,
    // sums and quotients just at or next to a tie.
    Extended Nachbar(Extended a)
    {
        if (!a.IsFinite() || Bis(3) == 0) return Wert();
        auto b = a.Bits();
        const int verschiebung = static_cast<int>(Bis(70)) - 2;
        if (b.exponent > 70 && b.exponent < Extended::kSpecial - 70) b.exponent = static_cast<std::uint16_t>(b.exponent - verschiebung);
        b.mantissa ^= FZufall() & ((std::uint64_t{1} << Bis(64)) - 1);
        if (b.exponent != 0) b.mantissa |= kZweiHoch63; else b.mantissa &= ~kZweiHoch63;
        if (Bis(2)) b.negative = !b.negative;
        return Extended::FromBits(b);
    }

    std::uint64_t Bis(std::uint64_t n) { return FZufall() % n; }

private:
    Extended Mit(std::uint64_t mantissa, std::uint64_t exponent)
    {
        // A subnormal's exponent field is 0 and its top bit clear.
        if (exponent == 0) mantissa &= ~kZweiHoch63;
        return Extended::FromBits({Bis(2) == 1, static_cast<std::uint16_t>(exponent), mantissa});
    }
    Extended Beliebig() { return Mit(FZufall() | kZweiHoch63, Bis(Extended::kSpecial)); }
    Extended Ganz(std::uint64_t bits)
    {
        const std::uint64_t n = (FZufall() >> (64 - bits)) | 1;
        const Extended x = Extended(n);
        auto b = x.Bits();
        const int skala = static_cast<int>(Bis(200)) - 100;
        b.exponent = static_cast<std::uint16_t>(b.exponent + skala);
        b.negative = Bis(2) == 1;
        return Extended::FromBits(b);
    }
    Extended Besonders()
    {
        const Extended besondere[] = {Extended(), -Extended(), Extended::Infinity(), Extended::Infinity(true),
                                      Extended::NaN(), Extended::Max(), -Extended::Max(),
                                      Extended::FromBits({false, 1, kZweiHoch63}), Extended::FromBits({false, 0, 1}),
                                      Extended::FromBits({true, 0, kZweiHoch63 - 1}), Extended(1), Extended(-1)};
        return besondere[Bis(std::size(besondere))];
    }
    std::mt19937_64 FZufall;
};

struct TOperation {
    const char* name;
    Extended (*erweitert)(Extended, Extended);
    long double (*x87)(long double, long double);
};

const TOperation kOperationen[] = {
    {"+", [](Extended a, Extended b) { return a + b; }, [](long double a, long double b) { return a + b; }},
    {"-", [](Extended a, Extended b) { return a - b; }, [](long double a, long double b) { return a - b; }},
    {"*", [](Extended a, Extended b) { return a * b; }, [](long double a, long double b) { return a * b; }},
    {"/", [](Extended a, Extended b) { return a / b; }, [](long double a, long double b) { return a / b; }},
    {"sqrt", [](Extended a, Extended) { return Sqrt(a); }, [](long double a, long double) { return std::sqrt(a); }},
};

TEST(X87Vergleich, ArithmeticToTheBit)
{
    for (const auto& operation : kOperationen) {
        SCOPED_TRACE(operation.name);
        TOperanden operanden(20261217);
        int abweichungen = 0;
        for (int i = 0; i < kPaare; ++i) {
            const Extended a = operanden.Wert(), b = operanden.Nachbar(a);
            const Extended ist = operation.erweitert(a, b);
            const Extended soll = Erweitert(operation.x87(Lang(a), Lang(b)));
            if (!Gleich(ist, soll) && ++abweichungen <= 5)
                ADD_FAILURE() << Zeige(a) << ' ' << operation.name << ' ' << Zeige(b) << ": " << Zeige(ist)
                              << ", the x87 gives " << Zeige(soll);
        }
        EXPECT_EQ(abweichungen, 0);
    }
}

TEST(X87Vergleich, ComparisonsAndRounding)
{
    TOperanden operanden(4711);
    for (int i = 0; i < kPaare; ++i) {
        const Extended a = operanden.Wert(), b = operanden.Nachbar(a);
        const long double x = Lang(a), y = Lang(b);
        ASSERT_EQ(a < b, x < y) << Zeige(a) << " < " << Zeige(b);
        ASSERT_EQ(a == b, x == y) << Zeige(a) << " == " << Zeige(b);
        ASSERT_EQ(a <= b, x <= y) << Zeige(a) << " <= " << Zeige(b);
        if (const auto n = X87Round(x))
            ASSERT_EQ(Round(a), *n) << Zeige(a);
        else
            ASSERT_THROW(Round(a), EMathError) << Zeige(a);
    }
}

// digits × faktor^mal, all in decimal.
std::string Mal(const std::string& digits, std::uint32_t faktor, long mal)
{
    constexpr std::uint32_t kBasis = 1'000'000'000;
    std::vector<std::uint32_t> teile; // base 10^9, least significant first
    for (long ende = static_cast<long>(digits.size()); ende > 0; ende -= 9) {
        const long anfang = std::max(0L, ende - 9);
        teile.push_back(static_cast<std::uint32_t>(std::stoul(digits.substr(anfang, ende - anfang))));
    }
    for (long j = 0; j < mal; ++j) {
        std::uint64_t uebertrag = 0;
        for (auto& teil : teile) {
            const std::uint64_t p = std::uint64_t{teil} * faktor + uebertrag;
            teil = static_cast<std::uint32_t>(p % kBasis);
            uebertrag = p / kBasis;
        }
        if (uebertrag) teile.push_back(static_cast<std::uint32_t>(uebertrag));
    }
    std::string text = std::to_string(teile.back());
    for (auto i = teile.size() - 1; i-- > 0;) {
        const std::string teil = std::to_string(teile[i]);
        text += std::string(9 - teil.size(), '0') + teil;
    }
    return text;
}

// The exact decimal text of the midpoint above a positive finite value:
// (2 · mantissa + 1) · 2^(e - 64), e its unbiased exponent.
std::string Mitte(Extended x)
{
    const auto b = x.Bits();
    const long e = (b.exponent == 0 ? 1L : long{b.exponent}) - Extended::kBias;
    // 2 · mantissa ends in an even digit, so adding 1 carries nothing.
    std::string digits = Mal(std::to_string(b.mantissa), 2, 1);
    ++digits.back();
    const long zweier = e - 64;
    if (zweier >= 0) return Mal(digits, 2, zweier) + "e0";
    return Mal(digits, 5, -zweier) + "e" + std::to_string(zweier);
}

long double StrToLongDouble(const std::string& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text.c_str(), nullptr, c);
}

// StrToFloat against the C library's strtold, which rounds any text
// correctly; beyond the range it gives infinity where StrToFloat fails.
void VergleicheText(const std::string& text, int& abweichungen)
{
    const long double soll = StrToLongDouble(text);
    bool fehler = false;
    Extended ist;
    try {
        ist = StrToFloat(text, ".");
    } catch (const EConvertError&) {
        fehler = true;
    }
    const bool ok = fehler ? std::isinf(soll) : (!std::isinf(soll) && Gleich(ist, Erweitert(soll)));
    if (!ok && ++abweichungen <= 5)
        ADD_FAILURE() << text.substr(0, 80) << (text.size() > 80 ? "..." : "") << ": "
                      << (fehler ? std::string("rejected") : Zeige(ist)) << ", the x87 reads "
                      << Zeige(Erweitert(soll));
}

TEST(X87Vergleich, TextsAtMidpointsAndAnywhere)
{
    TOperanden operanden(1901);
    int abweichungen = 0;
    // Midpoints between two neighbours, and just below and above them: most
    // of ordinary size, some of the smallest and largest, whose exact texts
    // have thousands of digits.
    for (int i = 0; i < 4000; ++i) {
        Extended x = operanden.Wert();
        if (!x.IsFinite() || x.IsZero()) continue;
        if (x.IsNegative()) x = -x;
        const auto b = x.Bits();
        const bool weit = b.exponent < Extended::kBias - 400 || b.exponent > Extended::kBias + 400;
        if (weit && i % 40 != 0) continue;
        const std::string mitte = Mitte(x);
        const std::size_t e = mitte.find('e');
        VergleicheText(mitte, abweichungen);
        VergleicheText(mitte.substr(0, e) + "0001" + "e" + std::to_string(std::stol(mitte.substr(e + 1)) - 4),
                       abweichungen);
        std::string darunter = mitte.substr(0, e);
        // The last digit of an exact midpoint is 5 (or even, for integers):
        // one less, then nines, lies just below it.
        if (darunter.back() > '0') {
            darunter.back() = static_cast<char>(darunter.back() - 1);
            VergleicheText(darunter + "9999e" + std::to_string(std::stol(mitte.substr(e + 1)) - 4), abweichungen);
        }
    }
    // Short texts anywhere in the range and beyond both ends.
    for (int i = 0; i < kPaare; ++i) {
        std::string text = operanden.Bis(2) ? "-" : "";
        const int ziffern = static_cast<int>(operanden.Bis(25)) + 1;
        for (int j = 0; j < ziffern; ++j) text += static_cast<char>('0' + operanden.Bis(10));
        if (operanden.Bis(2)) text.insert(text.size() - operanden.Bis(ziffern), ".");
        text += "e" + std::to_string(static_cast<long>(operanden.Bis(9900)) - 4960);
        VergleicheText(text, abweichungen);
    }
    EXPECT_EQ(abweichungen, 0);
}

TEST(X87Vergleich, FifteenDigitsAsTheX87Shows)
{
    TOperanden operanden(2718);
    int abweichungen = 0;
    for (int i = 0; i < kPaare / 4; ++i) {
        const Extended x = operanden.Wert();
        if (!x.IsFinite() || x.IsZero()) continue;
        char text[64];
        const auto r = std::to_chars(text, text + sizeof text, Lang(x), std::chars_format::scientific, 14);
        const std::string soll(text, r.ptr);
        const auto d = x.ToDecimal(15);
        std::string ist = (d.negative ? "-" : "") + d.digits.substr(0, 1) + "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        ist += exponent;
        if (ist != soll && ++abweichungen <= 5) ADD_FAILURE() << Zeige(x) << ": " << ist << ", the x87 shows " << soll;
    }
    EXPECT_EQ(abweichungen, 0);
}

// The drill's score, (right / total × 10000, rounded) / 100, for every count a
// pupil can reach in a long drill.
TEST(X87Vergleich, EveryPercentageUpToAThousandQuestions)
{
    int abweichungen = 0;
    for (std::int32_t gesamt = 1; gesamt <= 1000; ++gesamt)
        for (std::int32_t anzahl = 0; anzahl <= gesamt; ++anzahl) {
            const Extended ist = Extended(Round(Extended(anzahl) / gesamt * 10000)) / 100;
            const long double soll = static_cast<long double>(*X87Round(static_cast<long double>(anzahl) / gesamt * 10000)) / 100;
            if (!Gleich(ist, Erweitert(soll)) && ++abweichungen <= 5)
                ADD_FAILURE() << anzahl << " of " << gesamt << ": " << FloatToStr(ist, ",");
        }
    EXPECT_EQ(abweichungen, 0);
    // 553 right of 800 shows 69,13 %, as on the x87.
    EXPECT_EQ(FloatToStr(Extended(Round(Extended(553) / 800 * 10000)) / 100, ","), "69,13");
}

// The solids' formulas on inputs as a pupil types them, each result as the
// page shows it: (value × 1000, rounded) / 1000.
TEST(X87Vergleich, SolidsAsThePagesShowThem)
{
    const long double pi = Lang(Pi);
    struct TFormel {
        const char* name;
        std::function<Extended(Extended, Extended, Extended)> kalkulon;
        std::function<long double(long double, long double, long double)> x87;
    };
    const TFormel formeln[] = {
        {"Quader V", [](Extended l, Extended b, Extended h) { return TQuader{l, b, h}.Volumen(); },
         [](long double l, long double b, long double h) { return (l * b) * h; }},
        {"Quader O", [](Extended l, Extended b, Extended h) { return TQuader{l, b, h}.Oberflaeche(); },
         [](long double l, long double b, long double h) { return ((l * b + l * h) + b * h) * 2; }},
        {"Quader e", [](Extended l, Extended b, Extended h) { return TQuader{l, b, h}.Raumdiagonale(); },
         [](long double l, long double b, long double h) { return std::sqrt((l * l + b * b) + h * h); }},
        {"Pyramide V", [](Extended l, Extended b, Extended h) { return TPyramide{l, b, h}.Volumen(); },
         [](long double l, long double b, long double h) { return ((l * b) * h) / 3; }},
        {"Pyramide O", [](Extended l, Extended b, Extended h) { return TPyramide{l, b, h}.Oberflaeche(); },
         [](long double l, long double b, long double h) {
             const long double hl = l / 2, hb = b / 2;
             return (std::sqrt(hl * hl + h * h) * b + l * b) + std::sqrt(hb * hb + h * h) * l;
         }},
        {"Kegel V", [](Extended r, Extended h, Extended) { return TKegel{r, h}.Volumen(); },
         [pi](long double r, long double h, long double) { return (((r * r) * pi) * h) / 3; }},
        {"Kegel O", [](Extended r, Extended h, Extended) { return TKegel{r, h}.Oberflaeche(); },
         [pi](long double r, long double h, long double) { return std::sqrt(r * r + h * h) * (r * pi) + (r * r) * pi; }},
        {"Zylinder V", [](Extended r, Extended h, Extended) { return TZylinder{r, h}.Volumen(); },
         [pi](long double r, long double h, long double) { return ((r * r) * pi) * h; }},
        {"Zylinder O", [](Extended r, Extended h, Extended) { return TZylinder{r, h}.Oberflaeche(); },
         [pi](long double r, long double h, long double) { return ((r * r) * pi + (r * pi) * h) * 2; }},
    };
    TOperanden operanden(65843);
    // A typed number: up to 9 digits, a few after the separator, a sign.
    const auto eingabe = [&] {
        std::string text = operanden.Bis(8) == 0 ? "-" : "";
        text += std::to_string(operanden.Bis(1'000'000'000) >> operanden.Bis(30));
        if (operanden.Bis(2)) text.insert(text.size() - std::min<std::size_t>(text.size() - 1, operanden.Bis(5)), ".");
        return text;
    };
    int abweichungen = 0;
    for (const auto& formel : formeln) {
        for (int i = 0; i < 20'000; ++i) {
            const std::string t[] = {eingabe(), eingabe(), eingabe()};
            const Extended e[] = {StrToFloat(t[0], "."), StrToFloat(t[1], "."), StrToFloat(t[2], ".")};
            std::string ist, soll;
            try {
                ist = FloatToStr(Extended(Round(formel.kalkulon(e[0], e[1], e[2]) * 1000)) / 1000, ",");
            } catch (const EMathError&) {
                ist = "Falsche Eingabe";
            }
            const auto tausendstel = X87Round(formel.x87(Lang(e[0]), Lang(e[1]), Lang(e[2])) * 1000);
            soll = tausendstel ? FloatToStr(Erweitert(static_cast<long double>(*tausendstel) / 1000), ",")
                               : "Falsche Eingabe";
            if (ist != soll && ++abweichungen <= 5)
                ADD_FAILURE() << formel.name << " of " << t[0] << ", " << t[1] << ", " << t[2] << ": " << ist
                              << ", the x87 shows " << soll;
        }
    }
    EXPECT_EQ(abweichungen, 0);
    // What a pupil met where long double is binary128.
    EXPECT_EQ(FloatToStr(Extended(Round(TQuader{1, StrToFloat("13168.7741", "."), 5}.Volumen() * 1000)) / 1000, ","),
              "65843,87");
    EXPECT_EQ(FloatToStr(Extended(Round(TQuader{5, StrToFloat("-0.25", "."), StrToFloat("1.023", ".")}.Oberflaeche() * 1000)) / 1000, ","),
              "7,219");
}

} // namespace
