// SPDX-License-Identifier: MIT
// The game at a concrete, rational n: the same equilibrium pieces as the
// range that n lies in, with every end an exact number, and each player's
// expected payoff over each piece as an exact interval. GameAnalysis::At
// computes it for any game; EvaluateAt (gameanalysis.h) is the seven-payoff
// game's.
//
// Exact means exact for every accepted input: n and the payoffs are exact
// rationals of any size (a payoff at (p*, q*) of 32-bit payoffs and a 64-bit
// n already needs more than 128 bits), so the arithmetic is GMP's rationals
// throughout.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/rational.h"
#include "analysis/sevenpayoffs.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace nash2x2 {

// An exact closed interval [low, high]; low == high for a single value.
struct ExactInterval {
    Rational low;
    Rational high;
};

// One piece of equilibria at n: its symbolic shape (ends 0, Root, 1, as in
// EquilibriumPieces), the same ends as numbers, and each player's expected
// payoff, min and max over the piece (the payoff is bilinear in p and q, so
// the extremes lie at the piece's corners).
struct ExactPiece {
    Piece shape;
    ExactInterval p;
    ExactInterval q;
    ExactInterval u1; // player 1's expected payoff
    ExactInterval u2; // player 2's expected payoff
};

// The payoff differences that decide the best responses, at n.
struct DifferencesAtN {
    Rational a; // A11 - A21
    Rational c; // A22 - A12
    Rational d; // B11 - B12
    Rational e; // B21 - B22, which is B21 - n in the seven-payoff game
};

struct GameAtN {
    Rational n;
    std::size_t rangeIndex = 0; // into GameAnalysis::Ranges(): the merged range that holds n
    // By the sign of e: Below where e > 0, At where e = 0, Above where e < 0;
    // in the seven-payoff game n < B21, n = B21 and n > B21.
    SideOfB21 range = SideOfB21::Below;
    DifferencesAtN differences;
    // c / (a + c) and e / (e - d) in lowest terms (GameAnalysis::QStar and
    // PStar) at n; none where the reduced denominator is 0. EvaluateAt
    // leaves p* without a value at n = -K, where the seven-payoff views'
    // (n - B21) / (n + K) has none.
    std::optional<Rational> qStar;
    std::optional<Rational> pStar;
    std::vector<ExactPiece> pieces; // in listing order
};

// The range of n relative to B21.
SideOfB21 RangeOf(const SevenPayoffs& state, const Rational& n);

} // namespace nash2x2
