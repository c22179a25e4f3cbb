// SPDX-License-Identifier: MIT
// The small diagrams' geometry: the frame's size and margin, and the
// best-response curves as polylines through 0, 1 and the roots, chosen by
// the signs of the payoff differences. Both the raster drawing and the pen
// steps that the vector pictures share read them from here.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace nash2x2 {

// The side of the square frame the diagrams are laid out in; the raster
// itself is the panel's client area, a little smaller.
inline constexpr int FrameSize = 200;

// Distance of the axes from the frame's left and top edges.
inline constexpr int Margin = 25;

namespace steps {
inline constexpr int Unit = 100; // pixels from 0 to 1 on either axis
} // namespace steps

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
QPoint CurvePixel(const SevenPayoffs& state, CurvePoint point);

} // namespace nash2x2
