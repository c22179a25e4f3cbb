// SPDX-License-Identifier: MIT
// A course's exercises: a game for every n holds n in at least two payoffs
// and has at least three ranges, one of them of the type asked for, with
// the type read back from the equilibria the definition finds; and a seed
// makes the same game on every run and platform.
#include "analysis/affine.h"
#include "analysis/exercise.h"
#include "analysis/gameanalysis.h"
#include "analysis/gametype.h"
#include "tests/analysis/definition.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

std::vector<std::string> Texts(const AffinePayoffs& payoffs)
{
    std::vector<std::string> texts;
    for (const Affine& payoff : payoffs)
        texts.push_back(AffineText(payoff));
    return texts;
}

// The pure equilibria (p, q) and whether a mixed one exists, as the
// definition finds them on its grid, at an n where no difference is 0.
std::optional<GameType> TypeOfEquilibria(const testmodel::Values& v)
{
    std::vector<std::pair<testmodel::Q, testmodel::Q>> pure;
    bool mixed = false;
    for (const auto& [p, q] : testmodel::GridEquilibria(v)) {
        if (p > 0 && p < 1 && q > 0 && q < 1)
            mixed = true;
        else
            pure.emplace_back(p, q);
    }
    using Points = std::vector<std::pair<testmodel::Q, testmodel::Q>>;
    if (pure.size() == 1 && !mixed)
        return GameType::Dominance;
    if (pure.empty() && mixed)
        return GameType::Cyclic;
    if (mixed && pure == Points{{0, 0}, {1, 1}})
        return GameType::Coordination;
    if (mixed && pure == Points{{0, 1}, {1, 0}})
        return GameType::AntiCoordination;
    return std::nullopt;
}

TEST(CourseExerciseTest, SeedsMakeTheSameGames)
{
    struct Pinned {
        std::uint64_t seed;
        std::vector<std::string> payoffs;
        Rational n;
        GameType type;
    };
    const Pinned pinned[] = {
        {1, {"n+4", "n-9", "-6", "-7", "-7", "-n+1", "-n+7", "-8"}, -12, GameType::Dominance},
        {2, {"-2", "-n", "5", "-n+1", "n+8", "-n-8", "0", "0"}, -9, GameType::AntiCoordination},
        {3, {"-3", "-n", "-9", "n+3", "2", "-n+3", "-n-3", "-n+2"}, 7, GameType::AntiCoordination},
    };
    for (const Pinned& p : pinned) {
        const Exercise exercise = MakeExercise(p.seed, ExerciseKind::Ranges, std::nullopt);
        EXPECT_EQ(Texts(exercise.payoffs), p.payoffs) << p.seed;
        EXPECT_EQ(exercise.n, p.n) << p.seed;
        EXPECT_EQ(exercise.type, p.type) << p.seed;
        EXPECT_FALSE(exercise.nAt);
    }
    // At n without a type: the explorer's exercise of the same seed.
    for (const std::uint64_t seed : {0U, 6U, 7U, 41U})
        EXPECT_EQ(MakeExercise(seed, ExerciseKind::AtN, std::nullopt), MakeExercise(seed)) << seed;
}

TEST(CourseExerciseTest, RangesExercisesAskWhatTheCourseAsks)
{
    const std::array<std::optional<GameType>, 5> types
        = {std::nullopt, GameType::Dominance, GameType::Coordination, GameType::AntiCoordination, GameType::Cyclic};
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        for (const std::optional<GameType>& type : types) {
            const Exercise exercise = MakeExercise(seed, ExerciseKind::Ranges, type);
            int holdingN = 0;
            for (const Affine& payoff : exercise.payoffs)
                holdingN += payoff.IsConstant() ? 0 : 1;
            EXPECT_GE(holdingN, 2) << seed;
            const GameAnalysis analysis(exercise.payoffs);
            EXPECT_GE(analysis.Ranges().size(), 3U) << seed;
            // n inside an interval of the type, read from the equilibria.
            const std::size_t range = analysis.RangeIndexOf(exercise.n);
            ASSERT_FALSE(analysis.Ranges()[range].low == analysis.Ranges()[range].high) << seed;
            testmodel::Values values;
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = exercise.payoffs[i].At(exercise.n);
            EXPECT_EQ(TypeOfEquilibria(values), exercise.type) << seed;
            if (type) {
                EXPECT_EQ(exercise.type, *type) << seed;
            }

            const Exercise atN = MakeExercise(seed, ExerciseKind::AtN, type);
            if (type) {
                EXPECT_EQ(atN.type, *type) << seed;
            }
        }
    }
}

} // namespace
} // namespace nash2x2
