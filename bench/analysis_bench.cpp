// SPDX-License-Identifier: MIT
// One whole calculation: the seven texts in, the listing lines out, for each
// kind of game. Every one of them must stay under 2 µs.
// Then the analysis value itself, built and evaluated at n = 5/2, for a
// seven-payoff game (built the short way, and the general way from its eight
// payoffs) and for games whose payoffs are affine in n.
#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/texts.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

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
        nash2x2::SevenPayoffs state;
        nash2x2::ReadSevenPayoffs(state, game->texts);
        auto lines = nash2x2::ListingLines(state, ",");
        benchmark::DoNotOptimize(lines);
    }
}

struct AffineBenchGame {
    const char* name;
    std::array<const char*, 8> payoffs; // A11 B11 A12 B12 A21 B21 A22 B22
    bool sevenPayoffs; // B22 = n: also built from the SevenPayoffs
};

const AffineBenchGame affineGames[] = {
    {"Initial", {"10", "20", "0", "0", "10", "19", "15", "n"}, true},
    {"MatchingPennies", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, true},
    {"HawkDove", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, false},
    {"QStarInN", {"3/2n", "1", "0", "0", "0", "0", "1", "3"}, false},
    {"FiveRanges", {"2n+1", "1", "0", "0", "0", "0", "n", "0"}, false},
};

nash2x2::AffinePayoffs Payoffs(const AffineBenchGame& game)
{
    nash2x2::AffinePayoffs payoffs;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = nash2x2::ParseAffine(game.payoffs[i]);
    return payoffs;
}

nash2x2::SevenPayoffs State(const AffineBenchGame& game)
{
    nash2x2::SevenPayoffs state;
    nash2x2::PayoffTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = game.payoffs[i];
    nash2x2::ReadSevenPayoffs(state, texts);
    return state;
}

template <typename Input> void BM_GameAnalysis(benchmark::State& run, Input input, bool atN)
{
    const nash2x2::Rational n(5, 2);
    for (auto _ : run) {
        const nash2x2::GameAnalysis analysis(input);
        if (atN) {
            auto game = analysis.At(n);
            benchmark::DoNotOptimize(game);
        } else {
            benchmark::DoNotOptimize(analysis.Ranges().data());
        }
    }
}

const bool registered = [] {
    for (const BenchGame& game : games)
        benchmark::RegisterBenchmark((std::string("BM_Calculate/") + game.name).c_str(), BM_Calculate, &game);
    for (const bool atN : {false, true}) {
        const std::string prefix = atN ? "BM_GameAnalysisAtN/" : "BM_GameAnalysis/";
        for (const AffineBenchGame& game : affineGames) {
            if (game.sevenPayoffs) {
                benchmark::RegisterBenchmark((prefix + game.name + "/SevenPayoffs").c_str(),
                    BM_GameAnalysis<nash2x2::SevenPayoffs>, State(game), atN);
            }
            benchmark::RegisterBenchmark((prefix + game.name + "/EightPayoffs").c_str(),
                BM_GameAnalysis<nash2x2::AffinePayoffs>, Payoffs(game), atN);
        }
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
