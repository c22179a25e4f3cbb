// SPDX-License-Identifier: MIT
// One whole calculation: the seven texts in, the listing lines out, for each
// kind of game. Every one of them must stay under 2 µs.
#include "analysis/gamestate.h"
#include "analysis/texts.h"

#include <benchmark/benchmark.h>

namespace {

struct BenchGame {
    const char* name;
    nash2x2::PayoffTexts texts; // A11, B11, A12, B12, A21, B21, A22
};

const BenchGame games[] = {
    // The family A22 > A12, B11 > B12: classic rows of blocks G, E and L.
    {"FamilyG", {"11", "20", "0", "5", "10", "-19", "3"}},
    {"FamilyE", {"10", "20", "0", "0", "10", "19", "15"}},
    {"FamilyL", {"1", "5", "0", "2", "10", "-7", "15"}},
    {"FamilyLWithoutQStar", {"0", "2", "0", "1", "1", "0", "1"}},
    {"FamilyGExtreme",
        {"2147483647", "2147483647", "-2147483648", "-2147483648", "-2147483648", "-2147483648", "2147483647"}},
    // Everything else: lines written from the equilibrium pieces.
    {"MatchingPennies", {"1", "-1", "-1", "1", "-1", "1", "1"}},
    {"AllZero", {"0", "0", "0", "0", "0", "0", "0"}},
    {"Chicken", {"0", "0", "-1", "1", "1", "-1", "-10"}},
    {"ExtremeMatchingPennies",
        {"2147483647", "-2147483648", "-2147483648", "2147483647", "-2147483648", "2147483647", "2147483647"}},
    {"HexExtremes", {"$7FFFFFFF", "$80000000", "$80000000", "$7FFFFFFF", "$80000000", "$7FFFFFFF", "$7FFFFFFF"}},
    // The most pieces: six over the three ranges, three in one line.
    {"ThreePiecesAtB21", {"5", "0", "0", "0", "0", "0", "5"}},
    {"ThreePiecesWithPStar", {"5", "2", "-3", "7", "5", "1", "-3"}},
    // One of the longest listings: p* with ten-digit terms in three pieces.
    {"LongestListing", {"1", "0", "-1", "-2147483647", "1", "-2147483648", "-1"}},
};

void BM_Calculate(benchmark::State& run, const BenchGame* game)
{
    for (auto _ : run) {
        nash2x2::GameState state;
        nash2x2::ReadPayoffs(state, game->texts);
        auto lines = nash2x2::ListingLines(state, ",");
        benchmark::DoNotOptimize(lines);
    }
}

const bool registered = [] {
    for (const BenchGame& game : games)
        benchmark::RegisterBenchmark((std::string("BM_Calculate/") + game.name).c_str(), BM_Calculate, &game);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
