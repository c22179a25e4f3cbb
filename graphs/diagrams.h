// SPDX-License-Identifier: MIT
// The four diagrams: the unit square of mixed strategies with p (player 1's
// probability of S11) to the right and q (player 2's probability of S21)
// upward. The point (p, q) lies at x = Margin + 100 p, y = 200 - Margin - 100 q.
#pragma once

#include "canvas.h"
#include "gamestate.h"

namespace nash2x2 {

// Distance of the axes from the raster's left and top edges; the window sets
// it when it is created.
extern int Margin;

// A fresh raster with the empty frame: axes, arrowheads, ticks, the letters
// p and q, the numbers 0 and 1 and the dotted top and right sides.
void DrawFrames(Canvas& canvas);

// Player 1's best response p(q) in blue, in the pen width the canvas has,
// with q* written as a fraction when 0 < q* < 1. Reads state.Q as stored.
void DrawPOfQ(Canvas& canvas, const GameState& state);

// The three views of player 2's best response q(p), one per range of n:
// player 1's curve 3 pixels wide, then player 2's in thin red. Each reads
// state.Q as stored; compute it first.
void DrawButton2View(Canvas& canvas, const GameState& state);
void DrawButton3View(Canvas& canvas, const GameState& state);
void DrawButton4View(Canvas& canvas, const GameState& state);

} // namespace nash2x2
