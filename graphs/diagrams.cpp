// SPDX-License-Identifier: MIT
#include "graphs/diagrams.h"

#include "analysis/conversions.h"

#include <algorithm>
#include <cstdlib>

namespace nash2x2 {

namespace {

constexpr int Unit = 100; // pixels from 0 to 1 on either axis

void DrawEmptyFrame(Canvas& canvas)
{
    const int m = Margin;
    const int f = FrameSize;
    canvas.Reset();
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

} // namespace

void DrawFrames(Canvas& canvas)
{
    // Every empty frame is the same picture: drawn once, then shared by
    // each fresh raster until something is drawn on it.
    static const Canvas empty = [] {
        Canvas frame;
        DrawEmptyFrame(frame);
        return frame;
    }();
    canvas = empty;
}

namespace {

constexpr CurvePoint P(End p, End q)
{
    return {p, q};
}
constexpr End O = End::Zero;
constexpr End R = End::Root;
constexpr End I = End::One;

// The row or column of a sign in the curve tables; any value maps to its
// sign, so no index can leave a table.
std::size_t SignIndex(int value)
{
    return value < 0 ? 0 : (value == 0 ? 1 : 2);
}

} // namespace

std::vector<CurvePoint> PlayerOneCurve(int a, int c)
{
    // S11 where f1(q) = q a - (1 - q) c > 0, S12 where it is < 0.
    static const std::vector<CurvePoint> curves[3][3] = {
        // a < 0: c < 0, c = 0, c > 0
        {{P(I, O), P(I, R), P(O, R), P(O, I)}, {P(I, O), P(O, O), P(O, I)}, {P(O, O), P(O, I)}},
        // a = 0
        {{P(I, O), P(I, I), P(O, I)}, {P(O, O), P(I, O), P(I, I), P(O, I), P(O, O)}, {P(O, O), P(O, I), P(I, I)}},
        // a > 0
        {{P(I, O), P(I, I)}, {P(O, O), P(I, O), P(I, I)}, {P(O, O), P(O, R), P(I, R), P(I, I)}},
    };
    return curves[SignIndex(a)][SignIndex(c)];
}

std::vector<CurvePoint> PlayerTwoCurve(int e, int d)
{
    // S21 where f2(p) = p d + (1 - p) e > 0, S22 where it is < 0.
    static const std::vector<CurvePoint> curves[3][3] = {
        // e < 0: d < 0, d = 0, d > 0
        {{P(I, O), P(O, O)}, {P(O, O), P(I, O), P(I, I)}, {P(O, O), P(R, O), P(R, I), P(I, I)}},
        // e = 0
        {{P(I, O), P(O, O), P(O, I)}, {P(O, O), P(I, O), P(I, I), P(O, I), P(O, O)}, {P(I, I), P(O, I), P(O, O)}},
        // e > 0
        {{P(O, I), P(R, I), P(R, O), P(I, O)}, {P(O, I), P(I, I), P(I, O)}, {P(I, I), P(O, I)}},
    };
    return curves[SignIndex(e)][SignIndex(d)];
}

QPoint CurvePixel(const GameState& state, CurvePoint point)
{
    const auto offset = [&state](End end, bool inP) -> int {
        switch (end) {
        case End::Zero:
            return 0;
        case End::One:
            return Unit;
        case End::Root:
            break;
        }
        return inP ? 65 : static_cast<int>(QPixels(state));
    };
    return {Margin + offset(point.p, true), FrameSize - Margin - offset(point.q, false)};
}

namespace {

void DrawPolyline(Canvas& canvas, const GameState& state, const std::vector<CurvePoint>& points)
{
    const QPoint first = CurvePixel(state, points.front());
    canvas.MoveTo(first.x(), first.y());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint next = CurvePixel(state, points[i]);
        canvas.LineTo(next.x(), next.y());
    }
}

} // namespace

void DrawPOfQ(Canvas& canvas, const GameState& state, int penWidth)
{
    const int m = Margin;
    const Signs signs = SignsOf(state);
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(penWidth);
    if (signs.a != 0 && signs.a == signs.c) {
        // 0 < q* < 1: the fraction stands 15 pixels above the step, against
        // the q axis. A numerator wider than the 20 pixels left of the axis
        // ends at the axis instead, or starts at the raster's edge, so the
        // denominator never covers it.
        const int t = static_cast<int>(QPixels(state));
        const QString numerator = QString::fromStdString(IntToStr(std::abs(QNumerator(state))) + "/");
        const QString denominator = QString::fromStdString(IntToStr(std::abs(QDenominator(state))));
        const int width = Canvas::TextWidth(numerator);
        const int x = width <= 20 ? m - 20 : std::max(0, m - width);
        canvas.TextOut(x, FrameSize - 15 - m - t, numerator);
        canvas.TextOut(std::max(m, x + width), FrameSize - 15 - m - t, denominator);
    }
    DrawPolyline(canvas, state, PlayerOneCurve(signs.a, signs.c));
}

void DrawResponsesView(Canvas& canvas, const GameState& state, Range range)
{
    DrawPOfQ(canvas, state, 3);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clRed);
    DrawPolyline(canvas, state, PlayerTwoCurve(ESign(range), SignsOf(state).d));
}

} // namespace nash2x2
