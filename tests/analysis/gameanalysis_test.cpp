// SPDX-License-Identifier: MIT
// The analysis of games with payoffs affine in n, against the game itself.
//
// The model here works from the eight payoffs alone, with exact rationals:
// the values of n where a player's payoff difference between two strategies
// changes sign, each player's point of indifference, and whether a profile
// is an equilibrium by the definition. At every breakpoint and inside every
// range, the listed pieces must be exactly the equilibria (compared at 0, 1,
// the points of indifference and the midpoints between them, which is exact
// for unions of rectangles with those corners), and each payoff interval the
// least and greatest payoff over the piece's corners. The seven-payoff game
// must come out as the analysis of seven payoffs has it.
#include "analysis/affine.h"
#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"

#include "tests/analysis/definition.h"
#include "tests/support/game.h"
#include "tests/support/randomgames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace nash2x2 {
namespace {

using Q = mpq_class;

Q Whole(std::int64_t value)
{
    return Q(std::to_string(value), 10);
}

// slope n + constant.
struct Line {
    Q slope;
    Q constant;

    [[nodiscard]] Q At(const Q& n) const { return slope * n + constant; }
};

Line operator-(const Line& x, const Line& y)
{
    return {x.slope - y.slope, x.constant - y.constant};
}

// A11 B11 A12 B12 A21 B21 A22 B22.
using Game = std::array<Line, 8>;

AffinePayoffs ToPayoffs(const Game& g)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < g.size(); ++i)
        payoffs[i] = {g[i].slope, g[i].constant};
    return payoffs;
}

std::string Describe(const Game& g)
{
    std::string text = "game";
    for (const Line& line : g)
        text += " [" + line.slope.get_str() + "n+" + line.constant.get_str() + "]";
    return text;
}

// One player's payoffs at n in the cells (S11,S21), (S11,S22), (S12,S21),
// (S12,S22).
struct Cells {
    Q w11, w12, w21, w22;
};

Cells First(const Game& g, const Q& n)
{
    return {g[0].At(n), g[2].At(n), g[4].At(n), g[6].At(n)};
}

Cells Second(const Game& g, const Q& n)
{
    return {g[1].At(n), g[3].At(n), g[5].At(n), g[7].At(n)};
}

Q Expected(const Cells& w, const Q& p, const Q& q)
{
    const Q notP = 1 - p;
    const Q notQ = 1 - q;
    return Q(p * q * w.w11) + Q(p * notQ * w.w12) + Q(notP * q * w.w21) + Q(notP * notQ * w.w22);
}

bool IsNashEquilibrium(const Game& g, const Q& n, const Q& p, const Q& q)
{
    const Cells first = First(g, n);
    const Cells second = Second(g, n);
    const Q u1 = Expected(first, p, q);
    const Q u2 = Expected(second, p, q);
    return u1 >= Expected(first, 1, q) && u1 >= Expected(first, 0, q) && u2 >= Expected(second, p, 1)
        && u2 >= Expected(second, p, 0);
}

// A player's gain from the first strategy over the second: `against1` when
// the other plays its first strategy, `against2` when its second. Player 1
// compares rows against q, player 2 columns against p.
struct Gain {
    Line against1;
    Line against2;
};

Gain PlayerOneGain(const Game& g)
{
    return {g[0] - g[4], g[2] - g[6]}; // A11 - A21, A12 - A22
}

Gain PlayerTwoGain(const Game& g)
{
    return {g[1] - g[3], g[5] - g[7]}; // B11 - B12, B21 - B22
}

// The other player's probability x of its first strategy where the gain
// x against1 + (1 - x) against2 vanishes; none where it never or always does.
std::optional<Q> Indifference(const Gain& gain, const Q& n)
{
    const Q x = gain.against1.At(n);
    const Q y = gain.against2.At(n);
    if (x == y)
        return std::nullopt;
    return Q(y / (y - x));
}

// The same, continued to the n where both values vanish, if that point is a
// removable one of the function of n.
std::optional<Q> ContinuedIndifference(const Gain& gain, const Q& n)
{
    if (auto at = Indifference(gain, n))
        return at;
    const Line below = gain.against2 - gain.against1;
    if (gain.against2.At(n) != 0 || below.slope == 0)
        return std::nullopt;
    return Indifference(gain, n + 1);
}

std::vector<Q> ModelBreakpoints(const Game& g)
{
    std::vector<Q> roots;
    for (const Gain& gain : {PlayerOneGain(g), PlayerTwoGain(g)}) {
        for (const Line* line : {&gain.against1, &gain.against2}) {
            if (line->slope != 0)
                roots.push_back(Q(-line->constant / line->slope));
        }
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

bool StrictlyInside(const std::optional<Q>& x)
{
    return x && *x > 0 && *x < 1;
}

using testmodel::Grid; // 0, 1 and the root where it lies inside, and the points between them

bool Holds(const NInterval& range, const Q& n)
{
    if (range.low && (range.lowClosed ? n < *range.low : n <= *range.low))
        return false;
    if (range.high && (range.highClosed ? n > *range.high : n >= *range.high))
        return false;
    return true;
}

testing::AssertionResult SameInterval(const char* what, const ExactInterval& got, const Q& low, const Q& high)
{
    if (got.low == low && got.high == high)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << " is [" << got.low.get_str() << ";" << got.high.get_str()
                                       << "], expected [" << low.get_str() << ";" << high.get_str() << "]";
}

bool Within(const ExactPiece& inner, const ExactPiece& outer)
{
    return outer.p.low <= inner.p.low && inner.p.high <= outer.p.high && outer.q.low <= inner.q.low
        && inner.q.high <= outer.q.high;
}

testing::AssertionResult AgreesAt(const Game& g, const GameAnalysis& analysis, const Q& n)
{
    const GameAtN game = analysis.At(n);
    if (game.n != n)
        return testing::AssertionFailure() << "wrong n";
    if (game.rangeIndex >= analysis.Ranges().size() || !Holds(analysis.Ranges()[game.rangeIndex], n))
        return testing::AssertionFailure() << "range " << game.rangeIndex << " does not hold n";
    const std::vector<NInterval> unmerged = analysis.UnmergedRanges();
    for (const std::vector<NInterval>* list : {&analysis.Ranges(), &unmerged}) {
        for (const NInterval& range : *list) {
            if (range.Contains(n) != Holds(range, n))
                return testing::AssertionFailure() << NIntervalText(range) << " says wrongly whether it holds n";
        }
    }
    // a, c, d and e as the gains against each strategy of the other player.
    const Gain one = PlayerOneGain(g);
    const Gain two = PlayerTwoGain(g);
    const DifferencesAtN& at = game.differences;
    if (at.a != one.against1.At(n) || at.c != -one.against2.At(n) || at.d != two.against1.At(n)
        || at.e != two.against2.At(n))
        return testing::AssertionFailure() << "the differences at n differ";
    const int eSign = sgn(two.against2.At(n));
    if (game.range != (eSign > 0 ? SideOfB21::Below : (eSign == 0 ? SideOfB21::At : SideOfB21::Above)))
        return testing::AssertionFailure() << "the range by e's sign differs";

    // q is player 2's probability of S21, found from player 1's gains.
    const std::optional<Q> qRoot = Indifference(PlayerOneGain(g), n);
    const std::optional<Q> pRoot = Indifference(PlayerTwoGain(g), n);
    if (game.qStar != ContinuedIndifference(PlayerOneGain(g), n))
        return testing::AssertionFailure() << "q* differs";
    if (game.pStar != ContinuedIndifference(PlayerTwoGain(g), n))
        return testing::AssertionFailure() << "p* differs";
    if (analysis.QStar().has_value() != (analysis.QStar() && analysis.QStar()->At(n) == game.qStar))
        return testing::AssertionFailure() << "q* at n is not the ratio's value";

    const auto value = [](End end, const std::optional<Q>& root) -> std::optional<Q> {
        if (end == End::Zero)
            return Q(0);
        if (end == End::One)
            return Q(1);
        return StrictlyInside(root) ? root : std::nullopt;
    };
    const Cells first = First(g, n);
    const Cells second = Second(g, n);
    for (std::size_t i = 0; i < game.pieces.size(); ++i) {
        const ExactPiece& piece = game.pieces[i];
        const Piece& shape = piece.shape;
        const std::optional<Q> pLow = value(shape.p.low, pRoot);
        const std::optional<Q> pHigh = value(shape.p.high, pRoot);
        const std::optional<Q> qLow = value(shape.q.low, qRoot);
        const std::optional<Q> qHigh = value(shape.q.high, qRoot);
        if (!pLow || !pHigh || !qLow || !qHigh)
            return testing::AssertionFailure() << "piece " << i << " ends at a root outside (0, 1)";
        if (auto same = SameInterval("p", piece.p, *pLow, *pHigh); !same)
            return same << " in piece " << i;
        if (auto same = SameInterval("q", piece.q, *qLow, *qHigh); !same)
            return same << " in piece " << i;
        for (const auto& [name, cells, got] :
            {std::tuple{"u1", &first, &piece.u1}, std::tuple{"u2", &second, &piece.u2}}) {
            const std::vector<Q> corners = {Expected(*cells, *pLow, *qLow), Expected(*cells, *pLow, *qHigh),
                Expected(*cells, *pHigh, *qLow), Expected(*cells, *pHigh, *qHigh)};
            const auto [low, high] = std::minmax_element(corners.begin(), corners.end());
            if (auto same = SameInterval(name, *got, *low, *high); !same)
                return same << " in piece " << i;
        }
        for (std::size_t j = 0; j < game.pieces.size(); ++j) {
            if (j != i && Within(piece, game.pieces[j]))
                return testing::AssertionFailure() << "piece " << i << " lies within piece " << j;
        }
    }

    for (const Q& p : Grid(pRoot)) {
        for (const Q& q : Grid(qRoot)) {
            const bool equilibrium = IsNashEquilibrium(g, n, p, q);
            const bool listed = std::any_of(game.pieces.begin(), game.pieces.end(), [&](const ExactPiece& piece) {
                return piece.p.low <= p && p <= piece.p.high && piece.q.low <= q && q <= piece.q.high;
            });
            if (equilibrium != listed)
                return testing::AssertionFailure()
                    << (equilibrium ? "equilibrium not listed" : "listed, no equilibrium") << ": p = " << p.get_str()
                    << ", q = " << q.get_str();
        }
    }
    return testing::AssertionSuccess();
}

// The ranges run from -∞ to +∞ without gap or overlap, change only at
// breakpoints, and the merged ones are the unmerged ones with neighbours of
// equal pieces joined.
testing::AssertionResult RangesAreWellFormed(const GameAnalysis& analysis)
{
    const std::vector<Q>& points = analysis.Breakpoints();
    const std::vector<NInterval>& unmerged = analysis.UnmergedRanges();
    if (unmerged.size() != 2 * points.size() + 1)
        return testing::AssertionFailure()
            << unmerged.size() << " unmerged ranges for " << points.size() << " breakpoints";
    for (std::size_t i = 0; i < unmerged.size(); ++i) {
        const NInterval& r = unmerged[i];
        const std::optional<Q> low = i == 0 ? std::nullopt : std::optional<Q>(points[(i - 1) / 2]);
        const std::optional<Q> high = i + 1 == unmerged.size() ? std::nullopt : std::optional<Q>(points[i / 2]);
        const bool point = i % 2 == 1;
        if (r.low != low || r.high != high || r.lowClosed != point || r.highClosed != point)
            return testing::AssertionFailure() << "unmerged range " << i << " is " << NIntervalText(r);
    }

    const std::vector<NInterval>& ranges = analysis.Ranges();
    std::size_t next = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (i > 0 && ranges[i].pieces == ranges[i - 1].pieces)
            return testing::AssertionFailure() << "ranges " << i - 1 << " and " << i << " are not merged";
        if (next == unmerged.size() || ranges[i].low != unmerged[next].low
            || ranges[i].lowClosed != unmerged[next].lowClosed)
            return testing::AssertionFailure() << "range " << i << " does not start where an unmerged one does";
        while (next < unmerged.size() && unmerged[next].pieces == ranges[i].pieces) {
            if (unmerged[next].high == ranges[i].high && unmerged[next].highClosed == ranges[i].highClosed)
                break;
            ++next;
        }
        if (next == unmerged.size() || unmerged[next].pieces != ranges[i].pieces)
            return testing::AssertionFailure() << "range " << i << " joins unequal pieces";
        ++next;
    }
    if (next != unmerged.size())
        return testing::AssertionFailure() << "the ranges stop short";
    return testing::AssertionSuccess();
}

// Every breakpoint, a point inside every interval between them, and the
// values of n where a point of indifference has no value or is 0/0.
std::vector<Q> SampleNs(const Game& g)
{
    const std::vector<Q> points = ModelBreakpoints(g);
    std::vector<Q> ns = points;
    if (points.empty()) {
        ns = {Q(-5), Q(0), Q(7, 3)};
    } else {
        ns.push_back(points.front() - Q(5, 2));
        ns.push_back(points.back() + Q(3, 7));
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            ns.push_back(points[i] + (points[i + 1] - points[i]) / 3);
    }
    for (const Gain& gain : {PlayerOneGain(g), PlayerTwoGain(g)}) {
        const Line below = gain.against2 - gain.against1;
        if (below.slope != 0)
            ns.push_back(-below.constant / below.slope);
    }
    for (Q& n : ns)
        n.canonicalize();
    return ns;
}

Q DrawCoefficient(std::mt19937_64& random, bool large)
{
    if (!large)
        return Q(std::uniform_int_distribution<int>(-4, 4)(random), 2);
    const std::int64_t numerator = std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX)(random);
    const std::int64_t denominator = std::uniform_int_distribution<std::int64_t>(1, std::int64_t{1} << 31)(random);
    return Q(Whole(numerator) / Whole(denominator));
}

// Half the payoffs constant, the coefficients small halves so that roots
// meet often, or anywhere in 32 bits over 32-bit denominators.
std::vector<Game> RandomAffineGames(std::uint64_t seed, int count, bool large)
{
    std::mt19937_64 random(seed);
    std::vector<Game> games(static_cast<std::size_t>(count));
    for (Game& g : games) {
        for (Line& line : g) {
            line.slope = std::bernoulli_distribution(0.5)(random) ? Q(0) : DrawCoefficient(random, large);
            line.constant = DrawCoefficient(random, large);
            line.slope.canonicalize();
            line.constant.canonicalize();
        }
    }
    return games;
}

TEST(GameAnalysisTest, AffineGamesAgreeWithTheDefinition)
{
    for (const bool large : {false, true}) {
        for (const Game& g : RandomAffineGames(large ? 515 : 2026, large ? 300 : 2000, large)) {
            const GameAnalysis analysis(ToPayoffs(g));
            EXPECT_EQ(analysis.Breakpoints(), ModelBreakpoints(g)) << Describe(g);
            EXPECT_TRUE(RangesAreWellFormed(analysis)) << Describe(g);
            for (const Q& n : SampleNs(g))
                EXPECT_TRUE(AgreesAt(g, analysis, n)) << Describe(g) << ", n = " << n.get_str();
        }
    }
}

// The point each range offers for drawing it lies in the range and, unless
// the range is one value, on no breakpoint, where the picture would differ.
TEST(GameAnalysisTest, PointInsideEveryRange)
{
    for (const Game& g : RandomAffineGames(77, 500, false)) {
        const GameAnalysis analysis(ToPayoffs(g));
        const std::vector<Q> breakpoints = ModelBreakpoints(g);
        for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
            const NInterval& range = analysis.Ranges()[i];
            const Q n = analysis.PointIn(i);
            EXPECT_TRUE(range.Contains(n)) << Describe(g) << ", range " << i;
            const bool single = range.low && range.high && *range.low == *range.high;
            EXPECT_EQ(std::count(breakpoints.begin(), breakpoints.end(), n) != 0, single)
                << Describe(g) << ", range " << i << ", n = " << n.get_str();
        }
    }
}

// Every sign of a, c, d and e, with payoffs that are constants: the pieces
// of the one range against the definition.
TEST(GameAnalysisTest, EverySignCaseAgreesWithTheDefinition)
{
    for (int a = -1; a <= 1; ++a) {
        for (int c = -1; c <= 1; ++c) {
            for (int d = -1; d <= 1; ++d) {
                for (int e = -1; e <= 1; ++e) {
                    for (const int scale : {1, 3}) {
                        Game g;
                        g[0].constant = a * scale; // A11 against A21 = 0
                        g[6].constant = c; // A22 against A12 = 0
                        g[1].constant = d; // B11 against B12 = 0
                        g[5].constant = e * scale; // B21 against B22 = 0
                        const GameAnalysis analysis(ToPayoffs(g));
                        ASSERT_EQ(analysis.Ranges().size(), 1u);
                        EXPECT_EQ(analysis.Ranges()[0].pieces, PiecesForSigns(a, c, d, e));
                        EXPECT_TRUE(AgreesAt(g, analysis, 0)) << Describe(g);
                    }
                }
            }
        }
    }
}

Game SevenPayoffGame(const SevenPayoffs& state)
{
    Game g;
    for (std::size_t i = 0; i < PayoffFields.size(); ++i)
        g[i].constant = Whole(state.*PayoffFields[i]);
    g[7].slope = 1;
    return g;
}

std::vector<Q> SevenPayoffNs(const SevenPayoffs& state, std::mt19937_64& random)
{
    const Q b = Whole(state.B21);
    const Q minusK = Whole(state.B21) + Whole(state.B12) - Whole(state.B11);
    const Q max64(std::to_string(std::numeric_limits<std::int64_t>::max()));
    std::vector<Q> ns = {b, b - 1, b + 1, Q(b - Q(1, 3)), minusK, minusK + 1, max64, -max64, Q(max64 / (max64 - 1))};
    std::uniform_int_distribution<std::int64_t> any(
        std::numeric_limits<std::int64_t>::min() + 1, std::numeric_limits<std::int64_t>::max());
    for (int i = 0; i < 3; ++i) {
        const std::int64_t denominator = std::max<std::int64_t>(1, any(random));
        ns.push_back(Q(Whole(any(random)) / Whole(denominator)));
    }
    for (Q& n : ns)
        n.canonicalize();
    return ns;
}

TEST(GameAnalysisTest, SevenPayoffsAsTheirOwnAnalysisHasThem)
{
    using testsupport::Scale;
    std::mt19937_64 random(31337);
    for (const SevenPayoffs& state : testsupport::RandomGames(8086, {Scale::Small, Scale::Full, Scale::Corners}, 4)) {
        const std::string name = "game " + Describe(SevenPayoffGame(state));
        const GameAnalysis analysis(state);
        const Q b = Whole(state.B21);
        ASSERT_EQ(analysis.Breakpoints(), std::vector<Q>{b}) << name;
        ASSERT_EQ(analysis.UnmergedRanges().size(), 3u) << name;
        for (std::size_t i = 0; i < AllRanges.size(); ++i)
            EXPECT_EQ(analysis.UnmergedRanges()[i].pieces, EquilibriumPieces(state, AllRanges[i])) << name;

        // q* = c / (a + c) with constant sides, p* = (n - B21) / (n + K).
        const std::optional<Int64Quotient> q = QStar(state);
        ASSERT_EQ(analysis.QStar().has_value(), q.has_value()) << name;
        if (q) {
            const Q expected = Whole(q->numerator) / Whole(q->denominator);
            EXPECT_TRUE(analysis.QStar()->IsConstant()) << name;
            EXPECT_EQ(analysis.QStar()->At(0), expected) << name;
        }
        const std::int64_t k = K(state);
        const Ratio pStar = k == -std::int64_t{state.B21} ? Ratio{{0, 1}, {0, 1}} // (n - B21) / (n - B21)
                                                          : Ratio{{1, -b}, {1, Whole(k)}};
        EXPECT_TRUE(analysis.PStar() == pStar) << name << ": " << RatioText(*analysis.PStar());

        // Built the short way, still the value the definition gives.
        EXPECT_TRUE(RangesAreWellFormed(analysis)) << name;
        for (const Q& n : SevenPayoffNs(state, random)) {
            EXPECT_TRUE(AgreesAt(SevenPayoffGame(state), analysis, n)) << name << ", n = " << n.get_str();
            const GameAtN old = EvaluateAt(state, n);
            const GameAtN now = analysis.At(n);
            EXPECT_EQ(now.qStar, old.qStar) << name << ", n = " << n.get_str();
            // Where p*'s two sides are the same line, it is 1 even at their root.
            if (old.pStar || k != -std::int64_t{state.B21})
                EXPECT_EQ(now.pStar, old.pStar) << name << ", n = " << n.get_str();
            else
                EXPECT_EQ(now.pStar, Q(1)) << name << ", n = " << n.get_str();
            ASSERT_EQ(now.pieces.size(), old.pieces.size()) << name << ", n = " << n.get_str();
            for (std::size_t i = 0; i < now.pieces.size(); ++i) {
                const ExactPiece& x = now.pieces[i];
                const ExactPiece& y = old.pieces[i];
                EXPECT_TRUE(x.shape == y.shape && x.p.low == y.p.low && x.p.high == y.p.high && x.q.low == y.q.low
                    && x.q.high == y.q.high && x.u1.low == y.u1.low && x.u1.high == y.u1.high && x.u2.low == y.u2.low
                    && x.u2.high == y.u2.high)
                    << name << ", n = " << n.get_str() << ", piece " << i;
            }
        }
    }
}

struct Example {
    std::array<const char*, 8> payoffs;
    std::vector<std::string> ranges;
    std::vector<std::string> unmerged;
    const char* qStar;
    const char* pStar;
};

TEST(GameAnalysisTest, WritesTheExamples)
{
    const Example examples[] = {
        // Hawk and dove with the prize n and the cost 4.
        {{"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, {"n<0", "n=0", "0<n<4", "n=4", "n>4"},
            {"n<0", "n=0", "0<n<4", "n=4", "n>4"}, "n/4", "n/4"},
        {{"3/2n", "1", "0", "0", "0", "0", "1", "3"}, {"n<0", "n=0", "n>0"}, {"n<0", "n=0", "n>0"}, "2/(3n+2)", "3/4"},
        {{"3", "1", "0", "0", "0", "0", "1", "3"}, {"n∈ℝ"}, {"n∈ℝ"}, "1/4", "3/4"},
        // Player 2 always plays S21 and player 1 S11: c = n changes sign,
        // the equilibrium does not.
        {{"1", "2", "0", "0", "0", "1", "n", "0"}, {"n∈ℝ"}, {"n<0", "n=0", "n>0"}, "n/(n+1)", "-1"},
        // The same with a = n - 1: only a's root changes the equilibria.
        {{"n-1", "2", "0", "0", "0", "1", "n", "0"}, {"n<1", "n=1", "n>1"}, {"n<0", "n=0", "0<n<1", "n=1", "n>1"},
            "n/(2n-1)", "-1"},
        {{"2n+1", "1", "0", "0", "0", "0", "n", "0"}, {"n<-1/2", "n=-1/2", "-1/2<n<0", "n=0", "n>0"},
            {"n<-1/2", "n=-1/2", "-1/2<n<0", "n=0", "n>0"}, "n/(3n+1)", "0"},
    };
    for (const Example& e : examples) {
        AffinePayoffs payoffs;
        for (std::size_t i = 0; i < payoffs.size(); ++i)
            payoffs[i] = ParseAffine(e.payoffs[i]);
        const GameAnalysis analysis(payoffs);
        std::vector<std::string> ranges, unmerged;
        for (const NInterval& r : analysis.Ranges())
            ranges.push_back(NIntervalText(r));
        for (const NInterval& r : analysis.UnmergedRanges())
            unmerged.push_back(NIntervalText(r));
        EXPECT_EQ(ranges, e.ranges) << e.payoffs[0];
        EXPECT_EQ(unmerged, e.unmerged) << e.payoffs[0];
        ASSERT_TRUE(analysis.QStar() && analysis.PStar()) << e.payoffs[0];
        EXPECT_EQ(RatioText(*analysis.QStar()), e.qStar) << e.payoffs[0];
        EXPECT_EQ(RatioText(*analysis.PStar()), e.pStar) << e.payoffs[0];
    }
}

TEST(GameAnalysisTest, HawkAndDoveAtTwo)
{
    AffinePayoffs payoffs;
    const char* texts[] = {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"};
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    const GameAtN game = GameAnalysis(payoffs).At(2);
    EXPECT_EQ(game.rangeIndex, 2u);
    EXPECT_EQ(game.qStar, Q(1, 2));
    EXPECT_EQ(game.pStar, Q(1, 2));
    // (s11;s22), (s12;s21) and the mixed one, with payoffs (2, 0), (0, 2)
    // and (1/2, 1/2).
    std::vector<std::string> seen;
    for (const ExactPiece& piece : game.pieces) {
        seen.push_back(piece.p.low.get_str() + "," + piece.q.low.get_str() + ":" + piece.u1.low.get_str() + ","
            + piece.u2.low.get_str());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1,0:2,0", "0,1:0,2", "1/2,1/2:1/2,1/2"}));
}

struct RangeCase {
    std::optional<Q> low;
    bool lowClosed;
    std::optional<Q> high;
    bool highClosed;
    const char* text;
};

TEST(GameAnalysisTest, RangeTexts)
{
    const RangeCase cases[] = {
        {std::nullopt, false, Q(3), false, "n<3"},
        {std::nullopt, false, Q(3), true, "n<=3"},
        {Q(3), true, Q(3), true, "n=3"},
        {Q(3), false, Q(5), false, "3<n<5"},
        {Q(3), true, Q(5), false, "3<=n<5"},
        {Q(3), false, Q(5), true, "3<n<=5"},
        {Q(3), true, Q(5), true, "3<=n<=5"},
        {Q(5), false, std::nullopt, false, "n>5"},
        {Q(5), true, std::nullopt, false, "n>=5"},
        {std::nullopt, false, Q(-1, 2), false, "n<-1/2"},
        {Q(-7, 3), false, Q(0), true, "-7/3<n<=0"},
        {std::nullopt, false, std::nullopt, false, "n∈ℝ"},
    };
    for (const auto& [low, lowClosed, high, highClosed, text] : cases)
        EXPECT_EQ(NIntervalText(NInterval{low, lowClosed, high, highClosed, {}}), text);
}

} // namespace
} // namespace nash2x2
