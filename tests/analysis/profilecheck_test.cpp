// SPDX-License-Identifier: MIT
// Checking a profile against the definition of equilibrium: over random
// games and values of n, every corner and an inner point of every listed set
// is an equilibrium, named by its set, and every other profile on the grid
// of 0, 1, p* and q* (and the midpoints between them) is not, with each
// player's payoffs, gain and deviation worked out here from the payoffs.
#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/profilecheck.h"

#include "tests/analysis/definition.h"
#include "tests/support/randomgames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;

struct Case {
    AffinePayoffs payoffs;
    Q n;
};

std::string Describe(const Case& c, const Q& p, const Q& q)
{
    std::string text = "game";
    for (const Affine& payoff : c.payoffs)
        text += " [" + AffineText(payoff) + "]";
    return text + " at n = " + c.n.get_str() + ", p = " + p.get_str() + ", q = " + q.get_str();
}

Values ValuesAt(const AffinePayoffs& payoffs, const Q& n)
{
    Values v;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = payoffs[i].a * n + payoffs[i].b;
    return v;
}

// Seven-payoff games of every sign case, small and at the ends of 32 bits,
// at n below, at and above B21, where n + K is 0 (p* is 0/0 there), and at
// a fraction.
std::vector<Case> SevenPayoffCases()
{
    using testsupport::Scale;
    std::vector<Case> cases;
    for (const SevenPayoffs& state : testsupport::RandomGames(77, {Scale::Small, Scale::Corners}, 6)) {
        const Q b21 = state.B21;
        const Q k = Q(state.B11) - state.B21 - state.B12;
        for (const Q& n : {Q(b21 - 1), b21, Q(b21 + 1), Q(-k), Q(b21 + Q(1, 3))})
            cases.push_back({PayoffsOf(state), n});
    }
    return cases;
}

// Eight payoffs, half of them constant, with small coefficients in halves
// so that differences vanish often, at every n where one of a, c, d and e
// does and at a point between.
std::vector<Case> EightPayoffCases()
{
    std::mt19937_64 random(4242);
    std::uniform_int_distribution<int> halves(-4, 4);
    std::bernoulli_distribution constant(0.5);
    std::vector<Case> cases;
    for (int i = 0; i < 600; ++i) {
        AffinePayoffs payoffs;
        for (Affine& payoff : payoffs) {
            payoff.a = constant(random) ? Q(0) : Q(halves(random), 2);
            payoff.b = Q(halves(random), 2);
            payoff.a.canonicalize();
            payoff.b.canonicalize();
        }
        std::vector<Q> ns = {Q(halves(random), 3)};
        // A11 - A21, A22 - A12, B11 - B12, B21 - B22 as slope and constant.
        constexpr std::array<std::pair<std::size_t, std::size_t>, 4> differences = {{{0, 4}, {6, 2}, {1, 3}, {5, 7}}};
        for (const auto& [x, y] : differences) {
            const Q slope = payoffs[x].a - payoffs[y].a;
            if (slope != 0)
                ns.push_back(Q((payoffs[y].b - payoffs[x].b) / slope));
        }
        for (Q& n : ns) {
            n.canonicalize();
            cases.push_back({payoffs, n});
        }
    }
    return cases;
}

bool Holds(const ExactPiece& piece, const Q& p, const Q& q)
{
    return piece.p.low <= p && p <= piece.p.high && piece.q.low <= q && q <= piece.q.high;
}

// Each player's numbers against the definition: the payoff, the two pure
// strategies' payoffs, the gain, and the strategy that makes it.
testing::AssertionResult PlayersAgree(const ProfileCheck& check, const Values& v, const Q& p, const Q& q)
{
    const Strategy names[2][2] = {{Strategy::S11, Strategy::S12}, {Strategy::S21, Strategy::S22}};
    for (const int player : {1, 2}) {
        const PlayerCheck& got = check.players[static_cast<std::size_t>(player - 1)];
        const Q u = testmodel::Payoff(v, player, p, q);
        const Q first = testmodel::PurePayoff(v, player, true, p, q);
        const Q second = testmodel::PurePayoff(v, player, false, p, q);
        const Q gain = std::max(first, second) - u;
        std::optional<Strategy> deviation;
        if (gain > 0)
            deviation = names[player - 1][first > second ? 0 : 1];
        if (got.payoff != u || got.first != first || got.second != second || got.gain != gain
            || got.deviation != deviation)
            return testing::AssertionFailure()
                << "player " << player << ": payoff " << got.payoff.get_str() << " (" << u.get_str() << "), pure "
                << got.first.get_str() << " and " << got.second.get_str() << " (" << first.get_str() << " and "
                << second.get_str() << "), gain " << got.gain.get_str() << " (" << gain.get_str() << ")";
    }
    return testing::AssertionSuccess();
}

TEST(ProfileCheckTest, ListedSetsAreEquilibriaAndTheRestAreNot)
{
    for (const std::vector<Case>& cases : {SevenPayoffCases(), EightPayoffCases()}) {
        for (const Case& c : cases) {
            const GameAnalysis analysis(c.payoffs);
            const GameAtN game = analysis.At(c.n);
            const Values v = ValuesAt(c.payoffs, c.n);

            // The first listed set that holds the profile names it.
            const auto expectedPiece = [&game](const Q& p, const Q& q) -> std::optional<std::size_t> {
                for (std::size_t i = 0; i < game.pieces.size(); ++i) {
                    if (Holds(game.pieces[i], p, q))
                        return i;
                }
                return std::nullopt;
            };

            for (const ExactPiece& piece : game.pieces) {
                const std::vector<std::pair<Q, Q>> points = {{piece.p.low, piece.q.low}, {piece.p.low, piece.q.high},
                    {piece.p.high, piece.q.low}, {piece.p.high, piece.q.high},
                    {Q((piece.p.low + piece.p.high) / 2), Q((piece.q.low + piece.q.high) / 2)}};
                for (const auto& [p, q] : points) {
                    const ProfileCheck check = CheckProfile(analysis, c.n, p, q);
                    EXPECT_TRUE(testmodel::IsEquilibrium(v, p, q)) << Describe(c, p, q);
                    EXPECT_TRUE(check.equilibrium) << Describe(c, p, q);
                    EXPECT_EQ(check.piece, expectedPiece(p, q)) << Describe(c, p, q);
                    EXPECT_TRUE(PlayersAgree(check, v, p, q)) << Describe(c, p, q);
                }
            }

            for (const Q& p : testmodel::Grid(testmodel::PIndifference(v))) {
                for (const Q& q : testmodel::Grid(testmodel::QIndifference(v))) {
                    const ProfileCheck check = CheckProfile(analysis, c.n, p, q);
                    const bool listed = expectedPiece(p, q).has_value();
                    EXPECT_EQ(check.equilibrium, listed) << Describe(c, p, q);
                    EXPECT_EQ(check.equilibrium, testmodel::IsEquilibrium(v, p, q)) << Describe(c, p, q);
                    EXPECT_EQ(check.piece, expectedPiece(p, q)) << Describe(c, p, q);
                    EXPECT_TRUE(PlayersAgree(check, v, p, q)) << Describe(c, p, q);
                }
            }
        }
    }
}

} // namespace
} // namespace nash2x2
