// SPDX-License-Identifier: MIT
// What the four small diagrams show, in words, for a screen reader: written
// from the analysis, never read back from the pixels, so a listener learns
// exactly what a sighted user sees.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/game.h"
#include "analysis/sevenpayoffs.h"

#include <QString>

namespace nash2x2 {

// A diagram that shows nothing but its frame.
QString EmptyDiagramDescription();

// Player 1's view: where S11 and S12 are best, and q* as a reduced fraction.
QString PlayerOneViewDescription(const Game& game);

// A q(p) view: its range of n as its button names it, both players' best
// responses, p* as a fraction in n, and the equilibria as the listing
// writes them, with `decimalSeparator` in q*.
QString ResponseViewDescription(const Game& game, SideOfB21 range, const QString& decimalSeparator);

// Both players' best responses in the game at n, with q* and p* as its
// numbers: "Игрок 1: S12 — при q < 1/2, …; игрок 2: …".
QString BestResponsesAtN(const GameAtN& game);

// The p* labels beside the last view as one name: "p* = (n-1)/(n-3)".
QString PStarAccessibleName(const SevenPayoffs& state);

} // namespace nash2x2
