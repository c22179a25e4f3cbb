// SPDX-License-Identifier: MIT
// The equilibrium listing shown under "Равновесие по Нэшу".
//
// Games with A22 > A12 and B11 > B12 keep their classic rows, chosen by
// player 1's regime (blocks G, E and L) and the signs of B21 and K. Every
// other game gets one line per range of n, written from its equilibrium
// pieces:
//   E=  piece,  piece,  n<b
// Choosing the rows is kept apart from writing them, so the rows can be
// checked against the game's real equilibria.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gamestate.h"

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

// The classic rows of a game in the family A22 > A12, B11 > B12.
std::vector<ListingRow> ClassicRows(const GameState& state);

// The line of one classic row, with q* written with the given separator.
std::string ClassicRowText(const GameState& state, ListingRow row, std::string_view decimalSeparator);

// One piece as the listing writes it, e.g. "(s12;q*s21+(1-q)*s22, q[0;0.5])".
std::string PieceText(const GameState& state, const Piece& piece, std::string_view decimalSeparator);

// The whole listing, one string per line.
std::vector<std::string> ListingLines(const GameState& state, std::string_view decimalSeparator);

} // namespace nash2x2
