// SPDX-License-Identifier: MIT
// A game from its seven payoffs in the order of the window's fields.
#pragma once

#include "analysis/sevenpayoffs.h"

#include <array>
#include <cstdint>

namespace nash2x2::testsupport {

inline SevenPayoffs SevenPayoffsOf(const std::array<std::int32_t, 7>& payoffs) // A11, B11, A12, B12, A21, B21, A22
{
    SevenPayoffs state;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        state.*PayoffFields[i] = payoffs[i];
    return state;
}

} // namespace nash2x2::testsupport
