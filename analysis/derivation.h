// SPDX-License-Identifier: MIT
// The numbers behind the equilibria at a concrete n, for the explorer's
// derivation: each player's indifference condition, where it is met, which
// range n lies in and why, and whether one strategy dominates the other.
// The words that explain them belong to the window.
//
// Player 1 compares S11 with S12 through f1(q) = q a - (1 - q) c, with
// a = A11 - A21 and c = A22 - A12, and is indifferent at q* = c / (a + c).
// Player 2 compares S21 with S22 through f2(p) = p d + (1 - p) e, with
// d = B11 - B12 and e = B21 - n, and is indifferent at
// p* = e / (e - d) = (n - B21) / (n + K).
#pragma once

#include "analysis/gameatn.h"
#include "analysis/gamestate.h"

#include <cstdint>
#include <optional>

namespace nash2x2 {

// How a player's first strategy (S11, S21) compares with the second one
// (S12, S22), against each of the other player's strategies.
enum class Dominance {
    Neither, // each is better against one of the other's strategies
    FirstStrictly, // the first is better against both
    FirstWeakly, // the first is better against one and as good against the other
    SecondStrictly,
    SecondWeakly,
    Equivalent, // both give the same against both
};

// From the two differences first − second: against the other player's
// first strategy and against the second.
Dominance DominanceOf(const Rational& againstFirst, const Rational& againstSecond);

struct Derivation {
    // Player 1: indifferent where q a = (1 - q) c.
    std::int64_t a = 0; // A11 - A21
    std::int64_t c = 0; // A22 - A12
    std::optional<Rational> qStar; // none when a + c = 0
    bool qStarInside = false; // 0 < q* < 1: a and c of one strict sign
    Dominance playerOne = Dominance::Neither; // S11 against S12

    // Player 2: indifferent where p d + (1 - p) e = 0.
    std::int64_t d = 0; // B11 - B12
    Rational e; // B21 - n
    std::int64_t k = 0; // K = B11 - B21 - B12, so that e - d = -(n + K)
    std::optional<Rational> pStar; // none when n = -K
    bool pStarInside = false; // 0 < p* < 1: e and d of strictly opposite signs
    Dominance playerTwo = Dominance::Neither; // S21 against S22

    Range range = Range::Below; // fixed by the sign of e
};

// The numbers at game.n; `game` is EvaluateAt(state, n).
Derivation DerivationAt(const GameState& state, const GameAtN& game);

} // namespace nash2x2
