// SPDX-License-Identifier: MIT
// A written answer graded by meaning against the game's analysis.
//
// For every n: the answer's ranges and the game's breakpoints cut the line
// of n into parts (points and open intervals), the common refinement. Each
// part must be covered by exactly one line, and there the line's claimed
// sets must equal the true ones: on a point by value, on an open interval
// as functions of n (two ratios are equal when their cross products agree
// as polynomials). At one n: each claimed set is found exactly, or is no
// set of equilibria (with the deviation that gains), part of a larger set,
// or a set with wrong ends. Whether a set holds only equilibria is decided
// at its corners: a player's gain from deviating is bilinear in (p, q), so
// it is largest at a corner of the product of intervals.
//
// Every line's verdict carries the first reason it is wrong, in terms the
// command line puts into words of either language.
#pragma once

#include "analysis/answer.h"
#include "analysis/gameanalysis.h"
#include "analysis/profilecheck.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {

// One line of the answer as read, with its number from 1.
struct NumberedAnswerLine {
    std::size_t number = 0;
    AnswerReading reading;
};

enum class Verdict { Right, Wrong, Unread };

struct GradeReason {
    enum class Kind {
        None, // right
        Unread, // `error` says why
        NotEquilibrium, // `set` is no equilibrium (at a corner `p`, `q`): `gains`
        PartOfSet, // `set` holds only equilibria but is part of `truth` (empty: of no one set)
        WrongEnds, // `set` has the shape of `truth` but other ends
        OutsideSquare, // an end of `set` is no probability
        Undefined, // an end of `set` has no value (its denominator is 0)
        SetTwice, // `set` is given a second time
        SetMissing, // `truth` is missing (`count` of them; `truth` empty in an exercise)
        CoveredTwice, // `range` is covered by line `otherLine` as well
        RangeStart, // the range should begin at `expected` (`expectedClosed`), not `found` (none: -∞)
        RangeEnd, // the range should end at `expected`, not `found` (none: +∞)
        WrongN, // the line holds for `range`, not for n
        NoRange, // a line of an answer for every n that names no range
    };
    Kind kind = Kind::None;
    std::string set; // the claimed set as written
    std::string truth; // the true set, as the listing writes it
    std::string range; // where it fails: "0<n<4", "n=4"; empty at one n
    // For NotEquilibrium: each player who gains at the corner, in player
    // order, by which pure strategy and how much (the amount matters at one
    // n only).
    struct Gain {
        int player = 0; // 1 or 2
        Strategy deviation = Strategy::S11;
        Rational amount;
    };
    std::vector<Gain> gains;
    bool point = false; // whether `set` is one profile
    Rational p; // the corner where the player gains
    Rational q;
    std::size_t count = 0;
    std::size_t otherLine = 0;
    Rational expected;
    bool expectedClosed = false;
    std::optional<Rational> found;
    bool foundClosed = false;
    AnswerError error;
};

struct LineGrade {
    std::size_t number = 0;
    Verdict verdict = Verdict::Right;
    GradeReason reason;
};

struct Grade {
    std::vector<LineGrade> lines; // one per answer line, in order
    std::size_t right = 0; // merged ranges answered exactly, or sets found
    std::size_t total = 0; // the game's merged ranges, or its sets at n
    std::size_t missing = 0; // true sets not found (per merged range for every n)
    std::vector<std::string> missingSets; // their texts, outside an exercise, at one n
    std::vector<std::string> uncovered; // for every n: the values no line covers, as ranges
    bool empty = false; // the answer has no line

    [[nodiscard]] bool AllRight() const;
    [[nodiscard]] bool AnyUnread() const;
};

// How the true sets are named: outside an exercise in full, in one only
// counted, until the solution is shown.
enum class Disclosure { Full, Hidden };

// An answer for every n against the game's ranges.
Grade GradeForEveryN(
    const GameAnalysis& analysis, const std::vector<NumberedAnswerLine>& answer, Disclosure disclosure);

// An answer at one n: sets, one per line or several on a line.
Grade GradeAtN(const GameAnalysis& analysis, const Rational& n, const std::vector<NumberedAnswerLine>& answer,
    Disclosure disclosure);

} // namespace nash2x2
