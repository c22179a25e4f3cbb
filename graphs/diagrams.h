// SPDX-License-Identifier: MIT
// The four diagrams: the unit square of mixed strategies with p (player 1's
// probability of S11) to the right and q (player 2's probability of S21)
// upward. The point (p, q) lies at x = Margin + 100 p, y = FrameSize - Margin - 100 q;
// q* sits at the height QPixels and p* at the fixed x = Margin + 65, its value
// being written beside the view.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"
#include "graphs/canvas.h"
#include "graphs/curves.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace nash2x2 {

// A fresh raster with the empty frame: axes, arrowheads, ticks, the letters
// p and q, the numbers 0 and 1 and the dotted top and right sides.
void DrawFrames(Canvas& canvas);

// Player 1's best response p(q) in blue, `penWidth` pixels wide, with q*
// written as a fraction when 0 < q* < 1.
void DrawPOfQ(Canvas& canvas, const Game& game, int penWidth);

// One view of player 2's best response q(p) for a range of n: player 1's
// curve 3 pixels wide, then player 2's in thin red.
void DrawResponsesView(Canvas& canvas, const Game& game, SideOfB21 range);

} // namespace nash2x2
