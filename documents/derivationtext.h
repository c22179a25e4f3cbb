// SPDX-License-Identifier: MIT
// The explorer's derivation in words, as a student writes it out: each
// player's expected payoffs against the other's mixture with the game's
// numbers at n, where the player is indifferent and which strategy is best
// on either side, the range n lies in and why a, c, d and e have their
// signs there, dominance, the game's type, and every equilibrium with both
// payoffs, in the user's language. Paragraphs are separated by a blank line.
#pragma once

#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"

#include <QString>

namespace nash2x2 {

// The derivation of any game at atN.n; `atN` is game.At(n).
QString DerivationText(const Game& game, const GameAtN& atN);

// The same for a seven-payoff game; `game` is EvaluateAt(state, n).
QString DerivationText(const SevenPayoffs& state, const GameAtN& game);

} // namespace nash2x2
