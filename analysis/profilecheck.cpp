// SPDX-License-Identifier: MIT
#include "analysis/profilecheck.h"

#include <utility>

namespace nash2x2 {

namespace {

// `weight` x + (1 - weight) y.
Rational Mix(const Rational& weight, const Rational& x, const Rational& y)
{
    // Weight 1 gives x and weight 0 gives y, exactly.
    return Rational(y + weight * (x - y));
}

// `first` and `second` are the player's payoffs from each pure strategy against the other's mix.
// With ownWeight in [0, 1] the gain is never negative: payoffs 4 and 1 at weight 1/3 give 2, so
// the gain is 2 by moving to the first.
PlayerCheck Check(Rational first, Rational second, const Rational& ownWeight, Strategy firstName, Strategy secondName)
{
    PlayerCheck check;
    check.payoff = Mix(ownWeight, first, second);
    const bool firstBest = first >= second;
    check.gain = (firstBest ? first : second) - check.payoff;
    if (check.gain > 0)
        check.deviation = firstBest ? firstName : secondName;
    // Moved last, as the payoff and gain above still read both.
    check.first = std::move(first);
    check.second = std::move(second);
    return check;
}

bool Holds(const ExactInterval& interval, const Rational& x)
{
    return interval.low <= x && x <= interval.high;
}

} // namespace

std::string_view StrategyText(Strategy strategy)
{
    switch (strategy) {
    case Strategy::S11:
        return "s11";
    case Strategy::S12:
        return "s12";
    case Strategy::S21:
        return "s21";
    case Strategy::S22:
        break;
    }
    return "s22";
}

ProfileCheck CheckProfile(const GameAnalysis& analysis, const Rational& n, const Rational& p, const Rational& q)
{
    // A11 B11 A12 B12 A21 B21 A22 B22 at n.
    std::array<Rational, 8> at;
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = analysis.Payoffs()[i].At(n);
    const auto& [a11, b11, a12, b12, a21, b21, a22, b22] = at;

    ProfileCheck check;
    // Each player's pure payoffs are mixed by the other's weight, and then by their own inside
    // Check.
    check.players[0] = Check(Mix(q, a11, a12), Mix(q, a21, a22), p, Strategy::S11, Strategy::S12);
    check.players[1] = Check(Mix(p, b11, b21), Mix(p, b12, b22), q, Strategy::S21, Strategy::S22);
    check.equilibrium = !check.players[0].deviation && !check.players[1].deviation;
    // `piece` stays unset for a profile that is no equilibrium.
    if (!check.equilibrium)
        return check;
    const GameAtN game = analysis.At(n);
    for (std::size_t i = 0; i < game.pieces.size(); ++i) {
        // Closed pieces can share a corner; the first in listing order is reported.
        if (Holds(game.pieces[i].p, p) && Holds(game.pieces[i].q, q)) {
            check.piece = i;
            break;
        }
    }
    return check;
}

} // namespace nash2x2
