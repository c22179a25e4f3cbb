// SPDX-License-Identifier: MIT
#include "regimetexts.h"

#include "conversions.h"

namespace nash2x2 {

namespace {

struct Ranges {
    std::string second; // the range of the Button2 view, "n<b" or "n>b"
    std::string third; // "n=b"
    std::string fourth; // the range of the Button4 view
};

Ranges RangesOf(const GameState& state)
{
    const std::string b = IntToStr(state.B21);
    if (PlayerTwoOrientation(state) == Orientation::Above)
        return {"n>" + b, "n=" + b, "n<" + b};
    return {"n<" + b, "n=" + b, "n>" + b};
}

} // namespace

ViewButtonCaptions ViewCaptions(const GameState& state)
{
    const std::string prefix = "Показать q(p) ";
    const Ranges ranges = RangesOf(state);
    return {prefix + ranges.second, prefix + ranges.third, prefix + ranges.fourth};
}

RangeLabels ViewRangeLabels(const GameState& state)
{
    Ranges ranges = RangesOf(state);
    return {std::move(ranges.second), std::move(ranges.third), std::move(ranges.fourth)};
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
