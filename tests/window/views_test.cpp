// SPDX-License-Identifier: MIT
// The view buttons draw with the diagram functions (checked pixel by pixel in
// the diagram tests) onto their own diagram, for the range their caption
// names, and set their labels.
#include "analysis/texts.h"
#include "graphs/diagrams.h"
#include "tests/window/windowfixture.h"

#include <ostream>

namespace nash2x2 {
namespace {

struct ViewButtonCase {
    const char* name;
    std::array<const char*, 7> payoffs;
    std::array<const char*, 3> labels; // over the three q(p) views
    const char* numerator;
    const char* denominator;

    friend void PrintTo(const ViewButtonCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ViewButtonsTest : public testsupport::WindowFixture, public ::testing::WithParamInterface<ViewButtonCase> { };

QImage Expected(const SevenPayoffs& state, std::size_t view)
{
    Canvas canvas;
    DrawFrames(canvas);
    if (view == 0)
        DrawPOfQ(canvas, Game(state), 1);
    else
        DrawResponsesView(canvas, Game(state), ViewRanges(state)[view - 1]);
    return canvas.Image();
}

TEST_P(ViewButtonsTest, EachDrawsOnItsDiagramAndSetsItsLabels)
{
    const ViewButtonCase& c = GetParam();
    SetPayoffs(c.payoffs);
    Click(c_.calculateButton);
    ASSERT_TRUE(errors_.empty());
    const SevenPayoffs& state = window_->State();

    for (QPushButton* button : c_.ViewButtons())
        Click(button);
    for (std::size_t view = 0; view < 4; ++view)
        EXPECT_EQ(c_.diagrams[view]->Drawing().Image(), Expected(state, view)) << "view " << view;
    // What the user sees is the raster itself.
    EXPECT_EQ(
        c_.diagrams[3]->grab().toImage().convertToFormat(QImage::Format_RGB32), c_.diagrams[3]->Drawing().Image());

    for (std::size_t view = 0; view < 3; ++view) {
        EXPECT_EQ(c_.rangeLabels[view]->text(), QString::fromUtf8(c.labels[view]));
        // The caption names the same range as the label.
        EXPECT_TRUE(c_.responseViewButtons[view]->text().endsWith(QString::fromUtf8(c.labels[view])));
    }
    EXPECT_EQ(c_.pStarNumerator->text(), QString::fromUtf8(c.numerator));
    EXPECT_EQ(c_.pStarDenominator->text(), QString::fromUtf8(c.denominator));
    for (QLabel* label : c_.PStarLabels()) {
        EXPECT_TRUE(Shown(label)) << label->objectName().toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
    // Labels lie over the diagram and hide what is under them.
    QLabel* last = c_.rangeLabels[2];
    EXPECT_TRUE(last->autoFillBackground());
    EXPECT_EQ(last->parentWidget()->childAt(last->geometry().center()), last);

    // Drawing again draws the same on top.
    const QImage once = c_.diagrams[2]->Drawing().Image();
    Click(c_.responseViewButtons[1]);
    EXPECT_EQ(c_.diagrams[2]->Drawing().Image(), once);
}

INSTANTIATE_TEST_SUITE_P(Games, ViewButtonsTest,
    ::testing::Values(
        ViewButtonCase{"B12BelowB11", {"11", "20", "0", "0", "10", "19", "3"}, {"n<19", "n=19", "n>19"}, "n-19", "n+1"},
        ViewButtonCase{
            "B12AboveB11", {"11", "20", "0", "25", "10", "19", "3"}, {"n>19", "n=19", "n<19"}, "n-19", "n-24"},
        ViewButtonCase{
            "B12EqualsB11", {"11", "20", "0", "20", "10", "19", "3"}, {"n<19", "n=19", "n>19"}, "n-19", "n-19"},
        ViewButtonCase{"MatchingPennies", {"1", "-1", "-1", "1", "-1", "1", "1"}, {"n>1", "n=1", "n<1"}, "n-1", "n-3"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nash2x2
