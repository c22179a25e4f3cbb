// SPDX-License-Identifier: MIT
#include "analysis/gametype.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace nash2x2 {

// Classifies a game by the signs of its four payoff differences and names the strict symmetric
// ones. TypeOf and TypeOfRange reduce their input to signs for TypeOfSigns, which rules out zeros
// first so that its later comparisons see only -1 and 1. SymmetricNameAt uses the same
// classification to drop ties before it tries the names.
GameType TypeOfSigns(int a, int c, int d, int e)
{
    const auto sign = [](int x) { return (x > 0) - (x < 0); };
    a = sign(a);
    c = sign(c);
    d = sign(d);
    e = sign(e);
    if (a == 0 || c == 0 || d == 0 || e == 0)
        return GameType::Degenerate;
    if (a != c || d == e)
        return GameType::Dominance;
    // Each player now matches the other's choice (player 1 for a > 0,
    // player 2 for d > 0) or avoids it: both matching is coordination, both
    // avoiding anti-coordination, and one of each a chase.
    if (a != d)
        return GameType::Cyclic;
    return a > 0 ? GameType::Coordination : GameType::AntiCoordination;
}

GameType TypeOf(const DifferencesAtN& differences)
{
    return TypeOfSigns(sgn(differences.a), sgn(differences.c), sgn(differences.d), sgn(differences.e));
}

namespace {

GameType TypeOfDifferencesAt(const PayoffDifferences& differences, const Rational& n)
{
    return TypeOfSigns(
        differences.a.SignAt(n), differences.c.SignAt(n), differences.d.SignAt(n), differences.e.SignAt(n));
}

bool IsSingleValue(const NInterval& range)
{
    return range.low && range.high && *range.low == *range.high;
}

std::optional<SymmetricName> NameThroughout(
    const GameAnalysis& analysis, const NInterval& range, const Rational& inside);

std::optional<SymmetricName> NameOf(const Rational& r, const Rational& s, const Rational& t, const Rational& p)
{
    if (t > r && r > p && p > s)
        return SymmetricName::PrisonersDilemma;
    if (t > r && r > s && s > p)
        return SymmetricName::Chicken;
    if (r > t && t > p && p > s)
        return SymmetricName::StagHunt;
    if (t > p && p > r && r > s)
        return SymmetricName::Deadlock;
    // Harmony leaves T against P open, unlike the other four, which fix a full order.
    if (r > t && r > s && s > p)
        return SymmetricName::Harmony;
    return std::nullopt;
}

} // namespace

std::optional<SymmetricName> SymmetricNameAt(const AffinePayoffs& payoffs, const Rational& n)
{
    // Most games are not symmetric: tell that without evaluating all eight.
    const auto equalAt
        = [&n](const Affine& x, const Affine& y) { return x.a == y.a ? x.b == y.b : (x - y).SignAt(n) == 0; };
    if (!equalAt(payoffs[0], payoffs[1]) || !equalAt(payoffs[6], payoffs[7]) || !equalAt(payoffs[2], payoffs[5])
        || !equalAt(payoffs[4], payoffs[3]))
        return std::nullopt;
    std::array<Rational, 8> at;
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = payoffs[i].At(n);
    const auto& [a11, b11, a12, b12, a21, b21, a22, b22] = at;
    if (a11 != b11 || a22 != b22 || a12 != b21 || a21 != b12)
        return std::nullopt;
    if (TypeOfSigns(sgn(a11 - a21), sgn(a22 - a12), sgn(b11 - b12), sgn(b21 - b22)) == GameType::Degenerate)
        return std::nullopt;
    if (const auto name = NameOf(a11, a12, a21, a22))
        return name;
    return NameOf(a22, a21, a12, a11);
}

GameType RangeType::At(const Rational& n) const
{
    for (const TypeException& exception : exceptions) {
        if (exception.part.Contains(n))
            return exception.type;
    }
    return type;
}

namespace {

// The unmerged parts of n in order: the open stretch below each breakpoint,
// the breakpoint, and the stretch above the last, each with a value inside
// it. Between breakpoints the signs of a, c, d and e are fixed, so that
// value tells the part's type.
struct Part {
    const Rational* low = nullptr; // none below: unbounded
    const Rational* high = nullptr; // none above: unbounded
    std::optional<Rational> inside; // a stretch's value; a breakpoint is its own

    [[nodiscard]] bool IsPoint() const { return !inside; }
    [[nodiscard]] const Rational& Sample() const { return inside ? *inside : *low; }
    [[nodiscard]] NInterval Interval() const
    {
        NInterval interval;
        if (low)
            interval.low = *low;
        if (high)
            interval.high = *high;
        interval.lowClosed = interval.highClosed = IsPoint();
        return interval;
    }
};

// The parts point into `breakpoints`, which must outlive them.
std::vector<Part> PartsOf(const std::vector<Rational>& breakpoints)
{
    std::vector<Part> parts;
    parts.reserve(2 * breakpoints.size() + 1);
    for (std::size_t i = 0; i <= breakpoints.size(); ++i) {
        Part& stretch = parts.emplace_back();
        if (i > 0)
            stretch.low = &breakpoints[i - 1];
        if (i < breakpoints.size())
            stretch.high = &breakpoints[i];
        if (stretch.low && stretch.high)
            stretch.inside.emplace((*stretch.low + *stretch.high) / 2);
        else if (stretch.low)
            stretch.inside.emplace(*stretch.low + 1);
        else if (stretch.high)
            stretch.inside.emplace(*stretch.high - 1);
        else
            stretch.inside.emplace(0);
        if (i < breakpoints.size())
            parts.push_back({&breakpoints[i], &breakpoints[i], std::nullopt});
    }
    return parts;
}

// Whether a part lies in the merged range: a breakpoint when the range
// holds it (not at an open end); a stretch, since a merged range is a run
// of whole parts, when its ends are in it.
bool InRange(const Part& part, const NInterval& range)
{
    if (part.IsPoint())
        return range.Contains(*part.low);
    return (!range.low || (part.low && *part.low >= *range.low))
        && (!range.high || (part.high && *part.high <= *range.high));
}

// Range `index`'s type from the parts of n, `typeOf(k)` giving part k's:
// the type of its first open part (of its one point, when it is one), at
// the value GameAnalysis::PointIn gives, and every part where it differs.
template <typename TypeOfPart>
RangeType TypeFromParts(
    const GameAnalysis& analysis, std::size_t index, const std::vector<Part>& parts, const TypeOfPart& typeOf)
{
    const NInterval& range = analysis.Ranges().at(index);
    const bool single = IsSingleValue(range);
    std::size_t first = parts.size();
    for (std::size_t k = 0; k < parts.size() && first == parts.size(); ++k) {
        if (parts[k].IsPoint() == single && InRange(parts[k], range))
            first = k;
    }
    RangeType result;
    if (first == parts.size()) // not a range of this analysis
        throw std::out_of_range("RangeTypeOf: no part of n in the range");
    result.type = typeOf(first);
    if (single)
        return result;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k == first || !InRange(parts[k], range))
            continue;
        const GameType type = typeOf(k);
        if (type != result.type)
            result.exceptions.push_back({parts[k].Interval(), type});
    }
    result.name = NameThroughout(analysis, range, parts[first].Sample());
    return result;
}

} // namespace

RangeType RangeTypeOf(const GameAnalysis& analysis, std::size_t index)
{
    const std::vector<Part> parts = PartsOf(analysis.Breakpoints());
    return TypeFromParts(analysis, index, parts,
        [&](std::size_t k) { return TypeOfDifferencesAt(analysis.Differences(), parts[k].Sample()); });
}

GameType TypeOfRange(const GameAnalysis& analysis, std::size_t index)
{
    // RangeTypeOf(analysis, index).type, without the exceptions and name.
    return TypeOfDifferencesAt(analysis.Differences(), analysis.PointIn(index));
}

std::vector<RangeType> RangeTypesOf(const GameAnalysis& analysis)
{
    // Each part's type once, however many ranges ask for it.
    const std::vector<Part> parts = PartsOf(analysis.Breakpoints());
    std::vector<GameType> partTypes;
    partTypes.reserve(parts.size());
    for (const Part& part : parts)
        partTypes.push_back(TypeOfDifferencesAt(analysis.Differences(), part.Sample()));
    std::vector<RangeType> types;
    types.reserve(analysis.Ranges().size());
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i)
        types.push_back(TypeFromParts(analysis, i, parts, [&](std::size_t k) { return partTypes[k]; }));
    return types;
}

GameType TypeAt(const GameAnalysis& analysis, const Rational& n)
{
    return RangeTypeOf(analysis, analysis.RangeIndexOf(n)).At(n);
}

namespace {

std::optional<SymmetricName> NameThroughout(
    const GameAnalysis& analysis, const NInterval& range, const Rational& inside)
{
    const AffinePayoffs& payoffs = analysis.Payoffs();
    // Symmetric at one value only: not all through a range that is more.
    const auto& [a11, b11, a12, b12, a21, b21, a22, b22] = payoffs;
    if (a11 != b11 || a22 != b22 || a12 != b21 || a21 != b12)
        return std::nullopt;
    const std::optional<SymmetricName> name = SymmetricNameAt(payoffs, inside);
    if (!name)
        return std::nullopt;
    // The name follows the order of R, S, T and P, which is fixed between
    // the values where two of them are equal: test each such value in the
    // range and one value between each two of them and the range's ends.
    std::vector<Rational> cuts;
    const std::array<const Affine*, 4> rstp = {&a11, &a12, &a21, &a22};
    for (std::size_t i = 0; i < rstp.size(); ++i) {
        for (std::size_t j = i + 1; j < rstp.size(); ++j) {
            const Affine difference = *rstp[i] - *rstp[j];
            if (!difference.IsConstant())
                cuts.push_back(difference.Root());
        }
    }
    if (range.low)
        cuts.push_back(*range.low);
    if (range.high)
        cuts.push_back(*range.high);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<Rational> tests = cuts;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        tests.emplace_back((cuts[i] + cuts[i + 1]) / 2);
    if (!cuts.empty()) {
        tests.emplace_back(cuts.front() - 1);
        tests.emplace_back(cuts.back() + 1);
    }
    for (const Rational& n : tests) {
        if (range.Contains(n) && SymmetricNameAt(payoffs, n) != name)
            return std::nullopt;
    }
    return name;
}

} // namespace

std::string_view TypeKey(GameType type)
{
    switch (type) {
    case GameType::Dominance:
        return "dominance";
    case GameType::Coordination:
        return "coordination";
    case GameType::AntiCoordination:
        return "anti-coordination";
    case GameType::Cyclic:
        return "cyclic";
    case GameType::Degenerate:
        break;
    }
    return "degenerate";
}

std::string_view NameKey(SymmetricName name)
{
    switch (name) {
    case SymmetricName::PrisonersDilemma:
        return "prisoners-dilemma";
    case SymmetricName::Chicken:
        return "chicken";
    case SymmetricName::StagHunt:
        return "stag-hunt";
    case SymmetricName::Deadlock:
        return "deadlock";
    case SymmetricName::Harmony:
        break;
    }
    return "harmony";
}

} // namespace nash2x2
