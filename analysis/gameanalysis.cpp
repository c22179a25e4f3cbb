// SPDX-License-Identifier: MIT
#include "analysis/gameanalysis.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace nash2x2 {

namespace {

using Set = std::optional<Interval>; // empty when nullopt

constexpr Interval Point(End end)
{
    return {end, end};
}
constexpr Interval Whole{End::Zero, End::One};

// Where a linear function on [0, 1] with f(0) of sign v0 and f(1) of sign v1
// is >= 0, <= 0 and = 0. Its root lies strictly inside exactly when the
// signs are strictly opposite.
Set NonNegative(int v0, int v1)
{
    if (v0 >= 0 && v1 >= 0)
        return Whole;
    if (v0 < 0 && v1 < 0)
        return std::nullopt;
    if (v0 < 0)
        return v1 > 0 ? Interval{End::Root, End::One} : Point(End::One);
    return v0 > 0 ? Interval{End::Zero, End::Root} : Point(End::Zero);
}

Set NonPositive(int v0, int v1)
{
    return NonNegative(-v0, -v1);
}

Set Zero(int v0, int v1)
{
    if (v0 == 0 && v1 == 0)
        return Whole;
    if (v0 == 0)
        return Point(End::Zero);
    if (v1 == 0)
        return Point(End::One);
    if ((v0 < 0) != (v1 < 0))
        return Point(End::Root);
    return std::nullopt;
}

Set Meet(Set a, Set b)
{
    if (!a || !b)
        return std::nullopt;
    const Interval meet{std::max(a->low, b->low), std::min(a->high, b->high)};
    if (meet.low > meet.high)
        return std::nullopt;
    return meet;
}

bool Inside(const Interval& inner, const Interval& outer)
{
    return outer.low <= inner.low && inner.high <= outer.high;
}

bool Inside(const Piece& inner, const Piece& outer)
{
    return Inside(inner.p, outer.p) && Inside(inner.q, outer.q);
}

Rational Whole32(std::int32_t value)
{
    return static_cast<long>(value);
}

Rational EndValue(End end, const std::optional<Rational>& root)
{
    switch (end) {
    case End::Zero:
        return 0;
    case End::Root:
        break;
    case End::One:
        return 1;
    }
    // A root is an end only where it lies strictly inside (0, 1), so it has
    // a value wherever it is used.
    return root.value_or(0);
}

// One player's payoffs at n in the cells (S11,S21), (S11,S22), (S12,S21),
// (S12,S22).
struct Cells {
    Rational w11, w12, w21, w22;

    [[nodiscard]] Rational At(const Rational& p, const Rational& q) const
    {
        const Rational notP = 1 - p;
        const Rational notQ = 1 - q;
        return p * (q * w11 + notQ * w12) + notP * (q * w21 + notQ * w22);
    }
};

// [min, max] of a bilinear payoff over the piece: the extremes lie at the
// corners, and a point interval has only one corner in that direction.
ExactInterval OverCorners(const ExactInterval& p, const ExactInterval& q, const Cells& cells)
{
    ExactInterval range{cells.At(p.low, q.low), {}};
    range.high = range.low;
    const auto take = [&range](Rational value) {
        if (value < range.low)
            range.low = std::move(value);
        else if (value > range.high)
            range.high = std::move(value);
    };
    const bool pPoint = p.low == p.high;
    const bool qPoint = q.low == q.high;
    if (!qPoint)
        take(cells.At(p.low, q.high));
    if (!pPoint) {
        take(cells.At(p.high, q.low));
        if (!qPoint)
            take(cells.At(p.high, q.high));
    }
    return range;
}

} // namespace

AffinePayoffs PayoffsOf(const GameState& state)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < PayoffFields.size(); ++i)
        payoffs[i] = {0, Whole32(state.*PayoffFields[i])};
    payoffs[7] = {1, 0};
    return payoffs;
}

PayoffDifferences DifferencesOf(const AffinePayoffs& payoffs)
{
    const auto& [A11, B11, A12, B12, A21, B21, A22, B22] = payoffs;
    return {A11 - A21, A22 - A12, B11 - B12, B21 - B22};
}

std::vector<Piece> PiecesForSigns(int a, int c, int d, int e)
{
    // Player 1 in q: f1(0) = -c, f1(1) = a. Player 2 in p: f2(0) = e, f2(1) = d.
    const Set ge1 = NonNegative(-c, a);
    const Set le1 = NonPositive(-c, a);
    const Set eq1 = Zero(-c, a);
    const Set ge2 = NonNegative(e, d);
    const Set le2 = NonPositive(e, d);
    const Set eq2 = Zero(e, d);
    const Set zero = Point(End::Zero);
    const Set one = Point(End::One);

    // The nine meets of player 1's {0} x {f1 <= 0}, {1} x {f1 >= 0},
    // [0, 1] x {f1 = 0} with player 2's {f2 <= 0} x {0}, {f2 >= 0} x {1},
    // {f2 = 0} x [0, 1], in listing order.
    const std::pair<Set, Set> candidates[] = {
        {Meet(one, ge2), Meet(ge1, one)}, // (s11;s21)
        {Meet(one, le2), Meet(ge1, zero)}, // (s11;s22)
        {Meet(zero, ge2), Meet(le1, one)}, // (s12;s21)
        {Meet(zero, le2), Meet(le1, zero)}, // (s12;s22)
        {Meet(one, eq2), ge1},
        {Meet(zero, eq2), le1},
        {ge2, Meet(eq1, one)},
        {le2, Meet(eq1, zero)},
        {eq2, eq1},
    };
    std::array<Piece, std::size(candidates)> present;
    std::size_t count = 0;
    for (const auto& [p, q] : candidates) {
        if (p && q)
            present[count++] = {*p, *q};
    }
    std::vector<Piece> pieces;
    pieces.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < count && !covered; ++j)
            covered = j != i && Inside(present[i], present[j]) && (present[i] != present[j] || j < i);
        if (!covered)
            pieces.push_back(present[i]);
    }
    return pieces;
}

bool NRange::Contains(const Rational& n) const
{
    const bool aboveLow = !low || n > *low || (lowClosed && n == *low);
    const bool belowHigh = !high || n < *high || (highClosed && n == *high);
    return aboveLow && belowHigh;
}

std::string RangeText(const NRange& range)
{
    if (!range.low && !range.high)
        return "n∈ℝ";
    if (range.low && range.high && *range.low == *range.high)
        return "n=" + RationalText(*range.low);
    const auto below = [](bool closed) { return std::string(closed ? "<=" : "<"); };
    if (!range.low)
        return "n" + below(range.highClosed) + RationalText(*range.high);
    if (!range.high)
        return "n" + std::string(range.lowClosed ? ">=" : ">") + RationalText(*range.low);
    return RationalText(*range.low) + below(range.lowClosed) + "n" + below(range.highClosed)
        + RationalText(*range.high);
}

GameAnalysis::GameAnalysis(const AffinePayoffs& payoffs)
    : payoffs_(payoffs)
    , differences_(DifferencesOf(payoffs))
{
    const auto& [a, c, d, e] = differences_;
    qStar_ = MakeRatio(c, a + c);
    pStar_ = MakeRatio(e, e - d);

    for (const Affine* difference : {&a, &c, &d, &e}) {
        if (!difference->IsConstant())
            breakpoints_.push_back(difference->Root());
    }
    std::sort(breakpoints_.begin(), breakpoints_.end());
    breakpoints_.erase(std::unique(breakpoints_.begin(), breakpoints_.end()), breakpoints_.end());

    // Each range takes its pieces from the signs at one n inside it, as the
    // signs are the same all through it.
    const auto add = [this](std::optional<Rational> low, std::optional<Rational> high, const Rational& inside) {
        const bool point = low && high && *low == *high;
        const auto& [da, dc, dd, de] = differences_;
        unmerged_.push_back({std::move(low), point, std::move(high), point,
            PiecesForSigns(da.SignAt(inside), dc.SignAt(inside), dd.SignAt(inside), de.SignAt(inside))});
    };
    if (breakpoints_.empty()) {
        add(std::nullopt, std::nullopt, 0);
    } else {
        add(std::nullopt, breakpoints_.front(), breakpoints_.front() - 1);
        for (std::size_t i = 0; i < breakpoints_.size(); ++i) {
            const Rational& x = breakpoints_[i];
            add(x, x, x);
            if (i + 1 < breakpoints_.size())
                add(x, breakpoints_[i + 1], (x + breakpoints_[i + 1]) / 2);
        }
        add(breakpoints_.back(), std::nullopt, breakpoints_.back() + 1);
    }

    for (const NRange& range : unmerged_) {
        if (!ranges_.empty() && ranges_.back().pieces == range.pieces) {
            ranges_.back().high = range.high;
            ranges_.back().highClosed = range.highClosed;
        } else {
            ranges_.push_back(range);
        }
    }
}

GameAnalysis::GameAnalysis(const GameState& state)
    : GameAnalysis(PayoffsOf(state))
{
}

std::size_t GameAnalysis::RangeIndexOf(const Rational& n) const
{
    const auto holds = std::find_if(ranges_.begin(), ranges_.end(), [&n](const NRange& r) { return r.Contains(n); });
    return static_cast<std::size_t>(holds - ranges_.begin());
}

AnalysisAtN GameAnalysis::At(const Rational& n) const
{
    AnalysisAtN game;
    game.n = n;
    game.range = RangeIndexOf(n);
    if (qStar_)
        game.qStar = qStar_->At(n);
    if (pStar_)
        game.pStar = pStar_->At(n);

    std::array<Rational, 8> at;
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = payoffs_[i].At(n);
    const Cells first{at[0], at[2], at[4], at[6]};
    const Cells second{at[1], at[3], at[5], at[7]};

    const std::vector<Piece>& shapes = ranges_[game.range].pieces;
    game.pieces.reserve(shapes.size());
    for (const Piece& shape : shapes) {
        ExactPiece& piece = game.pieces.emplace_back();
        piece.shape = shape;
        piece.p = {EndValue(shape.p.low, game.pStar), EndValue(shape.p.high, game.pStar)};
        piece.q = {EndValue(shape.q.low, game.qStar), EndValue(shape.q.high, game.qStar)};
        piece.u1 = OverCorners(piece.p, piece.q, first);
        piece.u2 = OverCorners(piece.p, piece.q, second);
    }
    return game;
}

} // namespace nash2x2
