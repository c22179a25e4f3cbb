// SPDX-License-Identifier: MIT
#include "analysis/derivation.h"

namespace nash2x2 {

// Turns the payoff differences at one n into what each player gains, prefers and is indifferent
// about. DerivationAt feeds both players through PlayerDerivationOf, which takes the dominance and
// the best responses from the same two gains. It then places each difference's root relative to
// the range holding n.
Dominance DominanceOf(const Rational& againstFirst, const Rational& againstSecond)
{
    const int first = sgn(againstFirst);
    const int second = sgn(againstSecond);
    if (first == 0 && second == 0)
        return Dominance::Equivalent;
    // Both zero has already returned, so one gain here is strictly positive: 2 and 0 give
    // FirstWeakly.
    if (first >= 0 && second >= 0)
        return first > 0 && second > 0 ? Dominance::FirstStrictly : Dominance::FirstWeakly;
    if (first <= 0 && second <= 0)
        return first < 0 && second < 0 ? Dominance::SecondStrictly : Dominance::SecondWeakly;
    return Dominance::Neither;
}

namespace {

Best BestFor(int gainSign)
{
    return gainSign > 0 ? Best::First : (gainSign < 0 ? Best::Second : Best::Either);
}

} // namespace

PlayerDerivation PlayerDerivationOf(const Rational& againstFirst, const Rational& againstSecond)
{
    PlayerDerivation side;
    side.againstFirst = againstFirst;
    side.againstSecond = againstSecond;
    side.slope = againstFirst - againstSecond;
    side.dominance = DominanceOf(againstFirst, againstSecond);
    // A constant gain equals againstSecond everywhere; returning here also keeps the division
    // below from a zero slope.
    if (side.slope == 0) {
        side.throughout = BestFor(sgn(againstSecond));
        return side;
    }
    // Solves slope x + againstSecond = 0: gains 3 and -1 give slope 4 and star 1/4, with Second
    // below it and First above.
    side.star = Rational(-againstSecond / side.slope);
    const Rational& star = *side.star;
    if (star < 0 || star > 1) {
        // The gain keeps its sign over [0, 1]: that at x = 0.
        side.throughout = BestFor(sgn(againstSecond));
        return side;
    }
    // The gain is slope (x - star).
    if (star > 0)
        side.below = BestFor(-sgn(side.slope));
    if (star < 1)
        side.above = BestFor(sgn(side.slope));
    return side;
}

Derivation DerivationAt(const GameAnalysis& analysis, const GameAtN& atN)
{
    const DifferencesAtN& at = atN.differences;
    Derivation result;
    result.n = atN.n;
    result.playerOne = PlayerDerivationOf(at.a, Rational(-at.c));
    result.playerTwo = PlayerDerivationOf(at.d, at.e);
    result.rangeIndex = atN.rangeIndex;
    const NInterval& range = analysis.Ranges().at(atN.rangeIndex);
    result.singlePoint = range.low && range.high && *range.low == *range.high;

    const PayoffDifferences& differences = analysis.Differences();
    // Same order as `values` and as Derivation::differences: a, c, d, e.
    const std::array<const Affine*, 4> expressions = {&differences.a, &differences.c, &differences.d, &differences.e};
    const std::array<const Rational*, 4> values = {&at.a, &at.c, &at.d, &at.e};
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        DifferenceDerivation& difference = result.differences[i];
        difference.expression = *expressions[i];
        difference.value = *values[i];
        if (difference.expression.IsConstant())
            continue;
        difference.root = difference.expression.Root();
        const Rational& root = *difference.root;
        // In a single-point range both flags stay false, even for a root at that point.
        if (result.singlePoint || !range.Contains(root))
            continue;
        // Contains has passed, so a root equal to an end means that end is closed.
        const bool atLow = range.low && *range.low == root;
        const bool atHigh = range.high && *range.high == root;
        difference.rootAtClosedEnd = atLow || atHigh;
        difference.rootInsideRange = !difference.rootAtClosedEnd;
    }
    return result;
}

} // namespace nash2x2
