// SPDX-License-Identifier: MIT
#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/texts.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

using testsupport::SevenPayoffsOf;

// One seven-payoff game and its complete expected listing. The eighth payoff, B22, is missing from
// the array because it is n, so the three lines belong to n below, at and above B21. A new case is
// worked out from a = A11 - A21 and c = A22 - A12, giving q* = c/(a + c), and from K = B11 - B21 -
// B12, giving p* = (n - B21)/(n + K). For G6 that is q* = 1/(2 + 1) and K = 10 - 4 - 2 = 4, hence
// p=(n-4)/(n+4).
struct ListingCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must not repeat within its array.
    const char* name;
    std::array<std::int32_t, 7> payoffs; // A11, B11, A12, B12, A21, B21, A22
    // The decimal separator for q*, the one number written as a decimal. It has no effect on
    // payoffs or on p*, which are written with whole numbers.
    const char* separator;
    // In the order below, at and above B21, with every blank significant, since the lines are
    // compared as whole strings.
    std::vector<std::string> lines;

    // GoogleTest finds this friend by argument-dependent lookup when it prints the parameter.
    // Without it the parameter would be shown as a dump of the struct's bytes, pointers included,
    // which differs from run to run.
    friend void PrintTo(const ListingCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

// Needs no state of its own; the base class supplies GetParam. The plain TESTs that are also
// called ListingTest do not use this class. They register under the bare suite name, while the
// parameterised ones register as Classic/ListingTest and Pieces/ListingTest, so the different
// fixtures do not collide.
class ListingTest : public testing::TestWithParam<ListingCase> { };

// Runs once for each entry of classicCases and of pieceCases. Both forms come out of the same
// ListingLines call, so these cases also pin down which games get the classic rows and which get
// lines written from their pieces.
TEST_P(ListingTest, WholeLines)
{
    const ListingCase& c = GetParam();
    const std::vector<std::string> lines = ListingLines(SevenPayoffsOf(c.payoffs), c.separator);
    // Has to be an ASSERT: the loop below is bounded by the produced lines but also indexes the
    // expected ones, and would read past their end if more lines came back than expected.
    ASSERT_EQ(lines.size(), c.lines.size());
    // Compares line by line rather than vector by vector, so that a failure shows the one row that
    // differs, which helps when the difference is a single blank.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], c.lines[i]) << "line " << i;
}

// Games with A22 > A12 and B11 > B12: the classic rows, blanks included. The
// G games have q* = 1/3, shown as 0.33.
const ListingCase classicCases[] = {
    {"Initial", {10, 20, 0, 0, 10, 19, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<19",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=19",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-19)/(n+1);1]),           n>19",
        }},
    {"G3", {3, 5, 0, 2, 1, -3, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<-3",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=-3",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22),  p=(n+3)/(n+6),q=0.33),  n>-3",
        }},
    {"G6", {3, 10, 0, 2, 1, 4, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<4",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=4",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-4)/(n+4),q=0.33),    n>4",
        }},
    {"G7", {3, 5, 0, 2, 1, 10, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<10",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=10",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-10)/(n-7),q=0.33),     n>10",
        }},
    {"G8", {3, 5, 0, 2, 1, 3, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<3",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=3",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-3)/(n),q=0.33),     n>3",
        }},
    {"G6ZeroB21", {3, 5, 0, 2, 1, 0, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<0",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=0",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n)/(n+3),q=0.33),    n>0",
        }},
    // Coordination with player 1 preferring (s11;s21): q* = 1/3.
    {"BattleOfTheSexes", {2, 1, 0, 0, 0, 0, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<0",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=0",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n)/(n+1),q=0.33),    n>0",
        }},
    {"E3", {10, 5, 0, 2, 10, -3, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<-3",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=-3",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n+3)/(n+6);1]),        n>-3",
        }},
    {"E6", {10, 10, 0, 2, 10, 4, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<4",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=4",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-4)/(n+4);1]),           n>4",
        }},
    {"E7", {10, 5, 0, 2, 10, 10, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<10",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=10",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-10)/(n-7);1]),             n>10",
        }},
    {"E8", {10, 5, 0, 2, 10, 3, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<3",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=3",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-3)/(n);1]),             n>3",
        }},
    {"E6ZeroB21", {10, 5, 0, 2, 10, 0, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<0",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=0",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n)/(n+3);1]),           n>0",
        }},
    {"L", {1, 5, 0, 2, 10, -7, 15}, ".",
        {
            "E=  (s12; s21),                                                  n<-7",
            "E=  (s12; q*s21+(1-q)*s22, q[0,1]),                              n=-7",
            "E=  (s12; s22),                                                  n>-7",
        }},
    // a + c = 0, so q* is undefined; this game used to end in a
    // floating-point error instead of its listing.
    {"LWithoutQStar", {0, 2, 0, 1, 1, 0, 1}, ".",
        {
            "E=  (s12; s21),                                                  n<0",
            "E=  (s12; q*s21+(1-q)*s22, q[0,1]),                              n=0",
            "E=  (s12; s22),                                                  n>0",
        }},
    // q* = 3/10 exactly: shown as 0.3, with the separator passed in.
    {"G7DecimalComma", {8, 5, 0, 2, 1, 4, 3}, ",",
        {
            "E=  (s11;s21),                                                  n<4",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0,3]), n=4",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-4)/(n-1),q=0,3),     n>4",
        }},
    // -B21 of -2147483648 is 2147483648; K = 1 - 0 + 2147483648.
    {"G3Extreme", {5, 1, 0, 0, 1, INT32_MIN, 1}, ".",
        {
            "E=  (s11;s21),                                                  n<-2147483648",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.2]), n=-2147483648",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22),  p=(n+2147483648)/"
            "(n+2147483649),q=0.2),  n>-2147483648",
        }},
};

// The lambda names each test after its case, for example Classic/ListingTest.WholeLines/G3, so one
// game can be run with a filter. GoogleTest rejects duplicate or malformed names when it registers
// the tests, before any of them runs.
INSTANTIATE_TEST_SUITE_P(Classic, ListingTest, testing::ValuesIn(classicCases),
    [](const auto& info) { return std::string(info.param.name); });

// Every other game: one line per range, written from its equilibrium pieces.
// Worked out by hand from both players' best responses.
const ListingCase pieceCases[] = {
    {"MatchingPennies", {1, -1, -1, 1, -1, 1, 1}, ".",
        {
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-1)/(n-3), q=0.5),  n<1",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.5]),  n=1",
            "E=  (s12;s22),  n>1",
        }},
    {"MatchingPenniesDecimalComma", {1, -1, -1, 1, -1, 1, 1}, ",",
        {
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-1)/(n-3), q=0,5),  n<1",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0,5]),  n=1",
            "E=  (s12;s22),  n>1",
        }},
    {"Chicken", {0, 0, -1, 1, 1, -1, -10}, ".",
        {
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n+1)/(n), q=0.9),  n<-1",
            "E=  (s11;s22),  (s12;q*s21+(1-q)*s22, q[0.9;1]),  n=-1",
            "E=  (s11;s22),  n>-1",
        }},
    {"AllZero", {0, 0, 0, 0, 0, 0, 0}, ".",
        {
            "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n<0",
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p[0;1], q[0;1]),  n=0",
            "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n>0",
        }},
    {"PlayerOneCoordinatesPlayerTwoIndifferent", {5, 0, 0, 0, 0, 0, 5}, ".",
        {
            "E=  (s11;q*s21+(1-q)*s22, q[0.5;1]),  n<0",
            "E=  (s11;q*s21+(1-q)*s22, q[0.5;1]),  (s12;q*s21+(1-q)*s22, q[0;0.5]),  "
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p[0;1], q=0.5),  n=0",
            "E=  (s12;s22),  (s11;q*s21+(1-q)*s22, q[0.5;1]),  n>0",
        }},
    {"PlayerOneIndifferentAgainstS21", {2, 3, -1, -1, 2, 4, -2}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n<4",
            "E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4",
            "E=  (p*s11+(1-p)*s12;s21, p[(n-4)/(n);1]),  n>4",
        }},
    // Cooperate first: (C,C) = (3,3), (C,D) = (0,5), (D,C) = (5,0), (D,D) = (1,n).
    {"PrisonersDilemma", {3, 3, 0, 5, 5, 0, 1}, ".",
        {
            "E=  (s12;s21),  n<0",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  n=0",
            "E=  (s12;s22),  n>0",
        }},
    // Player 2's strategies swapped: the meetings are (s11;s22) and (s12;s21).
    {"BattleOfTheSexesCrossed", {0, 0, 2, 1, 1, 2, 0}, ".",
        {
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-2)/(n-3), q=0.66),  n<2",
            "E=  (s11;s22),  (s12;q*s21+(1-q)*s22, q[0.66;1]),  n=2",
            "E=  (s11;s22),  n>2",
        }},
    // A22 = A12 and A11 = A21: player 1 is indifferent everywhere.
    {"A22EqualsA12", {10, 20, 0, 0, 10, 19, 0}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n<19",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=19",
            "E=  (p*s11+(1-p)*s12;s21, p[(n-19)/(n+1);1]),  (p*s11+(1-p)*s12;s22, p[0;(n-19)/(n+1)]),  "
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-19)/(n+1), q[0;1]),  n>19",
        }},
    // a = c = 0 with d < 0: player 1 indifferent, player 2 decides alone.
    {"PlayerOneIndifferent", {5, 2, -3, 7, 5, 1, -3}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;(n-1)/(n-6)]),  (p*s11+(1-p)*s12;s22, p[(n-1)/(n-6);1]),  "
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-1)/(n-6), q[0;1]),  n<1",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=1",
            "E=  (p*s11+(1-p)*s12;s22, p[0;1]),  n>1",
        }},
    // a = -c = 2: q* undefined, s11 strictly dominant; B11 = B12 leaves
    // player 2 indifferent against it.
    {"PlayerOneDominantWithoutQStar", {3, 4, 2, 4, 1, 0, 0}, ".",
        {
            "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  n<0",
            "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  n=0",
            "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  n>0",
        }},
    // B12 = B11 with s12 strictly dominant for player 1.
    {"B12EqualsB11", {1, 5, 0, 5, 10, -7, 15}, ".",
        {
            "E=  (s12;s21),  n<-7",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  n=-7",
            "E=  (s12;s22),  n>-7",
        }},
    // Matching pennies at the ends of the 32-bit range: q* = 1/2,
    // K = -2^31 - 2 (2^31 - 1).
    {"ExtremeMatchingPennies", {INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX}, ".",
        {
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-2147483647)/(n-6442450942), q=0.5),  n<2147483647",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.5]),  n=2147483647",
            "E=  (s12;s22),  n>2147483647",
        }},
    // The games below kept the classic rows under a warning before; these
    // are their real equilibria. q* = 1/3 unless said otherwise.
    {"G4", {3, 1, 0, 4, 1, -3, 1}, ".",
        {
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n+3)/(n), q=0.33),  n<-3",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.33]),  n=-3",
            "E=  (s12;s22),  n>-3",
        }},
    {"G5", {3, 1, 0, 6, 1, -3, 1}, ".",
        {
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n+3)/(n-2), q=0.33),  n<-3",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.33]),  n=-3",
            "E=  (s12;s22),  n>-3",
        }},
    {"G7ZeroB21", {3, 2, 0, 5, 1, 0, 1}, ".",
        {
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n)/(n-3), q=0.33),  n<0",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.33]),  n=0",
            "E=  (s12;s22),  n>0",
        }},
    {"G8ZeroB21", {3, 2, 0, 2, 1, 0, 1}, ".",
        {
            "E=  (s11;q*s21+(1-q)*s22, q[0.33;1]),  n<0",
            "E=  (s11;q*s21+(1-q)*s22, q[0.33;1]),  (s12;q*s21+(1-q)*s22, q[0;0.33]),  "
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p[0;1], q=0.33),  n=0",
            "E=  (s12;s22),  (s11;q*s21+(1-q)*s22, q[0.33;1]),  n>0",
        }},
    {"E4", {10, 1, 0, 6, 10, -3, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;(n+3)/(n-2)]),  n<-3",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  n=-3",
            "E=  (s12;s22),  n>-3",
        }},
    {"E5", {10, 1, 0, 4, 10, -3, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;(n+3)/(n)]),  n<-3",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  n=-3",
            "E=  (s12;s22),  n>-3",
        }},
    {"E7ZeroB21", {10, 2, 0, 5, 10, 0, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;(n)/(n-3)]),  n<0",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  n=0",
            "E=  (s12;s22),  n>0",
        }},
    {"E8ZeroB21", {10, 2, 0, 2, 10, 0, 15}, ".",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n<0",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=0",
            "E=  (s11;s21),  (s12;s22),  n>0",
        }},
    // q* = 15/24, shown truncated as 0.62.
    {"LOutsideFamily", {1, 5, 15, 2, 10, 7, 0}, ".",
        {
            "E=  (s12;s21),  n<7",
            "E=  (s12;q*s21+(1-q)*s22, q[0.62;1]),  n=7",
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-7)/(n-4), q=0.62),  n>7",
        }},
};

// These games keep three lines even where the equilibria do not change with n:
// PlayerOneDominantWithoutQStar expects the same sets three times. Merging equal neighbours
// belongs to the general form, tested by GeneralListingTest.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ListingTest, testing::ValuesIn(pieceCases), [](const auto& info) { return std::string(info.param.name); });

// A q* below 0.01 reads as the mixed value it is, never as 0.
TEST(ListingTest, SmallQStarIsNotZero)
{
    // A22 > A12 and B11 > B12, so this game gets the classic rows. With a = 200 and c = 1, q* is
    // 0.004975..., which two decimals would cut to 0,00; the expected 0,004 goes on to the first
    // digit that is not zero and is cut there, not rounded to 0,005.
    const std::vector<std::string> lines = ListingLines(SevenPayoffsOf({200, 1, 0, 0, 0, 4, 1}), ","); // q* = 1/201
    // Stops the test here if the count is wrong, because the next checks index the second and
    // third lines directly.
    ASSERT_EQ(lines.size(), 3U);
    // At n = B21 = 4 the value is the upper end of player 2's interval. Written as 0, the interval
    // would shrink to the pure strategy s22.
    EXPECT_EQ(lines[1], "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0,004]), n=4");
    // Above B21 the same value is a coordinate of the mixed equilibrium. The search text includes
    // the comma before and the bracket after, so extra digits or a missing one fail too, while the
    // p* part of the row is left to the classic cases.
    EXPECT_NE(lines[2].find(",q=0,004),"), std::string::npos) << lines[2];
}

// The line at a concrete n, written from the pieces for every game.
TEST(LineAtNTest, ExactFractionsAndN)
{
    // Here a = c = 2, so q* = 1/2, and K = -1 - 1 - 1 = -3, so p* = (n - 1)/(n - 3).
    const SevenPayoffs pennies = SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1});
    // At n = 0, p* is -1/-3 = 1/3. Both values are written as reduced fractions, not as the
    // decimals of the listing, which is why LineAtN is given no separator.
    EXPECT_EQ(LineAtN(EvaluateAt(pennies, 0)), "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/3, q=1/2),  n=0");
    // At n = B21 = 1, p* falls to 0: player 1 plays s12 alone, player 2 is then indifferent, and
    // s12 stays a best reply as long as q is at most q* = 1/2.
    EXPECT_EQ(LineAtN(EvaluateAt(pennies, 1)), "E=  (s12;q*s21+(1-q)*s22, q[0;1/2]),  n=1");
    // A11 = A21 makes player 1 indifferent only against pure s21, and K = 20 - 19 - 0 = 1.
    const SevenPayoffs initial = SevenPayoffsOf({10, 20, 0, 0, 10, 19, 15});
    // p* = (25 - 19)/(25 + 1) = 6/26, reduced to 3/13. Player 2 keeps s21 only from that p
    // upwards, so it is the lower end of the interval.
    EXPECT_EQ(LineAtN(EvaluateAt(initial, 25)), "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/13;1]),  n=25");
    // A fractional n below B21, where s21 is strictly better for player 2 at every p. ListingLines
    // writes this game in the classic form with p[0,1], while LineAtN uses the form with a
    // semicolon.
    EXPECT_EQ(LineAtN(EvaluateAt(initial, Rational(-7, 2))), "E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n=-7/2");
}

// No set of valid payoffs makes the listing fail: every corner of the 32-bit
// range, and the games whose q* is undefined (a + c = 0).
TEST(ListingTest, EveryGameGetsItsListing)
{
    // Chosen games first, as the corner grid below has no 2, 3, 4, 5 or 10. The second game needs
    // differences of 2^32 - 1, which do not fit in 32 bits, and the last one makes every
    // difference between its payoffs vanish at the top of the range.
    std::vector<SevenPayoffs> games = {
        SevenPayoffsOf({0, 2, 0, 1, 1, 0, 1}), // in the family, a = -1, c = 1
        SevenPayoffsOf({INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, 0, INT32_MAX}), // a = -c = -(2^32 - 1)
        SevenPayoffsOf({4, 0, 3, 0, 4, 0, 3}), // a = c = 0
        SevenPayoffsOf({10, 0, 5, 0, 5, 0, 0}), // a = 5, c = -5
        SevenPayoffsOf({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}),
    };
    // The two ends give the largest differences in either direction, and 0 beside 1 gives
    // differences of 0 and 1. Seven payoffs with four values each make 4^7 = 16384 games, besides
    // the five above.
    const std::int32_t corners[] = {INT32_MIN, 0, 1, INT32_MAX};
    // A counter in base 4 with one digit per payoff, the first digit moving fastest. Each digit is
    // an index into corners, so all zeros is the game whose payoffs are all INT32_MIN.
    std::array<std::size_t, 7> digit{};
    for (;;) {
        std::array<std::int32_t, 7> payoffs{};
        for (std::size_t i = 0; i < 7; ++i)
            payoffs[i] = corners[digit[i]];
        // Added before the counter moves on, otherwise the first combination, with all digits 0,
        // would be left out.
        games.push_back(SevenPayoffsOf(payoffs));
        std::size_t i = 0;
        // Adds one with carry. From digits 3, 0, ... the first reaches 4 and is reset to 0, then
        // the second becomes 1 and the loop stops at i = 1. The test i < 7 has to come first, as
        // it keeps digit[i] within the array.
        while (i < 7 && ++digit[i] == std::size(corners))
            digit[i++] = 0;
        // Only a carry out of the last digit brings i to 7. That happens after the combination
        // with every digit 3, so each combination has been added exactly once.
        if (i == 7)
            break;
    }
    for (const SevenPayoffs& state : games) {
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its
        // own, and the lines are still needed afterwards.
        std::vector<std::string> lines;
        // With thousands of games in one test, the payoffs in the message are the only way to tell
        // which one threw.
        ASSERT_NO_THROW(lines = ListingLines(state, ","))
            << state.A11 << " " << state.B11 << " " << state.A12 << " " << state.B12 << " " << state.A21 << " "
            << state.B21 << " " << state.A22;
        ASSERT_EQ(lines.size(), 3u);
        // Checks only the frame of each row, the "E=  " in front and the range at the end, which
        // holds for classic rows and piece rows alike. It relies on AllRanges having the same
        // order as the lines.
        for (std::size_t r = 0; r < 3; ++r)
            EXPECT_TRUE(lines[r].starts_with("E=  ") && lines[r].ends_with(SideText(state, AllRanges[r]))) << lines[r];
    }
}

// The general form, for games whose payoffs are affine in n: one line per
// merged range, p* and q* as exact ratios. Worked out by hand; the first is
// hawk and dove with the prize n and the cost 4, where p* = q* = n/4.
struct GeneralCase {
    const char* name;
    // Texts for ParseAffine, each affine in n. Unlike in ListingCase, B22 is given explicitly and
    // n may stand in any payoff.
    std::array<const char*, 8> payoffs; // A11 B11 A12 B12 A21 B21 A22 B22
    // As many lines as there are merged ranges, from the lowest n to the highest: five for
    // HawkDove, and one, marked n∈ℝ, for a game without n.
    std::vector<std::string> lines;
    // Spot checks that put a number into the ratios of the matching line: HawkDove's n/4 at n =
    // 1/2 must read 1/8.
    std::vector<std::pair<Rational, std::string>> atN; // n and LineAtN there
};

// Keeps the order of the texts, which has to be the order AffinePayoffs uses: a swapped pair would
// still parse, but describe another game.
AffinePayoffs Payoffs(const std::array<const char*, 8>& texts)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    return payoffs;
}

// Ranges can only change where a difference of payoffs vanishes, but not every such n shows up. In
// SinglePointsWriteValues a, d, c and e vanish at n = 0, 1, 2 and 3, yet from just above 1 the
// only equilibrium is (s11;s21), so 2 and 3 disappear into n>1. Likewise QStarInN has no break at
// n = -2/3, where its q* is undefined.
const GeneralCase generalCases[] = {
    {"HawkDove", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"},
        {
            "E=  (s12;s22),  n<0",
            "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0",
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4",
            "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4",
            "E=  (s11;s21),  n>4",
        },
        {
            {Rational(3), "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4),  n=3"},
            {Rational(1, 2), "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/8, q=1/8),  n=1/2"},
            {Rational(4), "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4"},
            {Rational(-1, 2), "E=  (s12;s22),  n=-1/2"},
        }},
    // a = 3n/2 and c = 1: q* = 2/(3n+2) moves with n, p* = 3/4 does not.
    {"QStarInN", {"3/2n", "1", "0", "0", "0", "0", "1", "3"},
        {
            "E=  (s12;s22),  n<0",
            "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/4;1]),  n=0",
            "E=  (s11;s21),  (s12;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=2/(3n+2)),  n>0",
        },
        {
            {Rational(1), "E=  (s11;s21),  (s12;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=2/5),  n=1"},
            {Rational(0), "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/4;1]),  n=0"},
        }},
    // Ranges that are one value write the ratios' values there: at n = 0,
    // a = 0, c = 2, d = -1, e = 3, so q = 1 and player 2 keeps S21 for
    // p <= e/(e-d) = 3/4; at n = 1 player 1 is indifferent at q = 1/2.
    {"SinglePointsWriteValues", {"n", "n", "n", "1", "0", "3", "2", "n"},
        {
            "E=  (s12;s21),  n<0",
            "E=  (p*s11+(1-p)*s12;s21, p[0;3/4]),  n=0",
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-3)/(2n-4), q=(-n+2)/2),  0<n<1",
            "E=  (s11;q*s21+(1-q)*s22, q[1/2;1]),  n=1",
            "E=  (s11;s21),  n>1",
        },
        {{Rational(0), "E=  (p*s11+(1-p)*s12;s21, p[0;3/4]),  n=0"}}},
    {"NoN", {"3", "1", "0", "0", "0", "0", "1", "3"},
        {"E=  (s11;s21),  (s12;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=1/4),  n∈ℝ"},
        {{Rational(-7), "E=  (s11;s21),  (s12;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=1/4),  n=-7"}}},
};

TEST(GeneralListingTest, LinesAndLinesAtN)
{
    for (const GeneralCase& c : generalCases) {
        // One analysis serves both the listing and every value of n, so the two outputs are
        // checked against the same computed ranges.
        const GameAnalysis analysis(Payoffs(c.payoffs));
        // Comparing the whole vectors covers the number and order of the ranges as well as their
        // texts, so a range left unmerged fails here.
        EXPECT_EQ(ListingLines(analysis), c.lines) << c.name;
        for (const auto& [n, line] : c.atN)
            EXPECT_EQ(LineAtN(analysis.At(n)), line) << c.name << ", n = " << RationalText(n);
    }
}

// The seven-payoff game given as its eight payoffs, through the general
// engine: at n its lines are those EvaluateAt's value gives (LineAtNTest).
TEST(GeneralListingTest, SevenPayoffLineAtNFromTheGeneralValue)
{
    // The same game and the same two expected lines as in LineAtNTest, so the route through
    // GameAnalysis and the one through EvaluateAt cannot drift apart unnoticed. A change to the
    // wording has to be made in both tests.
    const SevenPayoffs initial = SevenPayoffsOf({10, 20, 0, 0, 10, 19, 15});
    const GameAnalysis analysis(PayoffsOf(initial));
    EXPECT_EQ(LineAtN(analysis.At(25)), "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/13;1]),  n=25");
    EXPECT_EQ(LineAtN(analysis.At(Rational(-7, 2))), "E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n=-7/2");
}

// The texts that depend on player 2's payoffs alone: the order in which the ranges are viewed, the
// three range labels, and p* split into numerator and denominator.
struct RegimeCase {
    const char* name;
    std::int32_t b11, b12, b21; // K = B11 - B21 - B12
    // Below comes first when B12 <= B11, and Above comes first when B12 > B11. At stays in the
    // middle either way.
    std::array<SideOfB21, 3> views;
    const char* below; // NIntervalText for n < B21, n = B21, n > B21
    const char* at;
    const char* above;
    // The text of n - B21 with the sign resolved: B21 = -4 gives n+4, and B21 = 0 gives a bare n
    // rather than n-0.
    const char* numerator;
    // The text of n + K, written by the same sign rules. It is not cancelled against the
    // numerator: B12EqualsB11 has K = 3 + 4 - 3 = 4 and expects n+4 over n+4.
    const char* denominator;

    friend void PrintTo(const RegimeCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class RegimeTextsTest : public testing::TestWithParam<RegimeCase> { };

TEST_P(RegimeTextsTest, ViewsRangesAndFraction)
{
    const RegimeCase& c = GetParam();
    // Only the three B payoffs are filled in below, since neither B21's ranges nor p* involve
    // player 1's payoffs.
    SevenPayoffs state;
    state.B11 = c.b11;
    state.B12 = c.b12;
    state.B21 = c.b21;
    EXPECT_EQ(ViewRanges(state), c.views);
    // The labels name their range by its side of B21, so they are the same whichever range is
    // viewed first; only ViewRanges changes with the orientation.
    EXPECT_EQ(SideText(state, SideOfB21::Below), c.below);
    EXPECT_EQ(SideText(state, SideOfB21::At), c.at);
    EXPECT_EQ(SideText(state, SideOfB21::Above), c.above);
    const PStarFraction fraction = PStarTexts(state);
    EXPECT_EQ(fraction.numerator, c.numerator);
    EXPECT_EQ(fraction.denominator, c.denominator);
}

constexpr std::array<SideOfB21, 3> belowFirst = {SideOfB21::Below, SideOfB21::At, SideOfB21::Above};
constexpr std::array<SideOfB21, 3> aboveFirst = {SideOfB21::Above, SideOfB21::At, SideOfB21::Below};

// The two extreme cases need more than 32 bits. With B11 = 2^31 - 1 and the others -2^31, K = 3 *
// 2^31 - 1 = 6442450943, and the mirrored case gives K = -2^31 - 2 * (2^31 - 1) = -6442450942.
// Even -B21 alone, 2147483648, is one more than a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(Orientations, RegimeTextsTest,
    testing::Values(RegimeCase{"InitialGame", 20, 0, 19, belowFirst, "n<19", "n=19", "n>19", "n-19", "n+1"},
        RegimeCase{"B12AboveB11", 0, 20, 19, aboveFirst, "n<19", "n=19", "n>19", "n-19", "n-39"},
        // Equal payoffs read like B12 < B11.
        RegimeCase{"B12EqualsB11", 3, 3, -4, belowFirst, "n<-4", "n=-4", "n>-4", "n+4", "n+4"},
        RegimeCase{"NegativeB21NegativeK", 1, 12, -4, aboveFirst, "n<-4", "n=-4", "n>-4", "n+4", "n-7"},
        RegimeCase{"ZeroB21ZeroK", 5, 5, 0, belowFirst, "n<0", "n=0", "n>0", "n", "n"},
        RegimeCase{"Extremes", INT32_MAX, INT32_MIN, INT32_MIN, belowFirst, "n<-2147483648", "n=-2147483648",
            "n>-2147483648", "n+2147483648", "n+6442450943"},
        RegimeCase{"ExtremeNegativeK", INT32_MIN, INT32_MAX, INT32_MAX, aboveFirst, "n<2147483647", "n=2147483647",
            "n>2147483647", "n-2147483647", "n-6442450942"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nash2x2
