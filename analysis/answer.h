// SPDX-License-Identifier: MIT
// A student's written answer, one line at a time, read back in the grammar
// the listing writes (texts.h) with a person's tolerance: any blanks,
// "<=" or "≤", ">=" or "≥", "∈", a Unicode minus, capitals, pieces in any
// order, ";" or "," between the players' parts, and any expression of an
// end that means the same number or ratio in n ("n/4", "(1/4)n", "0.25n",
// "(2n)/8"). What is read is what the line claims: sets of profiles, each a
// product of two intervals whose ends are ratios in n, and the range of n
// (or the one n) they hold for. Nothing is judged here; grading.h does that.
#pragma once

#include "analysis/affine.h"
#include "analysis/gameatn.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nash2x2 {

// One claimed set: every (p, q) with p in [pLow, pHigh] and q in
// [qLow, qHigh], the ends as functions of n. A pure strategy is the point
// 1 or 0; a mixed side without its interval is the whole [0, 1].
struct AnswerSet {
    Ratio pLow;
    Ratio pHigh;
    Ratio qLow;
    Ratio qHigh;
    std::string text; // as written, blanks and all
    std::size_t column = 1; // of its "(", counted in characters from 1
};

// The range of n a line holds for; an absent end is infinite. A single
// value has both ends equal and closed.
struct AnswerRange {
    std::optional<Rational> low;
    bool lowClosed = false;
    std::optional<Rational> high;
    bool highClosed = false;

    [[nodiscard]] bool Contains(const Rational& n) const;
};

struct AnswerLine {
    std::vector<AnswerSet> sets; // in the order written
    std::optional<AnswerRange> range; // none when the line names no n
    std::string rangeText; // as written
};

// Why a line cannot be read, and where.
struct AnswerError {
    enum class Kind {
        ExpectedSet, // "(" or the range of n
        ExpectedPlayer1, // s11, s12 or p*s11+(1-p)*s12
        ExpectedSeparator, // ";" between the players' parts
        ExpectedPlayer2, // s21, s22 or q*s21+(1-q)*s22
        ExpectedClose, // ")", or "," and an interval
        ExpectedInterval, // p=…, p[…;…], q=… or q[…;…]
        ExpectedBracket, // "]"
        IntervalOfPure, // an interval for a player whose strategy is pure
        IntervalTwice, // the same player's interval given twice
        NotAValue, // an end that is no number or ratio in n: `found`
        NotANumber, // an end of the range that is no number: `found`
        ExpectedRange, // after the sets, a range such as "0<n<4"
        EmptyRange, // a range that holds no n
        ExpectedComma, // "," between the sets
        ExpectedEnd, // text after the range
    };
    Kind kind = Kind::ExpectedSet;
    std::size_t column = 1; // counted in characters from 1
    std::string found; // the text in question, for NotAValue and NotANumber
};

using AnswerReading = std::variant<AnswerLine, AnswerError>;

// One line, without its newline: "E=  (s11;s22),  (s12;s21),  0<n<4" or
// the sets alone, "(s12;q*s21+(1-q)*s22, q[0;1/3])". The "E=" is optional,
// and a comma, semicolon or full stop at the end of the line is let be.
AnswerReading ReadAnswerLine(std::string_view line);

// Whether the line holds nothing but blanks.
bool IsBlankLine(std::string_view line);

} // namespace nash2x2
