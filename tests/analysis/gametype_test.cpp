// SPDX-License-Identifier: MIT
#include "analysis/gametype.h"

#include "analysis/gameanalysis.h"
#include "tests/analysis/definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;

AffinePayoffs Payoffs(const std::array<const char*, 8>& texts)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    return payoffs;
}

// The cells in the order (S11,S21), (S11,S22), (S12,S21), (S12,S22), each
// two payoffs: the game with its cells taken from `from`.
AffinePayoffs Relabelled(const AffinePayoffs& payoffs, const std::array<std::size_t, 4>& from)
{
    AffinePayoffs result;
    for (std::size_t cell = 0; cell < 4; ++cell) {
        result[2 * cell] = payoffs[2 * from[cell]];
        result[2 * cell + 1] = payoffs[2 * from[cell] + 1];
    }
    return result;
}

// Both players' strategies swapped: S12 and S22 become the first ones.
AffinePayoffs BothSwapped(const AffinePayoffs& payoffs)
{
    return Relabelled(payoffs, {3, 2, 1, 0});
}

// Player 1's strategies swapped only: matching becomes avoiding.
AffinePayoffs PlayerOneSwapped(const AffinePayoffs& payoffs)
{
    return Relabelled(payoffs, {2, 3, 0, 1});
}

Values ValuesAt(const AffinePayoffs& payoffs, const Rational& n)
{
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = payoffs[i].At(n);
    return values;
}

// The type by the equilibria the definition finds, for a game with no
// difference 0: one pure for dominance; the diagonal or the other diagonal
// of pure ones with a mixed one between; a mixed one alone.
std::optional<GameType> TypeOfEquilibria(const Values& v)
{
    const std::vector<std::pair<Q, Q>> found = testmodel::GridEquilibria(v);
    const auto has = [&found](int p, int q) {
        return std::find(found.begin(), found.end(), std::pair<Q, Q>(p, q)) != found.end();
    };
    const auto pure = std::count_if(found.begin(), found.end(), [](const std::pair<Q, Q>& point) {
        return (point.first == 0 || point.first == 1) && (point.second == 0 || point.second == 1);
    });
    if (found.size() == 1 && pure == 1)
        return GameType::Dominance;
    if (found.size() == 3 && pure == 2 && has(1, 1) && has(0, 0))
        return GameType::Coordination;
    if (found.size() == 3 && pure == 2 && has(1, 0) && has(0, 1))
        return GameType::AntiCoordination;
    if (found.size() == 1 && pure == 0)
        return GameType::Cyclic;
    return std::nullopt;
}

struct TypedGame {
    const char* name;
    std::array<const char*, 8> payoffs; // A11 B11 A12 B12 A21 B21 A22 B22
    const char* n;
    GameType type;
    std::optional<SymmetricName> symmetricName;
};

void PrintTo(const TypedGame& game, std::ostream* out)
{
    *out << game.name;
}

class GameTypeTableTest : public ::testing::TestWithParam<TypedGame> { };

TEST_P(GameTypeTableTest, TypeAndNameInEitherLabelling)
{
    const TypedGame& g = GetParam();
    const Rational n = ParseN(g.n);
    const AffinePayoffs payoffs = Payoffs(g.payoffs);
    const auto typeOf = [&n](const AffinePayoffs& game) { return TypeOf(GameAnalysis(game).At(n).differences); };

    EXPECT_EQ(typeOf(payoffs), g.type);
    if (g.type != GameType::Degenerate) {
        EXPECT_EQ(TypeOfEquilibria(ValuesAt(payoffs, n)), g.type) << "the hand label disagrees with the definition";
    }
    EXPECT_EQ(SymmetricNameAt(payoffs, n), g.symmetricName);

    // The same game with the strategies named the other way round.
    const AffinePayoffs swapped = BothSwapped(payoffs);
    EXPECT_EQ(typeOf(swapped), g.type);
    EXPECT_EQ(SymmetricNameAt(swapped, n), g.symmetricName);

    // One player's strategies swapped: matching and avoiding trade places.
    GameType flipped = g.type;
    if (g.type == GameType::Coordination)
        flipped = GameType::AntiCoordination;
    else if (g.type == GameType::AntiCoordination)
        flipped = GameType::Coordination;
    EXPECT_EQ(typeOf(PlayerOneSwapped(payoffs)), flipped);
}

INSTANTIATE_TEST_SUITE_P(Games, GameTypeTableTest,
    ::testing::Values(
        // Symmetric games with R = A11, S = A12, T = A21, P = A22.
        TypedGame{"PrisonersDilemma", {"3", "3", "0", "5", "5", "0", "1", "1"}, "0", GameType::Dominance,
            SymmetricName::PrisonersDilemma},
        TypedGame{"Chicken", {"0", "0", "-1", "1", "1", "-1", "-10", "-10"}, "0", GameType::AntiCoordination,
            SymmetricName::Chicken},
        TypedGame{
            "StagHunt", {"4", "4", "0", "3", "3", "0", "2", "2"}, "0", GameType::Coordination, SymmetricName::StagHunt},
        TypedGame{
            "Deadlock", {"1", "1", "0", "3", "3", "0", "2", "2"}, "0", GameType::Dominance, SymmetricName::Deadlock},
        TypedGame{
            "Harmony", {"3", "3", "1", "2", "2", "1", "0", "0"}, "0", GameType::Dominance, SymmetricName::Harmony},
        // Symmetric and strict, but none of the five orders: P > R > T > S.
        TypedGame{
            "UnnamedCoordination", {"2", "2", "0", "1", "1", "0", "3", "3"}, "0", GameType::Coordination, std::nullopt},
        // Symmetric, with a tie: no name.
        TypedGame{"SymmetricTie", {"1", "1", "0", "0", "0", "0", "0", "0"}, "0", GameType::Degenerate, std::nullopt},
        TypedGame{"MatchingPennies", {"1", "-1", "-1", "1", "-1", "1", "1", "-1"}, "0", GameType::Cyclic, std::nullopt},
        TypedGame{
            "BattleOfTheSexes", {"3", "2", "0", "0", "0", "0", "2", "3"}, "0", GameType::Coordination, std::nullopt},
        TypedGame{"AllZeros", {"0", "0", "0", "0", "0", "0", "0", "0"}, "0", GameType::Degenerate, std::nullopt},
        // Hawk-Dove with V = n and a fight costing 4: chicken below the cost, a
        // prisoner's dilemma (hawk as the second strategy) above it, and no
        // name at the cost itself.
        TypedGame{"HawkDoveBelowCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "2",
            GameType::AntiCoordination, SymmetricName::Chicken},
        TypedGame{"HawkDoveAboveCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "6",
            GameType::Dominance, SymmetricName::PrisonersDilemma},
        TypedGame{"HawkDoveAtCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "4", GameType::Degenerate,
            std::nullopt}),
    [](const ::testing::TestParamInfo<TypedGame>& info) { return std::string(info.param.name); });

// Hawk-Dove with V = n: the ranges n < 0, n = 0, 0 < n < 4, n = 4, n > 4,
// the two single values degenerate.
TEST(GameTypeOfRange, EachRangeOfHawkDoveWithTheSinglePointsDegenerate)
{
    const GameAnalysis analysis(Payoffs({"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}));
    const std::vector<std::pair<std::string, GameType>> expected
        = {{"n<0", GameType::Dominance}, {"n=0", GameType::Degenerate}, {"0<n<4", GameType::AntiCoordination},
            {"n=4", GameType::Degenerate}, {"n>4", GameType::Dominance}};
    ASSERT_EQ(analysis.Ranges().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(RangeText(analysis.Ranges()[i]), expected[i].first);
        EXPECT_EQ(TypeOfRange(analysis, i), expected[i].second) << expected[i].first;
    }
}

// A range joined across a root takes the type of its open part, though the
// game at the root itself is degenerate.
TEST(GameTypeOfRange, AMergedRangeIsTheTypeOfItsOpenPart)
{
    // Player 2's S21 dominates; player 1's c = n only changes sign.
    const GameAnalysis analysis(Payoffs({"1", "1", "0", "0", "0", "1", "n", "0"}));
    ASSERT_EQ(analysis.Ranges().size(), 1U);
    EXPECT_EQ(TypeOfRange(analysis, 0), GameType::Dominance);
    EXPECT_EQ(TypeOf(analysis.At(0).differences), GameType::Degenerate);
    EXPECT_EQ(TypeOf(analysis.At(3).differences), GameType::Dominance);
}

} // namespace
} // namespace nash2x2
