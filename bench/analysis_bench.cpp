// SPDX-License-Identifier: MIT
// One whole calculation: the seven texts in, the listing lines out.
#include "analysis/gamestate.h"
#include "analysis/listing.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Calculate(benchmark::State& run)
{
    const nash2x2::PayoffTexts texts = {"11", "20", "0", "5", "10", "-19", "3"};
    for (auto _ : run) {
        nash2x2::GameState state;
        nash2x2::ReadPayoffs(state, texts);
        auto lines = nash2x2::ListingLines(state, ",");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_Calculate);

} // namespace

BENCHMARK_MAIN();
