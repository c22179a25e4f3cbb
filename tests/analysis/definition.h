// SPDX-License-Identifier: MIT
// The definition of a Nash equilibrium, worked straight from the eight
// payoffs at n with exact rationals and nothing of the analysis: expected
// payoffs, what each pure strategy earns against the other's mixture, and
// the equilibria on the grid of 0, 1, the points of indifference and the
// midpoints between them.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace nash2x2::testmodel {

using Q = mpq_class;

// A11 B11 A12 B12 A21 B21 A22 B22 at n: the cells (S11,S21), (S11,S22),
// (S12,S21), (S12,S22), player 1's payoff then player 2's.
using Values = std::array<Q, 8>;

// Player 1 or 2's expected payoff when player 1 plays S11 with probability
// p and player 2 plays S21 with probability q.
inline Q Payoff(const Values& v, int player, const Q& p, const Q& q)
{
    const std::size_t own = player == 1 ? 0 : 1;
    return Q(p * q * v[own] + p * (1 - q) * v[own + 2] + (1 - p) * q * v[own + 4] + (1 - p) * (1 - q) * v[own + 6]);
}

// The payoff of the player's first (S11, S21) or second (S12, S22) pure
// strategy against the other's mixture.
inline Q PurePayoff(const Values& v, int player, bool firstStrategy, const Q& p, const Q& q)
{
    const Q pure = firstStrategy ? 1 : 0;
    return player == 1 ? Payoff(v, 1, pure, q) : Payoff(v, 2, p, pure);
}

inline bool IsEquilibrium(const Values& v, const Q& p, const Q& q)
{
    for (const int player : {1, 2}) {
        const Q u = Payoff(v, player, p, q);
        if (PurePayoff(v, player, true, p, q) > u || PurePayoff(v, player, false, p, q) > u)
            return false;
    }
    return true;
}

// The probability x of the other's first strategy at which a player whose
// first strategy gains `against1` over the second against it and `against2`
// against the other one is indifferent; none where that never or always
// holds.
inline std::optional<Q> Indifference(const Q& against1, const Q& against2)
{
    if (against1 == against2)
        return std::nullopt;
    return Q(against2 / (against2 - against1));
}

// p at which player 2 is indifferent, q at which player 1 is.
inline std::optional<Q> PIndifference(const Values& v)
{
    return Indifference(v[1] - v[3], v[5] - v[7]);
}

inline std::optional<Q> QIndifference(const Values& v)
{
    return Indifference(v[0] - v[4], v[2] - v[6]);
}

// 0, the root where it lies strictly inside (0, 1), 1, and the midpoints
// between them.
inline std::vector<Q> Grid(const std::optional<Q>& root)
{
    std::vector<Q> knots = {0};
    if (root && *root > 0 && *root < 1)
        knots.push_back(*root);
    knots.push_back(1);
    std::vector<Q> grid;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        grid.push_back(knots[i]);
        if (i + 1 < knots.size())
            grid.push_back(Q((knots[i] + knots[i + 1]) / 2));
    }
    return grid;
}

// The equilibria on the grid, (p, q) in order. Where no payoff difference
// is 0 the equilibria are isolated points of the grid, so this is all of
// them.
inline std::vector<std::pair<Q, Q>> GridEquilibria(const Values& v)
{
    std::vector<std::pair<Q, Q>> found;
    for (const Q& p : Grid(PIndifference(v))) {
        for (const Q& q : Grid(QIndifference(v))) {
            if (IsEquilibrium(v, p, q))
                found.emplace_back(p, q);
        }
    }
    return found;
}

} // namespace nash2x2::testmodel
