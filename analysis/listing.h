// SPDX-License-Identifier: MIT
// The equilibrium listing. Choosing the rows is kept apart from writing
// them, so the rows can be checked against the game's real equilibria.
#pragma once

#include "gamestate.h"

#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {

// One block per player 1 regime: G for A11 > A21, E for A11 = A21, L for
// A11 < A21.
enum class Block { G, E, L };

// Rows 1 and 2 (and 3 in block L) are always listed; at most one of rows 3
// to 8 of blocks G and E follows, chosen by the signs of B21 and K.
struct ListingRow {
    Block block;
    int number;

    friend bool operator==(const ListingRow&, const ListingRow&) = default;
};

struct Listing {
    // Set for games outside A22 > A12, B11 > B12, where the rows may be wrong.
    bool familyNotice = false;
    std::vector<ListingRow> rows;
};

Listing SelectListing(const GameState& state);

// The line of one row, with q* written with the given decimal separator.
std::string ListingRowText(const GameState& state, ListingRow row, std::string_view decimalSeparator);

// The whole listing as the lines shown under "Равновесие по Нэшу".
std::vector<std::string> ListingLines(const GameState& state, std::string_view decimalSeparator);

extern const char* const FamilyNoticeText;

} // namespace nash2x2
