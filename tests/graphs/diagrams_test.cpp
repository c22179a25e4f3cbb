// SPDX-License-Identifier: MIT
#include "graphs/diagrams.h"
#include "tests/graphs/rasters.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace nash2x2 {
namespace {

using testsupport::Outside;
using testsupport::Pixel;
using testsupport::PixelsOf;
using testsupport::PolylinePixels;
using testsupport::TextBox;

std::vector<Pixel> Union(std::vector<std::vector<Pixel>> parts)
{
    std::vector<Pixel> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// The lines of the empty frame, each without its end pixel.
std::vector<Pixel> FrameLines()
{
    return Union({
        PolylinePixels({{25, 25}, {25, 175}, {175, 175}}),
        PolylinePixels({{25, 25}, {30, 30}}),
        PolylinePixels({{25, 25}, {20, 30}}),
        PolylinePixels({{175, 175}, {170, 170}}),
        PolylinePixels({{175, 175}, {170, 180}}),
        PolylinePixels({{30, 75}, {20, 75}}),
        PolylinePixels({{125, 180}, {125, 170}}),
        PolylinePixels({{25, 75}, {125, 75}}, true),
        PolylinePixels({{125, 75}, {125, 175}}, true),
    });
}

Canvas EmptyFrame()
{
    Canvas canvas;
    DrawFrames(canvas);
    return canvas;
}

TEST(DrawFramesTest, LinesArrowheadsTicksAndDots)
{
    const Canvas canvas = EmptyFrame();
    const std::vector<QRect> boxes = testsupport::FrameTextBoxes();
    EXPECT_EQ(PixelsOf(canvas.Image(), clBlack, boxes), Outside(FrameLines(), boxes));
    // Outside the text, the frame is black on white and nothing else.
    const auto black = PixelsOf(canvas.Image(), clBlack, boxes).size();
    const auto white = PixelsOf(canvas.Image(), clWhite, boxes).size();
    std::size_t boxArea = 0;
    for (const QRect& box : boxes)
        boxArea += static_cast<std::size_t>(box.width() * box.height());
    EXPECT_EQ(black + white + boxArea, 198u * 198u);
    // The line ends are left out.
    for (const QPoint end : {QPoint(30, 30), QPoint(20, 30), QPoint(170, 170), QPoint(170, 180), QPoint(20, 75)})
        EXPECT_EQ(canvas.Image().pixel(end), clWhite) << end.x() << "," << end.y();
    EXPECT_EQ(canvas.CurrentPen().style, PenStyle::psSolid);
    EXPECT_EQ(canvas.CurrentPen().width, 1);
    EXPECT_EQ(canvas.CurrentPen().color, clBlack);
}

TEST(DrawFramesTest, TextBoxOfOneCoversTheLowestPixelOfTheTick)
{
    const Canvas canvas = EmptyFrame();
    EXPECT_EQ(canvas.Image().pixel(125, 180), clWhite);
    EXPECT_EQ(canvas.Image().pixel(125, 179), clBlack);
    EXPECT_EQ(canvas.Image().pixel(125, 171), clBlack);
    // Each label is drawn: some black inside every box.
    for (const QRect& box : testsupport::FrameTextBoxes()) {
        int black = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                black += canvas.Image().pixel(x, y) == clBlack;
        EXPECT_GT(black, 3) << box.x() << "," << box.y();
    }
}

GameState GameWithQ(std::int32_t numerator, std::int32_t denominator)
{
    GameState state;
    state.A22 = numerator;
    state.A11 = denominator - numerator;
    ComputeQ(state);
    return state;
}

struct POfQCase {
    const char* name;
    std::int32_t numerator;
    std::int32_t denominator;
    std::vector<QPoint> curve;
    int labelY; // -1: no label
    const char* numeratorText;
    const char* denominatorText;

    friend void PrintTo(const POfQCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class DrawPOfQTest : public ::testing::TestWithParam<POfQCase> { };

TEST_P(DrawPOfQTest, BlueCurveAndFraction)
{
    const POfQCase& c = GetParam();
    Canvas canvas = EmptyFrame();
    const GameState state = GameWithQ(c.numerator, c.denominator);
    DrawPOfQ(canvas, state);
    EXPECT_EQ(canvas.CurrentPen().color, clBlue);

    std::vector<QRect> boxes;
    if (c.labelY >= 0)
        boxes = {TextBox(5, c.labelY, c.numeratorText), TextBox(25, c.labelY, c.denominatorText)};
    const std::vector<Pixel> expected = PolylinePixels(c.curve);
    EXPECT_EQ(PixelsOf(canvas.Image(), clBlue), Outside(expected, boxes));

    // Black outside the fraction: the frame, less what the curve covers.
    std::vector<QRect> allBoxes = testsupport::FrameTextBoxes();
    allBoxes.insert(allBoxes.end(), boxes.begin(), boxes.end());
    const auto frame = FrameLines();
    std::vector<Pixel> frameLeft;
    std::set_difference(frame.begin(), frame.end(), expected.begin(), expected.end(), std::back_inserter(frameLeft));
    EXPECT_EQ(PixelsOf(canvas.Image(), clBlack, allBoxes), Outside(frameLeft, allBoxes));

    for (const QRect& box : boxes) {
        int black = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = canvas.Image().pixel(x, y);
                EXPECT_TRUE(pixel == clBlack || pixel == clWhite) << x << "," << y;
                black += pixel == clBlack;
            }
        EXPECT_GT(black, 3) << "text at " << box.x() << "," << box.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawPOfQTest,
    ::testing::Values(POfQCase{"One", 15, 15, {{25, 175}, {25, 75}, {125, 75}}, -1, "", ""},
        POfQCase{"AboveOne", 3, 2, {{25, 175}, {25, 75}}, -1, "", ""},
        POfQCase{"Zero", 0, 5, {{25, 175}, {25, 75}}, -1, "", ""},
        POfQCase{"Negative", -1, 2, {{25, 175}, {25, 75}}, -1, "", ""},
        POfQCase{"Half", 1, 2, {{25, 175}, {25, 125}, {125, 125}, {125, 75}}, 110, "1/", "2"},
        POfQCase{"ThreeTenths", 3, 10, {{25, 175}, {25, 145}, {125, 145}, {125, 75}}, 130, "3/", "10"},
        POfQCase{"BelowOneHundredth", 1, 1000, {{25, 175}, {25, 175}, {125, 175}, {125, 75}}, 160, "1/", "1000"},
        POfQCase{"NegativeParts", -3, -4, {{25, 175}, {25, 100}, {125, 100}, {125, 75}}, 85, "-3/", "-4"}),
    [](const auto& info) { return std::string(info.param.name); });

GameState InitialGame()
{
    GameState state;
    state.A11 = 10;
    state.B11 = 20;
    state.A12 = 0;
    state.B12 = 0;
    state.A21 = 10;
    state.B21 = 19;
    state.A22 = 15;
    ComputeQ(state);
    return state;
}

// The thick blue p(q) of the initial game (q* = 1): left and top sides,
// three pixels wide (the middle one may be under the red curve).
void ExpectThickLeftAndTop(const QImage& image)
{
    for (int y = 78; y <= 173; ++y) {
        EXPECT_EQ(image.pixel(24, y), clBlue) << y;
        EXPECT_EQ(image.pixel(26, y), clBlue) << y;
        EXPECT_NE(image.pixel(25, y), clBlack) << y;
    }
    for (int x = 28; x <= 123; ++x) {
        EXPECT_EQ(image.pixel(x, 74), clBlue) << x;
        if (x != 90) { // where the Button4 view's red step crosses
            EXPECT_EQ(image.pixel(x, 76), clBlue) << x;
        }
    }
}

struct ViewCase {
    const char* name;
    void (*draw)(Canvas&, const GameState&);
    std::int32_t b12; // B11 = 20
    std::vector<QPoint> red;

    friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ViewTest : public ::testing::TestWithParam<ViewCase> { };

TEST_P(ViewTest, ThickBlueThenThinRed)
{
    const ViewCase& c = GetParam();
    GameState state = InitialGame();
    state.B12 = c.b12;
    Canvas canvas = EmptyFrame();
    c.draw(canvas, state);
    ExpectThickLeftAndTop(canvas.Image());
    EXPECT_EQ(PixelsOf(canvas.Image(), clRed), PolylinePixels(c.red))
        << testsupport::Describe(PixelsOf(canvas.Image(), clRed));
    EXPECT_EQ(canvas.CurrentPen().width, 1);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewTest,
    ::testing::Values(ViewCase{"Button2Below", DrawButton2View, 0, {{125, 75}, {25, 75}}},
        ViewCase{"Button2Above", DrawButton2View, 30, {{125, 75}, {25, 75}}},
        ViewCase{"Button3Below", DrawButton3View, 0, {{125, 75}, {25, 75}, {25, 175}}},
        ViewCase{"Button3Above", DrawButton3View, 30, {{125, 175}, {25, 175}, {25, 75}}},
        ViewCase{"Button3Equal", DrawButton3View, 20, {}},
        ViewCase{"Button4Below", DrawButton4View, 0, {{25, 175}, {90, 175}, {90, 75}, {125, 75}}},
        ViewCase{"Button4Above", DrawButton4View, 30, {{25, 175}, {90, 175}, {90, 75}, {125, 75}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewTest, Button3WithEqualPayoffsLeavesTheThinBluePen)
{
    GameState state = InitialGame();
    state.B12 = state.B11;
    Canvas canvas = EmptyFrame();
    DrawButton3View(canvas, state);
    EXPECT_EQ(canvas.CurrentPen().color, clBlue);
    EXPECT_EQ(canvas.CurrentPen().width, 1);
}

TEST(DrawFramesTest, RedrawingGivesBackTheEmptyFrame)
{
    const QImage empty = EmptyFrame().Image();
    Canvas canvas = EmptyFrame();
    GameState state = GameWithQ(1, 3);
    DrawPOfQ(canvas, state);
    DrawButton2View(canvas, state);
    DrawButton3View(canvas, state);
    DrawButton4View(canvas, state);
    ASSERT_NE(canvas.Image(), empty);
    DrawFrames(canvas);
    EXPECT_EQ(canvas.Image(), empty);
}

} // namespace
} // namespace nash2x2
