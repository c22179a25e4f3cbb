// SPDX-License-Identifier: MIT
// The short texts that name the three ranges of n (below, at and above B21)
// and the fraction p* = (n - B21) / (n + K).
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gamestate.h"

#include <array>
#include <string>

namespace nash2x2 {

// The ranges of the three q(p) views, in the order of their buttons: the
// middle one is always n = B21; the first is n < B21 unless B12 > B11, when
// it is n > B21, and the last is the remaining one.
std::array<Range, 3> ViewRanges(const GameState& state);

// "n<b", "n=b" or "n>b": the range label written over a view.
std::string RangeText(const GameState& state, Range range);

// "Показать q(p) " followed by the range text: a view button's caption.
std::string RangeCaption(const GameState& state, Range range);

// Numerator and denominator of p*: "n-b" ("n" for B21 = 0, "n+m" for
// B21 < 0) over "n+k" ("n" for K = 0, "n-…" for K < 0).
struct PStarFraction {
    std::string numerator;
    std::string denominator;
};
PStarFraction PStarTexts(const GameState& state);

} // namespace nash2x2
