// SPDX-License-Identifier: MIT
// The explorer's words for a range: counts of equilibria and of segments in
// their language's plural form, as its translation gives them. Russian, the
// source language, picks one of three forms by the last two digits; English
// one of two.
#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "explorer/rangemap.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nash2x2 {
namespace {

std::vector<Piece> Copies(const Piece& piece, int count)
{
    return std::vector<Piece>(static_cast<std::size_t>(count), piece);
}

TEST(RangeSummaryTest, CountsTakeTheirPluralForm)
{
    const Piece mixedPoint{{End::Root, End::Root}, {End::Root, End::Root}};
    const Piece segment{{End::Root, End::Root}, {End::Zero, End::One}};
    struct Case {
        int count;
        const char* points;
        const char* segments;
        const char* pointsInEnglish;
        const char* segmentsInEnglish;
    };
    const Case cases[] = {
        {2, "2 равновесия", "2 отрезка", "2 equilibria", "2 segments"},
        {4, "4 равновесия", "4 отрезка", "4 equilibria", "4 segments"},
        {5, "5 равновесий", "5 отрезков", "5 equilibria", "5 segments"},
        {11, "11 равновесий", "11 отрезков", "11 equilibria", "11 segments"},
        {12, "12 равновесий", "12 отрезков", "12 equilibria", "12 segments"},
        {14, "14 равновесий", "14 отрезков", "14 equilibria", "14 segments"},
        {20, "20 равновесий", "20 отрезков", "20 equilibria", "20 segments"},
        {21, "21 равновесие", "21 отрезок", "21 equilibria", "21 segments"},
        {22, "22 равновесия", "22 отрезка", "22 equilibria", "22 segments"},
        {101, "101 равновесие", "101 отрезок", "101 equilibria", "101 segments"},
        {111, "111 равновесий", "111 отрезков", "111 equilibria", "111 segments"},
        {112, "112 равновесий", "112 отрезков", "112 equilibria", "112 segments"},
        {123, "123 равновесия", "123 отрезка", "123 equilibria", "123 segments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(RangeMap::SummaryOf(Copies(mixedPoint, c.count)).toStdString(),
            testsupport::InRunLanguage(c.points, c.pointsInEnglish).toStdString());
        EXPECT_EQ(RangeMap::SummaryOf(Copies(segment, c.count)).toStdString(),
            testsupport::InRunLanguage(c.segments, c.segmentsInEnglish).toStdString());
    }
}

GameAnalysis AnalysisOf(std::initializer_list<const char*> payoffs)
{
    AffinePayoffs affine;
    std::size_t i = 0;
    for (const char* payoff : payoffs)
        affine[i++] = ParseAffine(payoff);
    return GameAnalysis(affine);
}

// Nine ranges on a narrow strip: a cell each, side by side and of one width,
// whose hover tells the range whole even where its words are cut short.
TEST(RangeMapTest, NineRangesEachKeepACellAndTheirWords)
{
    // a = 2n - 2, c = n + 2, d = 2n - 5, e = 3n: breakpoints -2, 0, 1, 5/2.
    const GameAnalysis analysis = AnalysisOf({"2n-2", "2n-3", "-2", "2", "0", "3n+2", "n", "2"});
    RangeMap strip;
    strip.resize(420, strip.sizeHint().height());
    strip.SetGame(analysis, Rational(-12), Rational(12));
    const char* texts[] = {"n<-2", "n=-2", "-2<n<0", "n=0", "0<n<1", "n=1", "1<n<5/2", "n=5/2", "n>5/2"};
    ASSERT_EQ(strip.RangeCount(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(strip.NIntervalText(i).toStdString(), texts[i]);
        const QRectF cell = strip.CellRect(i);
        EXPECT_TRUE(QRectF(strip.rect()).contains(cell));
        EXPECT_NEAR(cell.width(), strip.CellRect(0).width(), 1e-9);
        if (i > 0) {
            EXPECT_NEAR(cell.left(), strip.CellRect(i - 1).right(), 1e-9);
        }
        const QString shown = testsupport::Hover(&strip, cell.center().toPoint()).text;
        EXPECT_TRUE(shown.startsWith(strip.NIntervalText(i) + QStringLiteral(": "))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(strip.Summary(i)));
        EXPECT_TRUE(shown.contains(strip.TypeText(i)));
        EXPECT_FALSE(strip.Summary(i).isEmpty());
        EXPECT_FALSE(strip.TypeText(i).isEmpty());
    }
    // The axis runs from -12 to 12 over the strip; its ends hold what lies
    // beyond.
    EXPECT_LT(strip.XOf(Rational(-12)), strip.XOf(Rational(-2)));
    EXPECT_EQ(strip.XOf(Rational(-12)), strip.XOf(Rational(mpz_class("-100000000000000000000"))));
    EXPECT_EQ(strip.XOf(Rational(12)), strip.XOf(Rational(mpz_class("100000000000000000000"))));
    EXPECT_NEAR(strip.XOf(Rational(0)), (strip.XOf(Rational(-12)) + strip.XOf(Rational(12))) / 2, 1e-9);

    // Hidden answers: the texts of the ranges only.
    strip.SetAnswersHidden(true);
    for (std::size_t i = 0; i < strip.RangeCount(); ++i) {
        EXPECT_TRUE(strip.Summary(i).isEmpty());
        EXPECT_TRUE(strip.TypeText(i).isEmpty());
        EXPECT_EQ(testsupport::Hover(&strip, strip.CellRect(i).center().toPoint()).text, strip.NIntervalText(i));
    }
}

// A range whose type differs at values inside it: n n n 1 0 3 2 n is
// dominance all through n>1 but degenerate at n = 2 and n = 3, where c and e
// vanish. The cell says so, and the axis writes each value beside its tick,
// where hovering names its type.
TEST(RangeMapTest, InnerValuesOfAnotherTypeAreNamedAndMarked)
{
    const GameAnalysis analysis = AnalysisOf({"n", "n", "n", "1", "0", "3", "2", "n"});
    RangeMap strip;
    strip.resize(700, strip.sizeHint().height());
    strip.SetGame(analysis, Rational(-4), Rational(6));
    const std::size_t last = strip.RangeCount() - 1;
    ASSERT_EQ(strip.NIntervalText(last).toStdString(), "n>1");
    EXPECT_EQ(strip.TypeText(last).toStdString(),
        testsupport::InRunLanguage("доминирование; при n=2, n=3 вырожденная", "dominance; degenerate at n=2, n=3")
            .toStdString());
    EXPECT_EQ(strip.TypeText(0).toStdString(), testsupport::InRunLanguage("доминирование", "dominance").toStdString());

    ASSERT_EQ(strip.TypePointCount(), 2U);
    const QImage painted = strip.grab().toImage();
    for (std::size_t i = 0; i < 2; ++i) {
        const Rational n(static_cast<int>(i) + 2);
        const QRectF box = strip.TypePointRect(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(strip.TypePointText(i).toStdString(), i == 0 ? "n=2" : "n=3");
        EXPECT_TRUE(QRectF(strip.rect()).contains(box));
        // Beside its tick and above the cells.
        EXPECT_LT(std::min(std::abs(box.left() - strip.XOf(n)), std::abs(box.right() - strip.XOf(n))), 10);
        EXPECT_LE(box.bottom(), strip.CellRect(last).top() + 1);
        // Written: dark pixels in its box.
        int dark = 0;
        for (int y = static_cast<int>(box.top()); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x)
                dark += qGray(painted.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 5);
        EXPECT_EQ(testsupport::Hover(&strip, box.center().toPoint()).text.toStdString(),
            (strip.TypePointText(i) + testsupport::InRunLanguage(": вырожденная", ": degenerate")).toStdString());
    }
    EXPECT_FALSE(strip.TypePointRect(0).intersects(strip.TypePointRect(1)));

    // A hidden answer hides the type there too.
    strip.SetAnswersHidden(true);
    EXPECT_NE(testsupport::Hover(&strip, strip.TypePointRect(0).center().toPoint()).text.toStdString(),
        (strip.TypePointText(0) + testsupport::InRunLanguage(": вырожденная", ": degenerate")).toStdString());
}

} // namespace
} // namespace nash2x2
