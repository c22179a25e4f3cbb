// SPDX-License-Identifier: MIT
#include "graphs/canvas.h"
#include "tests/graphs/rasters.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace nash2x2 {
namespace {

using testsupport::Minus;
using testsupport::Pixel;
using testsupport::PixelsOf;
using testsupport::PolylinePixels;
using testsupport::Union;
using testsupport::WidePolylinePixels;

// The pen's colour, width and style are all changed and a line is drawn before Reset, so the
// checks fail if Reset leaves any of the three, or a drawn pixel, behind.
TEST(CanvasTest, FreshRasterIsWhiteWithBlackThinSolidPen)
{
    Canvas canvas;
    canvas.SetPenColor(clRed);
    canvas.SetPenWidth(3);
    canvas.SetPenStyle(PenStyle::psDot);
    canvas.MoveTo(10, 10);
    canvas.LineTo(50, 50);
    canvas.Reset();
    EXPECT_EQ(canvas.Image().size(), QSize(198, 198));
    // The white pixels number 198 * 198, the whole raster, so nothing of the red line is left.
    EXPECT_TRUE(PixelsOf(canvas.Image(), clWhite).size() == 198u * 198u);
    EXPECT_EQ(canvas.CurrentPen().color, clBlack);
    EXPECT_EQ(canvas.CurrentPen().width, 1);
    EXPECT_EQ(canvas.CurrentPen().style, PenStyle::psSolid);
}

// A thin line leaves out its end pixel whichever way it runs, and a line of
// no length paints nothing.
TEST(CanvasTest, ThinLineLeavesOutTheEndPixel)
{
    const QPoint centre(100, 100);
    // Four ends along the axes and four on the diagonals, so a rule that drops the end pixel only
    // for rising coordinates would show.
    const QPoint ends[] = {{140, 100}, {60, 100}, {100, 140}, {100, 60}, {130, 130}, {70, 70}, {130, 70}, {70, 130}};
    for (const QPoint& end : ends) {
        Canvas canvas;
        canvas.MoveTo(centre.x(), centre.y());
        canvas.LineTo(end.x(), end.y());
        EXPECT_EQ(PixelsOf(canvas.Image(), clBlack), PolylinePixels({centre, end}))
            << "to (" << end.x() << "," << end.y() << ")";
        // The position is the end itself although that pixel stays unpainted; a following LineTo
        // starts there and paints it.
        EXPECT_EQ(canvas.PenPos(), end);
    }
    Canvas canvas;
    canvas.MoveTo(5, 5);
    canvas.LineTo(5, 5);
    EXPECT_TRUE(PixelsOf(canvas.Image(), clBlack).empty());
}

// The pattern is three pixels on and three off. Had it run on into the second line, (30, 20) would
// be the last pixel of a dash and y = 21 to 23 would be blank; restarted, y = 20 to 22 are
// painted.
TEST(CanvasTest, DottedLineRestartsItsPatternOnEveryLine)
{
    Canvas canvas;
    canvas.SetPenStyle(PenStyle::psDot);
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20); // 20 pixels: on at 10-12, 16-18, 22-24, 28-29
    canvas.LineTo(30, 40); // starts afresh at (30, 20)
    // Listed by x and then by y, because comparing vectors depends on the order. (30, 20) is there
    // as the start of the second line, since the first leaves out its end.
    const std::vector<Pixel> expected = {{10, 20}, {11, 20}, {12, 20}, {16, 20}, {17, 20}, {18, 20}, {22, 20}, {23, 20},
        {24, 20}, {28, 20}, {29, 20}, {30, 20}, {30, 21}, {30, 22}, {30, 26}, {30, 27}, {30, 28}, {30, 32}, {30, 33},
        {30, 34}, {30, 38}, {30, 39}};
    EXPECT_EQ(PixelsOf(canvas.Image(), clBlack), expected);
}

TEST(CanvasTest, WidePenIsCentredAndCoversBothEnds)
{
    Canvas canvas;
    canvas.SetPenWidth(3);
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(50, 100);
    canvas.LineTo(50, 60);
    // Only the rows strictly between the ends are walked. A width of 3 centred on x = 50 covers 49
    // to 51; columns 48 and 52 are not checked.
    for (int y = 61; y <= 99; ++y) {
        for (int x = 49; x <= 51; ++x)
            EXPECT_EQ(canvas.Image().pixel(x, y), clBlue) << x << "," << y;
        EXPECT_EQ(canvas.Image().pixel(47, y), clWhite);
        EXPECT_EQ(canvas.Image().pixel(53, y), clWhite);
    }
    EXPECT_EQ(canvas.Image().pixel(50, 60), clBlue); // both ends, unlike a thin line
    EXPECT_EQ(canvas.Image().pixel(50, 100), clBlue);
    EXPECT_EQ(canvas.Image().pixel(50, 57), clWhite);
    EXPECT_EQ(canvas.Image().pixel(50, 103), clWhite);
}

// Every pixel of a 3-pixel line, its two ends included, has its 3x3 block
// painted, in every direction; nothing else is, but the blocks' corners at
// the ends may be.
TEST(CanvasTest, WidePenPaintsTheBlockAroundEveryPixelOfTheLine)
{
    // The eight directions, then a line of no length, which a wide pen does paint, and a closed
    // square whose corners join two lines.
    const std::vector<std::vector<QPoint>> polylines
        = {{{100, 100}, {140, 100}}, {{100, 100}, {60, 100}}, {{100, 100}, {100, 140}}, {{100, 100}, {100, 60}},
            {{100, 100}, {130, 130}}, {{100, 100}, {70, 70}}, {{100, 100}, {130, 70}}, {{100, 100}, {70, 130}},
            {{100, 100}, {100, 100}}, {{25, 175}, {25, 75}, {125, 75}, {125, 175}, {25, 175}}};
    for (const auto& points : polylines) {
        Canvas canvas;
        canvas.SetPenWidth(3);
        canvas.MoveTo(points.front().x(), points.front().y());
        for (std::size_t i = 1; i < points.size(); ++i)
            canvas.LineTo(points[i].x(), points[i].y());
        // The pixels in `sure` must be painted and those in `either` may be, so the two checks
        // below bound the result from both sides instead of asking for equality.
        const auto wide = WidePolylinePixels(points);
        const auto black = PixelsOf(canvas.Image(), clBlack);
        EXPECT_TRUE(Minus(wide.sure, black).empty())
            << "from (" << points.front().x() << "," << points.front().y() << ") to (" << points.back().x() << ","
            << points.back().y() << ") leaves out " << testsupport::Describe(Minus(wide.sure, black));
        EXPECT_TRUE(Minus(black, Union({wide.sure, wide.either})).empty())
            << "to (" << points.back().x() << "," << points.back().y() << ") also paints "
            << testsupport::Describe(Minus(black, Union({wide.sure, wide.either})));
        EXPECT_EQ(canvas.PenPos(), points.back());
    }
}

// A wide line along the raster's edge paints what falls inside and nothing
// wraps to the other side; one wholly outside paints nothing.
TEST(CanvasTest, WidePenIsClippedAtTheEdges)
{
    // A 3-pixel line at -2 covers -3 to -1 and one at 199 covers 198 to 200, both just outside the
    // raster's 0 to 197.
    Canvas canvas;
    canvas.SetPenWidth(3);
    canvas.MoveTo(-2, -2);
    canvas.LineTo(-2, 199);
    canvas.LineTo(199, 199);
    canvas.LineTo(199, -2);
    canvas.LineTo(-300, -2);
    EXPECT_TRUE(PixelsOf(canvas.Image(), clBlack).empty());
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, 197);
    canvas.LineTo(197, 197);
    std::vector<Pixel> expected;
    for (int x = 0; x <= 197; ++x) {
        for (int y = 0; y <= 197; ++y) {
            // Centred on x = 0 the line covers -1 to 1, of which columns 0 and 1 are inside;
            // centred on y = 197 it covers 196 to 198, which leaves rows 196 and 197. Wrapped
            // pixels would show up as extra entries.
            if (x <= 1 || y >= 196)
                expected.push_back({x, y});
        }
    }
    EXPECT_EQ(PixelsOf(canvas.Image(), clBlack), expected);
}

TEST(CanvasTest, TextStandsOnAWhiteBoxAndMovesThePosition)
{
    Canvas canvas;
    canvas.SetPenWidth(3);
    canvas.MoveTo(0, 20);
    canvas.LineTo(197, 20); // a black band at y = 19..21
    canvas.TextOut(40, 15, QStringLiteral("p"));
    const QRect box = testsupport::TextBox(40, 15, "p");
    EXPECT_EQ(box.height(), QFontMetrics(Canvas::TextFont()).height());
    EXPECT_EQ(Canvas::TextWidth(QStringLiteral("p")), box.width());
    // The position moves right by the text's width and takes the y given to TextOut, not a
    // baseline.
    EXPECT_EQ(canvas.PenPos(), QPoint(40 + box.width(), 15));
    int black = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = canvas.Image().pixel(x, y);
            EXPECT_TRUE(pixel == clWhite || pixel == clBlack) << x << "," << y; // no antialiasing
            black += pixel == clBlack;
        }
    }
    EXPECT_GT(black, 5); // the glyph
    // The band showing through would add three black pixels for each column of the box.
    EXPECT_LT(black, 3 * 8); // not the band: the box covered it
    // Row 20 is the middle of the band; it is still black right beside the box, so the white
    // reaches no further than the text's width.
    EXPECT_EQ(canvas.Image().pixel(box.left() - 1, 20), clBlack);
    EXPECT_EQ(canvas.Image().pixel(box.right() + 1, 20), clBlack);
}

} // namespace
} // namespace nash2x2
