// SPDX-License-Identifier: MIT
#include "analysis/derivation.h"

#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nash2x2 {
namespace {

using testsupport::Game;

// Each player's side of the derivation, worked out by hand for the classic
// games, written in the window's order A11 B11 A12 B12 A21 B21 A22 with n
// as the eighth payoff.
struct NamedGame {
    const char* name;
    std::array<std::int32_t, 7> payoffs;
    const char* n;
    std::int64_t a, c;
    std::optional<const char*> qStar;
    bool qStarInside;
    Dominance playerOne;
    std::int64_t d;
    const char* e;
    std::optional<const char*> pStar;
    bool pStarInside;
    Dominance playerTwo;
    Range range;
};

void PrintTo(const NamedGame& game, std::ostream* out)
{
    *out << game.name;
}

class DerivationTest : public ::testing::TestWithParam<NamedGame> { };

TEST_P(DerivationTest, NumbersAndDominanceAsWorkedOutByHand)
{
    const NamedGame& g = GetParam();
    const GameState state = Game(g.payoffs);
    const Derivation d = DerivationAt(state, EvaluateAt(state, ParseN(g.n)));
    const auto text = [](const std::optional<Rational>& value) {
        return value ? std::optional<std::string>(RationalText(*value)) : std::nullopt;
    };
    const auto expected = [](const std::optional<const char*>& value) {
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    EXPECT_EQ(d.a, g.a);
    EXPECT_EQ(d.c, g.c);
    EXPECT_EQ(text(d.qStar), expected(g.qStar));
    EXPECT_EQ(d.qStarInside, g.qStarInside);
    EXPECT_EQ(d.playerOne, g.playerOne);
    EXPECT_EQ(d.d, g.d);
    EXPECT_EQ(RationalText(d.e), g.e);
    EXPECT_EQ(text(d.pStar), expected(g.pStar));
    EXPECT_EQ(d.pStarInside, g.pStarInside);
    EXPECT_EQ(d.playerTwo, g.playerTwo);
    EXPECT_EQ(d.range, g.range);
}

constexpr auto Neither = Dominance::Neither;

INSTANTIATE_TEST_SUITE_P(NamedGames, DerivationTest,
    ::testing::Values(
        // Heads or tails: neither player has a better strategy, both mix.
        NamedGame{"MatchingPennies", {1, -1, -1, 1, -1, 1, 1}, "-1", 2, 2, "1/2", true, Neither, -2, "2", "1/2", true,
            Neither, Range::Below},
        // The mixed point moves with n: at n = 0 p* = (0 - 1) / (0 - 3).
        NamedGame{"MatchingPenniesAtZero", {1, -1, -1, 1, -1, 1, 1}, "0", 2, 2, "1/2", true, Neither, -2, "1", "1/3",
            true, Neither, Range::Below},
        // Defecting (S12, S22) is better whatever the other does.
        NamedGame{"PrisonersDilemma", {3, 3, 0, 5, 5, 0, 1}, "1", -2, 1, "-1", false, Dominance::SecondStrictly, -2,
            "-1", "-1", false, Dominance::SecondStrictly, Range::Above},
        NamedGame{"Chicken", {0, 0, -1, 1, 1, -1, -10}, "-10", -1, -9, "9/10", true, Neither, -1, "9", "9/10", true,
            Neither, Range::Below},
        NamedGame{"BattleOfTheSexes", {3, 2, 0, 0, 0, 0, 2}, "3", 3, 2, "2/5", true, Neither, 2, "-3", "3/5", true,
            Neither, Range::Above},
        // At n = B21 player 2 gains by S21 only against S11.
        NamedGame{"BattleOfTheSexesAtB21", {3, 2, 0, 0, 0, 0, 2}, "0", 3, 2, "2/5", true, Neither, 2, "0", "0", false,
            Dominance::FirstWeakly, Range::At},
        // A fraction n between the payoffs: e = 0 - 5/2.
        NamedGame{"BattleOfTheSexesAtFraction", {3, 2, 0, 0, 0, 0, 2}, "5/2", 3, 2, "2/5", true, Neither, 2, "-5/2",
            "5/9", true, Neither, Range::Above},
        // Nothing to choose: every strategy as good as the other, p* = 0/0.
        NamedGame{"AllZeros", {0, 0, 0, 0, 0, 0, 0}, "0", 0, 0, std::nullopt, false, Dominance::Equivalent, 0, "0",
            std::nullopt, false, Dominance::Equivalent, Range::At}),
    [](const ::testing::TestParamInfo<NamedGame>& info) { return std::string(info.param.name); });

// The extremes of 32-bit payoffs stay exact: d and a reach 2^32 - 1.
TEST(DerivationLimits, DifferencesOfExtremePayoffsAreExact)
{
    const GameState state = Game({INT32_MAX, INT32_MAX, 0, INT32_MIN, INT32_MIN, INT32_MIN, 0});
    const Derivation d = DerivationAt(state, EvaluateAt(state, ParseN("2147483647")));
    EXPECT_EQ(d.a, std::int64_t{INT32_MAX} - INT32_MIN);
    EXPECT_EQ(d.d, std::int64_t{INT32_MAX} - INT32_MIN);
    EXPECT_EQ(RationalText(d.e), "-4294967295");
    EXPECT_EQ(d.playerTwo, Dominance::Neither);
    EXPECT_TRUE(d.pStarInside);
}

} // namespace
} // namespace nash2x2
