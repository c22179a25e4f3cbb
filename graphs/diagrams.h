// SPDX-License-Identifier: MIT
// The four diagrams: the unit square of mixed strategies with p (player 1's
// probability of S11) to the right and q (player 2's probability of S21)
// upward. The point (p, q) lies at x = Margin + 100 p, y = FrameSize - Margin - 100 q;
// q* sits at the height QPixels and p* at the fixed x = Margin + 65, its value
// being written beside the view.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gameatn.h"
#include "analysis/gamestate.h"
#include "analysis/views.h"
#include "graphs/canvas.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace nash2x2 {

// The side of the square frame the diagrams are laid out in; the raster
// itself is the panel's client area, a little smaller.
inline constexpr int FrameSize = 200;

// Distance of the axes from the frame's left and top edges.
inline constexpr int Margin = 25;

// A fresh raster with the empty frame: axes, arrowheads, ticks, the letters
// p and q, the numbers 0 and 1 and the dotted top and right sides.
void DrawFrames(Canvas& canvas);

// A corner of a best-response curve, in unit coordinates: p along, q up.
// For p, End::Root is p*; for q, it is q*.
struct CurvePoint {
    End p;
    End q;

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// Player 1's best response p(q), by the signs of a = A11 - A21 and
// c = A22 - A12, and player 2's q(p), by the signs of e = B21 - n and
// d = B11 - B12: each a polyline drawn with MoveTo to the first point and
// LineTo to each of the others.
std::vector<CurvePoint> PlayerOneCurve(int a, int c);
std::vector<CurvePoint> PlayerTwoCurve(int e, int d);

// The exact value of one end of a curve point: 0, 1, or the root, taken
// as 0 where it has none (the curve then never reaches it).
Rational EndValue(End end, const std::optional<Rational>& root);

// The pixel of a curve point.
QPoint CurvePixel(const GameState& state, CurvePoint point);

// Player 1's best response p(q) in blue, `penWidth` pixels wide, with q*
// written as a fraction when 0 < q* < 1.
void DrawPOfQ(Canvas& canvas, const AnalysedGame& game, int penWidth);

// One view of player 2's best response q(p) for a range of n: player 1's
// curve 3 pixels wide, then player 2's in thin red.
void DrawResponsesView(Canvas& canvas, const AnalysedGame& game, Range range);

} // namespace nash2x2
