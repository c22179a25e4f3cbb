// SPDX-License-Identifier: MIT
#include "analysis/derivation.h"

namespace nash2x2 {

Dominance DominanceOf(const Rational& againstFirst, const Rational& againstSecond)
{
    const int first = sgn(againstFirst);
    const int second = sgn(againstSecond);
    if (first == 0 && second == 0)
        return Dominance::Equivalent;
    if (first >= 0 && second >= 0)
        return first > 0 && second > 0 ? Dominance::FirstStrictly : Dominance::FirstWeakly;
    if (first <= 0 && second <= 0)
        return first < 0 && second < 0 ? Dominance::SecondStrictly : Dominance::SecondWeakly;
    return Dominance::Neither;
}

Derivation DerivationAt(const GameState& state, const GameAtN& game)
{
    Derivation result;
    result.a = std::int64_t{state.A11} - state.A21;
    result.c = std::int64_t{state.A22} - state.A12;
    result.qStar = game.qStar;
    result.qStarInside = (result.a > 0 && result.c > 0) || (result.a < 0 && result.c < 0);
    // S11 - S12 is a against S21 and -c against S22.
    result.playerOne = DominanceOf(Rational(result.a), Rational(-result.c));

    result.d = std::int64_t{state.B11} - state.B12;
    result.e = Rational(state.B21) - game.n;
    result.k = K(state);
    result.pStar = game.pStar;
    const int e = sgn(result.e);
    result.pStarInside = (e > 0 && result.d < 0) || (e < 0 && result.d > 0);
    // S21 - S22 is d against S11 and e against S12.
    result.playerTwo = DominanceOf(Rational(result.d), result.e);

    result.range = game.range;
    return result;
}

} // namespace nash2x2
