// SPDX-License-Identifier: MIT
#include "analysis/regimetexts.h"

#include "analysis/conversions.h"

namespace nash2x2 {

std::array<Range, 3> ViewRanges(const GameState& state)
{
    // B12 = B11 is shown like B12 < B11, so every view names its range.
    if (PlayerTwoOrientation(state) == Orientation::Above)
        return {Range::Above, Range::At, Range::Below};
    return {Range::Below, Range::At, Range::Above};
}

std::string RangeText(const GameState& state, Range range)
{
    std::string text = range == Range::Below ? "n<" : (range == Range::At ? "n=" : "n>");
    text += IntToStr(state.B21);
    return text;
}

std::string RangeCaption(const GameState& state, Range range)
{
    std::string caption = "Показать q(p) ";
    caption += RangeText(state, range);
    return caption;
}

PStarFraction PStarTexts(const GameState& state)
{
    // Appended piece by piece: "literal" + string trips a false overlap
    // warning in GCC 12's optimiser.
    PStarFraction fraction{"n", "n"};
    if (state.B21 > 0) {
        fraction.numerator += '-';
        fraction.numerator += IntToStr(state.B21);
    } else if (state.B21 < 0) {
        fraction.numerator += '+';
        fraction.numerator += IntToStr(-std::int64_t{state.B21});
    }
    const std::int64_t k = K(state);
    if (k > 0)
        fraction.denominator += '+';
    if (k != 0)
        fraction.denominator += IntToStr(k); // a negative K brings its own "-"
    return fraction;
}

} // namespace nash2x2
