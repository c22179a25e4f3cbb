// SPDX-License-Identifier: MIT
#include "analysis/gameatn.h"

namespace nash2x2 {

Range RangeOf(const GameState& state, const Rational& n)
{
    const int order = cmp(n, static_cast<long>(state.B21));
    return order < 0 ? Range::Below : (order == 0 ? Range::At : Range::Above);
}

} // namespace nash2x2
