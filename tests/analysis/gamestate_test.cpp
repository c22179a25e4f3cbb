// SPDX-License-Identifier: MIT
#include "analysis/errors.h"
#include "analysis/gamestate.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace nash2x2 {
namespace {

GameState Game(std::int32_t a11, std::int32_t b11, std::int32_t a12, std::int32_t b12, std::int32_t a21,
    std::int32_t b21, std::int32_t a22)
{
    GameState state;
    state.A11 = a11;
    state.B11 = b11;
    state.A12 = a12;
    state.B12 = b12;
    state.A21 = a21;
    state.B21 = b21;
    state.A22 = a22;
    return state;
}

TEST(ReadPayoffsTest, InitialTexts)
{
    GameState state;
    ReadPayoffs(state, {"10", "20", "0", "0", "10", "19", "15"});
    EXPECT_EQ(state.A11, 10);
    EXPECT_EQ(state.B11, 20);
    EXPECT_EQ(state.A12, 0);
    EXPECT_EQ(state.B12, 0);
    EXPECT_EQ(state.A21, 10);
    EXPECT_EQ(state.B21, 19);
    EXPECT_EQ(state.A22, 15);
    ComputeQ(state);
    EXPECT_EQ(state.Q, 1.0);
    EXPECT_EQ(K(state), 1);
    EXPECT_EQ(PlayerOneRegime(state), Regime::Equal);
    EXPECT_EQ(PlayerTwoOrientation(state), Orientation::Below);
}

// A failure keeps what was read before the failing field and leaves the
// failing field, the later ones and Q as they were.
TEST(ReadPayoffsTest, FailureUpdatesOnlyTheFieldsBeforeIt)
{
    const GameState before = [] {
        GameState s = Game(1, 2, 3, 4, 5, 6, 7);
        s.Q = 0.25;
        return s;
    }();
    for (std::size_t failing = 0; failing < 7; ++failing) {
        PayoffTexts texts = {"10", "20", "30", "40", "50", "60", "70"};
        texts[failing] = "abc";
        GameState state = before;
        EXPECT_THROW(ReadPayoffs(state, texts), ConversionError);
        const std::int32_t got[] = {state.A11, state.B11, state.A12, state.B12, state.A21, state.B21, state.A22};
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(got[i], i < failing ? static_cast<std::int32_t>(10 * (i + 1)) : static_cast<std::int32_t>(i + 1))
                << "failing field " << failing << ", field " << i;
        EXPECT_EQ(state.Q, 0.25);
    }
}

TEST(ComputeQTest, ZeroDenominator)
{
    // 10 - 5 + 0 - 5 = 0 with numerator -5.
    GameState state = Game(10, 0, 5, 0, 5, 0, 0);
    state.Q = 0.5;
    try {
        ComputeQ(state);
        FAIL() << "no error";
    } catch (const DivisionByZeroError& error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
    EXPECT_EQ(state.Q, 0.5);

    state = Game(4, 0, 3, 0, 4, 0, 3);
    state.Q = 0.5;
    try {
        ComputeQ(state);
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(state.Q, 0.5);
}

// Sums of 32-bit payoffs are exact: no wrap-around.
TEST(DerivedQuantitiesTest, ExactFor32BitExtremes)
{
    const GameState wide = Game(2147483647, 0, 0, 0, -1, 0, 1);
    EXPECT_EQ(QDenominator(wide), 2147483649LL); // first difference 2147483648, plus 1
    EXPECT_EQ(QNumerator(wide), 1);

    const GameState extreme = Game(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN);
    EXPECT_EQ(QNumerator(extreme), -4294967295LL);
    EXPECT_EQ(QDenominator(extreme), -8589934590LL);
    EXPECT_EQ(K(extreme), 6442450943LL);

    GameState state = extreme;
    ComputeQ(state);
    EXPECT_EQ(state.Q, 0.5);
    EXPECT_EQ(QPixels(state), 50);
}

struct QCase {
    const char* name;
    std::int32_t numerator; // A22, with A12 = 0
    std::int32_t aDifference; // A11 - A21, with A21 = 0
    std::int64_t pixels;
    const char* shown;

    friend void PrintTo(const QCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class QPixelsTest : public testing::TestWithParam<QCase> { };

TEST_P(QPixelsTest, TruncatesExactlyAndShowsHundredths)
{
    const QCase& c = GetParam();
    GameState state = Game(c.aDifference, 0, 0, 0, 0, 0, c.numerator);
    ComputeQ(state);
    EXPECT_EQ(QPixels(state), c.pixels);
    EXPECT_EQ(DisplayedQ(state, "."), c.shown);
}

// The denominator is aDifference + numerator.
INSTANTIATE_TEST_SUITE_P(Quotients, QPixelsTest,
    testing::Values(QCase{"ThreeTenths", 3, 7, 30, "0.3"}, QCase{"ThreeFifths", 3, 2, 60, "0.6"},
        QCase{"ThreeQuarters", 3, 1, 75, "0.75"}, QCase{"Half", 1, 1, 50, "0.5"}, QCase{"One", 15, 0, 100, "1"},
        QCase{"TwoAndAHalf", 5, -3, 250, "2.5"}, QCase{"MinusOneThird", -1, 4, -33, "-0.33"},
        QCase{"BelowOneHundredth", 1, 999, 0, "0"}, QCase{"SevenHundredths", 7, 93, 7, "0.07"},
        QCase{"Large", 2147483647, -2147483646, 214748364700, "2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayedQTest, UsesTheGivenSeparator)
{
    GameState state = Game(1, 0, 0, 0, 0, 0, 3); // 3/4
    ComputeQ(state);
    EXPECT_EQ(DisplayedQ(state, ","), "0,75");
    EXPECT_EQ(DisplayedQ(state, "."), "0.75");
}

TEST(FamilyTest, BothPlayersConditions)
{
    EXPECT_TRUE(InListingFamily(Game(10, 20, 0, 0, 10, 19, 15)));
    EXPECT_FALSE(InListingFamily(Game(10, 20, 15, 0, 10, 19, 15))); // A22 = A12
    EXPECT_FALSE(InListingFamily(Game(10, 20, 16, 0, 10, 19, 15))); // A22 < A12
    EXPECT_FALSE(InListingFamily(Game(10, 20, 0, 20, 10, 19, 15))); // B11 = B12
    EXPECT_FALSE(InListingFamily(Game(10, 20, 0, 21, 10, 19, 15))); // B11 < B12
}

} // namespace
} // namespace nash2x2
