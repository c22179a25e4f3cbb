// SPDX-License-Identifier: MIT
// The numbers behind the equilibria at a concrete n, for the explorer's
// derivation: what each player gains by the first strategy over the second
// against the other's mixture, where that gain is 0, which strategy is best
// on either side of that point, whether one strategy dominates, and why the
// signs of a, c, d and e are what they are in the range that holds n. The
// words that explain them belong to the window.
//
// Player 1's gain of S11 over S12 against q is q a - (1 - q) c, with
// a = A11 - A21 and c = A22 - A12, and is 0 at q* = c / (a + c). Player 2's
// gain of S21 over S22 against p is p d + (1 - p) e, with d = B11 - B12 and
// e = B21 - B22, and is 0 at p* = e / (e - d). Both have the form
// x g1 + (1 - x) g2, with g1 the gain against the other's first strategy
// and g2 the gain against the second.
#pragma once

#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"

#include <array>
#include <cstddef>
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

// From the two gains first - second: against the other player's first
// strategy and against the second.
Dominance DominanceOf(const Rational& againstFirst, const Rational& againstSecond);

// Which of a player's strategies is a best response.
enum class Best {
    First, // S11 or S21 alone
    Second, // S12 or S22 alone
    Either, // both, and every mixture of them
};

// One player's side against x, the other's probability of their first
// strategy.
struct PlayerDerivation {
    Rational againstFirst; // the gain against the other's first strategy: a, or d
    Rational againstSecond; // against the second: -c, or e
    // The gain is slope x + againstSecond, slope = againstFirst - againstSecond.
    Rational slope;
    // Where the gain is 0: none where it is constant (slope 0).
    std::optional<Rational> star;
    // Where 0 <= star <= 1 the player is indifferent at star, and `below`
    // holds for 0 <= x < star (none when star = 0), `above` for
    // star < x <= 1 (none when star = 1). Otherwise one answer holds for
    // every x in [0, 1]: `throughout`, Either when the gain is 0 everywhere.
    std::optional<Best> below;
    std::optional<Best> above;
    std::optional<Best> throughout;
    Dominance dominance = Dominance::Neither;

    [[nodiscard]] bool StarInSquare() const { return !throughout.has_value(); }
};

// The side of a player whose gain against x is x againstFirst +
// (1 - x) againstSecond.
PlayerDerivation PlayerDerivationOf(const Rational& againstFirst, const Rational& againstSecond);

// One of a, c, d and e: as a function of n, its value at n, and where it
// is 0.
struct DifferenceDerivation {
    Affine expression;
    Rational value;
    std::optional<Rational> root; // none for a constant
    // The root lies strictly inside the range that holds n: the sign
    // changes inside the range, whose equilibria keep their form all the
    // same.
    bool rootInsideRange = false;
    // The root is a closed end of that range: there the equilibria are
    // already those of the range.
    bool rootAtClosedEnd = false;
};

struct Derivation {
    Rational n;
    PlayerDerivation playerOne; // against q: a and -c
    PlayerDerivation playerTwo; // against p: d and e
    std::array<DifferenceDerivation, 4> differences; // a, c, d, e
    std::size_t rangeIndex = 0; // into GameAnalysis::Ranges()
    bool singlePoint = false; // that range is the one value n
};

// The numbers at atN.n; `atN` is analysis.At(n), or the seven-payoff game's
// SevenPayoffGameAt(analysis, n).
Derivation DerivationAt(const GameAnalysis& analysis, const GameAtN& atN);

} // namespace nash2x2
