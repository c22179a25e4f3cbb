// SPDX-License-Identifier: MIT
// The game's Nash equilibria for each range of n, as symbolic pieces.
//
// Write p = P(S11), q = P(S21). Each player's best-response graph is a union
// of three products of intervals whose ends are 0, 1 or the point where the
// player is indifferent (q* for player 1, p* for player 2, which is
// (n - B21) / (n + K) in the seven-payoff game), so in each range of n the
// equilibria are a union of at most nine products P x Q of such intervals. A
// root appears as an end only where it lies strictly inside (0, 1) for every
// n of the range.
#pragma once

#include "analysis/sevenpayoffs.h"

#include <array>
#include <cstddef>
#include <vector>

namespace nash2x2 {

// The three ranges of n, relative to B21.
enum class SideOfB21 { Below, At, Above }; // n < B21, n = B21, n > B21
inline constexpr std::array<SideOfB21, 3> AllRanges = {SideOfB21::Below, SideOfB21::At, SideOfB21::Above};

// The sign of e = B21 - n within the range.
int ESign(SideOfB21 range);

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

// The equilibria for the signs (-1, 0, 1) of the payoff differences that
// decide the best responses, player 1's f1(q) = q a - (1 - q) c and
// player 2's f2(p) = p d + (1 - p) e, in listing order: the pure profiles
// (s11;s21), (s11;s22), (s12;s21), (s12;s22); then {1} x {f1 >= 0},
// {0} x {f1 <= 0}, {f2 >= 0} x {1}, {f2 <= 0} x {0}, and last
// {f2 = 0} x {f1 = 0}. A piece that lies inside another one is left out; of
// two equal pieces the first is kept.
std::vector<Piece> PiecesForSigns(int a, int c, int d, int e);

// The same into fixed storage, for a caller that compares many sign cases
// and keeps few: returns how many pieces there are.
inline constexpr std::size_t MaxPieces = 9;
std::size_t PiecesForSigns(int a, int c, int d, int e, std::array<Piece, MaxPieces>& pieces);

// The same for the seven entered payoffs and n in the range: the signs of
// a, c and d are fixed, e's is the range's. No big numbers, so the window
// and the batch may call it as often as they like.
std::vector<Piece> EquilibriumPieces(const SevenPayoffs& state, SideOfB21 range);

// The ranges of the three q(p) views, in the order of their buttons: the
// middle one is always n = B21; the first is n < B21 unless B12 > B11, when
// it is n > B21, and the last is the remaining one.
std::array<SideOfB21, 3> ViewRanges(const SevenPayoffs& state);

} // namespace nash2x2
