// SPDX-License-Identifier: MIT
// Game types and exercises against the equilibria themselves: each type is
// read back from the set of equilibria found by the definition (a
// dominance game has one pure equilibrium, coordination (s11;s21),
// (s12;s22) and a mixed one, anti-coordination (s11;s22), (s12;s21) and a
// mixed one, a cyclic game only a mixed one), never from the signs that
// decide it.
#include "analysis/affine.h"
#include "analysis/exercise.h"
#include "analysis/gametype.h"

#include "tests/analysis/definition.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;

bool Inside(const Q& x)
{
    return x > 0 && x < 1;
}

// The type a game's equilibria make; none for a set no type has. Only for
// games where no payoff difference is 0.
std::optional<GameType> TypeOfEquilibria(const Values& v)
{
    const std::vector<std::pair<Q, Q>> found = testmodel::GridEquilibria(v);
    const auto is = [&found](std::vector<std::pair<Q, Q>> pure) {
        if (found.size() != pure.size() + 1)
            return false;
        // The grid runs p up, then q up: the pure ones come out in this order
        // around the mixed one.
        std::vector<std::pair<Q, Q>> rest;
        for (const auto& point : found) {
            if (Inside(point.first) && Inside(point.second))
                continue;
            rest.push_back(point);
        }
        return rest == pure;
    };
    if (found.size() == 1)
        return Inside(found[0].first) && Inside(found[0].second) ? GameType::Cyclic : GameType::Dominance;
    if (is({{0, 0}, {1, 1}}))
        return GameType::Coordination;
    if (is({{0, 1}, {1, 0}}))
        return GameType::AntiCoordination;
    return std::nullopt;
}

bool AnyDifferenceZero(const Values& v)
{
    return v[0] == v[4] || v[6] == v[2] || v[1] == v[3] || v[5] == v[7];
}

std::string Describe(const Values& v)
{
    std::string text;
    for (const Q& x : v)
        text += " " + x.get_str();
    return text;
}

// Every sign of a, c, d and e, at two sizes so that the points of
// indifference are not always 1/2.
TEST(GameTypeTest, SignsNameTheShapeOfTheEquilibria)
{
    for (int a = -1; a <= 1; ++a) {
        for (int c = -1; c <= 1; ++c) {
            for (int d = -1; d <= 1; ++d) {
                for (int e = -1; e <= 1; ++e) {
                    for (const int size : {1, 3}) {
                        Values v; // all 0 but A11, A22, B11, B21
                        v[0] = a * size;
                        v[6] = c;
                        v[1] = d;
                        v[5] = e * size;
                        const std::string where = "signs " + std::to_string(a) + " " + std::to_string(c) + " "
                            + std::to_string(d) + " " + std::to_string(e) + ", size " + std::to_string(size);
                        const GameType type = TypeOfSigns(a * size, c, d, e * size);
                        if (a == 0 || c == 0 || d == 0 || e == 0)
                            EXPECT_EQ(type, GameType::Degenerate) << where;
                        else
                            EXPECT_EQ(std::optional(type), TypeOfEquilibria(v)) << where;
                    }
                }
            }
        }
    }
}

TEST(ExerciseTest, EveryTypeWithTheSignsItSays)
{
    constexpr std::uint64_t count = 2000;
    std::map<GameType, int> types;
    std::array<int, 9> places{}; // how often n is each payoff; the last for none
    for (std::uint64_t seed = 0; seed < count; ++seed) {
        const Exercise exercise = MakeExercise(seed);
        const std::string where = "seed " + std::to_string(seed);
        ASSERT_TRUE(exercise.n.get_den() == 1 && exercise.n >= -9 && exercise.n <= 9) << where;
        Values v;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Affine& payoff = exercise.payoffs[i];
            if (exercise.nAt == i) {
                ASSERT_EQ(payoff, (Affine{1, 0})) << where;
                v[i] = exercise.n;
                continue;
            }
            ASSERT_TRUE(payoff.a == 0 && payoff.b.get_den() == 1 && payoff.b >= -9 && payoff.b <= 9) << where;
            v[i] = payoff.b;
        }
        ++places[exercise.nAt.value_or(8)];
        ++types[exercise.type];
        if (AnyDifferenceZero(v))
            EXPECT_EQ(exercise.type, GameType::Degenerate) << where << Describe(v);
        else
            EXPECT_EQ(std::optional(exercise.type), TypeOfEquilibria(v)) << where << Describe(v);
    }
    // About one in ten degenerate, the others in fair shares.
    EXPECT_GE(types[GameType::Degenerate], count * 7 / 100);
    EXPECT_LE(types[GameType::Degenerate], count * 13 / 100);
    for (const GameType type :
        {GameType::Dominance, GameType::Coordination, GameType::AntiCoordination, GameType::Cyclic})
        EXPECT_GE(types[type], count * 15 / 100) << static_cast<int>(type);
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_GT(places[i], 0) << "n never at " << i;
}

// The same seed is the same exercise on every compiler and standard
// library: values recorded once, which a platform that draws differently
// fails.
TEST(ExerciseTest, SeedsMakeTheSameExerciseEverywhere)
{
    struct Pin {
        std::uint64_t seed;
        std::array<std::string, 8> payoffs;
        int n;
        GameType type;
    };
    const Pin pins[] = {
        {0, {"-4", "7", "4", "5", "-8", "-7", "8", "1"}, 3, GameType::Coordination},
        {1, {"n", "4", "3", "-9", "7", "-6", "4", "-7"}, -7, GameType::Dominance},
        {2, {"-3", "-8", "n", "5", "5", "0", "-1", "-7"}, 0, GameType::AntiCoordination},
        {4, {"n", "4", "4", "1", "-1", "-2", "-1", "0"}, -7, GameType::Cyclic},
        {6, {"-9", "-5", "8", "-5", "-5", "-8", "6", "-5"}, -4, GameType::Degenerate},
        {18446744073709551615u, {"8", "1", "-1", "-8", "-8", "-9", "3", "-8"}, 4, GameType::Coordination},
    };
    for (const Pin& pin : pins) {
        const Exercise exercise = MakeExercise(pin.seed);
        std::array<std::string, 8> payoffs;
        for (std::size_t i = 0; i < payoffs.size(); ++i)
            payoffs[i] = AffineText(exercise.payoffs[i]);
        EXPECT_EQ(payoffs, pin.payoffs) << pin.seed;
        EXPECT_EQ(exercise.n, pin.n) << pin.seed;
        EXPECT_EQ(exercise.type, pin.type) << pin.seed;
        EXPECT_EQ(MakeExercise(pin.seed), exercise) << pin.seed;
    }
}

} // namespace
} // namespace nash2x2
