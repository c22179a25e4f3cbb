// SPDX-License-Identifier: MIT
#include "analysis/gametype.h"

#include <array>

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

GameType TypeOfRange(const GameAnalysis& analysis, std::size_t index)
{
    const NRange& range = analysis.Ranges().at(index);
    // A single-value range is settled here; otherwise one point of the range stands for all of it.
    if (range.low && range.high && *range.low == *range.high)
        return GameType::Degenerate;
    const PayoffDifferences& differences = analysis.Differences();
    const Rational n = analysis.PointIn(index);
    return TypeOfSigns(
        differences.a.SignAt(n), differences.c.SignAt(n), differences.d.SignAt(n), differences.e.SignAt(n));
}

namespace {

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
    std::array<Rational, 8> at;
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = payoffs[i].At(n);
    const auto& [a11, b11, a12, b12, a21, b21, a22, b22] = at;
    if (a11 != b11 || a22 != b22 || a12 != b21 || a21 != b12)
        return std::nullopt;
    // By symmetry d = a and e = -c here, so this rejects R = T and P = S.
    if (TypeOfSigns(sgn(a11 - a21), sgn(a22 - a12), sgn(b11 - b12), sgn(b21 - b22)) == GameType::Degenerate)
        return std::nullopt;
    if (const auto name = NameOf(a11, a12, a21, a22))
        return name;
    // Swapping the strategies exchanges R with P and S with T. A11 = 1, A12 = 5, A21 = 0, A22 = 3
    // fits no name at first, but swapped it reads T = 5, R = 3, P = 1, S = 0, a prisoner's
    // dilemma.
    return NameOf(a22, a21, a12, a11);
}

} // namespace nash2x2
