// SPDX-License-Identifier: MIT
// The explorer's derivation in words: both players' indifference conditions
// worked through with the game's numbers, the range n lies in and why, and
// whether a strategy dominates, in the user's language.
#pragma once

#include "analysis/views.h"
#include "analysis/gameatn.h"
#include "analysis/gamestate.h"

#include <QString>

namespace nash2x2 {

// The derivation at game.n; `game` is EvaluateAt(state, n).
QString DerivationText(const GameState& state, const GameAtN& game);

// The derivation of any game at atN.n; `atN` is game.At(n).
QString DerivationText(const StudiedGame& game, const GameAtN& atN);

} // namespace nash2x2
