// SPDX-License-Identifier: MIT
// The explorer's words for a range: counts of equilibria and of segments in
// their language's plural form, as its translation gives them. Russian, the
// source language, picks one of three forms by the last two digits; English
// one of two.
#include "tests/support/language.h"
#include "window/rangemap.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace nash2x2
