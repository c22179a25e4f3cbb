// SPDX-License-Identifier: MIT
#include "analysis/gametype.h"

#include "analysis/gameanalysis.h"
#include "tests/analysis/definition.h"
#include "tests/support/randomgames.h"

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
        EXPECT_EQ(NIntervalText(analysis.Ranges()[i]), expected[i].first);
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

// The type from the signs of the payoff differences at n, worked from the
// payoffs' values alone: a tie anywhere is degenerate; a player whose
// difference against both of the other's strategies favours the same
// strategy has a dominant one; else both matching the other's choice is
// coordination, both avoiding it anti-coordination, one of each a chase.
GameType ModelType(const AffinePayoffs& payoffs, const Rational& n)
{
    const Values v = ValuesAt(payoffs, n);
    const int a = sgn(Q(v[0] - v[4]));
    const int c = sgn(Q(v[6] - v[2]));
    const int d = sgn(Q(v[1] - v[3]));
    const int e = sgn(Q(v[5] - v[7]));
    if (a == 0 || c == 0 || d == 0 || e == 0)
        return GameType::Degenerate;
    // Player 1 prefers S11 against S21 when a > 0 and against S22 when c < 0.
    if (a * c < 0 || d * e > 0)
        return GameType::Dominance;
    if (a > 0 && d > 0)
        return GameType::Coordination;
    if (a < 0 && d < 0)
        return GameType::AntiCoordination;
    return GameType::Cyclic;
}

// Values of n to ask about: every root of a payoff difference, the points
// between and beyond them, and a few others; for the names, the roots of
// the differences of any two payoffs too.
std::vector<Rational> SampleNs(const AffinePayoffs& payoffs)
{
    std::vector<Rational> roots;
    for (std::size_t i = 0; i < payoffs.size(); ++i) {
        for (std::size_t j = i + 1; j < payoffs.size(); ++j) {
            const Affine difference = payoffs[i] - payoffs[j];
            if (!difference.IsConstant())
                roots.push_back(difference.Root());
        }
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    std::vector<Rational> ns = roots;
    for (std::size_t i = 0; i + 1 < roots.size(); ++i)
        ns.emplace_back((roots[i] + roots[i + 1]) / 2);
    if (!roots.empty()) {
        ns.emplace_back(roots.front() - Rational(7, 3));
        ns.emplace_back(roots.back() + Rational(5, 2));
    }
    for (const int n : {-100, 0, 1, 100})
        ns.emplace_back(n);
    return ns;
}

// The type a range names for each of its values, with its inner points,
// is the type at that value, for general, seven-payoff and symmetric games;
// a name given to a range holds at every value of it.
TEST(RangeType, TheTypeNamedForAnyNIsTheTypeAtN)
{
    std::vector<AffinePayoffs> games = testsupport::RandomAffinePayoffs(3201, 800);
    const std::vector<AffinePayoffs> symmetric = testsupport::RandomAffinePayoffs(3202, 800, true);
    games.insert(games.end(), symmetric.begin(), symmetric.end());
    for (const SevenPayoffs& state : testsupport::RandomGames(3203, {testsupport::Scale::Small}, 4))
        games.push_back(PayoffsOf(state));
    int exceptions = 0;
    int names = 0;
    for (const AffinePayoffs& payoffs : games) {
        const GameAnalysis analysis(payoffs);
        // Every range at once, as the JSON asks; TypeAt below asks one
        // range alone.
        const std::vector<RangeType> types = RangeTypesOf(analysis);
        ASSERT_EQ(types.size(), analysis.Ranges().size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            exceptions += static_cast<int>(!types[i].exceptions.empty());
            names += static_cast<int>(types[i].name.has_value());
            EXPECT_EQ(TypeOfRange(analysis, i), types[i].type);
        }
        for (const Rational& n : SampleNs(payoffs)) {
            const std::size_t index = analysis.RangeIndexOf(n);
            const RangeType& type = types.at(index);
            const std::string where = NIntervalText(analysis.Ranges()[index]) + " at n = " + n.get_str() + " of "
                + AffineText(payoffs[0]) + " " + AffineText(payoffs[1]) + " " + AffineText(payoffs[2]) + " "
                + AffineText(payoffs[3]) + " " + AffineText(payoffs[4]) + " " + AffineText(payoffs[5]) + " "
                + AffineText(payoffs[6]) + " " + AffineText(payoffs[7]);
            EXPECT_EQ(type.At(n), ModelType(payoffs, n)) << where;
            EXPECT_EQ(TypeAt(analysis, n), ModelType(payoffs, n)) << where;
            if (type.name) {
                EXPECT_EQ(SymmetricNameAt(payoffs, n), type.name) << where;
            }
        }
        // Each exception is a part of its range, and a name that fails
        // somewhere in a range is not given to it.
        for (std::size_t i = 0; i < types.size(); ++i) {
            for (const TypeException& exception : types[i].exceptions) {
                ASSERT_TRUE(exception.part.low && exception.part.high);
                EXPECT_TRUE(analysis.Ranges()[i].Contains(*exception.part.low));
                EXPECT_NE(exception.type, types[i].type);
            }
            if (!types[i].name) {
                const std::optional<SymmetricName> inside = SymmetricNameAt(payoffs, analysis.PointIn(i));
                if (inside) {
                    bool differs = false;
                    for (const Rational& n : SampleNs(payoffs))
                        differs
                            = differs || (analysis.Ranges()[i].Contains(n) && SymmetricNameAt(payoffs, n) != inside);
                    EXPECT_TRUE(differs) << "range " << NIntervalText(analysis.Ranges()[i]) << " loses its name";
                }
            }
        }
    }
    // The walk met the cases it is about.
    EXPECT_GT(exceptions, 50);
    EXPECT_GT(names, 50);
}

// The explorer's case: n n n 1 0 3 2 n has one range n>1 with a single pure
// equilibrium, dominance, but c = 2 - n and e = 3 - n vanish inside it.
TEST(RangeType, InnerBreakpointsOfAMergedRangeAreNamedWithTheirType)
{
    const GameAnalysis analysis(Payoffs({"n", "n", "n", "1", "0", "3", "2", "n"}));
    const std::size_t last = analysis.Ranges().size() - 1;
    ASSERT_EQ(NIntervalText(analysis.Ranges()[last]), "n>1");
    const RangeType type = RangeTypeOf(analysis, last);
    EXPECT_EQ(type.type, GameType::Dominance);
    ASSERT_EQ(type.exceptions.size(), 2U);
    EXPECT_EQ(NIntervalText(type.exceptions[0].part), "n=2");
    EXPECT_EQ(NIntervalText(type.exceptions[1].part), "n=3");
    EXPECT_EQ(type.exceptions[0].type, GameType::Degenerate);
    EXPECT_EQ(type.exceptions[1].type, GameType::Degenerate);
    EXPECT_EQ(TypeAt(analysis, 2), GameType::Degenerate);
    EXPECT_EQ(TypeAt(analysis, Rational(5, 2)), GameType::Dominance);
    // A single value is its own type and has no exceptions.
    const RangeType point = RangeTypeOf(analysis, 1);
    EXPECT_EQ(NIntervalText(analysis.Ranges()[1]), "n=0");
    EXPECT_EQ(point.type, GameType::Degenerate);
    EXPECT_TRUE(point.exceptions.empty());
}

// A symmetric game whose order of payoffs changes inside a range of one
// equilibrium: a prisoner's dilemma for 1 < n < 3 turns into deadlock below
// n = 1, so the range has no one name; with the order fixed it has.
TEST(RangeType, ANameOnlyWhereItHoldsAllThroughTheRange)
{
    // R = n, S = 0, T = 3, P = 1: T > R for n < 3; R > P for n > 1.
    const GameAnalysis changing(Payoffs({"n", "n", "0", "3", "3", "0", "1", "1"}));
    ASSERT_EQ(NIntervalText(changing.Ranges()[0]), "n<3");
    EXPECT_EQ(SymmetricNameAt(changing.Payoffs(), 2), SymmetricName::PrisonersDilemma);
    EXPECT_EQ(SymmetricNameAt(changing.Payoffs(), Rational(1, 2)), SymmetricName::Deadlock);
    EXPECT_EQ(RangeTypeOf(changing, 0).name, std::nullopt);
    // Hawk-Dove: chicken all through 0 < n < 4, a prisoner's dilemma above.
    const GameAnalysis hawkDove(Payoffs({"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}));
    EXPECT_EQ(RangeTypeOf(hawkDove, 2).name, SymmetricName::Chicken);
    EXPECT_EQ(RangeTypeOf(hawkDove, 4).name, SymmetricName::PrisonersDilemma);
    EXPECT_EQ(RangeTypeOf(hawkDove, 1).name, std::nullopt);
    // Symmetric at n = 0 only: no range of it is named.
    const GameAnalysis once(Payoffs({"3", "3+n", "0", "5", "5", "0", "1", "1"}));
    for (std::size_t i = 0; i < once.Ranges().size(); ++i)
        EXPECT_EQ(RangeTypeOf(once, i).name, std::nullopt) << NIntervalText(once.Ranges()[i]);
}

} // namespace
} // namespace nash2x2
