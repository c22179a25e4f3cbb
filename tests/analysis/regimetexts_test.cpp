// SPDX-License-Identifier: MIT
#include "analysis/regimetexts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace nash2x2 {
namespace {

struct RegimeCase {
    const char* name;
    std::int32_t b11, b12, b21; // K = B11 - B21 - B12
    const char* button2;
    const char* button3;
    const char* button4;
    const char* label6;
    const char* label7;
    const char* label12;
    const char* numerator;
    const char* denominator;

    friend void PrintTo(const RegimeCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class RegimeTextsTest : public testing::TestWithParam<RegimeCase> { };

TEST_P(RegimeTextsTest, CaptionsLabelsAndFraction)
{
    const RegimeCase& c = GetParam();
    GameState state;
    state.B11 = c.b11;
    state.B12 = c.b12;
    state.B21 = c.b21;
    const ViewButtonCaptions captions = ViewCaptions(state);
    EXPECT_EQ(captions.button2, c.button2);
    EXPECT_EQ(captions.button3, c.button3);
    EXPECT_EQ(captions.button4, c.button4);
    const RangeLabels labels = ViewRangeLabels(state);
    EXPECT_EQ(labels.label6, c.label6);
    EXPECT_EQ(labels.label7, c.label7);
    EXPECT_EQ(labels.label12, c.label12);
    const PStarFraction fraction = PStarTexts(state);
    EXPECT_EQ(fraction.numerator, c.numerator);
    EXPECT_EQ(fraction.denominator, c.denominator);
}

INSTANTIATE_TEST_SUITE_P(Orientations, RegimeTextsTest,
    testing::Values(RegimeCase{"InitialGame", 20, 0, 19, "Показать q(p) n<19", "Показать q(p) n=19",
                        "Показать q(p) n>19", "n<19", "n=19", "n>19", "n-19", "n+1"},
        RegimeCase{"B12AboveB11", 0, 20, 19, "Показать q(p) n>19", "Показать q(p) n=19", "Показать q(p) n<19", "n>19",
            "n=19", "n<19", "n-19", "n-39"},
        // Equal payoffs read like B12 < B11.
        RegimeCase{"B12EqualsB11", 3, 3, -4, "Показать q(p) n<-4", "Показать q(p) n=-4", "Показать q(p) n>-4", "n<-4",
            "n=-4", "n>-4", "n+4", "n+4"},
        RegimeCase{"NegativeB21NegativeK", 1, 12, -4, "Показать q(p) n>-4", "Показать q(p) n=-4", "Показать q(p) n<-4",
            "n>-4", "n=-4", "n<-4", "n+4", "n-7"},
        RegimeCase{"ZeroB21ZeroK", 5, 5, 0, "Показать q(p) n<0", "Показать q(p) n=0", "Показать q(p) n>0", "n<0", "n=0",
            "n>0", "n", "n"},
        RegimeCase{"Extremes", INT32_MAX, INT32_MIN, INT32_MIN, "Показать q(p) n<-2147483648",
            "Показать q(p) n=-2147483648", "Показать q(p) n>-2147483648", "n<-2147483648", "n=-2147483648",
            "n>-2147483648", "n+2147483648", "n+6442450943"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nash2x2
