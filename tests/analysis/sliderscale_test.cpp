// SPDX-License-Identifier: MIT
// The explorer's slider scale, worked out by hand from its rule: a whole
// origin in the middle of the breakpoints, a reach of at least 10 and a
// quarter of their spread beyond them, a scale of 1 unless that takes more
// than 2^30 steps a side, and never past the 64-bit values of n. Also where
// n steps to and where Page Up and Page Down take it.
#include "analysis/sliderscale.h"

#include "analysis/gameanalysis.h"
#include "analysis/rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

Rational N(const char* text)
{
    return ParseN(text);
}

Rational TwoTo(unsigned power)
{
    return Rational(mpz_class(1) << power);
}

Rational TenTo(unsigned long power)
{
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, power);
    return Rational(value);
}

struct ScaleCase {
    const char* name;
    std::vector<Rational> breakpoints;
    Rational margin;
    Rational origin;
    Rational scale;
    int minimum;
    int maximum;
    int pageStep;
};

TEST(SliderScaleTest, FitsTheBreakpoints)
{
    const int reach = 1 << 30;
    const std::vector<ScaleCase> cases = {
        {"none: around 0", {}, 0, 0, 1, -10, 10, 1},
        // Spread 6: reach 10 beyond; origin floor(-1/2) = -1, half span 7/2 + 10.
        {"fractional", {N("5/2"), N("-7/2")}, 0, -1, 1, -14, 14, 1},
        {"one breakpoint", {N("1/3")}, 0, 0, 1, -11, 11, 1},
        // A seven-payoff game's reach beyond, capped at 2^30.
        {"wider margin", {5}, 40, 5, 1, -40, 40, 4},
        {"margin past 2^30", {5}, TwoTo(40), 5, 1, -reach, reach, reach / 10},
        // Half span 2^29 + 2^28 still fits with scale 1.
        {"near 2^30", {-TwoTo(29), TwoTo(29)}, 0, 0, 1, -3 * (1 << 28), 3 * (1 << 28), 3 * (1 << 28) / 10},
        // Half span 2^31 + 2^30: scale 3, 2^31 steps in all, more than an int.
        {"near 2^31", {-TwoTo(31), TwoTo(31)}, 0, 0, 3, -reach, reach, 107374182},
        // Clamped to 2^63 - 1: origin 2^62 - 1, half span 3 * 2^61, scale
        // 3 * 2^31; the top end stops at floor(2^62 / (3 * 2^31)).
        {"beyond 64 bits above", {0, TwoTo(70)}, 0, TwoTo(62) - 1, 3 * TwoTo(31), -reach, 715827882,
            (reach + 715827882) / 20},
        // Clamped to [-2^63, 2^63 - 1]: origin -1, half span 3 * 2^62.
        {"beyond 64 bits both ways", {-TwoTo(70), TwoTo(70)}, 0, -1, 3 * TwoTo(32), -715827882, 715827882,
            2 * 715827882 / 20},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SliderScale scale(c.breakpoints, c.margin);
        EXPECT_EQ(scale.Origin(), c.origin);
        EXPECT_EQ(scale.Scale(), c.scale);
        EXPECT_EQ(scale.Minimum(), c.minimum);
        EXPECT_EQ(scale.Maximum(), c.maximum);
        EXPECT_EQ(scale.PageStep(), c.pageStep);
        // Both ends stand for values --n accepts.
        const Rational lowest(FromInt64(std::numeric_limits<std::int64_t>::min()));
        const Rational highest(FromInt64(std::numeric_limits<std::int64_t>::max()));
        EXPECT_GE(scale.NOf(scale.Minimum()), lowest);
        EXPECT_LE(scale.NOf(scale.Maximum()), highest);
    }
}

TEST(SliderScaleTest, ValuesAndTheirN)
{
    const SliderScale small({N("5/2"), N("-7/2")}); // origin -1, scale 1, [-14, 14]
    const SliderScale wide({-TwoTo(31), TwoTo(31)}); // origin 0, scale 3, [-2^30, 2^30]
    const SliderScale far({0, TwoTo(70)}); // origin 2^62 - 1, scale 3 * 2^31, [-2^30, 715827882]
    struct Case {
        const char* name;
        const SliderScale& scale;
        Rational n;
        int value;
    };
    const std::vector<Case> cases = {
        {"origin", small, -1, 0},
        {"a breakpoint", small, N("5/2"), 4}, // 7/2 rounds up
        {"a half rounds up", small, N("-3/2"), 0},
        {"below a half", small, N("-8/5"), -1},
        {"the low end", small, -15, -14},
        {"past the high end", small, 1000, 14},
        {"past the low end", small, -TwoTo(80), -14},
        {"2^31 on a scale of 3", wide, TwoTo(31), 715827883}, // 715827882.67
        {"-2^31 on a scale of 3", wide, -TwoTo(31), -715827883},
        {"past 2^63", far, TwoTo(70), 715827882},
        {"2^63 - 1", far, TwoTo(63) - 1, 715827882},
        {"-2^63", far, -TwoTo(63), -(1 << 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.scale.ValueOf(c.n), c.value);
    }
    EXPECT_EQ(small.NOf(-14), -15);
    EXPECT_EQ(small.NOf(14), 13);
    EXPECT_EQ(wide.NOf(1 << 30), 3 * TwoTo(30));
    EXPECT_EQ(far.NOf(715827882), TwoTo(63) - TwoTo(32) - 1);
    EXPECT_EQ(far.NOf(-(1 << 30)), -TwoTo(61) - 1);
}

TEST(SliderScaleTest, PageUpAndDownTargets)
{
    // 10^200 has 201 digits, more than --n takes back.
    const std::vector<Rational> breakpoints = {N("5/2"), N("-7/2"), TenTo(150), TenTo(200), -TenTo(200)};
    struct Case {
        const char* name;
        Rational n;
        int direction;
        std::optional<Rational> target;
    };
    const std::vector<Case> cases = {
        {"up from between", 0, 1, N("5/2")},
        {"down from between", 0, -1, N("-7/2")},
        {"up from a breakpoint", N("5/2"), 1, TenTo(150)},
        {"down from a breakpoint", N("5/2"), -1, N("-7/2")},
        {"nothing accepted above", TenTo(150), 1, std::nullopt},
        {"nothing accepted below", N("-7/2"), -1, std::nullopt},
        {"down from beyond", TenTo(190), -1, TenTo(150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextBreakpoint(breakpoints, c.n, c.direction), c.target);
    }
    EXPECT_EQ(NextBreakpoint({}, 0, 1), std::nullopt);
}

TEST(SliderScaleTest, StepNStopsWhereNoLongerAccepted)
{
    const Rational nines = TenTo(200) - 1; // 200 digits, the longest accepted
    const Rational negative = -(TenTo(199) - 1); // a sign and 199 digits
    const Rational tiny = 1 / TenTo(197); // "1/" and 198 digits
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* name;
        Rational n;
        std::int64_t step;
        Rational result;
    };
    const std::vector<Case> cases = {
        {"a whole step", N("1/3"), 1, N("4/3")},
        {"a step back", N("1/3"), -1, N("-2/3")},
        {"no step", 7, 0, 7},
        {"past 200 digits stays", nines, 1, nines},
        {"back from 200 digits", nines, -1, nines - 1},
        {"past the sign and 199 digits stays", negative, -1, negative},
        {"back toward 0", negative, 1, negative + 1},
        {"a fraction grows too long", tiny, 1, tiny},
        {"the largest step", 0, most, Rational(FromInt64(most))},
        {"the least step", 0, least, -TwoTo(63)},
        {"beyond 64 bits", TwoTo(63), most, TwoTo(64) - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(IsAcceptedN(c.n));
        EXPECT_EQ(StepN(c.n, c.step), c.result);
    }
    EXPECT_EQ(RationalText(nines).size(), MaxExpressionLength);
    EXPECT_EQ(RationalText(negative).size(), MaxExpressionLength);
    EXPECT_EQ(RationalText(tiny).size(), MaxExpressionLength);
}

TEST(SliderScaleTest, StartN)
{
    // A seven-payoff game at B21 - 1, whatever its ranges.
    const GameAnalysis game(AffinePayoffs{});
    EXPECT_EQ(StartN(game, 7), 6);
    EXPECT_EQ(
        StartN(game, std::numeric_limits<std::int32_t>::min()), Rational(std::numeric_limits<std::int32_t>::min()) - 1);
    // No breakpoint: 0.
    EXPECT_EQ(StartN(game), 0);
}

} // namespace
} // namespace nash2x2
