// SPDX-License-Identifier: MIT
#include "graphs/responsediagram.h"

#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "tests/support/game.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

using testsupport::SevenPayoffsOf;

const DiagramLegend Legend{QStringLiteral("p(q)"), QStringLiteral("q(p)"), QStringLiteral("E")};

bool Near(QRgb pixel, QRgb expected)
{
    return std::abs(qRed(pixel) - qRed(expected)) <= 8 && std::abs(qGreen(pixel) - qGreen(expected)) <= 8
        && std::abs(qBlue(pixel) - qBlue(expected)) <= 8;
}

// One mark of each kind and where the exact values put it: a place on the
// mark, which must show the mark's colour and be found by the hit test, and
// a place just beside it, which must show neither.
struct MarkCase {
    const char* name;
    std::array<std::int32_t, 7> payoffs;
    const char* n;
    std::size_t piece; // the mark's index among the game's pieces
    double p, q; // a point of the piece
    double besideP, besideQ; // unit coordinates of a point off the mark…
    double offX, offY; // …and pixel offsets from (p, q), in diagram sizes
    QRgb color;
};

void PrintTo(const MarkCase& c, std::ostream* out)
{
    *out << c.name;
}

class MarkTest : public ::testing::TestWithParam<std::tuple<MarkCase, int>> { };

TEST_P(MarkTest, FallsWhereTheExactValuesSay)
{
    const auto& [c, ratio] = GetParam();
    const SevenPayoffs state = SevenPayoffsOf(c.payoffs);
    const GameAtN game = EvaluateAt(state, ParseN(c.n));
    ASSERT_LT(c.piece, game.pieces.size());

    const QRectF bounds(0, 0, 700, 500);
    QImage image(bounds.size().toSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        DrawResponseDiagram(painter, bounds, game, Legend);
    }
    const DiagramGeometry geometry(bounds, game);
    const auto pixel = [&](QPointF at) { return image.pixel((at * ratio).toPoint()); };

    // On the mark, offset across it by the given fraction of its width so
    // the curves drawn along it do not hide it.
    const QPointF on
        = geometry.ToPoint(c.p, c.q) + QPointF(c.offX * geometry.SegmentWidth(), c.offY * geometry.SegmentWidth());
    EXPECT_TRUE(Near(pixel(on), c.color)) << std::hex << pixel(on);
    EXPECT_EQ(PieceAt(bounds, game, on), c.piece);

    const QPointF off = geometry.ToPoint(c.besideP, c.besideQ)
        + QPointF(c.offX * geometry.SegmentWidth(), c.offY * geometry.SegmentWidth());
    EXPECT_FALSE(Near(pixel(off), EquilibriumColor)) << std::hex << pixel(off);
    EXPECT_FALSE(Near(pixel(off), EquilibriumFillColor)) << std::hex << pixel(off);
    EXPECT_EQ(PieceAt(bounds, game, off), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkTest,
    ::testing::Combine(
        ::testing::Values(
            // Matching pennies at n = 0: the one mixed equilibrium at (1/3, 1/2).
            MarkCase{"Point", {1, -1, -1, 1, -1, 1, 1}, "0", 0, 1.0 / 3, 0.5, 0.4, 0.5, 0, 0, EquilibriumColor},
            // Battle of the sexes at n = B21: player 1 plays S12 against any
            // q in [0, 2/5]; just above 2/5 nothing is marked.
            MarkCase{"Segment", {3, 2, 0, 0, 0, 0, 2}, "0", 1, 0, 0.2, 0, 0.5, 0.35, 0, EquilibriumColor},
            // All payoffs equal: the whole square, shaded; beyond its
            // right side, nothing.
            MarkCase{"Rectangle", {0, 0, 0, 0, 0, 0, 0}, "0", 0, 0.5, 0.3, 1.05, 0.3, 0, 0, EquilibriumFillColor}),
        ::testing::Values(1, 2)),
    [](const ::testing::TestParamInfo<std::tuple<MarkCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "AtScale" + std::to_string(std::get<1>(info.param));
    });

QImage Draw(const QRectF& bounds, const GameAtN& game, const DiagramMarks& marks, int ratio = 1)
{
    QImage image(bounds.size().toSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    DrawResponseDiagram(painter, bounds, game, Legend, marks);
    return image;
}

// A checked profile in matching pennies at n = 0, drawn over everything:
// filled where it is an equilibrium, hollow where it is not, with an arrow
// towards each deviation's side of the square and none towards the others.
struct CheckMarkCase {
    const char* name;
    double p, q;
    bool equilibrium;
    std::optional<int> targetP, targetQ;
};

void PrintTo(const CheckMarkCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckMarkTest : public ::testing::TestWithParam<std::tuple<CheckMarkCase, int>> { };

TEST_P(CheckMarkTest, ShowsTheVerdictAndTheDeviations)
{
    const auto& [c, ratio] = GetParam();
    const GameAtN game = EvaluateAt(SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1}), ParseN("0"));
    CheckMark mark;
    mark.p = c.p;
    mark.q = c.q;
    mark.equilibrium = c.equilibrium;
    if (c.targetP)
        mark.targetP = Rational(*c.targetP);
    if (c.targetQ)
        mark.targetQ = Rational(*c.targetQ);
    const QRectF bounds(0, 0, 700, 500);
    const QImage image = Draw(bounds, game, {mark, false}, ratio);
    const DiagramGeometry geometry(bounds, game);
    // The pixel that holds the point.
    const auto pixel = [&](QPointF at) {
        return image.pixel(static_cast<int>(std::floor(at.x() * ratio)), static_cast<int>(std::floor(at.y() * ratio)));
    };
    const QPointF centre = geometry.ToPoint(c.p, c.q);

    // The middle: the mark's colour, or the ground inside a ring of it,
    // whatever lies beneath (the equilibrium's green dot, the curves).
    EXPECT_TRUE(Near(pixel(centre), c.equilibrium ? CheckMarkColor : DiagramGround)) << std::hex << pixel(centre);
    const qreal ring = geometry.DotRadius() * 0.9;
    for (const QPointF side : {QPointF(ring, 0), QPointF(0, ring), QPointF(-ring, 0), QPointF(0, -ring)})
        EXPECT_TRUE(Near(pixel(centre + side), CheckMarkColor)) << std::hex << pixel(centre + side);

    // Beyond the dot, each way: the arrow's colour exactly where a deviation
    // goes. Right is p = 1 (S11), left p = 0, up q = 1 (S21), down q = 0.
    const qreal reach = geometry.DotRadius() * 2.5;
    struct Way {
        QPointF offset;
        bool expected;
    };
    const Way ways[] = {
        {{reach, 0}, c.targetP == 1},
        {{-reach, 0}, c.targetP == 0},
        {{0, -reach}, c.targetQ == 1},
        {{0, reach}, c.targetQ == 0},
    };
    for (const Way& way : ways) {
        const QRgb at = pixel(centre + way.offset);
        EXPECT_EQ(Near(at, CheckMarkColor), way.expected)
            << std::hex << at << std::dec << " at offset " << way.offset.x() << ", " << way.offset.y();
    }
}

INSTANTIATE_TEST_SUITE_P(CheckMarks, CheckMarkTest,
    ::testing::Combine(::testing::Values(
                           // On the one equilibrium, over its green dot.
                           CheckMarkCase{"Equilibrium", 1.0 / 3, 0.5, true, std::nullopt, std::nullopt},
                           CheckMarkCase{"PlayerOneToS11", 0.5, 0.75, false, 1, std::nullopt},
                           CheckMarkCase{"PlayerOneToS12", 0.5, 0.25, false, 0, std::nullopt},
                           CheckMarkCase{"PlayerTwoToS21", 0.2, 0.5, false, std::nullopt, 1},
                           CheckMarkCase{"BothToS12AndS22", 0.6, 0.3, false, 0, 0},
                           // Close to the target's side the arrow still shows.
                           CheckMarkCase{"NearItsSide", 0.97, 0.6, false, 1, 0}),
        ::testing::Values(1, 2)),
    [](const ::testing::TestParamInfo<std::tuple<CheckMarkCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "AtScale" + std::to_string(std::get<1>(info.param));
    });

int CountNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixel(x, y), colour) ? 1 : 0;
    }
    return count;
}

// Hidden, the equilibria leave no trace of their colours, in the square or
// in the legend; shown, they do.
TEST(HiddenEquilibriaTest, LeaveNoMark)
{
    struct Case {
        std::array<std::int32_t, 7> payoffs;
        const char* n;
        QRgb colour;
    };
    for (const Case& c :
        {Case{{1, -1, -1, 1, -1, 1, 1}, "0", EquilibriumColor}, Case{{3, 2, 0, 0, 0, 0, 2}, "0", EquilibriumColor},
            Case{{0, 0, 0, 0, 0, 0, 0}, "0", EquilibriumFillColor}}) {
        const GameAtN game = EvaluateAt(SevenPayoffsOf(c.payoffs), ParseN(c.n));
        const QRectF bounds(0, 0, 600, 500);
        EXPECT_GT(CountNear(Draw(bounds, game, {}), c.colour), 0);
        EXPECT_EQ(CountNear(Draw(bounds, game, {std::nullopt, true}), EquilibriumColor), 0);
        EXPECT_EQ(CountNear(Draw(bounds, game, {std::nullopt, true}), EquilibriumFillColor), 0);
    }
}

// A player indifferent everywhere has the whole square as best response,
// shaded lightly in their colour; a player who is not, leaves it white.
TEST(IndifferenceTest, ShadesTheSquareInTheIndifferentPlayersColour)
{
    const auto over = [](QRgb colour, std::optional<QRgb> shade) {
        if (!shade)
            return colour;
        const auto blend = [](int under, int top) { return under + (top - under) * IndifferenceAlpha / 255; };
        return qRgb(blend(qRed(colour), qRed(*shade)), blend(qGreen(colour), qGreen(*shade)),
            blend(qBlue(colour), qBlue(*shade)));
    };
    struct Case {
        const char* name;
        std::array<std::int32_t, 7> payoffs;
        const char* n;
        double p, q; // clear of every line
        bool one, two; // who is indifferent
    };
    const Case cases[] = {
        {"player 1: a = c = 0", {0, 0, 0, 0, 0, 0, 0}, "1", 0.5, 0.6, true, false},
        {"player 2: d = e = 0", {1, 0, 0, 0, 0, 0, 1}, "0", 0.5, 0.75, false, true},
        {"both", {0, 0, 0, 0, 0, 0, 0}, "0", 0.5, 0.6, true, true},
        {"neither", {1, -1, -1, 1, -1, 1, 1}, "0", 0.2, 0.8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameAtN game = EvaluateAt(SevenPayoffsOf(c.payoffs), ParseN(c.n));
        EXPECT_EQ(IndifferentEverywhere(game, 1), c.one);
        EXPECT_EQ(IndifferentEverywhere(game, 2), c.two);
        const QRectF bounds(0, 0, 600, 500);
        // Hidden equilibria, so that the shaded rectangle of "both" does not
        // cover the shading.
        const QImage image = Draw(bounds, game, {std::nullopt, true});
        QRgb expected = DiagramGround;
        if (c.one)
            expected = over(expected, PlayerOneColor);
        if (c.two)
            expected = over(expected, PlayerTwoColor);
        const DiagramGeometry geometry(bounds, game);
        const QRgb inside = image.pixel(geometry.ToPoint(c.p, c.q).toPoint());
        EXPECT_TRUE(Near(inside, expected)) << std::hex << inside << " for " << expected;
        // Outside the square, the ground.
        const QRgb outside
            = image.pixel((geometry.Square().topRight() + QPointF(4, geometry.Square().height() / 3)).toPoint());
        EXPECT_TRUE(Near(outside, DiagramGround)) << std::hex << outside;
    }
}

// The unit square is a square inside the bounds, whatever their shape, and
// p grows to the right, q upward.
TEST(DiagramGeometryTest, UnitSquareFitsTheBounds)
{
    const GameAtN game = EvaluateAt(SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1}), ParseN("0"));
    for (const QRectF bounds : {QRectF(0, 0, 1600, 1000), QRectF(10, 20, 400, 900), QRectF(0, 0, 320, 300)}) {
        const DiagramGeometry geometry(bounds, game);
        const QRectF square = geometry.Square();
        EXPECT_DOUBLE_EQ(square.width(), square.height());
        EXPECT_TRUE(bounds.contains(square)) << bounds.width() << "x" << bounds.height();
        EXPECT_GT(square.width(), 0.5 * std::min(bounds.width(), bounds.height()));
        EXPECT_EQ(geometry.ToPoint(0.0, 0.0), square.bottomLeft());
        EXPECT_EQ(geometry.ToPoint(1.0, 1.0), square.topRight());
    }
}

// Labels of any length keep the picture: the square holds at least 60 % of
// the bounds' shorter side; every text lies inside the bounds and apart
// from the others; a label too long for its line is shortened, and its
// whole text is told under the pointer; the letter q keeps clear of every
// mark, which lies within a checked dot's radius of the square.
TEST(DiagramGeometryTest, LongLabelsKeepThePicture)
{
    const std::string nine = "123456789";
    const std::string sixtyX = std::string(30, '7') + std::string(30, '3');
    const std::string sixtyY = std::string(59, '9') + "1";
    const struct {
        const char* name;
        std::string a11, a22, b12, b21; // A12 = A21 = B11 = B22 = 0
    } games[] = {
        {"small", "2", "1", "1", "3"},
        {"nine digits", nine, "987654321", "987654321", "123456788"},
        {"sixty digits", sixtyX, sixtyY, sixtyY, sixtyX},
    };
    const DiagramLegend legends[] = {
        {},
        {QString::fromUtf8("ответ игрока 1 p(q)"), QString::fromUtf8("ответ игрока 2 q(p)"),
            QString::fromUtf8("равновесия")},
    };
    const QRectF sizes[] = {QRectF(0, 0, 320, 300), QRectF(5, 7, 386, 439), QRectF(0, 0, 700, 500),
        QRectF(0, 0, 400, 900), QRectF(0, 0, 1600, 1000)};
    for (const auto& g : games) {
        AffinePayoffs payoffs{};
        payoffs[0] = ParseAffine(g.a11);
        payoffs[3] = ParseAffine(g.b12);
        payoffs[5] = ParseAffine(g.b21);
        payoffs[6] = ParseAffine(g.a22);
        const GameAtN game = GameAnalysis(payoffs).At(Rational(0));
        // q* = c / (a + c) with a = A11 - A21, c = A22 - A12; p* = e / (e - d)
        // with d = B11 - B12, e = B21 - B22.
        const Rational a(g.a11), c(g.a22), d = -Rational(g.b12), e(g.b21);
        const QString qStar = QStringLiteral("q* = ") + QString::fromStdString(RationalText(Rational(c / (a + c))));
        const QString pStar = QStringLiteral("p* = ") + QString::fromStdString(RationalText(Rational(e / (e - d))));
        for (const DiagramLegend& legend : legends) {
            for (const QRectF& bounds : sizes) {
                SCOPED_TRACE(std::string(g.name) + " " + std::to_string(bounds.width()) + "x"
                    + std::to_string(bounds.height()) + (legend.playerOne.isEmpty() ? "" : " words"));
                const DiagramGeometry geometry(bounds, game, legend);
                const QRectF square = geometry.Square();
                EXPECT_GE(square.width(), 0.6 * std::min(bounds.width(), bounds.height()));
                EXPECT_TRUE(bounds.contains(square));

                std::vector<DiagramText> texts = geometry.AxisTexts();
                for (const LegendEntry& entry : geometry.LegendEntries()) {
                    EXPECT_TRUE(bounds.contains(entry.swatch));
                    if (!entry.label.whole.isEmpty())
                        texts.push_back(entry.label);
                }
                std::vector<QString> wholes;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const DiagramText& text = texts[i];
                    wholes.push_back(text.whole);
                    EXPECT_TRUE(bounds.contains(text.box)) << text.text.toStdString();
                    EXPECT_FALSE(text.box.intersects(square)) << text.text.toStdString();
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(text.box.intersects(texts[j].box))
                            << text.text.toStdString() << " / " << texts[j].text.toStdString();
                    if (text.Shortened()) {
                        EXPECT_TRUE(text.text.endsWith(QChar(0x2026))) << text.text.toStdString();
                        EXPECT_TRUE(text.whole.startsWith(text.text.chopped(1)));
                        EXPECT_EQ(ShortenedTextAt(bounds, game, text.box.center(), legend).toStdString(),
                            text.whole.toStdString());
                    }
                }
                EXPECT_EQ(std::count(wholes.begin(), wholes.end(), qStar), 1) << qStar.toStdString();
                EXPECT_EQ(std::count(wholes.begin(), wholes.end(), pStar), 1) << pStar.toStdString();
                if (std::string(g.name) == "small") {
                    // Short enough to be written whole, q* beside its guide.
                    for (const DiagramText& text : texts) {
                        EXPECT_FALSE(text.Shortened()) << text.whole.toStdString();
                        if (text.whole == qStar) {
                            EXPECT_GT(text.box.left(), square.right());
                            EXPECT_NEAR(
                                text.box.center().y(), geometry.ToPoint(Rational(0), Rational(c / (a + c))).y(), 1);
                        }
                    }
                }

                const auto q = std::find_if(texts.begin(), texts.end(),
                    [](const DiagramText& text) { return text.whole == QStringLiteral("q"); });
                ASSERT_NE(q, texts.end());
                const qreal reach = geometry.CheckRadius() + 1;
                EXPECT_FALSE(q->box.intersects(square.adjusted(-reach, -reach, reach, reach)));
            }
        }
    }
}

} // namespace
} // namespace nash2x2
