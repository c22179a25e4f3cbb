// SPDX-License-Identifier: MIT
#include "analysis/sliderscale.h"

#include <algorithm>
#include <cstddef>

namespace nash2x2 {

namespace {

constexpr std::int64_t MinimumReach = 10;
// The slider counts in int; past this many steps a pointer picks out
// nothing finer, so a wider span takes a larger scale instead.
constexpr std::int64_t MaximumReach = std::int64_t{1} << 30;

const Rational& MinN()
{
    static const Rational value(FromInt64(INT64_MIN));
    return value;
}

const Rational& MaxN()
{
    static const Rational value(FromInt64(INT64_MAX));
    return value;
}

mpz_class Floor(const Rational& value)
{
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return floor;
}

mpz_class Ceil(const Rational& value)
{
    mpz_class ceil;
    mpz_cdiv_q(ceil.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return ceil;
}

Rational Clamp(const Rational& value, const Rational& low, const Rational& high)
{
    return value < low ? low : (value > high ? high : value);
}

} // namespace

SliderScale::SliderScale(const std::vector<Rational>& breakpoints, const Rational& margin)
{
    // The breakpoints as far as the slider reaches, the 64-bit values of n
    // (n beyond is typed, and the handle stands at the end); none: around 0.
    std::vector<Rational> points;
    points.reserve(breakpoints.size() + 1);
    for (const Rational& breakpoint : breakpoints)
        points.push_back(Clamp(breakpoint, MinN(), MaxN()));
    if (points.empty())
        points.emplace_back(0);
    const Rational low = *std::min_element(points.begin(), points.end());
    const Rational high = *std::max_element(points.begin(), points.end());

    const Rational maximumReach(FromInt64(MaximumReach));
    Rational reachBeyond = std::max(Rational(FromInt64(MinimumReach)), Rational(Ceil((high - low) / 4)));
    reachBeyond = std::max(reachBeyond, std::min(margin, maximumReach));
    origin_ = Rational(Floor((low + high) / 2));
    const Rational halfSpan = std::max(Rational(high - origin_), Rational(origin_ - low)) + reachBeyond;
    scale_ = Rational(std::max(mpz_class(1), Ceil(halfSpan / maximumReach)));
    const mpz_class reach = Ceil(halfSpan / scale_);
    const mpz_class lowest = std::max(mpz_class(-reach), Ceil((MinN() - origin_) / scale_));
    const mpz_class highest = std::min(reach, Floor((MaxN() - origin_) / scale_));
    minimum_ = static_cast<int>(lowest.get_si());
    maximum_ = static_cast<int>(highest.get_si());
}

int SliderScale::PageStep() const
{
    // The span may be 2^31 steps, one more than an int holds.
    const auto twentieth = static_cast<int>((std::int64_t{maximum_} - minimum_) / 20);
    return std::max(1, twentieth);
}

int SliderScale::ValueOf(const Rational& n) const
{
    const mpz_class nearest = Floor((n - origin_) / scale_ + Rational(1, 2));
    if (nearest < minimum_)
        return minimum_;
    if (nearest > maximum_)
        return maximum_;
    return static_cast<int>(nearest.get_si());
}

Rational SliderScale::NOf(int value) const
{
    return origin_ + scale_ * value;
}

Rational StartN(const GameAnalysis& analysis, std::optional<std::int32_t> sevenB21)
{
    if (sevenB21)
        return Rational(*sevenB21) - 1;
    const auto& ranges = analysis.Ranges();
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto& range = ranges[i];
        if (!range.low || !range.high || *range.low == *range.high)
            continue;
        Rational whole(Floor((*range.low + *range.high) / 2 + Rational(1, 2)));
        if (range.Contains(whole) && IsAcceptedN(whole))
            return whole;
        Rational inside = analysis.PointIn(i);
        if (IsAcceptedN(inside))
            return inside;
    }
    const std::vector<Rational>& breakpoints = analysis.Breakpoints();
    if (!breakpoints.empty())
        return Clamp(Rational(Ceil(breakpoints.front()) - 1), MinN(), MaxN());
    return 0;
}

std::optional<Rational> NextBreakpoint(const std::vector<Rational>& breakpoints, const Rational& n, int direction)
{
    std::optional<Rational> next;
    for (const Rational& breakpoint : breakpoints) {
        if (!IsAcceptedN(breakpoint))
            continue; // drawn at the strip's end, but too long for the field to take back
        if (direction > 0 && breakpoint > n && (!next || breakpoint < *next))
            next = breakpoint;
        if (direction < 0 && breakpoint < n && (!next || breakpoint > *next))
            next = breakpoint;
    }
    return next;
}

} // namespace nash2x2
