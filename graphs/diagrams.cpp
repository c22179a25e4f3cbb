// SPDX-License-Identifier: MIT
#include "graphs/diagrams.h"

#include "graphs/diagramsteps.h"

#include <algorithm>
#include <cstdlib>

namespace nash2x2 {

namespace {

void DrawEmptyFrame(Canvas& canvas)
{
    canvas.Reset();
    steps::DrawEmptyFrameOn(canvas);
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

void DrawPOfQ(Canvas& canvas, const Game& game, int penWidth)
{
    steps::DrawPOfQOn(canvas, game.Seven().value(), game.In(SideOfB21::At), penWidth);
}

void DrawResponsesView(Canvas& canvas, const Game& game, SideOfB21 range)
{
    steps::DrawResponsesViewOn(canvas, game.Seven().value(), game.In(range));
}

} // namespace nash2x2
