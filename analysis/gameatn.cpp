// SPDX-License-Identifier: MIT
#include "analysis/gameatn.h"

namespace nash2x2 {

// Compares n with B21 exactly, without rounding: with B21 = 3, n = 5/2 gives Below.
SideOfB21 RangeOf(const SevenPayoffs& state, const Rational& n)
{
    const int order = cmp(n, static_cast<long>(state.B21));
    return order < 0 ? SideOfB21::Below : (order == 0 ? SideOfB21::At : SideOfB21::Above);
}

} // namespace nash2x2
