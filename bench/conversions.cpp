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
const std::vector<Extended> kValues = {0.0625L, 3.742L, 1e15L, 22.0L, 33.33L, 1.0L / 3, 87.965L, 4.5e16L};

void BM_StrToFloat(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kFloatTexts) benchmark::DoNotOptimize(StrToFloat(t, "."));
    state.SetItemsProcessed(state.iterations() * kFloatTexts.size());
}

void BM_from_chars_long_double(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kFloatTexts) {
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
        for (Extended v : kValues) {
            char buffer[64];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
            benchmark::DoNotOptimize(std::string(buffer, r.ptr));
        }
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
