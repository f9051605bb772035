// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's searches: combinations of up to four resistors over a whole series, and the
// divider search, on targets in several decades.
#include "codes/combinations.h"
#include "codes/designer_values.h"
#include "codes/divider.h"

#include <benchmark/benchmark.h>

namespace {

using namespace codes;

const double kTargets[] = {0.4321, 12.345, 195.43, 3141.59, 12345.6, 271828, 4.5678e6};

void combinations(benchmark::State &state, const char *series) {
    const ESeries &s = *seriesNamed(series);
    const auto values = valuesAcrossDecades(s);
    const int parts = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        // At the series' own tolerance, as the tools window and vakro-kod search.
        CombinationRequest request{roundedDecimal(kTargets[i++ % std::size(kTargets)], 6), values,
                                   parts, 5};
        request.tolerancePercent = seriesTolerance(s).toDouble();
        benchmark::DoNotOptimize(bestCombinations(request));
    }
}
BENCHMARK_CAPTURE(combinations, E24, "E24")->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(combinations, E96, "E96")->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(combinations, E192, "E192")->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void divider(benchmark::State &state) {
    const auto values = valuesAcrossDecades(*seriesNamed("E192"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bestDividers({Decimal{19, 0}, Decimal{6, 0}, false, values, {}, 5}));
}
BENCHMARK(divider)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
