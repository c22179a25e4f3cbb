// SPDX-License-Identifier: MIT
#include "graphs/responsediagram.h"

#include "tests/support/game.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace nash2x2 {
namespace {

using testsupport::Game;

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
    const GameState state = Game(c.payoffs);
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

// The unit square is a square inside the bounds, whatever their shape, and
// p grows to the right, q upward.
TEST(DiagramGeometryTest, UnitSquareFitsTheBounds)
{
    const GameAtN game = EvaluateAt(Game({1, -1, -1, 1, -1, 1, 1}), ParseN("0"));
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

} // namespace
} // namespace nash2x2
