// SPDX-License-Identifier: MIT
// The short texts that name the three ranges of n (below, at and above B21)
// and the fraction p* = (n - B21) / (n + K).
#pragma once

#include "gamestate.h"

#include <string>

namespace nash2x2 {

// Captions of the three q(p) view buttons (Button2, Button3, Button4).
struct ViewButtonCaptions {
    std::string button2;
    std::string button3;
    std::string button4;
};

// Range labels written over the three q(p) views (Label6, Label7, Label12).
struct RangeLabels {
    std::string label6;
    std::string label7;
    std::string label12;
};

// Numerator (Label10) and denominator (Label11) of p*.
struct PStarFraction {
    std::string numerator;
    std::string denominator;
};

// Player 2's orientation decides which view holds n < B21 and which n > B21;
// B12 = B11 is written like B12 < B11.
ViewButtonCaptions ViewCaptions(const GameState& state);
RangeLabels ViewRangeLabels(const GameState& state);
PStarFraction PStarTexts(const GameState& state);

} // namespace nash2x2
