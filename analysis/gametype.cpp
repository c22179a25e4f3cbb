// SPDX-License-Identifier: MIT
#include "analysis/gametype.h"

namespace nash2x2 {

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

} // namespace nash2x2
