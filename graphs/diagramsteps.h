// SPDX-License-Identifier: MIT
// The small diagrams' drawing as one sequence of pen steps (MoveTo, LineTo,
// TextOut, pen changes), written once for any surface that takes them: the
// raster Canvas, which the window shows pixel for pixel, and the vector pen,
// which draws the same picture as lines and text for SVG, PDF and printing.
// Private to graphs/.
#pragma once

#include "analysis/conversions.h"
#include "analysis/equilibria.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"
#include "graphs/canvas.h"
#include "graphs/curves.h"

#include <QPoint>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace nash2x2::steps {

// The empty frame: axes, arrowheads, ticks, the letters p and q, the numbers
// 0 and 1 and the dotted top and right sides, on a fresh surface.
template <typename Surface> void DrawEmptyFrameOn(Surface& canvas)
{
    const int m = Margin;
    const int f = FrameSize;
    canvas.MoveTo(m, m); // axes: q downward, then p to the right
    canvas.LineTo(m, f - m);
    canvas.LineTo(f - m, f - m);
    canvas.MoveTo(m, m); // arrowhead of the q axis
    canvas.LineTo(m + 5, m + 5);
    canvas.MoveTo(m, m);
    canvas.LineTo(m - 5, m + 5);
    canvas.TextOut(m - 15, m, QStringLiteral("q"));
    canvas.MoveTo(f - m, f - m); // arrowhead of the p axis
    canvas.LineTo(f - 5 - m, f - 5 - m);
    canvas.MoveTo(f - m, f - m);
    canvas.LineTo(f - 5 - m, f + 5 - m);
    canvas.TextOut(f - m, f + 5 - m, QStringLiteral("p"));
    canvas.TextOut(m, f + 5 - m, QStringLiteral("0"));
    canvas.TextOut(m - 10, f - 5 - m, QStringLiteral("0"));
    canvas.MoveTo(m + 5, f - m - Unit); // tick at q = 1
    canvas.LineTo(m - 5, f - m - Unit);
    canvas.TextOut(m - 10, f - m - Unit - 15, QStringLiteral("1"));
    canvas.MoveTo(m + Unit, f + 5 - m); // tick at p = 1
    canvas.LineTo(m + Unit, f - 5 - m);
    canvas.TextOut(m + Unit, f + 5 - m, QStringLiteral("1"));
    canvas.SetPenStyle(PenStyle::psDot); // top and right sides of the unit square
    canvas.MoveTo(m, f - m - Unit);
    canvas.LineTo(m + Unit, f - m - Unit);
    canvas.LineTo(m + Unit, f - m);
    canvas.SetPenStyle(PenStyle::psSolid);
}

template <typename Surface>
void DrawPolylineOn(Surface& canvas, const SevenPayoffs& state, const std::vector<CurvePoint>& points)
{
    const QPoint first = CurvePixel(state, points.front());
    canvas.MoveTo(first.x(), first.y());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint next = CurvePixel(state, points[i]);
        canvas.LineTo(next.x(), next.y());
    }
}

// Player 1's best response from the signs of a and c in `game` (any range
// of n shows the same); q*'s height and its fraction are the document's
// integers of the entered payoffs.
template <typename Surface>
void DrawPOfQOn(Surface& canvas, const SevenPayoffs& state, const GameAtN& game, int penWidth)
{
    const int m = Margin;
    const int a = sgn(game.differences.a);
    const int c = sgn(game.differences.c);
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(penWidth);
    if (a != 0 && a == c) {
        // 0 < q* < 1: the fraction stands 15 pixels above the step, against
        // the q axis. A numerator wider than the 20 pixels left of the axis
        // ends at the axis instead, or starts at the raster's edge, so the
        // denominator never covers it. Both surfaces place it by the raster's
        // text widths, so the vector picture keeps the raster's layout.
        const int t = static_cast<int>(QPixels(state));
        const QString numerator = QString::fromStdString(IntToStr(std::abs(QNumerator(state))) + "/");
        const QString denominator = QString::fromStdString(IntToStr(std::abs(QDenominator(state))));
        const int width = Canvas::TextWidth(numerator);
        const int x = width <= 20 ? m - 20 : std::max(0, m - width);
        canvas.TextOut(x, FrameSize - 15 - m - t, numerator);
        canvas.TextOut(std::max(m, x + width), FrameSize - 15 - m - t, denominator);
    }
    DrawPolylineOn(canvas, state, PlayerOneCurve(a, c));
}

// Both best responses all through the range of n that `game` lies in.
template <typename Surface> void DrawResponsesViewOn(Surface& canvas, const SevenPayoffs& state, const GameAtN& game)
{
    DrawPOfQOn(canvas, state, game, 3);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clRed);
    DrawPolylineOn(canvas, state, PlayerTwoCurve(sgn(game.differences.e), sgn(game.differences.d)));
}

} // namespace nash2x2::steps
