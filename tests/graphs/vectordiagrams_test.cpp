// SPDX-License-Identifier: MIT
// The small diagrams as vectors: the same curves where the rasters have them,
// and on Qt's SVG generator lines and text, never a bitmap.
#include "analysis/texts.h"
#include "graphs/canvas.h"
#include "graphs/diagrams.h"
#include "graphs/vectordiagrams.h"
#include "tests/graphs/rasters.h"
#include "tests/support/game.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace nash2x2 {
namespace {

// Checks DrawSmallDiagram in two ways: painted on an image, it is compared with the Canvas raster
// of the same game; painted on an SVG generator, its elements are counted and its texts read back
// with their places. The helpers share one numbering of the diagrams: 0 is what DrawPOfQ draws,
// and 1 to 3 take the entries of ViewRanges in order. The suites run over tables of games, each
// given as seven payoffs that SevenPayoffsOf turns into a state.
struct VectorCase {
    const char* name;
    std::array<std::int32_t, 7> payoffs;

    friend void PrintTo(const VectorCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class VectorDiagramTest : public ::testing::TestWithParam<VectorCase> { };

// The reference picture, built on a fresh canvas with the frames drawn before the curves. Diagram
// 0 has no range, so the others look theirs up one lower: diagram 3 uses ViewRanges(state)[2].
QImage Raster(const SevenPayoffs& state, std::size_t diagram)
{
    Canvas canvas;
    DrawFrames(canvas);
    if (diagram == 0)
        DrawPOfQ(canvas, Game(state), 1);
    else
        DrawResponsesView(canvas, Game(state), ViewRanges(state)[diagram - 1]);
    return canvas.Image();
}

// Scale enlarges the image and the target rectangle together, so at scale 2 the drawing itself is
// made for twice the size instead of a finished picture being stretched.
QImage Vector(const SevenPayoffs& state, std::size_t diagram, int scale)
{
    QImage image(Canvas::Width * scale, Canvas::Height * scale, QImage::Format_RGB32);
    image.fill(Qt::black); // the drawing paints its own ground
    QPainter painter(&image);
    const Game game(state);
    DrawSmallDiagram(painter, QRectF(image.rect()), &game, diagram);
    return image;
}

struct Svg {
    int vectors = 0; // path, line, polyline, polygon
    int images = 0;
    QStringList texts;
};

// Draws one diagram into an SVG held in memory and parses it back. Without view the drawing gets a
// null game, which gives the frame with no curves or labels of a game.
Svg ReadSvg(const SevenPayoffs& state, std::size_t diagram, bool view)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setViewBox(QRect(0, 0, Canvas::Width, Canvas::Height));
    {
        // The painter must be gone before the buffer is read: the generator writes the document
        // out when painting ends.
        QPainter painter(&generator);
        const Game game(state);
        DrawSmallDiagram(painter, QRectF(0, 0, Canvas::Width, Canvas::Height), view ? &game : nullptr, diagram);
    }
    Svg svg;
    QXmlStreamReader reader(buffer.data());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"path" || name == u"line" || name == u"polyline" || name == u"polygon")
            ++svg.vectors;
        else if (name == u"image")
            ++svg.images;
        else if (name == u"text")
            svg.texts.push_back(reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    // The reader also reports its end after a parse error, so without this check a broken SVG
    // would pass for a short one.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return svg;
}

// Where the raster paints a curve colour, the vector drawing, at the
// raster's size and at twice it, paints the same colour: the two follow
// the same geometry.
TEST_P(VectorDiagramTest, CurvesLieWhereTheRastersAre)
{
    const SevenPayoffs state = testsupport::SevenPayoffsOf(GetParam().payoffs);
    for (std::size_t diagram = 0; diagram < SmallDiagramCount; ++diagram) {
        const QImage raster = Raster(state, diagram);
        for (const int scale : {1, 2}) {
            const QImage vector = Vector(state, diagram, scale);
            const auto [curvePixels, misses] = testsupport::CompareCurves(raster, vector, scale);
            // Guards the next check: a raster with hardly any curve pixels would have no misses to
            // find, and the comparison would pass without comparing anything.
            EXPECT_GT(curvePixels, 100) << "diagram " << diagram;
            // A corner where the two curves cross may take either colour.
            EXPECT_LE(misses, 6) << "diagram " << diagram << " scale " << scale;
        }
    }
}

TEST_P(VectorDiagramTest, SvgHasLinesAndTextAndNoImage)
{
    const SevenPayoffs state = testsupport::SevenPayoffsOf(GetParam().payoffs);
    const std::array<SideOfB21, 3> ranges = ViewRanges(state);
    for (std::size_t diagram = 0; diagram < SmallDiagramCount; ++diagram) {
        // The empty frame goes through the same checks, so a label that belongs to a game must be
        // missing there as well as present in the view.
        for (const bool view : {false, true}) {
            const Svg svg = ReadSvg(state, diagram, view);
            EXPECT_EQ(svg.images, 0);
            EXPECT_GE(svg.vectors, view ? 2 : 1) << "diagram " << diagram;
            for (const char* frameText : {"q", "p", "0", "1"})
                EXPECT_TRUE(svg.texts.contains(QString::fromLatin1(frameText))) << frameText;
            // Diagram 0 has neither a range label nor p*, and its index less one would fall
            // outside ranges.
            if (diagram == 0)
                continue;
            const QString range = QString::fromStdString(SideText(state, ranges[diagram - 1]));
            EXPECT_EQ(svg.texts.contains(range), view) << "diagram " << diagram;
            // The p* fraction belongs to the last diagram alone, and only with a game: diagram 3
            // with view expects both texts, while diagram 2 with view, or diagram 3 without it,
            // expects neither.
            const bool pStar = view && diagram == 3;
            EXPECT_EQ(svg.texts.contains(QString::fromStdString(PStarTexts(state).numerator)), pStar);
            EXPECT_EQ(svg.texts.contains(QStringLiteral("p=")), pStar);
        }
    }
}

// The payoffs stand in the order A11, B11, A12, B12, A21, B21, A22. In "initial" A11 equals A21,
// so q* = 15 / (0 + 15) = 1, at the edge of the diagram; in "playerTwoIndifferent" B11 equals B12.
INSTANTIATE_TEST_SUITE_P(Games, VectorDiagramTest,
    ::testing::Values(VectorCase{"pennies", {1, -1, -1, 1, -1, 1, 1}},
        VectorCase{"initial", {10, 20, 0, 0, 10, 19, 15}},
        VectorCase{"qStarWithWideFraction", {1000, 20, 0, 25, 10, 19, 3000}},
        VectorCase{"playerTwoIndifferent", {3, 5, 1, 5, 0, 2, 2}}),
    [](const ::testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

// A text of the SVG with where it stands: its baseline's start and its size.
struct PlacedText {
    QString text;
    QPointF baseline;
    qreal size = 0;
};

// Like ReadSvg, but keeps where each text stands, and always draws with a game. The texts come in
// document order.
std::vector<PlacedText> SvgTextsAt(const SevenPayoffs& state, std::size_t diagram)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // With the view box and the target both the size of the canvas, one SVG unit is one raster
    // pixel, so the label test can lay its box straight over the raster.
    generator.setViewBox(QRect(0, 0, Canvas::Width, Canvas::Height));
    {
        QPainter painter(&generator);
        const Game game(state);
        DrawSmallDiagram(painter, QRectF(0, 0, Canvas::Width, Canvas::Height), &game, diagram);
    }
    std::vector<PlacedText> texts;
    QXmlStreamReader reader(buffer.data());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"text")
            continue;
        // The attributes are taken first, because readElementText moves the reader on to the
        // closing tag.
        const QXmlStreamAttributes attributes = reader.attributes();
        PlacedText text;
        text.baseline = QPointF(
            attributes.value(QStringLiteral("x")).toDouble(), attributes.value(QStringLiteral("y")).toDouble());
        text.size = attributes.value(QStringLiteral("font-size")).toDouble();
        text.text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        texts.push_back(text);
    }
    return texts;
}

struct QStarCase {
    const char* name;
    std::array<std::int32_t, 7> payoffs;
    const char* reduced; // q* = c / (a + c) in lowest terms, worked out by hand

    friend void PrintTo(const QStarCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class QStarLabelTest : public ::testing::TestWithParam<QStarCase> { };

// The vector drawing writes q* reduced and whole, never the raster's
// numerator and denominator apart ("2/" over "4"), and where it covers
// nothing the raster draws: no curve, tick, number or label.
TEST_P(QStarLabelTest, IsReducedWholeAndClearOfTheDrawing)
{
    const QStarCase& c = GetParam();
    const SevenPayoffs state = testsupport::SevenPayoffsOf(c.payoffs);
    for (std::size_t diagram = 0; diagram < SmallDiagramCount; ++diagram) {
        const std::vector<PlacedText> texts = SvgTextsAt(state, diagram);
        const auto value = std::find_if(
            texts.begin(), texts.end(), [&](const PlacedText& t) { return t.text == QString::fromLatin1(c.reduced); });
        // Stops the test here, since the iterator is dereferenced below.
        ASSERT_NE(value, texts.end()) << "diagram " << diagram;
        for (const PlacedText& text : texts)
            EXPECT_FALSE(text.text.endsWith(QLatin1Char('/'))) << text.text.toStdString();
        // The label's whole line, "q*=" and the value, against the raster
        // (which writes its own q* left of the axis, away from this one).
        const auto prefix = std::find_if(
            texts.begin(), texts.end(), [](const PlacedText& t) { return t.text == QStringLiteral("q*="); });
        ASSERT_NE(prefix, texts.end());
        // The width is measured in the canvas's own font at the size the SVG gives, rounded
        // because pixel sizes are whole numbers.
        QFont font = Canvas::TextFont();
        font.setPixelSize(qRound(value->size));
        const QFontMetricsF metrics(font);
        // The box runs from the start of "q*=" to the end of the value. With baselines starting at
        // 10 and 30 and a value 18 wide, its width is 30 + 18 - 10 = 38. The baseline less the
        // ascent is its top.
        const QRectF box(prefix->baseline.x(), prefix->baseline.y() - metrics.ascent(),
            value->baseline.x() + metrics.horizontalAdvance(value->text) - prefix->baseline.x(), metrics.height());
        EXPECT_LE(box.right(), Canvas::Width) << "diagram " << diagram;
        const QImage raster = Raster(state, diagram);
        // Rounds the box outwards to whole pixels, so a partly touched pixel counts, and clips it
        // to the image, since pixel() needs coordinates inside it. The clipping would hide a label
        // running off the right edge, hence the separate check above.
        const QRect pixels = box.toAlignedRect().intersected(raster.rect());
        int covered = 0;
        // QRect's bottom and right are the last pixels inside it, so both loops include them.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                covered += raster.pixel(x, y) != clWhite;
        }
        EXPECT_EQ(covered, 0) << "diagram " << diagram << ": the label " << value->text.toStdString() << " at ("
                              << box.x() << "," << box.y() << ") covers the drawing";
    }
}

// With a = A11 - A21 and c = A22 - A12, "thirds" has a = 4 and c = 2, so 2/6 must be written 1/3,
// and "wideFraction" has 3000/3990, which is 100/133. In "bothNegative" both are -3, and -3/-6
// must lose its signs as well to give 1/2. "nearZero" and "nearOne" put q* close to either end of
// the axis, with long fractions to fit in.
INSTANTIATE_TEST_SUITE_P(Games, QStarLabelTest,
    ::testing::Values(QStarCase{"halves", {2, 1, 0, 0, 0, 1, 2}, "1/2"},
        QStarCase{"thirds", {4, 3, 0, 1, 0, 0, 2}, "1/3"},
        QStarCase{"wideFraction", {1000, 20, 0, 25, 10, 19, 3000}, "100/133"},
        QStarCase{"nearZero", {1000, 1, 0, 2, 0, 5, 1}, "1/1001"},
        QStarCase{"nearOne", {1, 1, 0, 2, 0, 5, 1000}, "1000/1001"},
        QStarCase{"bothNegative", {-3, 2, 1, 0, 0, 1, -2}, "1/2"}),
    [](const ::testing::TestParamInfo<QStarCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace nash2x2
