// SPDX-License-Identifier: MIT
// What kind of game a 2x2 game is at n, read from the signs of the payoff
// differences a = A11 - A21, c = A22 - A12, d = B11 - B12 and
// e = B21 - B22 alone: those signs decide the best responses, and with them
// the shape of the equilibria.
#pragma once

#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace nash2x2 {

enum class GameType {
    // A player has a strictly dominant strategy (a c < 0 or d e > 0): one
    // pure equilibrium.
    Dominance,
    // The pure equilibria are (s11;s21) and (s12;s22), with a mixed one.
    Coordination,
    // The pure equilibria are (s11;s22) and (s12;s21), with a mixed one.
    AntiCoordination,
    // The players chase each other round the four cells: the only
    // equilibrium is mixed.
    Cyclic,
    // Some difference is 0: a player is indifferent against a pure strategy
    // of the other, and the equilibria may form whole segments. This wins
    // over the others, since the student meets the tie before the rest.
    Degenerate,
};

// From the signs (-1, 0, 1) of a, c, d and e; any value's sign will do.
GameType TypeOfSigns(int a, int c, int d, int e);

// The type at n.
GameType TypeOf(const DifferencesAtN& differences);

// The type of GameAnalysis::Ranges()[index]: that of its open part, or
// degenerate for a range that is a single value. RangeTypeOf(…).type.
GameType TypeOfRange(const GameAnalysis& analysis, std::size_t index);

// The names of the strict symmetric games, with R the reward of both
// playing the first strategy, P the punishment of both playing the second,
// T the temptation of playing second against first and S the sucker's
// payoff of first against second.
enum class SymmetricName {
    PrisonersDilemma, // T > R > P > S
    Chicken, // T > R > S > P: hawk-dove
    StagHunt, // R > T > P > S
    Deadlock, // T > P > R > S
    Harmony, // R > T, R > S, S > P
};

// The name of the game at n when it is symmetric (A11 = B11, A22 = B22,
// A12 = B21, A21 = B12) and strict (a, c, d and e all non-zero) and one
// fits, S11 taken as the first strategy or, failing that, S12.
std::optional<SymmetricName> SymmetricNameAt(const AffinePayoffs& payoffs, const Rational& n);

// A part of a merged range where the type is not the range's: a breakpoint
// inside it or at its closed end (a difference vanishes there while the
// equilibria keep their form), or an open stretch between breakpoints.
// `part` has no pieces.
struct TypeException {
    NInterval part;
    GameType type;
};

// A merged range's type at every n of it: the type of its open parts, and
// each part of the range where the type differs, ascending. A single-value
// range has its own type and no exceptions. The name is the one the game
// has at every n of the range, none where it has none somewhere or changes.
struct RangeType {
    GameType type = GameType::Degenerate;
    std::vector<TypeException> exceptions;
    std::optional<SymmetricName> name;

    // The type at n, a value of the range.
    [[nodiscard]] GameType At(const Rational& n) const;
};

// The words machine output uses for them (the JSON, the Python module):
// "dominance", "coordination", "anti-coordination", "cyclic", "degenerate";
// "prisoners-dilemma", "chicken", "stag-hunt", "deadlock", "harmony".
std::string_view TypeKey(GameType type);
std::string_view NameKey(SymmetricName name);

// Everything that names a range's type or the type at n asks these:
// RangeTypeOf for one range, RangeTypesOf for every range in order (each
// part of n classified once for all of them).
RangeType RangeTypeOf(const GameAnalysis& analysis, std::size_t index);
std::vector<RangeType> RangeTypesOf(const GameAnalysis& analysis);
// RangeTypeOf(analysis, analysis.RangeIndexOf(n)).At(n).
GameType TypeAt(const GameAnalysis& analysis, const Rational& n);

} // namespace nash2x2
