// SPDX-License-Identifier: MIT
// The game's Nash equilibria for each range of n, as symbolic pieces.
//
// Write p = P(S11), q = P(S21). Each player's best-response graph is a union
// of three products of intervals whose ends are 0, 1 or the point where the
// player is indifferent (q* for player 1, p* = (n - B21) / (n + K) for
// player 2), so in each range of n the equilibria are a union of at most
// nine products P x Q of such intervals. A root appears as an end only where
// it lies strictly inside (0, 1) for every n of the range.
#pragma once

#include "analysis/gamestate.h"

#include <array>
#include <vector>

namespace nash2x2 {

// The three ranges of n, relative to B21.
enum class Range { Below, At, Above }; // n < B21, n = B21, n > B21
inline constexpr std::array<Range, 3> AllRanges = {Range::Below, Range::At, Range::Above};

// The sign of e = B21 - n within the range.
int ESign(Range range);

// An end of an interval: for p, Root is p*; for q, Root is q*.
// Ordered Zero < Root < One.
enum class End { Zero, Root, One };

// [low, high]; a single point when low == high.
struct Interval {
    End low = End::Zero;
    End high = End::One;

    [[nodiscard]] bool IsPoint() const { return low == high; }
    friend bool operator==(const Interval&, const Interval&) = default;
};

// A set of equilibria: every (p, q) with p in p-interval and q in q-interval.
struct Piece {
    Interval p;
    Interval q;

    friend bool operator==(const Piece&, const Piece&) = default;
};

// The equilibria for n in the range, in listing order: the pure profiles
// (s11;s21), (s11;s22), (s12;s21), (s12;s22); then {1} x {f1 >= 0},
// {0} x {f1 <= 0}, {f2 >= 0} x {1}, {f2 <= 0} x {0}, and last
// {f2 = 0} x {f1 = 0}. A piece that lies inside another one is left out; of
// two equal pieces the first is kept.
std::vector<Piece> EquilibriumPieces(const GameState& state, Range range);

// The ranges of the three q(p) views, in the order of their buttons: the
// middle one is always n = B21; the first is n < B21 unless B12 > B11, when
// it is n > B21, and the last is the remaining one.
std::array<Range, 3> ViewRanges(const GameState& state);

} // namespace nash2x2
