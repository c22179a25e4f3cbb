// SPDX-License-Identifier: MIT
#include "analysis/regimetexts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace nash2x2 {
namespace {

// Checks the short texts for the three ranges of n around B21: the range labels, their captions,
// the order ViewRanges gives, and p* as a numerator and a denominator. Each case sets only B11,
// B12 and B21 in a GameState and compares every text with a literal, while a last test spells out
// one whole caption.
struct RegimeCase {
    const char* name;
    std::int32_t b11, b12, b21; // K = B11 - B21 - B12
    std::array<Range, 3> views;
    const char* below; // RangeText for n < B21, n = B21, n > B21
    const char* at;
    const char* above;
    const char* numerator;
    const char* denominator;

    friend void PrintTo(const RegimeCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class RegimeTextsTest : public testing::TestWithParam<RegimeCase> { };

TEST_P(RegimeTextsTest, ViewsRangesAndFraction)
{
    const RegimeCase& c = GetParam();
    GameState state;
    state.B11 = c.b11;
    state.B12 = c.b12;
    state.B21 = c.b21;
    EXPECT_EQ(ViewRanges(state), c.views);
    EXPECT_EQ(RangeText(state, Range::Below), c.below);
    EXPECT_EQ(RangeText(state, Range::At), c.at);
    EXPECT_EQ(RangeText(state, Range::Above), c.above);
    // The expected caption is built from RangeText itself, so this loop checks only the words in
    // front; the range part is held by the three literals above.
    for (const Range range : AllRanges)
        EXPECT_EQ(RangeCaption(state, range), "Показать q(p) " + RangeText(state, range));
    const PStarFraction fraction = PStarTexts(state);
    EXPECT_EQ(fraction.numerator, c.numerator);
    EXPECT_EQ(fraction.denominator, c.denominator);
}

// Expected when B12 <= B11; a larger B12 turns the order round.
constexpr std::array<Range, 3> belowFirst = {Range::Below, Range::At, Range::Above};
constexpr std::array<Range, 3> aboveFirst = {Range::Above, Range::At, Range::Below};

// The fraction is (n - B21)/(n + K). In InitialGame K = 20 - 19 - 0 = 1, hence n-19 over n+1. In
// Extremes K is 6442450943, which does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Orientations, RegimeTextsTest,
    testing::Values(RegimeCase{"InitialGame", 20, 0, 19, belowFirst, "n<19", "n=19", "n>19", "n-19", "n+1"},
        RegimeCase{"B12AboveB11", 0, 20, 19, aboveFirst, "n<19", "n=19", "n>19", "n-19", "n-39"},
        // Equal payoffs read like B12 < B11.
        RegimeCase{"B12EqualsB11", 3, 3, -4, belowFirst, "n<-4", "n=-4", "n>-4", "n+4", "n+4"},
        RegimeCase{"NegativeB21NegativeK", 1, 12, -4, aboveFirst, "n<-4", "n=-4", "n>-4", "n+4", "n-7"},
        RegimeCase{"ZeroB21ZeroK", 5, 5, 0, belowFirst, "n<0", "n=0", "n>0", "n", "n"},
        RegimeCase{"Extremes", INT32_MAX, INT32_MIN, INT32_MIN, belowFirst, "n<-2147483648", "n=-2147483648",
            "n>-2147483648", "n+2147483648", "n+6442450943"},
        RegimeCase{"ExtremeNegativeK", INT32_MIN, INT32_MAX, INT32_MAX, aboveFirst, "n<2147483647", "n=2147483647",
            "n>2147483647", "n-2147483647", "n-6442450942"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangeCaptionTest, WholeCaption)
{
    GameState state;
    state.B21 = -7;
    EXPECT_EQ(RangeCaption(state, Range::Above), "Показать q(p) n>-7");
}

} // namespace
} // namespace nash2x2
