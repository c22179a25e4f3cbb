// SPDX-License-Identifier: MIT
// The game at a concrete, rational n: the same equilibrium pieces as the
// range that n lies in, with every end an exact number, and each player's
// expected payoff over each piece as an exact interval.
//
// Exact means exact for every accepted input: with 32-bit payoffs and an n
// whose numerator and denominator fit 64 bits, a payoff at (p*, q*) needs
// more than 128 bits, so the arithmetic is GMP's rationals throughout.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gamestate.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {

using Rational = mpq_class; // always canonical: reduced, denominator positive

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
    ExactInterval u2; // player 2's expected payoff (n in cell (S12, S22))
};

struct GameAtN {
    Rational n;
    Range range = Range::Below; // n < B21, n = B21 or n > B21
    std::optional<Rational> qStar; // c / (a + c); none when a + c = 0
    std::optional<Rational> pStar; // (n - B21) / (n + K); none when n = -K
    std::vector<ExactPiece> pieces; // in listing order
};

// The range of n relative to B21.
Range RangeOf(const GameState& state, const Rational& n);

// The equilibria and payoffs at n.
GameAtN EvaluateAt(const GameState& state, const Rational& n);

// Player i's expected payoff at the mixed profile (p, q), i = 1 or 2.
Rational PayoffOne(const GameState& state, const Rational& p, const Rational& q);
Rational PayoffTwo(const GameState& state, const Rational& n, const Rational& p, const Rational& q);

// A value of n as typed: an optional sign and digits ("5", "+5", "-5"), a
// decimal with a point and 1 to 18 digits after it ("-2.5"), or digits over
// digits with an optional sign in front ("7/3", "-7/3"); reduced, numerator
// and denominator must fit 64 bits. `decimalSeparator` is accepted in place
// of the point as well (the window passes its locale's). Anything else
// throws NValueError.
Rational ParseN(std::string_view text, char decimalSeparator = '.');

// Whether ParseN would accept n: its reduced numerator and denominator fit
// 64 bits.
bool IsAcceptedN(const Rational& n);

// n + step, or, where that leaves what ParseN accepts, the nearest end of
// the accepted whole numbers (-2^63 or 2^63 - 1) when it lies between the
// two, else n itself: a step never leaves the accepted values.
Rational StepN(const Rational& n, std::int64_t step);

// A rational as the program writes it: "0", "-3", "5/2".
std::string RationalText(const Rational& value);

} // namespace nash2x2
