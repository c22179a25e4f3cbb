// SPDX-License-Identifier: MIT
#include "analysis/equilibria.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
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

} // namespace

int ESign(SideOfB21 range)
{
    switch (range) {
    case SideOfB21::Below:
        return 1;
    case SideOfB21::At:
        return 0;
    case SideOfB21::Above:
        break;
    }
    return -1;
}

std::size_t PiecesForSigns(int a, int c, int d, int e, std::array<Piece, MaxPieces>& pieces)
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
    const std::pair<Set, Set> candidates[MaxPieces] = {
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
    std::array<Piece, MaxPieces> present;
    std::size_t count = 0;
    for (const auto& [p, q] : candidates) {
        if (p && q)
            present[count++] = {*p, *q};
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < count && !covered; ++j)
            covered = j != i && Inside(present[i], present[j]) && (present[i] != present[j] || j < i);
        if (!covered)
            pieces[kept++] = present[i];
    }
    return kept;
}

std::vector<Piece> PiecesForSigns(int a, int c, int d, int e)
{
    // Fixed storage for the rule and a single allocation for the result:
    // growing vectors one piece at a time was most of the time a listing
    // took.
    std::array<Piece, MaxPieces> pieces;
    const std::size_t count = PiecesForSigns(a, c, d, e, pieces);
    return {pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<Piece> EquilibriumPieces(const SevenPayoffs& state, SideOfB21 range)
{
    const Signs s = SignsOf(state);
    return PiecesForSigns(s.a, s.c, s.d, ESign(range));
}

std::array<SideOfB21, 3> ViewRanges(const SevenPayoffs& state)
{
    // B12 = B11 is shown like B12 < B11, so every view names its range.
    if (PlayerTwoOrientation(state) == Orientation::Above)
        return {SideOfB21::Above, SideOfB21::At, SideOfB21::Below};
    return {SideOfB21::Below, SideOfB21::At, SideOfB21::Above};
}

} // namespace nash2x2
