// SPDX-License-Identifier: MIT
#include "graphs/diagrams.h"
#include "tests/graphs/rasters.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace nash2x2 {
namespace {

using testsupport::Describe;
using testsupport::Minus;
using testsupport::Outside;
using testsupport::Pixel;
using testsupport::PixelsOf;
using testsupport::PolylinePixels;
using testsupport::TextBox;
using testsupport::TextMismatches;
using testsupport::Union;
using testsupport::WidePolylinePixels;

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

// Pixels of any colour the diagrams do not use.
std::vector<Pixel> StrayPixels(const QImage& image)
{
    std::vector<Pixel> stray;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != clWhite && pixel != clBlack && pixel != clBlue && pixel != clRed)
                stray.push_back({x, y});
        }
    }
    return stray;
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

// The curves in unit coordinates, against what a best response is. Along
// each axis a curve point lies at one of five places, in order: 0, between
// 0 and the root, the root, between the root and 1, and 1. Where the player
// has no root the three middle places stand for the same open interval.
constexpr int PlaceOf(End end)
{
    return end == End::Zero ? 0 : end == End::Root ? 2 : 4;
}

using Cells = std::array<std::array<bool, 5>, 5>; // [place along p][place along q]

// The places a polyline passes through; each of its steps runs along one axis.
// A player indifferent everywhere has the whole square for a graph, drawn as
// its outline: with `filled` the outline stands for the square.
Cells Covered(const std::vector<CurvePoint>& curve, bool filled = false)
{
    Cells cells{};
    if (filled) {
        for (auto& column : cells)
            column.fill(true);
        return cells;
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const CurvePoint from = curve[i == 0 ? 0 : i - 1];
        const CurvePoint to = curve[i];
        EXPECT_TRUE(from.p == to.p || from.q == to.q) << "slanted step to point " << i;
        const int p0 = PlaceOf(from.p);
        const int p1 = PlaceOf(to.p);
        const int q0 = PlaceOf(from.q);
        const int q1 = PlaceOf(to.q);
        for (int p = std::min(p0, p1); p <= std::max(p0, p1); ++p)
            for (int q = std::min(q0, q1); q <= std::max(q0, q1); ++q)
                cells[p][q] = true;
    }
    return cells;
}

// The sign at a place of a linear function on [0, 1] whose values at 0 and 1
// have the signs v0 and v1. Its root lies strictly inside exactly when the
// two are strictly opposite.
int SignAt(int v0, int v1, int place)
{
    if (place == 0)
        return v0;
    if (place == 4)
        return v1;
    if (v0 * v1 < 0)
        return place == 1 ? v0 : place == 2 ? 0 : v1;
    return v0 != 0 ? v0 : v1;
}

// What the diagram draws of a player's best-response graph, at the places
// `along` the axis the player's advantage f depends on and `own` along the
// player's own probability; f has the signs v0 at 0 and v1 at 1. All of the
// player's first strategy where f > 0, none of it where f < 0, any mix where
// f = 0; but of the whole square, where f is 0 everywhere, only the outline.
bool Drawn(int v0, int v1, int along, int own)
{
    if (v0 == 0 && v1 == 0)
        return along == 0 || along == 4 || own == 0 || own == 4;
    const int f = SignAt(v0, v1, along);
    return own == 0 ? f <= 0 : own == 4 ? f >= 0 : f == 0;
}

std::string SignsText(const char* first, int v, const char* second, int w)
{
    return std::string(first) + "=" + std::to_string(v) + " " + second + "=" + std::to_string(w);
}

// Player 1 plays S11 (p = 1) where f1(q) = q a - (1 - q) c > 0.
TEST(CurvesTest, PlayerOneCurveIsTheGraphOfTheBestResponse)
{
    for (int a = -1; a <= 1; ++a) {
        for (int c = -1; c <= 1; ++c) {
            const Cells cells = Covered(PlayerOneCurve(a, c));
            for (int p = 0; p < 5; ++p)
                for (int q = 0; q < 5; ++q)
                    EXPECT_EQ(cells[p][q], Drawn(-c, a, q, p))
                        << SignsText("a", a, "c", c) << " at places p " << p << ", q " << q;
        }
    }
}

// Player 2 plays S21 (q = 1) where f2(p) = p d + (1 - p) e > 0.
TEST(CurvesTest, PlayerTwoCurveIsTheGraphOfTheBestResponse)
{
    for (int e = -1; e <= 1; ++e) {
        for (int d = -1; d <= 1; ++d) {
            const Cells cells = Covered(PlayerTwoCurve(e, d));
            for (int p = 0; p < 5; ++p)
                for (int q = 0; q < 5; ++q)
                    EXPECT_EQ(cells[p][q], Drawn(e, d, p, q))
                        << SignsText("e", e, "d", d) << " at places p " << p << ", q " << q;
        }
    }
}

// What the views show and what the listing says agree: the two curves meet
// exactly in the equilibria, for every sign case and range of n.
TEST(CurvesTest, CurvesMeetInTheEquilibria)
{
    for (int a = -1; a <= 1; ++a) {
        for (int c = -1; c <= 1; ++c) {
            for (int d = -1; d <= 1; ++d) {
                SevenPayoffs state;
                state.A11 = a;
                state.A22 = c;
                state.B11 = d;
                for (const SideOfB21 range : AllRanges) {
                    const int e = ESign(range);
                    const Cells one = Covered(PlayerOneCurve(a, c), a == 0 && c == 0);
                    const Cells two = Covered(PlayerTwoCurve(e, d), e == 0 && d == 0);
                    Cells equilibria{};
                    for (const Piece& piece : EquilibriumPieces(state, range))
                        for (int p = PlaceOf(piece.p.low); p <= PlaceOf(piece.p.high); ++p)
                            for (int q = PlaceOf(piece.q.low); q <= PlaceOf(piece.q.high); ++q)
                                equilibria[p][q] = true;
                    for (int p = 0; p < 5; ++p)
                        for (int q = 0; q < 5; ++q)
                            EXPECT_EQ(one[p][q] && two[p][q], equilibria[p][q])
                                << SignsText("a", a, "c", c) << " d=" << d << " e=" << e << " at places p " << p
                                << ", q " << q;
                }
            }
        }
    }
}

using testsupport::SevenPayoffsOf;

// Player 1's payoffs giving q* = numerator / denominator (c = numerator,
// a + c = denominator); player 2's are all 0.
SevenPayoffs GameWithQ(std::int32_t numerator, std::int32_t denominator)
{
    SevenPayoffs state;
    state.A22 = numerator;
    state.A11 = denominator - numerator;
    return state;
}

// q* written beside the q axis: the numerator at x = 5, the denominator at
// x = 25, both 15 pixels above the step.
struct FractionText {
    const char* numerator;
    const char* denominator;
    int y;
};

std::vector<QRect> Boxes(const std::optional<FractionText>& fraction)
{
    if (!fraction)
        return {};
    return {TextBox(5, fraction->y, fraction->numerator), TextBox(25, fraction->y, fraction->denominator)};
}

// The fraction stands whole where it is not drawn over by the curves.
void ExpectFraction(const QImage& image, const std::optional<FractionText>& fraction, const std::vector<Pixel>& curves)
{
    if (!fraction)
        return;
    EXPECT_EQ(Minus(TextMismatches(image, 5, fraction->y, fraction->numerator), curves), std::vector<Pixel>{})
        << "numerator " << fraction->numerator;
    EXPECT_EQ(Minus(TextMismatches(image, 25, fraction->y, fraction->denominator), curves), std::vector<Pixel>{})
        << "denominator " << fraction->denominator;
}

// Outside the text, black is the frame less what the curves cover.
void ExpectFrameUnderCurves(const QImage& image, const std::vector<QRect>& fractionBoxes)
{
    std::vector<QRect> boxes = testsupport::FrameTextBoxes();
    boxes.insert(boxes.end(), fractionBoxes.begin(), fractionBoxes.end());
    const auto curves = Union({PixelsOf(image, clBlue), PixelsOf(image, clRed)});
    EXPECT_EQ(PixelsOf(image, clBlack, boxes), Outside(Minus(FrameLines(), curves), boxes));
    EXPECT_EQ(StrayPixels(image), std::vector<Pixel>{});
}

struct POfQCase {
    const char* name;
    SevenPayoffs state;
    std::vector<QPoint> curve;
    std::optional<FractionText> fraction;

    friend void PrintTo(const POfQCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class DrawPOfQTest : public ::testing::TestWithParam<POfQCase> { };

// The p(q) diagram: player 1's curve thin, each line without its end pixel.
TEST_P(DrawPOfQTest, BlueCurveAndFraction)
{
    const POfQCase& c = GetParam();
    Canvas canvas = EmptyFrame();
    canvas.SetPenWidth(3); // whatever the canvas had, the curve takes the width it is given
    DrawPOfQ(canvas, Game(c.state), 1);
    EXPECT_EQ(canvas.CurrentPen().color, clBlue);
    EXPECT_EQ(canvas.CurrentPen().width, 1);

    const std::vector<Pixel> curve = PolylinePixels(c.curve);
    EXPECT_EQ(PixelsOf(canvas.Image(), clBlue), curve) << Describe(PixelsOf(canvas.Image(), clBlue));
    ExpectFraction(canvas.Image(), c.fraction, curve);
    ExpectFrameUnderCurves(canvas.Image(), Boxes(c.fraction));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawPOfQTest,
    ::testing::Values(
        // Inside the family (c > 0): the left side, with the top side when q* = 1.
        POfQCase{"One", GameWithQ(15, 15), {{25, 175}, {25, 75}, {125, 75}}, {}},
        POfQCase{"AboveOne", GameWithQ(3, 2), {{25, 175}, {25, 75}}, {}},
        POfQCase{"NoRoot", GameWithQ(3, 0), {{25, 175}, {25, 75}}, {}},
        POfQCase{"Half", GameWithQ(1, 2), {{25, 175}, {25, 125}, {125, 125}, {125, 75}}, FractionText{"1/", "2", 110}},
        POfQCase{"ThreeTenths", GameWithQ(3, 10), {{25, 175}, {25, 145}, {125, 145}, {125, 75}},
            FractionText{"3/", "10", 130}},
        POfQCase{"BelowOneHundredth", GameWithQ(1, 1000), {{25, 175}, {25, 175}, {125, 175}, {125, 75}},
            FractionText{"1/", "1000", 160}},
        // Outside it: c = 0 (S12 at q = 0 only), c < 0, both a and c < 0
        // (the step reversed, its fraction in absolute values), a = c = 0.
        POfQCase{"Zero", GameWithQ(0, 5), {{25, 175}, {125, 175}, {125, 75}}, {}},
        POfQCase{"Negative", GameWithQ(-1, 2), {{125, 175}, {125, 75}}, {}},
        POfQCase{"ReversedStep", GameWithQ(-3, -5), {{125, 175}, {125, 115}, {25, 115}, {25, 75}},
            FractionText{"3/", "5", 100}},
        POfQCase{"Square", GameWithQ(0, 0), {{25, 175}, {125, 175}, {125, 75}, {25, 75}, {25, 175}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The initial game: 10 20 0 0 10 19 15, so q* = 1.
SevenPayoffs InitialGame()
{
    return SevenPayoffsOf({10, 20, 0, 0, 10, 19, 15});
}

struct ViewCase {
    const char* name;
    SevenPayoffs state;
    SideOfB21 range;
    std::vector<QPoint> blue;
    std::vector<QPoint> red;
    std::optional<FractionText> fraction;

    friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ViewTest : public ::testing::TestWithParam<ViewCase> { };

// Player 1's curve 3 pixels wide in blue, then player 2's thin in red on
// top of it.
TEST_P(ViewTest, ThickBlueThenThinRed)
{
    const ViewCase& c = GetParam();
    Canvas canvas = EmptyFrame();
    DrawResponsesView(canvas, Game(c.state), c.range);
    EXPECT_EQ(canvas.CurrentPen().width, 1);
    EXPECT_EQ(canvas.CurrentPen().color, clRed);
    const QImage& image = canvas.Image();

    const std::vector<Pixel> red = PolylinePixels(c.red);
    EXPECT_EQ(PixelsOf(image, clRed), red) << Describe(PixelsOf(image, clRed));

    const auto wide = WidePolylinePixels(c.blue);
    const auto blue = PixelsOf(image, clBlue);
    EXPECT_EQ(Minus(Minus(wide.sure, red), blue), std::vector<Pixel>{}) << "left out";
    EXPECT_EQ(Minus(blue, Union({wide.sure, wide.either})), std::vector<Pixel>{}) << "painted besides";

    ExpectFraction(image, c.fraction, Union({wide.sure, wide.either, red}));
    ExpectFrameUnderCurves(image, Boxes(c.fraction));
}

const std::vector<QPoint> TopAndLeft = {{25, 175}, {25, 75}, {125, 75}};
const std::vector<QPoint> SquareSides = {{25, 175}, {125, 175}, {125, 75}, {25, 75}, {25, 175}};
// The step at q* = 3/5 reversed: S11 below it, S12 above.
const std::vector<QPoint> ReversedStep = {{125, 175}, {125, 115}, {25, 115}, {25, 75}};

INSTANTIATE_TEST_SUITE_P(Views, ViewTest,
    ::testing::Values(
        // Inside the family the lines are those the views have always had.
        ViewCase{"InitialBelow", InitialGame(), SideOfB21::Below, TopAndLeft, {{125, 75}, {25, 75}}, {}},
        ViewCase{"InitialAt", InitialGame(), SideOfB21::At, TopAndLeft, {{125, 75}, {25, 75}, {25, 175}}, {}},
        ViewCase{"InitialAbove", InitialGame(), SideOfB21::Above, TopAndLeft,
            {{25, 175}, {90, 175}, {90, 75}, {125, 75}}, {}},
        ViewCase{"StepBelow", SevenPayoffsOf({11, 20, 0, 0, 10, 19, 3}), SideOfB21::Below,
            {{25, 175}, {25, 100}, {125, 100}, {125, 75}}, {{125, 75}, {25, 75}}, FractionText{"3/", "4", 85}},
        ViewCase{"StepAbove", SevenPayoffsOf({11, 20, 0, 0, 10, 19, 3}), SideOfB21::Above,
            {{25, 175}, {25, 100}, {125, 100}, {125, 75}}, {{25, 175}, {90, 175}, {90, 75}, {125, 75}},
            FractionText{"3/", "4", 85}},
        // a, c < 0 and B12 > B11: below B21 player 2 switches down at p*,
        // at B21 it is the bottom and left sides, above it the bottom side.
        ViewCase{"ReversedBelow", SevenPayoffsOf({0, 0, 3, 5, 2, 0, 0}), SideOfB21::Below, ReversedStep,
            {{25, 75}, {90, 75}, {90, 175}, {125, 175}}, FractionText{"3/", "5", 100}},
        ViewCase{"ReversedAt", SevenPayoffsOf({0, 0, 3, 5, 2, 0, 0}), SideOfB21::At, ReversedStep,
            {{125, 175}, {25, 175}, {25, 75}}, FractionText{"3/", "5", 100}},
        ViewCase{"ReversedAbove", SevenPayoffsOf({0, 0, 3, 5, 2, 0, 0}), SideOfB21::Above, ReversedStep,
            {{125, 175}, {25, 175}}, FractionText{"3/", "5", 100}},
        // Every payoff 0: player 1 is indifferent everywhere, and so is
        // player 2 at n = B21; below B21 player 2 plays S21 but at p = 1.
        ViewCase{"AllZeroAt", SevenPayoffsOf({0, 0, 0, 0, 0, 0, 0}), SideOfB21::At, SquareSides, SquareSides, {}},
        ViewCase{"AllZeroBelow", SevenPayoffsOf({0, 0, 0, 0, 0, 0, 0}), SideOfB21::Below, SquareSides,
            {{25, 75}, {125, 75}, {125, 175}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 3-pixel curve keeps the pixels around both its ends; they used to be
// lost at the start (25, 175) and the end (125, 75).
TEST(ThickLineTest, CurveKeepsThePixelsAroundItsEnds)
{
    Canvas canvas = EmptyFrame();
    DrawResponsesView(canvas, Game(InitialGame()), SideOfB21::Below);
    for (const QPoint pixel : {QPoint(26, 175), QPoint(25, 176), QPoint(126, 75), QPoint(125, 76)})
        EXPECT_EQ(canvas.Image().pixel(pixel), clBlue) << pixel.x() << "," << pixel.y();
}

// Where the numerator "num/" goes: at x = 5 while it is at most 20 pixels
// wide; wider, it ends at the q axis (x = 25) but starts no further left
// than the raster's edge. The denominator follows it, at x = 25 at the
// earliest, so neither covers the other.
enum class Placement { AtFive, EndsAtTheAxis, AtTheEdge };

struct FractionCase {
    const char* name;
    SevenPayoffs state;
    const char* numerator;
    const char* denominator;
    int y;
    Placement placement;

    friend void PrintTo(const FractionCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class FractionTest : public ::testing::TestWithParam<FractionCase> { };

TEST_P(FractionTest, NumeratorAndDenominatorStandWhole)
{
    const FractionCase& c = GetParam();
    const int width = Canvas::TextWidth(QString::fromUtf8(c.numerator));
    int x = 0;
    switch (c.placement) {
    case Placement::AtFive:
        ASSERT_LE(width, 20);
        x = 5;
        break;
    case Placement::EndsAtTheAxis:
        ASSERT_GT(width, 20);
        ASSERT_LE(width, 25);
        x = 25 - width;
        break;
    case Placement::AtTheEdge:
        ASSERT_GT(width, 25);
        x = 0;
        break;
    }
    const int denominatorX = std::max(25, x + width);

    for (const bool view : {false, true}) {
        Canvas canvas = EmptyFrame();
        if (view)
            DrawResponsesView(canvas, Game(c.state), SideOfB21::Below);
        else
            DrawPOfQ(canvas, Game(c.state), 1);
        const auto curves = Union({PixelsOf(canvas.Image(), clBlue), PixelsOf(canvas.Image(), clRed)});
        EXPECT_EQ(Minus(TextMismatches(canvas.Image(), x, c.y, c.numerator), curves), std::vector<Pixel>{})
            << (view ? "view" : "p(q)");
        EXPECT_EQ(Minus(TextMismatches(canvas.Image(), denominatorX, c.y, c.denominator), curves), std::vector<Pixel>{})
            << (view ? "view" : "p(q)");
        ExpectFrameUnderCurves(
            canvas.Image(), {TextBox(x, c.y, c.numerator), TextBox(denominatorX, c.y, c.denominator)});
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, FractionTest,
    ::testing::Values(FractionCase{"TwoDigits", GameWithQ(10, 30), "10/", "30", 127, Placement::AtFive},
        FractionCase{"ThreeDigits", GameWithQ(100, 300), "100/", "300", 127, Placement::EndsAtTheAxis},
        // Once shown as "3006000000": the denominator's box covered the
        // numerator's end.
        FractionCase{"Millions", GameWithQ(3000000, 6000000), "3000000/", "6000000", 110, Placement::AtTheEdge},
        // The widest there is, on a reversed step: |c| = 2^32 - 1, |a + c| = 2^32.
        FractionCase{"Widest", SevenPayoffsOf({0, 0, 2147483647, 0, 1, 0, -2147483647 - 1}), "4294967295/",
            "4294967296", 61, Placement::AtTheEdge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawFramesTest, RedrawingGivesBackTheEmptyFrame)
{
    const QImage empty = EmptyFrame().Image();
    Canvas canvas = EmptyFrame();
    const SevenPayoffs state = GameWithQ(1, 3);
    DrawPOfQ(canvas, Game(state), 1);
    for (const SideOfB21 range : AllRanges)
        DrawResponsesView(canvas, Game(state), range);
    ASSERT_NE(canvas.Image(), empty);
    DrawFrames(canvas);
    EXPECT_EQ(canvas.Image(), empty);
}

} // namespace
} // namespace nash2x2
