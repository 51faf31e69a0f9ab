// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Extended's arithmetic with GNU MPFR, where the compiler's long double is not
// the x87's format (arm64 and WebAssembly have IEEE binary128): 64-bit
// precision, the x87's exponent range, and every result rounded once, as the
// x87 rounds it. MPFR's exponent e counts the value as 0.1xxx × 2^e, so the
// largest finite value 1.1…1 × 2^16383 has e = 16384 and the smallest
// subnormal 2^-16445 has e = -16444. A result is rounded to 64 bits within
// that range (mpfr_check_range), then once more to the fewer bits a
// subnormal holds, by mpfr_subnormalize, which knows the first rounding's
// direction and so never rounds twice.
#include "Extended.h"

#include <mpfr.h>

#include <cstdlib>
#include <string>

namespace {

constexpr mpfr_prec_t kBits = 64;
constexpr mpfr_exp_t kEmin = -16444, kEmax = 16384;

// One MPFR number of 64 bits, set to the x87's range for as long as it lives.
class TZahl {
public:
    TZahl()
    {
        // The exponent range is per thread; every operation sets it, so
        // nothing else that uses MPFR in the process can upset it.
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
        mpfr_init2(FWert, kBits);
    }
    explicit TZahl(Extended x) : TZahl() { Lade(x); }
    ~TZahl() { mpfr_clear(FWert); }
    TZahl(const TZahl&) = delete;
    TZahl& operator=(const TZahl&) = delete;
    mpfr_ptr operator*() { return FWert; }

    void Lade(Extended x)
    {
        const Extended::TBits bits = x.Bits();
        if (x.IsNaN()) {
            mpfr_set_nan(FWert);
        } else if (x.IsInfinite()) {
            mpfr_set_inf(FWert, bits.negative ? -1 : 1);
        } else if (x.IsZero()) {
            mpfr_set_zero(FWert, bits.negative ? -1 : 1);
        } else {
            // mantissa × 2^(exponent - bias - 63); a subnormal's exponent
            // field 0 stands for 1 - bias. Both steps are exact.
            const long exponent = (bits.exponent == 0 ? 1 : long{bits.exponent}) - Extended::kBias - 63;
            mpfr_set_uj(FWert, bits.mantissa, MPFR_RNDN);
            mpfr_mul_2si(FWert, FWert, exponent, MPFR_RNDN);
            if (bits.negative) mpfr_neg(FWert, FWert, MPFR_RNDN);
        }
    }

    // Rounds the result of an operation whose own rounding went in the
    // direction `richtung` into the x87's range and subnormals.
    Extended Ergebnis(int richtung)
    {
        richtung = mpfr_check_range(FWert, richtung, MPFR_RNDN);
        mpfr_subnormalize(FWert, richtung, MPFR_RNDN);
        return Speichere();
    }

    Extended Speichere() const
    {
        if (mpfr_nan_p(FWert)) return Extended::NaN();
        const bool negative = mpfr_signbit(FWert) != 0;
        if (mpfr_inf_p(FWert)) return Extended::Infinity(negative);
        if (mpfr_zero_p(FWert)) return Extended::FromBits({negative, 0, 0});
        // |value| = 0.1xxx × 2^e = mantissa × 2^(e - 64), mantissa with 64 bits.
        const long e = mpfr_get_exp(FWert);
        mpfr_t ganz;
        mpfr_init2(ganz, kBits);
        mpfr_abs(ganz, FWert, MPFR_RNDN);
        mpfr_mul_2si(ganz, ganz, 64 - e, MPFR_RNDN);
        std::uint64_t mantissa = mpfr_get_uj(ganz, MPFR_RNDN);
        mpfr_clear(ganz);
        long exponent = e - 1 + Extended::kBias;
        if (exponent <= 0) { // a subnormal: the bits below it are zero
            mantissa >>= 1 - exponent;
            exponent = 0;
        }
        return Extended::FromBits({negative, static_cast<std::uint16_t>(exponent), mantissa});
    }

private:
    mpfr_t FWert;
};

template <class Operation>
Extended Rechne(Extended a, Extended b, Operation operation)
{
    TZahl x(a), y(b), ergebnis;
    return ergebnis.Ergebnis(operation(*ergebnis, *x, *y, MPFR_RNDN));
}

} // namespace

Extended operator+(Extended a, Extended b) { return Rechne(a, b, mpfr_add); }
Extended operator-(Extended a, Extended b) { return Rechne(a, b, mpfr_sub); }
Extended operator*(Extended a, Extended b) { return Rechne(a, b, mpfr_mul); }
Extended operator/(Extended a, Extended b) { return Rechne(a, b, mpfr_div); }

Extended Sqrt(Extended a)
{
    TZahl x(a), ergebnis;
    return ergebnis.Ergebnis(mpfr_sqrt(*ergebnis, *x, MPFR_RNDN));
}

Extended Extended::FromDecimal(const std::string& plain)
{
    TZahl ergebnis;
    return ergebnis.Ergebnis(mpfr_strtofr(*ergebnis, plain.c_str(), nullptr, 10, MPFR_RNDN));
}

Extended::TDecimal Extended::ToDecimal(int digits) const
{
    TZahl x(*this);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(digits), *x, MPFR_RNDN);
    std::string ziffern(text);
    mpfr_free_str(text);
    TDecimal decimal{ziffern.front() == '-', {}, 0};
    if (decimal.negative) ziffern.erase(0, 1);
    decimal.digits = ziffern;
    decimal.exponent = static_cast<int>(exponent) - 1; // MPFR gives 0.ddd × 10^exponent
    return decimal;
}
