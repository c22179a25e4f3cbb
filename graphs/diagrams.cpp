// SPDX-License-Identifier: MIT
#include "diagrams.h"

#include "conversions.h"

namespace nash2x2 {

int Margin = 25;

void DrawFrames(Canvas& canvas)
{
    const int m = Margin;
    canvas.Reset();
    canvas.MoveTo(m, m); // axes: q downward, then p to the right
    canvas.LineTo(m, 200 - m);
    canvas.LineTo(200 - m, 200 - m);
    canvas.MoveTo(m, m); // arrowhead of the q axis
    canvas.LineTo(m + 5, m + 5);
    canvas.MoveTo(m, m);
    canvas.LineTo(m - 5, m + 5);
    canvas.TextOut(m - 15, m, QStringLiteral("q"));
    canvas.MoveTo(200 - m, 200 - m); // arrowhead of the p axis
    canvas.LineTo(195 - m, 195 - m);
    canvas.MoveTo(200 - m, 200 - m);
    canvas.LineTo(195 - m, 205 - m);
    canvas.TextOut(200 - m, 205 - m, QStringLiteral("p"));
    canvas.TextOut(m, 205 - m, QStringLiteral("0"));
    canvas.TextOut(m - 10, 195 - m, QStringLiteral("0"));
    canvas.MoveTo(m + 5, 100 - m); // tick at q = 1
    canvas.LineTo(m - 5, 100 - m);
    canvas.TextOut(m - 10, 85 - m, QStringLiteral("1"));
    canvas.MoveTo(m + 100, 205 - m); // tick at p = 1
    canvas.LineTo(m + 100, 195 - m);
    canvas.TextOut(m + 100, 205 - m, QStringLiteral("1"));
    canvas.SetPenStyle(PenStyle::psDot); // top and right sides of the unit square
    canvas.MoveTo(m, 100 - m);
    canvas.LineTo(m + 100, 100 - m);
    canvas.LineTo(m + 100, 200 - m);
    canvas.SetPenStyle(PenStyle::psSolid);
}

void DrawPOfQ(Canvas& canvas, const GameState& state)
{
    const int m = Margin;
    canvas.SetPenColor(clBlue);
    if (state.Q >= 1 || state.Q <= 0) {
        canvas.MoveTo(m, 200 - m); // the left side: S12 below q = 1
        canvas.LineTo(m, 100 - m);
        if (state.Q == 1)
            canvas.LineTo(m + 100, 100 - m);
        return;
    }
    // 0 < q* < 1, so 0 <= t <= 99.
    const int t = static_cast<int>(QPixels(state));
    canvas.TextOut(m - 20, 185 - m - t, QString::fromStdString(IntToStr(QNumerator(state)) + "/"));
    canvas.TextOut(m, 185 - m - t, QString::fromStdString(IntToStr(QDenominator(state))));
    canvas.MoveTo(m, 200 - m);
    canvas.LineTo(m, 200 - m - t);
    canvas.LineTo(m + 100, 200 - m - t);
    canvas.LineTo(m + 100, 100 - m);
}

namespace {

void DrawThickPOfQ(Canvas& canvas, const GameState& state)
{
    canvas.SetPenWidth(3);
    DrawPOfQ(canvas, state);
    canvas.SetPenWidth(1);
}

} // namespace

void DrawButton2View(Canvas& canvas, const GameState& state)
{
    const int m = Margin;
    DrawThickPOfQ(canvas, state);
    canvas.SetPenColor(clRed); // q = 1 for every p
    canvas.MoveTo(m + 100, 100 - m);
    canvas.LineTo(m, 100 - m);
}

void DrawButton3View(Canvas& canvas, const GameState& state)
{
    const int m = Margin;
    DrawThickPOfQ(canvas, state);
    switch (PlayerTwoOrientation(state)) {
    case Orientation::Below: // q = 1 for p > 0, any q at p = 0
        canvas.SetPenColor(clRed);
        canvas.MoveTo(m + 100, 100 - m);
        canvas.LineTo(m, 100 - m);
        canvas.LineTo(m, 200 - m);
        break;
    case Orientation::Above: // q = 0 for p > 0, any q at p = 0
        canvas.SetPenColor(clRed);
        canvas.MoveTo(m + 100, 200 - m);
        canvas.LineTo(m, 200 - m);
        canvas.LineTo(m, 100 - m);
        break;
    case Orientation::Equal:
        break;
    }
}

void DrawButton4View(Canvas& canvas, const GameState& state)
{
    const int m = Margin;
    DrawThickPOfQ(canvas, state);
    // The switch at p* is drawn at a fixed place; its value is in the labels.
    canvas.SetPenColor(clRed);
    canvas.MoveTo(m, 200 - m);
    canvas.LineTo(m + 65, 200 - m);
    canvas.LineTo(m + 65, 100 - m);
    canvas.LineTo(m + 100, 100 - m);
}

} // namespace nash2x2
