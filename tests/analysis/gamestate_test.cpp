// SPDX-License-Identifier: MIT
#include "analysis/errors.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/texts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace nash2x2 {
namespace {

// Checks, against hand-computed literals, how seven payoffs are read from text and what is derived
// from them. The tests build a state through this helper, whose parameters follow the order in
// which the payoffs are typed. From the state come a = A11 - A21, c = A22 - A12 and d = B11 - B12,
// and from those q* = c / (a + c), its scaled and displayed forms, the signs and each player's
// case. Rows with payoffs at the 32-bit ends recur because a difference of two such payoffs needs
// 33 bits. The tests share no state, so their order does not matter.
SevenPayoffs Game(std::int32_t a11, std::int32_t b11, std::int32_t a12, std::int32_t b12, std::int32_t a21,
    std::int32_t b21, std::int32_t a22)
{
    SevenPayoffs state;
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
    SevenPayoffs state;
    ReadSevenPayoffs(state, {"10", "20", "0", "0", "10", "19", "15"});
    EXPECT_EQ(state, Game(10, 20, 0, 0, 10, 19, 15));
    // c = 15 - 0 and a = 10 - 10, so q* is written 15/15, not reduced to 1/1.
    EXPECT_EQ(QStar(state), (Int64Quotient{15, 15}));
    // K = B11 - B12 - B21 = 20 - 0 - 19.
    EXPECT_EQ(K(state), 1);
    EXPECT_EQ(PlayerOneRegime(state), Regime::Equal);
    EXPECT_EQ(PlayerTwoOrientation(state), Orientation::Below);
}

// A failure keeps what was read before the failing field, leaves the failing
// field and the later ones as they were, and names the failing field.
TEST(ReadPayoffsTest, FailureUpdatesOnlyTheFieldsBeforeIt)
{
    // Old values 1 to 7 and new values 10 to 70 have none in common, so each field shows whether
    // it was written. With failing = 2 the state must end as 10, 20, 3, 4, 5, 6, 7.
    const SevenPayoffs before = Game(1, 2, 3, 4, 5, 6, 7);
    for (std::size_t failing = 0; failing < 7; ++failing) {
        PayoffTexts texts = {"10", "20", "30", "40", "50", "60", "70"};
        texts[failing] = "abc";
        SevenPayoffs state = before;
        try {
            ReadSevenPayoffs(state, texts);
            ADD_FAILURE() << "no error for field " << failing;
        } catch (const ConversionError& error) {
            // The message quotes the text alone, so the index is what tells a caller which field
            // to point at.
            EXPECT_EQ(error.Field(), failing);
            EXPECT_EQ(error.Message(), "'abc' is not a valid integer value.");
        }
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(state.*PayoffFields[i],
                i < failing ? static_cast<std::int32_t>(10 * (i + 1)) : static_cast<std::int32_t>(i + 1))
                << "failing field " << failing << ", field " << i;
    }
}

TEST(ConversionErrorTest, NoFieldUntilOneIsSet)
{
    ConversionError error("x");
    EXPECT_EQ(error.Field(), ConversionError::NoField);
    error.SetField(3);
    EXPECT_EQ(error.Field(), 3u);
}

// The fields' order is the order the payoffs are typed in.
TEST(PayoffFieldsTest, Order)
{
    // Reading, the index in a conversion error and the loops over the fields rely on this one
    // order. Seven distinct values make any swap of two fields show.
    const SevenPayoffs state = Game(1, 2, 3, 4, 5, 6, 7);
    for (std::size_t i = 0; i < PayoffFields.size(); ++i)
        EXPECT_EQ(state.*PayoffFields[i], static_cast<std::int32_t>(i + 1)) << "field " << i;
}

// a + c = 0 leaves q* undefined: no value, and 0 wherever it is displayed.
// These games used to fail with a floating-point error.
TEST(QStarTest, UndefinedWhenTheDenominatorIsZero)
{
    const SevenPayoffs games[] = {
        Game(10, 0, 5, 0, 5, 0, 0), // a = 5, c = -5
        Game(4, 0, 3, 0, 4, 0, 3), // a = c = 0
        Game(0, 2, 0, 1, 1, 0, 1), // a = -1, c = 1
    };
    for (const SevenPayoffs& state : games) {
        EXPECT_EQ(QDenominator(state), 0);
        EXPECT_FALSE(QStar(state).has_value());
        EXPECT_EQ(QPixels(state), 0);
        EXPECT_EQ(DisplayedQ(state, "."), "0");
    }
}

// The denominator of q* is kept positive.
TEST(QStarTest, NegativeDenominatorIsTurned)
{
    EXPECT_EQ(QStar(Game(0, 0, 2, 0, 1, 0, 0)), (Int64Quotient{2, 3})); // c = -2, a + c = -3
    // a = 1 and c = 3: a denominator that is already positive keeps both signs.
    EXPECT_EQ(QStar(Game(1, 0, 0, 0, 0, 0, 3)), (Int64Quotient{3, 4}));
    EXPECT_EQ(QStar(Game(0, 0, 0, 0, 5, 0, 0)), (Int64Quotient{0, 5})); // c = 0, a = -5
}

// Sums of 32-bit payoffs are exact: no wrap-around.
TEST(DerivedQuantitiesTest, ExactFor32BitExtremes)
{
    const SevenPayoffs wide = Game(2147483647, 0, 0, 0, -1, 0, 1);
    EXPECT_EQ(QDenominator(wide), 2147483649LL); // first difference 2147483648, plus 1
    EXPECT_EQ(QNumerator(wide), 1);

    const SevenPayoffs extreme = Game(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN);
    EXPECT_EQ(QNumerator(extreme), -4294967295LL);
    EXPECT_EQ(QDenominator(extreme), -8589934590LL);
    EXPECT_EQ(K(extreme), 6442450943LL);
    EXPECT_EQ(QStar(extreme), (Int64Quotient{4294967295LL, 8589934590LL}));
    // 100 * 4294967295 / 8589934590 is exactly 50, though neither operand fits in 32 bits.
    EXPECT_EQ(QPixels(extreme), 50);
    EXPECT_EQ(DisplayedQ(extreme, "."), "0.5");
}

// The last row has all three differences at 4294967295 in size. Wrapped to 32 bits they would
// become 1 or -1 with the opposite sign, so it fails if the subtraction is done before widening.
TEST(SignsTest, EachDifferenceOnItsOwn)
{
    struct Case {
        SevenPayoffs state;
        Signs signs;
    };
    // a = A11 - A21, c = A22 - A12, d = B11 - B12; B21 plays no part.
    const Case cases[] = {
        {Game(3, 0, 0, 0, 1, 0, 0), {1, 0, 0}},
        {Game(1, 0, 0, 0, 3, 0, 0), {-1, 0, 0}},
        {Game(0, 0, 0, 0, 0, 0, 2), {0, 1, 0}},
        {Game(0, 0, 2, 0, 0, 0, 0), {0, -1, 0}},
        {Game(0, 4, 0, 1, 0, 0, 0), {0, 0, 1}},
        {Game(0, 1, 0, 4, 0, 0, 0), {0, 0, -1}},
        {Game(5, 5, 5, 5, 5, 9, 5), {0, 0, 0}},
        {Game(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0, INT32_MIN), {1, -1, -1}},
    };
    for (const Case& c : cases) {
        const Signs signs = SignsOf(c.state);
        EXPECT_EQ(signs.a, c.signs.a);
        EXPECT_EQ(signs.c, c.signs.c);
        EXPECT_EQ(signs.d, c.signs.d);
    }
}

struct QCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::int32_t numerator; // A22, with A12 = 0
    std::int32_t aDifference; // A11 - A21, with A21 = 0
    // 100 q*, cut toward zero: -1/3 gives -33, not -34. It is 64 bits wide because the large rows
    // pass 2^31.
    std::int64_t pixels;
    const char* shown;

    // GoogleTest finds this by argument-dependent lookup. Without it a failing case would be
    // printed as raw bytes, including a pointer that can differ between runs.
    friend void PrintTo(const QCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class QPixelsTest : public testing::TestWithParam<QCase> { };

// With A12 = A21 = 0, q* is numerator / (aDifference + numerator). The text is cut as well, never
// rounded up: 999/1000 shows 0.99, and 1/201 = 0.00497... shows 0.004. A tiny negative value such
// as -1/1000 shows plain 0, while 1/1000 shows 0.001.
TEST_P(QPixelsTest, TruncatesExactlyAndShowsHundredths)
{
    const QCase& c = GetParam();
    const SevenPayoffs state = Game(c.aDifference, 0, 0, 0, 0, 0, c.numerator);
    EXPECT_EQ(QPixels(state), c.pixels);
    EXPECT_EQ(DisplayedQ(state, "."), c.shown);
}

// The denominator is aDifference + numerator.
INSTANTIATE_TEST_SUITE_P(Quotients, QPixelsTest,
    testing::Values(QCase{"ThreeTenths", 3, 7, 30, "0.3"}, QCase{"ThreeFifths", 3, 2, 60, "0.6"},
        QCase{"ThreeQuarters", 3, 1, 75, "0.75"}, QCase{"Half", 1, 1, 50, "0.5"}, QCase{"One", 15, 0, 100, "1"},
        QCase{"TwoAndAHalf", 5, -3, 250, "2.5"}, QCase{"MinusOneThird", -1, 4, -33, "-0.33"},
        QCase{"OneThousandth", 1, 999, 0, "0.001"},
        // Below 0.01 the digits run to the first non-zero one, never "0".
        QCase{"OneIn201", 1, 200, 0, "0.004"}, QCase{"ThreeThousandths", 3, 997, 0, "0.003"},
        QCase{"TinyQ", 1, 2147483647, 0, "0.0000000004"}, QCase{"MinusTiny", -1, 1001, 0, "0"},
        QCase{"SevenHundredths", 7, 93, 7, "0.07"}, QCase{"JustBelowOne", 999, 1, 99, "0.99"},
        QCase{"NegativeDenominator", -3, -7, 30, "0.3"},
        QCase{"Large", 2147483647, -2147483646, 214748364700, "2147483647"},
        QCase{"LargeNegativeDenominator", INT32_MIN, INT32_MAX, 214748364800, "2147483648"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayedQTest, UsesTheGivenSeparator)
{
    const SevenPayoffs state = Game(1, 0, 0, 0, 0, 0, 3); // 3/4
    EXPECT_EQ(DisplayedQ(state, ","), "0,75");
    EXPECT_EQ(DisplayedQ(state, "."), "0.75");
}

// Membership needs A22 > A12 and B11 > B12, both strict. Each refused row changes one payoff of
// the first game, so a single condition decides it.
TEST(FamilyTest, BothPlayersConditions)
{
    EXPECT_TRUE(InListingFamily(Game(10, 20, 0, 0, 10, 19, 15)));
    EXPECT_FALSE(InListingFamily(Game(10, 20, 15, 0, 10, 19, 15))); // A22 = A12
    EXPECT_FALSE(InListingFamily(Game(10, 20, 16, 0, 10, 19, 15))); // A22 < A12
    EXPECT_FALSE(InListingFamily(Game(10, 20, 0, 20, 10, 19, 15))); // B11 = B12
    EXPECT_FALSE(InListingFamily(Game(10, 20, 0, 21, 10, 19, 15))); // B11 < B12
    // Both differences are 4294967295, which would wrap to -1 in 32 bits and wrongly refuse the
    // game.
    EXPECT_TRUE(InListingFamily(Game(0, INT32_MAX, INT32_MIN, INT32_MIN, 0, 0, INT32_MAX)));
}

// Player one's case is the sign of A11 - A21, player two's that of B11 - B12, where a positive
// difference means Below.
TEST(RegimeTest, PlayerOneAndPlayerTwo)
{
    EXPECT_EQ(PlayerOneRegime(Game(2, 0, 0, 0, 1, 0, 0)), Regime::Greater);
    EXPECT_EQ(PlayerOneRegime(Game(1, 0, 0, 0, 1, 0, 0)), Regime::Equal);
    // The difference is -4294967295; wrapped to 32 bits it would be 1 and read as Greater.
    EXPECT_EQ(PlayerOneRegime(Game(INT32_MIN, 0, 0, 0, INT32_MAX, 0, 0)), Regime::Less);
    EXPECT_EQ(PlayerTwoOrientation(Game(0, 2, 0, 1, 0, 0, 0)), Orientation::Below);
    EXPECT_EQ(PlayerTwoOrientation(Game(0, 1, 0, 2, 0, 0, 0)), Orientation::Above);
    EXPECT_EQ(PlayerTwoOrientation(Game(0, 1, 0, 1, 0, 0, 0)), Orientation::Equal);
}

} // namespace
} // namespace nash2x2
