// SPDX-License-Identifier: MIT
// The explorer's slider without the widget: which n each of its int values
// stands for, how far it reaches, its page step, where a game starts and
// where Page Up and Page Down take n.
//
// The slider counts in int: its value v stands for n = origin + v · scale,
// with a whole origin in the middle of the breakpoints and a whole scale of
// 1 unless the span would not fit in 2^30 steps. Its span covers every
// breakpoint (clamped to the 64-bit values of n) with a margin of at least
// 10 and a quarter of the breakpoints' spread, and never leaves the 64-bit
// values, which --n accepts.
#pragma once

#include "analysis/gameanalysis.h"
#include "analysis/rational.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace nash2x2 {

class SliderScale {
public:
    // A scale around 0 with the least margin.
    SliderScale()
        : SliderScale(std::vector<Rational>{})
    {
    }
    // The slider for these breakpoints, reaching at least `margin` beyond
    // them (as far as 2^30 steps of scale 1 allow), and at least the usual
    // margin.
    explicit SliderScale(const std::vector<Rational>& breakpoints, const Rational& margin = 0);

    [[nodiscard]] const Rational& Origin() const { return origin_; }
    [[nodiscard]] const Rational& Scale() const { return scale_; }
    [[nodiscard]] int Minimum() const { return minimum_; }
    [[nodiscard]] int Maximum() const { return maximum_; }
    // A twentieth of the span, at least 1: the page step and the ticks.
    [[nodiscard]] int PageStep() const;

    // The value nearest n (a half rounds up), held to the slider's ends.
    [[nodiscard]] int ValueOf(const Rational& n) const;
    // The n a value stands for.
    [[nodiscard]] Rational NOf(int value) const;

private:
    Rational origin_; // a whole number
    Rational scale_ = 1; // a whole number, at least 1
    int minimum_ = 0;
    int maximum_ = 0;
};

// Where a game starts when no n is given: a seven-payoff game (whose B21 is
// given) at B21 - 1; any other game at a whole number inside its first
// bounded range of n, nearest that range's middle (the middle itself when
// no whole number fits), else one below its only breakpoint, else 0.
[[nodiscard]] Rational StartN(const GameAnalysis& analysis, std::optional<std::int32_t> sevenB21 = std::nullopt);

// The next breakpoint that --n accepts above (direction > 0) or below
// (direction < 0) n, if any: where Page Up and Page Down take n.
[[nodiscard]] std::optional<Rational> NextBreakpoint(
    const std::vector<Rational>& breakpoints, const Rational& n, int direction);

} // namespace nash2x2
