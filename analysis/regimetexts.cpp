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
    const char* relation = range == Range::Below ? "n<" : (range == Range::At ? "n=" : "n>");
    return relation + IntToStr(state.B21);
}

std::string RangeCaption(const GameState& state, Range range)
{
    return "Показать q(p) " + RangeText(state, range);
}

PStarFraction PStarTexts(const GameState& state)
{
    PStarFraction fraction;
    if (state.B21 > 0)
        fraction.numerator = "n-" + IntToStr(state.B21);
    else if (state.B21 == 0)
        fraction.numerator = "n";
    else
        fraction.numerator = "n+" + IntToStr(-std::int64_t{state.B21});

    const std::int64_t k = K(state);
    if (k > 0)
        fraction.denominator = "n+" + IntToStr(k);
    else if (k < 0)
        fraction.denominator = "n" + IntToStr(k);
    else
        fraction.denominator = "n";
    return fraction;
}

} // namespace nash2x2
