// SPDX-License-Identifier: MIT
// A student's answer checked: whether a profile (p, q) is a Nash
// equilibrium of the game at n, and if not, who gains by deviating, to
// which pure strategy and by how much. Exact, from the payoffs themselves;
// the listed sets are consulted only to name the one the profile lies in.
#pragma once

#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace nash2x2 {

enum class Strategy { S11, S12, S21, S22 };

// "s11", "s12", "s21", "s22", as the listing writes them.
std::string_view StrategyText(Strategy strategy);

// One player's side of the check, against the other's mixture.
struct PlayerCheck {
    Rational payoff; // the profile's expected payoff
    Rational first; // playing the first pure strategy: S11 for player 1, S21 for player 2
    Rational second; // playing the second: S12 or S22
    // The most the player gains by deviating: max(first, second) - payoff,
    // which is never negative, as the payoff is a mixture of the two.
    Rational gain;
    // Where the gain is positive, the pure strategy that makes it.
    std::optional<Strategy> deviation;
};

struct ProfileCheck {
    bool equilibrium = false; // neither player gains
    std::array<PlayerCheck, 2> players;
    // For an equilibrium, the index into GameAnalysis::At(n).pieces of the
    // first listed set that holds the profile (a corner may lie in two).
    std::optional<std::size_t> piece;
};

// The profile p = P(S11), q = P(S21), both in [0, 1], in the game at n.
ProfileCheck CheckProfile(const GameAnalysis& analysis, const Rational& n, const Rational& p, const Rational& q);

} // namespace nash2x2
