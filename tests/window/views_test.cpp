// SPDX-License-Identifier: MIT
// The view buttons draw with the diagram functions (checked pixel by pixel in
// the diagram tests) onto their own image, and set their labels.
#include "graphs/diagrams.h"
#include "tests/window/windowfixture.h"

#include <ostream>

namespace nash2x2 {
namespace {

struct ViewButtonCase {
    const char* name;
    const char* b12; // B11 is 20, B21 19
    const char* label6;
    const char* label12;

    friend void PrintTo(const ViewButtonCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ViewButtonsTest : public testsupport::WindowFixture, public ::testing::WithParamInterface<ViewButtonCase> { };

QImage Expected(void (*draw)(Canvas&, const GameState&), const GameState& state)
{
    Canvas canvas;
    DrawFrames(canvas);
    draw(canvas, state);
    return canvas.Image();
}

void DrawPOfQOnly(Canvas& canvas, const GameState& state)
{
    DrawPOfQ(canvas, state);
}

TEST_P(ViewButtonsTest, EachDrawsOnItsImageAndSetsItsLabels)
{
    const ViewButtonCase& c = GetParam();
    form_->Edit4->setText(QString::fromLatin1(c.b12));
    form_->Edit7->setText(QStringLiteral("3"));
    form_->Edit1->setText(QStringLiteral("11")); // q* = 3/4: the fraction and the step show
    Click(form_->Button7);
    ASSERT_TRUE(errors_.empty());
    const GameState& state = form_->State();

    Click(form_->Button1);
    Click(form_->Button2);
    Click(form_->Button3);
    Click(form_->Button4);
    EXPECT_EQ(form_->Image1->Drawing().Image(), Expected(DrawPOfQOnly, state));
    EXPECT_EQ(form_->Image2->Drawing().Image(), Expected(DrawButton2View, state));
    EXPECT_EQ(form_->Image3->Drawing().Image(), Expected(DrawButton3View, state));
    EXPECT_EQ(form_->Image4->Drawing().Image(), Expected(DrawButton4View, state));
    // What the user sees is the raster itself.
    EXPECT_EQ(form_->Image4->grab().toImage().convertToFormat(QImage::Format_RGB32), form_->Image4->Drawing().Image());

    EXPECT_EQ(form_->Label6->text(), QString::fromUtf8(c.label6));
    EXPECT_EQ(form_->Label7->text(), QStringLiteral("n=19"));
    EXPECT_EQ(form_->Label12->text(), QString::fromUtf8(c.label12));
    EXPECT_EQ(form_->Label10->text(), QStringLiteral("n-19"));
    for (QLabel* label : {form_->Label8, form_->Label9, form_->Label10, form_->Label11}) {
        EXPECT_TRUE(label->isVisibleTo(form_.get())) << label->objectName().toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
    // Labels lie over the image and hide what is under them.
    EXPECT_TRUE(form_->Label12->autoFillBackground());
    EXPECT_EQ(form_->Panel4->childAt(form_->Label12->geometry().center()), form_->Label12);

    // Drawing again draws the same on top.
    const QImage once = form_->Image3->Drawing().Image();
    Click(form_->Button3);
    EXPECT_EQ(form_->Image3->Drawing().Image(), once);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ViewButtonsTest,
    ::testing::Values(ViewButtonCase{"B12BelowB11", "0", "n<19", "n>19"},
        ViewButtonCase{"B12AboveB11", "25", "n>19", "n<19"}, ViewButtonCase{"B12EqualsB11", "20", "n<19", "n>19"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewButtonsTest, FractionDenominatorFollowsK)
{
    form_->Edit4->setText(QStringLiteral("0"));
    Click(form_->Button7);
    Click(form_->Button4);
    EXPECT_EQ(form_->Label11->text(), QStringLiteral("n+1"));
}

} // namespace
} // namespace nash2x2
