// SPDX-License-Identifier: MIT
#include "analysis/derivation.h"

#include "analysis/gameanalysis.h"
#include "tests/analysis/definition.h"
#include "tests/support/game.h"
#include "tests/support/randomgames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;
using testsupport::SevenPayoffsOf;

AffinePayoffs Payoffs(const std::array<const char*, 8>& texts)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    return payoffs;
}

Values ValuesAt(const AffinePayoffs& payoffs, const Rational& n)
{
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = payoffs[i].At(n);
    return values;
}

// The best responses as one word each side of the point of indifference:
// "S12" for one answer over all of [0, 1], "any" for indifference
// everywhere, "S12|S11" for S12 below the point and S11 above it, with "-"
// for a side that is empty (the point at 0 or at 1).
std::string BestText(const PlayerDerivation& side, const char* first, const char* second)
{
    const auto word = [&](const std::optional<Best>& best) -> std::string {
        if (!best)
            return "-";
        return *best == Best::First ? first : (*best == Best::Second ? second : "any");
    };
    if (side.throughout)
        return word(side.throughout);
    return word(side.below) + "|" + word(side.above);
}

// Each player's side worked out by hand for the classic games, all eight
// payoffs in the order A11 B11 A12 B12 A21 B21 A22 B22.
struct NamedGame {
    const char* name;
    std::array<const char*, 8> payoffs;
    const char* n;
    const char* a;
    const char* c;
    std::optional<const char*> qStar;
    const char* playerOne; // BestText
    Dominance dominanceOne;
    const char* d;
    const char* e;
    std::optional<const char*> pStar;
    const char* playerTwo;
    Dominance dominanceTwo;
};

void PrintTo(const NamedGame& game, std::ostream* out)
{
    *out << game.name;
}

class DerivationTest : public ::testing::TestWithParam<NamedGame> { };

TEST_P(DerivationTest, NumbersAndBestResponsesAsWorkedOutByHand)
{
    const NamedGame& g = GetParam();
    const GameAnalysis analysis(Payoffs(g.payoffs));
    const Derivation d = DerivationAt(analysis, analysis.At(ParseN(g.n)));
    const auto text = [](const std::optional<Rational>& value) {
        return value ? std::optional<std::string>(RationalText(*value)) : std::nullopt;
    };
    const auto expected = [](const std::optional<const char*>& value) {
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    EXPECT_EQ(RationalText(d.differences[0].value), g.a);
    EXPECT_EQ(RationalText(d.differences[1].value), g.c);
    EXPECT_EQ(RationalText(d.differences[2].value), g.d);
    EXPECT_EQ(RationalText(d.differences[3].value), g.e);
    EXPECT_EQ(text(d.playerOne.star), expected(g.qStar));
    EXPECT_EQ(text(d.playerTwo.star), expected(g.pStar));
    EXPECT_EQ(BestText(d.playerOne, "S11", "S12"), g.playerOne);
    EXPECT_EQ(BestText(d.playerTwo, "S21", "S22"), g.playerTwo);
    EXPECT_EQ(d.playerOne.dominance, g.dominanceOne);
    EXPECT_EQ(d.playerTwo.dominance, g.dominanceTwo);
}

constexpr auto Neither = Dominance::Neither;

INSTANTIATE_TEST_SUITE_P(NamedGames, DerivationTest,
    ::testing::Values(
        // Heads or tails: each mixes, and each side of the point has its answer.
        NamedGame{"MatchingPennies", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "-1", "2", "2", "1/2", "S12|S11",
            Neither, "-2", "2", "1/2", "S21|S22", Neither},
        // The mixed point moves with n: at n = 0 p* = (0 - 1) / (0 - 3).
        NamedGame{"MatchingPenniesAtZero", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "0", "2", "2", "1/2", "S12|S11",
            Neither, "-2", "1", "1/3", "S21|S22", Neither},
        // At n = B21 player 2's point of indifference is p* = 0: S22 for every
        // p > 0.
        NamedGame{"MatchingPenniesAtB21", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "1", "2", "2", "1/2", "S12|S11",
            Neither, "-2", "0", "0", "-|S22", Dominance::SecondWeakly},
        // Defecting (S12, S22) is better whatever the other does; q* = -1 lies
        // outside the square.
        NamedGame{"PrisonersDilemma", {"3", "3", "0", "5", "5", "0", "1", "n"}, "1", "-2", "1", "-1", "S12",
            Dominance::SecondStrictly, "-2", "-1", "-1", "S22", Dominance::SecondStrictly},
        NamedGame{"Chicken", {"0", "0", "-1", "1", "1", "-1", "-10", "n"}, "-10", "-1", "-9", "9/10", "S11|S12",
            Neither, "-1", "9", "9/10", "S21|S22", Neither},
        NamedGame{"StagHunt", {"4", "4", "0", "3", "3", "0", "2", "2"}, "0", "1", "2", "2/3", "S12|S11", Neither, "1",
            "-2", "2/3", "S22|S21", Neither},
        NamedGame{"BattleOfTheSexes", {"3", "2", "0", "0", "0", "0", "2", "n"}, "3", "3", "2", "2/5", "S12|S11",
            Neither, "2", "-3", "3/5", "S22|S21", Neither},
        // A fraction n: e = 0 - 5/2.
        NamedGame{"BattleOfTheSexesAtFraction", {"3", "2", "0", "0", "0", "0", "2", "n"}, "5/2", "3", "2", "2/5",
            "S12|S11", Neither, "2", "-5/2", "5/9", "S22|S21", Neither},
        // Hawk-Dove with V = n and the cost of a fight 4: below 4 mixing at V/4.
        NamedGame{"HawkDoveBelowCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "2", "-1", "-1", "1/2",
            "S11|S12", Neither, "-1", "1", "1/2", "S21|S22", Neither},
        // Above it hawk (S11, S21) dominates.
        NamedGame{"HawkDoveAboveCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "6", "1", "-3", "3/2",
            "S11", Dominance::FirstStrictly, "1", "3", "3/2", "S21", Dominance::FirstStrictly},
        // At V = 4, a = d = 0: q* = 1, S11 best for every q < 1.
        NamedGame{"HawkDoveAtCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "4", "0", "-2", "1",
            "S11|-", Dominance::FirstWeakly, "0", "2", "1", "S21|-", Dominance::FirstWeakly},
        // Nothing to choose: every strategy as good as the other.
        NamedGame{"AllZeros", {"0", "0", "0", "0", "0", "0", "0", "n"}, "0", "0", "0", std::nullopt, "any",
            Dominance::Equivalent, "0", "0", std::nullopt, "any", Dominance::Equivalent},
        // a + c = 0 with c != 0: the gain is -c at every q, and no q*.
        NamedGame{"ConstantGain", {"1", "0", "2", "0", "0", "0", "1", "n"}, "1", "1", "-1", std::nullopt, "S11",
            Dominance::FirstStrictly, "0", "-1", "1", "S22|-", Dominance::SecondWeakly}),
    [](const ::testing::TestParamInfo<NamedGame>& info) { return std::string(info.param.name); });

// Which strategy the definition says is best against x: the sign of the
// first pure strategy's payoff minus the second's.
int GainSign(const Values& v, int player, const Q& x)
{
    const Q gain = player == 1 ? Q(testmodel::PurePayoff(v, 1, true, 0, x) - testmodel::PurePayoff(v, 1, false, 0, x))
                               : Q(testmodel::PurePayoff(v, 2, true, x, 0) - testmodel::PurePayoff(v, 2, false, x, 0));
    return sgn(gain);
}

int SignOf(Best best)
{
    return best == Best::First ? 1 : (best == Best::Second ? -1 : 0);
}

// The answers of one side hold at every x they claim, as the definition
// computes the payoffs: at 0, 1, the point of indifference and between.
void ExpectBestResponsesOfDefinition(
    const Values& v, int player, const PlayerDerivation& side, const std::string& where)
{
    std::vector<Q> grid = {0, Q(1, 3), Q(1, 2), 1};
    if (side.star && *side.star >= 0 && *side.star <= 1) {
        const Q star = *side.star;
        grid.insert(grid.end(), {star, Q(star / 2), Q((star + 1) / 2)});
        EXPECT_EQ(GainSign(v, player, star), 0) << where;
    }
    for (const Q& x : grid) {
        std::optional<Best> claimed = side.throughout;
        if (!claimed) {
            ASSERT_TRUE(side.star) << where;
            if (x < *side.star)
                claimed = side.below;
            else if (x > *side.star)
                claimed = side.above;
            else
                claimed = Best::Either;
        }
        ASSERT_TRUE(claimed) << where << " at x = " << x.get_str();
        EXPECT_EQ(SignOf(*claimed), GainSign(v, player, x)) << where << " at x = " << x.get_str();
    }
    // Better against both of the other's pure strategies, or as good
    // against one of them.
    const int first = GainSign(v, player, 1);
    const int second = GainSign(v, player, 0);
    Dominance dominance = Dominance::Neither;
    if (first == 0 && second == 0)
        dominance = Dominance::Equivalent;
    else if (first > 0 && second > 0)
        dominance = Dominance::FirstStrictly;
    else if (first < 0 && second < 0)
        dominance = Dominance::SecondStrictly;
    else if (first >= 0 && second >= 0)
        dominance = Dominance::FirstWeakly;
    else if (first <= 0 && second <= 0)
        dominance = Dominance::SecondWeakly;
    EXPECT_EQ(side.dominance, dominance) << where;
}

// Random seven-payoff games at every sign case, each at a few n around B21,
// and random games with n in several payoffs.
TEST(DerivationProperties, BestResponsesAgreeWithTheDefinition)
{
    for (const SevenPayoffs& state :
        testsupport::RandomGames(7, {testsupport::Scale::Small, testsupport::Scale::Mixed}, 3)) {
        const GameAnalysis analysis(state);
        const Rational b21(state.B21);
        for (const Rational& n : {Rational(b21 - 1), b21, Rational(b21 + Rational(1, 2))}) {
            const Derivation d = DerivationAt(analysis, EvaluateAt(state, n));
            const Values v = ValuesAt(analysis.Payoffs(), n);
            const std::string where = "seven payoffs B21 " + std::to_string(state.B21) + " at n " + n.get_str();
            ExpectBestResponsesOfDefinition(v, 1, d.playerOne, where);
            ExpectBestResponsesOfDefinition(v, 2, d.playerTwo, where);
        }
    }
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> small(-3, 3);
    for (int game = 0; game < 300; ++game) {
        AffinePayoffs payoffs;
        for (Affine& payoff : payoffs) {
            const int slope = small(random);
            const bool varies = small(random) > 1;
            payoff = Affine{Rational(varies ? slope : 0), Rational(small(random))};
        }
        const GameAnalysis analysis(payoffs);
        Rational half(small(random), 2);
        half.canonicalize();
        std::vector<Rational> ns = {half};
        ns.insert(ns.end(), analysis.Breakpoints().begin(), analysis.Breakpoints().end());
        for (const Rational& n : ns) {
            std::string where = "game";
            for (const Affine& payoff : payoffs)
                where += " " + AffineText(payoff);
            where += " at n " + n.get_str();
            const Derivation d = DerivationAt(analysis, analysis.At(n));
            const Values v = ValuesAt(payoffs, n);
            ExpectBestResponsesOfDefinition(v, 1, d.playerOne, where);
            ExpectBestResponsesOfDefinition(v, 2, d.playerTwo, where);
            // Each difference is what the payoffs at n make it, 0 at its root.
            const std::array<Q, 4> differences = {Q(v[0] - v[4]), Q(v[6] - v[2]), Q(v[1] - v[3]), Q(v[5] - v[7])};
            for (std::size_t i = 0; i < differences.size(); ++i) {
                EXPECT_EQ(d.differences[i].value, differences[i]) << where;
                if (d.differences[i].root) {
                    EXPECT_EQ(d.differences[i].expression.At(*d.differences[i].root), 0) << where;
                }
            }
        }
    }
}

// Where the differences change sign, seen from the range that holds n.
TEST(DerivationRanges, SinglePointsAndRootsInsideAMergedRange)
{
    // Matching pennies as seven payoffs: e = 1 - n, so n = 1 is a range of
    // its own, and n = -1 lies below it.
    const SevenPayoffs pennies = SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1});
    const GameAnalysis penniesAnalysis(pennies);
    const Derivation atB21 = DerivationAt(penniesAnalysis, EvaluateAt(pennies, 1));
    EXPECT_TRUE(atB21.singlePoint);
    ASSERT_TRUE(atB21.differences[3].root);
    EXPECT_EQ(*atB21.differences[3].root, 1);
    EXPECT_FALSE(atB21.differences[3].rootInsideRange);
    const Derivation below = DerivationAt(penniesAnalysis, EvaluateAt(pennies, -1));
    EXPECT_FALSE(below.singlePoint);
    EXPECT_FALSE(below.differences[3].rootInsideRange);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(below.differences[i].root) << i;

    // Player 2's S21 strictly dominates, so c = n changing sign at 0 never
    // changes the one equilibrium (s11;s21): one range, holding c's root.
    const GameAnalysis merged(Payoffs({"1", "1", "0", "0", "0", "1", "n", "0"}));
    ASSERT_EQ(merged.Ranges().size(), 1U);
    for (const Rational& n : {Rational(-2), Rational(0), Rational(5)}) {
        const Derivation d = DerivationAt(merged, merged.At(n));
        EXPECT_FALSE(d.singlePoint);
        EXPECT_TRUE(d.differences[1].rootInsideRange) << n.get_str();
        EXPECT_FALSE(d.differences[0].root);
    }
}

// The extremes of 32-bit payoffs stay exact: d and a reach 2^32 - 1.
TEST(DerivationLimits, DifferencesOfExtremePayoffsAreExact)
{
    const SevenPayoffs state = SevenPayoffsOf({INT32_MAX, INT32_MAX, 0, INT32_MIN, INT32_MIN, INT32_MIN, 0});
    const GameAnalysis analysis(state);
    const Derivation d = DerivationAt(analysis, EvaluateAt(state, ParseN("2147483647")));
    const Rational widest(FromInt64(std::int64_t{INT32_MAX} - INT32_MIN));
    EXPECT_EQ(d.differences[0].value, widest);
    EXPECT_EQ(d.differences[2].value, widest);
    EXPECT_EQ(RationalText(d.differences[3].value), "-4294967295");
    EXPECT_EQ(d.playerTwo.dominance, Dominance::Neither);
    EXPECT_FALSE(d.playerTwo.throughout);
}

} // namespace
} // namespace nash2x2
