// SPDX-License-Identifier: MIT
// Problem codes: every problem of every sheet gets a seed of its own.
#include "analysis/sheetseed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace nash2x2 {
namespace {

// Sheets next to each other and at the ends of the seeds' span, with all
// the problems a sheet can have: a seed made by adding or mixing S and k
// naively ("7-3" and "8-2", "0-1" and "1-0") would repeat among them.
TEST(ProblemSeedTest, EveryProblemOfEverySheetHasItsOwnSeed)
{
    std::vector<std::uint64_t> sheets;
    for (std::uint64_t sheet = 0; sheet < 40; ++sheet)
        sheets.push_back(sheet);
    constexpr std::uint64_t highest = std::numeric_limits<std::uint64_t>::max();
    for (std::uint64_t back = 0; back < 10; ++back)
        sheets.push_back(highest - back);
    std::unordered_map<std::uint64_t, std::uint64_t> owner; // seed -> sheet * 1000 + problem
    for (const std::uint64_t sheet : sheets) {
        for (std::uint64_t problem = 1; problem <= 200; ++problem) {
            const std::uint64_t seed = ProblemSeed(sheet, problem);
            const auto [at, fresh] = owner.emplace(seed, sheet * 1000 + problem);
            EXPECT_TRUE(fresh) << sheet << "-" << problem << " repeats the seed of " << at->second;
        }
    }
}

TEST(ProblemSeedTest, CodesReadBackAsTheirSeeds)
{
    EXPECT_EQ(ProblemCode(7, 3), "7-3");
    EXPECT_EQ(ReadExerciseSeed(ProblemCode(7, 3)), ProblemSeed(7, 3));
    EXPECT_EQ(ReadExerciseSeed("18446744073709551615-1"), ProblemSeed(std::numeric_limits<std::uint64_t>::max(), 1));
    EXPECT_EQ(ReadExerciseSeed("7"), 7U);
    EXPECT_TRUE(IsProblemCode("7-3"));
    EXPECT_FALSE(IsProblemCode("7"));
}

} // namespace
} // namespace nash2x2
