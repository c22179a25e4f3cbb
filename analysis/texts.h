// SPDX-License-Identifier: MIT
// Everything the analysis writes for people: q* as the listing shows it,
// p* as a fraction in n, the range texts, the listing itself, and the line
// that names the equilibria at a concrete n. Words that belong to controls
// (button captions, hints) live with the window.
//
// Seven-payoff games with A22 > A12 and B11 > B12 keep the listing's
// classic rows, chosen by player 1's regime (blocks G, E and L) and the
// signs of B21 and K. Every other game gets one line per range of n, written
// from its pieces:
//   E=  piece,  piece,  n<b
// where a seven-payoff game writes q* truncated (DisplayedQ) and p* as
// (n-b)/(n+k), and the general form writes both as exact ratios in n.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/sevenpayoffs.h"

#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {

class GameAnalysis;
class Game;
struct GameAtN;

// q* as the listing shows it: 100 q* truncated, over 100, with the given
// decimal separator ("0.75", "1", "-0.33"). Where 0 < q* < 0.01 it takes
// as many decimals as reach q*'s first non-zero digit, still truncated
// ("0.004" for 1/201), so a mixed equilibrium never reads as pure.
std::string DisplayedQ(const SevenPayoffs& state, std::string_view decimalSeparator);

// Numerator and denominator of p* = (n - B21) / (n + K): "n-b" ("n" for
// B21 = 0, "n+m" for B21 < 0) over "n+k" ("n" for K = 0, "n-…" for K < 0).
struct PStarFraction {
    std::string numerator;
    std::string denominator;
};
PStarFraction PStarTexts(const SevenPayoffs& state);

// p* on one line: "(n-b)/(n+k)".
std::string PStarText(const SevenPayoffs& state);

// "n<b", "n=b" or "n>b": the range label written over a view.
std::string SideText(const SevenPayoffs& state, SideOfB21 range);

// One block per player 1 regime: G for A11 > A21, E for A11 = A21, L for
// A11 < A21. Rows 1 and 2 (and 3 in block L) are always listed; at most one
// of rows 3 to 8 of blocks G and E follows, chosen by the signs of B21 and K.
enum class Block { G, E, L };
struct ListingRow {
    Block block;
    int number;

    friend bool operator==(const ListingRow&, const ListingRow&) = default;
};

// The classic rows of a game in the family A22 > A12, B11 > B12.
std::vector<ListingRow> ClassicRows(const SevenPayoffs& state);

// The line of one classic row, with q* written with the given separator.
std::string ClassicRowText(const SevenPayoffs& state, ListingRow row, std::string_view decimalSeparator);

// Appends one piece as the listing writes it, e.g.
// "(s12;q*s21+(1-q)*s22, q[0;0.5])", with `pRoot` and `qRoot` written for the
// ends p* and q*.
void AppendPiece(std::string& out, const Piece& piece, std::string_view pRoot, std::string_view qRoot);

// The whole listing, one string per line.
std::vector<std::string> ListingLines(const SevenPayoffs& state, std::string_view decimalSeparator);

// The listing of any game in the general form, one line per merged range,
// with p* and q* as RatioText writes them:
// "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4,
// q=n/4),  0<n<4", and at a range that is one value with their values
// there: "E=  (p*s11+(1-p)*s12;s21, p[0;3/4]),  n=0".
std::vector<std::string> ListingLines(const GameAnalysis& analysis);

// The listing of the game as it came in: a seven-payoff game's, with its
// pieces read from the analysis and q* written with the given separator,
// or the general form's.
std::vector<std::string> ListingLines(const Game& game, std::string_view decimalSeparator);

// Each piece at a concrete n as the listing writes it, with exact values:
// "(p*s11+(1-p)*s12;s21, p[3/13;1])".
std::vector<std::string> PieceTextsAtN(const GameAtN& game);

// The equilibria at a concrete n on one line, in the every-game grammar with
// exact fractions, for every game: "E=  (s12;s22),  (p*s11+(1-p)*s12;s21,
// p[3/13;1]),  n=25".
std::string LineAtN(const GameAtN& game);

} // namespace nash2x2
