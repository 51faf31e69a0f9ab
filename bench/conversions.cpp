// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The number conversions per call, beside the C++ library's own from_chars
// and to_chars on the same inputs, so that a regression shows as a ratio.
#include "SysUtils.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kFloatTexts = {"0.25", "3.742", "1E15", "-1.5e-3", "123456.789",
                                              "0.0001", "999999999999999", "62.832"};
const std::vector<std::string> kIntTexts = {"42", "-15", "0", "2147483647", "100", "7"};
// The values shown, and the same values as the library's long double.
const std::vector<std::string> kValueTexts = {"0.0625", "3.742", "1E15", "22", "33.33", "0.333333333333333333333",
                                              "87.965", "4.5E16"};

// Runs while the file's constants are being initialised, so kValueTexts has to stay defined above
// kValues and kLongDoubles: within one file, initialisation goes from top to bottom. Both lists
// come from the same texts, so they match in length and order.
template <class T> std::vector<T> Werte(T (*lies)(const std::string&))
{
    std::vector<T> werte;
    for (const auto& t : kValueTexts) werte.push_back(lies(t));
    return werte;
}
// T is named explicitly because a lambda converts to the function pointer parameter only once T is
// known, not while it is being deduced.
const std::vector<Extended> kValues = Werte<Extended>([](const std::string& t) { return StrToFloat(t, "."); });
const std::vector<long double> kLongDoubles = Werte<long double>([](const std::string& t) {
    long double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
});

void BM_StrToFloat(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kFloatTexts) benchmark::DoNotOptimize(StrToFloat(t, "."));
    // One pass converts all eight texts, so the item rate counts single conversions, not passes.
    state.SetItemsProcessed(state.iterations() * kFloatTexts.size());
}

void BM_from_chars_long_double(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kFloatTexts) {
            // Left unset, since from_chars writes it only on success. New texts in kFloatTexts
            // must therefore suit from_chars too, which rejects a leading plus sign or space.
            long double v;
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * kFloatTexts.size());
}

void BM_FloatToStr(benchmark::State& state)
{
    for (auto _ : state)
        for (Extended v : kValues) benchmark::DoNotOptimize(FloatToStr(v, "."));
    state.SetItemsProcessed(state.iterations() * kValues.size());
}

void BM_to_chars_long_double(benchmark::State& state)
{
    for (auto _ : state)
        for (long double v : kLongDoubles) {
            char buffer[64];
            // Fifteen significant digits in general form: 22 gives "22", while 4.5E16 gives
            // "4.5e+16" because its exponent is not below the precision.
            auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
            // to_chars writes no terminating zero, so r.ptr marks the end of the text.
            benchmark::DoNotOptimize(std::string(buffer, r.ptr));
        }
    // kValues has as many entries as the kLongDoubles looped over here.
    state.SetItemsProcessed(state.iterations() * kValues.size());
}

void BM_StrToInt(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kIntTexts) benchmark::DoNotOptimize(StrToInt(t));
    state.SetItemsProcessed(state.iterations() * kIntTexts.size());
}

void BM_from_chars_int32(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kIntTexts) {
            std::int32_t v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * kIntTexts.size());
}

} // namespace

BENCHMARK(BM_StrToFloat);
BENCHMARK(BM_from_chars_long_double);
BENCHMARK(BM_FloatToStr);
BENCHMARK(BM_to_chars_long_double);
BENCHMARK(BM_StrToInt);
BENCHMARK(BM_from_chars_int32);
BENCHMARK_MAIN();
