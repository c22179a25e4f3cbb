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
    // The differences of the seven-payoff game are whole at every n but in
    // e, which holds n.
    const DifferencesAtN& at = game.differences;
    Derivation result;
    result.a = ToInt64(at.a.get_num());
    result.c = ToInt64(at.c.get_num());
    result.qStar = game.qStar;
    result.qStarInside = (result.a > 0 && result.c > 0) || (result.a < 0 && result.c < 0);
    // S11 - S12 is a against S21 and -c against S22.
    result.playerOne = DominanceOf(at.a, Rational(-at.c));

    result.d = ToInt64(at.d.get_num());
    result.e = at.e;
    result.k = K(state);
    result.pStar = game.pStar;
    const int e = sgn(result.e);
    result.pStarInside = (e > 0 && result.d < 0) || (e < 0 && result.d > 0);
    // S21 - S22 is d against S11 and e against S12.
    result.playerTwo = DominanceOf(at.d, result.e);

    result.range = game.range;
    return result;
}

} // namespace nash2x2
