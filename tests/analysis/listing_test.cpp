// SPDX-License-Identifier: MIT
#include "analysis/listing.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

// Checks the listing of equilibria for 2x2 games in which player 2's payoff at (S12,S22) is the
// parameter n. Tables of fixed games pin whole output lines, blanks and notices included. Random
// games then test what the rows mean: ClaimOf turns a selected row and a value of n into strategy
// profiles, and IsNashEquilibrium judges them from the payoffs alone in exact fractions. One
// random test goes from claims to equilibria, the other from pure equilibria back to claims.
// ClaimOf carries its own reading of each row by block and number, so it has to change together
// with the meaning of the rows.
GameState Game(const std::array<std::int32_t, 7>& payoffs)
{
    GameState state;
    // The index order is A11, B11, A12, B12, A21, B21, A22. The tables and
    // NoticeForEachWayOutOfTheFamily rely on these positions; the eighth payoff has no slot
    // because it is n.
    state.A11 = payoffs[0];
    state.B11 = payoffs[1];
    state.A12 = payoffs[2];
    state.B12 = payoffs[3];
    state.A21 = payoffs[4];
    state.B21 = payoffs[5];
    state.A22 = payoffs[6];
    return state;
}

// One game with its complete expected output. For a game outside the family the notice is the
// first expected line, ahead of the three rows, so such a case has four lines.
struct ListingCase {
    const char* name;
    std::array<std::int32_t, 7> payoffs; // A11, B11, A12, B12, A21, B21, A22
    const char* unused;
    std::vector<std::string> lines;

    // GoogleTest finds this through argument-dependent lookup and uses it to show the parameter by
    // name; without it the struct would be dumped as raw bytes.
    friend void PrintTo(const ListingCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

// Whole lines, blanks included; the G games have q* = 1/3, shown as 0.33.
const ListingCase listingCases[] = {
    {"Initial", {10, 20, 0, 0, 10, 19, 15}, "",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<19",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=19",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-19)/(n+1);1]),           n>19",
        }},
    {"G3", {3, 5, 0, 2, 1, -3, 1}, "",
        {
            "E=  (s11;s21),                                                  n<-3",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=-3",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22),  p=(n+3)/(n+6),q=0.33),  n>-3",
        }},
    {"G4", {3, 1, 0, 4, 1, -3, 1}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (s11;s21),                                                  n<-3",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=-3",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22),  p=(n+3)/(n),q=0.33),  n>-3",
        }},
    {"G5", {3, 1, 0, 6, 1, -3, 1}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (s11;s21),                                                  n<-3",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=-3",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n+3)/(n-2),q=0.33),   n>-3",
        }},
    {"G6", {3, 10, 0, 2, 1, 4, 1}, "",
        {
            "E=  (s11;s21),                                                  n<4",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=4",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-4)/(n+4),q=0.33),    n>4",
        }},
    {"G7", {3, 5, 0, 2, 1, 10, 1}, "",
        {
            "E=  (s11;s21),                                                  n<10",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=10",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-10)/(n-7),q=0.33),     n>10",
        }},
    {"G8", {3, 5, 0, 2, 1, 3, 1}, "",
        {
            "E=  (s11;s21),                                                  n<3",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=3",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-3)/(n),q=0.33),     n>3",
        }},
    {"G6ZeroB21", {3, 5, 0, 2, 1, 0, 1}, "",
        {
            "E=  (s11;s21),                                                  n<0",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=0",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n)/(n+3),q=0.33),    n>0",
        }},
    {"G7ZeroB21", {3, 2, 0, 5, 1, 0, 1}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (s11;s21),                                                  n<0",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=0",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n)/(n-3),q=0.33),     n>0",
        }},
    {"G8ZeroB21", {3, 2, 0, 2, 1, 0, 1}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (s11;s21),                                                  n<0",
            "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0.33]), n=0",
            "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n)/(n),q=0.33),     n>0",
        }},
    {"E3", {10, 5, 0, 2, 10, -3, 15}, "",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<-3",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=-3",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n+3)/(n+6);1]),        n>-3",
        }},
    {"E4", {10, 1, 0, 6, 10, -3, 15}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<-3",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=-3",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n+3)/(n-2);1]),         n>-3",
        }},
    {"E5", {10, 1, 0, 4, 10, -3, 15}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<-3",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=-3",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n+3)/(n);1]),         n>-3",
        }},
    {"E6", {10, 10, 0, 2, 10, 4, 15}, "",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<4",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=4",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-4)/(n+4);1]),           n>4",
        }},
    {"E7", {10, 5, 0, 2, 10, 10, 15}, "",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<10",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=10",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-10)/(n-7);1]),             n>10",
        }},
    {"E8", {10, 5, 0, 2, 10, 3, 15}, "",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<3",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=3",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-3)/(n);1]),             n>3",
        }},
    {"E6ZeroB21", {10, 5, 0, 2, 10, 0, 15}, "",
        {
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<0",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=0",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n)/(n+3);1]),           n>0",
        }},
    {"E7ZeroB21", {10, 2, 0, 5, 10, 0, 15}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<0",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=0",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n)/(n-3);1]),             n>0",
        }},
    {"E8ZeroB21", {10, 2, 0, 2, 10, 0, 15}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<0",
            "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=0",
            "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n)/(n);1]),             n>0",
        }},
    {"L", {1, 5, 0, 2, 10, -7, 15}, "",
        {
            "E=  (s12; s21),                                                  n<-7",
            "E=  (s12; q*s21+(1-q)*s22, q[0,1]),                              n=-7",
            "E=  (s12; s22),                                                  n>-7",
        }},
    {"LOutsideFamily", {1, 5, 15, 2, 10, 7, 0}, "",
        {
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)",
            "E=  (s12; s21),                                                  n<7",
            "E=  (s12; q*s21+(1-q)*s22, q[0,1]),                              n=7",
            "E=  (s12; s22),                                                  n>7",
        }},
};

class ListingTest : public testing::TestWithParam<ListingCase> { };

TEST_P(ListingTest, WholeLines)
{
    const ListingCase& c = GetParam();
    // The point is passed as the decimal separator, so the expected 0.33 does not depend on the
    // locale of the machine.
    const std::vector<std::string> lines = ListingLines(Game(c.payoffs), ".");
    // Must stop the test on a mismatch: the loop below indexes the expected lines with the actual
    // count and would run past their end.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], c.lines[i]) << "line " << i;
}

// The case name becomes part of the test name, so each name in the table must be unique and made
// of letters and digits. These tests run under Rows/ListingTest, apart from the plain ListingTest
// ones below.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListingTest, testing::ValuesIn(listingCases), [](const auto& info) { return std::string(info.param.name); });

TEST(ListingTest, QStarInTheLocalesFormat)
{
    // q* = 3/10: shown as 0.3 exactly, with the separator passed in.
    const GameState state = Game({8, 5, 0, 2, 1, 4, 3});
    // From the payoffs, q* = (3-0)/((8-1)+(3-0)) = 3/10, and the lower bound 0 is printed without
    // decimals. A comma as separator shows that the argument is really used.
    const std::vector<std::string> lines = ListingLines(state, ",");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;0,3]), n=4");
    // The denominator is n + B11 - B12 - B21 = n + 5 - 2 - 4, hence n-1.
    EXPECT_EQ(lines[2], "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22), p=(n-4)/(n-1),q=0,3),     n>4");
}

TEST(ListingTest, ExtremePayoffsPrintExactly)
{
    // -B21 of -2147483648 is 2147483648; K = 1 - 0 + 2147483648.
    const GameState state = Game({5, 1, 0, 0, 1, INT32_MIN, 1});
    const std::vector<std::string> lines = ListingLines(state, ".");
    ASSERT_EQ(lines.size(), 3u);
    // Both constants in the fraction exceed the largest 32-bit value, 2147483647, so negating B21
    // or summing K in 32 bits would overflow. Here q* = 1/(4+1) = 0.2.
    EXPECT_EQ(lines[2],
        "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22),  p=(n+2147483648)/"
        "(n+2147483649),q=0.2),  n>-2147483648");
}

TEST(ListingTest, NoticeForEachWayOutOfTheFamily)
{
    // A game inside the family with room on both conditions: A22 - A12 = 15 and B11 - B12 = 20.
    // A12 and B12 are both 0, so the values below are an equality or a reversal of exactly one
    // condition.
    const std::array<std::int32_t, 7> inside = {10, 20, 0, 0, 10, 19, 15};
    struct Way {
        const char* name;
        std::size_t field;
        std::int32_t value;
    };
    // The middle number is the position in the payoff array: 6 is A22 and 1 is B11. Equality is
    // tried as well as the reversed order because both inequalities of the family are strict.
    const Way ways[] = {{"A22 = A12", 6, 0}, {"A22 < A12", 6, -1}, {"B11 = B12", 1, 0}, {"B11 < B12", 1, -5}};
    for (const Way& way : ways) {
        // A fresh copy for each way, so that one change does not carry over into the next.
        std::array<std::int32_t, 7> payoffs = inside;
        payoffs[way.field] = way.value;
        const std::vector<std::string> lines = ListingLines(Game(payoffs), ".");
        // Calling front() on an empty vector is undefined, so an empty result has to end the test
        // here.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(),
            "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши "
            "игроков 1 и 2)")
            << way.name;
        // The notice is added to the three rows and does not replace them.
        EXPECT_EQ(lines.size(), 4u) << way.name;
    }
    EXPECT_EQ(ListingLines(Game(inside), ".").size(), 3u);
}

// Exact rationals for the equilibrium check; payoffs are small, so 64 bits
// never overflow.
struct Fraction {
    // Fractions are not reduced: 3/3 and 1/1 are both one. Compare values with Compare, or num
    // with den, not field by field.
    std::int64_t num;
    std::int64_t den; // > 0
};

// Moves the sign to the numerator, so 1/-2 becomes -1/2, because Compare needs positive
// denominators. A zero denominator passes through unchanged.
Fraction Make(std::int64_t num, std::int64_t den)
{
    return den < 0 ? Fraction{-num, -den} : Fraction{num, den};
}

int Compare(Fraction a, Fraction b)
{
    // Cross-multiplying keeps the order only because both denominators are positive; with one
    // negative the result would be reversed.
    const std::int64_t l = a.num * b.den;
    const std::int64_t r = b.num * a.den;
    // Gives 1, 0 or -1 for a above, equal to or below b.
    return (l > r) - (l < r);
}

Fraction Mix(Fraction weight, std::int64_t first, std::int64_t second) // weight*first + (1-weight)*second
{
    // Both terms stay over the weight's own denominator, so nothing is rounded. With weight 1/3,
    // payoffs 3 and 0 give (1*3 + 2*0)/3 = 3/3.
    return Make(weight.num * first + (weight.den - weight.num) * second, weight.den);
}

// (p, q) is a Nash equilibrium when neither player gains by a pure deviation.
bool IsNashEquilibrium(const GameState& g, std::int64_t n, Fraction p, Fraction q)
{
    // q is the probability of S21 and p that of S11. Each player's two pure strategies are valued
    // against the other's mix, with n standing where B22 would be. For the G3 payoffs and q = 1/3
    // both of player 1's values are 3/3, so any p suits that player.
    const Fraction s11 = Mix(q, g.A11, g.A12);
    const Fraction s12 = Mix(q, g.A21, g.A22);
    const Fraction s21 = Mix(p, g.B11, g.B21);
    const Fraction s22 = Mix(p, g.B12, n);
    const int player1 = Compare(s11, s12); // > 0: S11 strictly better
    const int player2 = Compare(s21, s22);
    // A strictly better strategy must be played with probability 1; only a tie allows mixing.
    // Testing num == den recognises 1 in unreduced form too.
    const bool p1 = (player1 > 0 && p.num == p.den) || (player1 < 0 && p.num == 0) || player1 == 0;
    const bool p2 = (player2 > 0 && q.num == q.den) || (player2 < 0 && q.num == 0) || player2 == 0;
    return p1 && p2;
}

// What one row asserts at one value of n. The profiles are meaningful only when n lies in the
// row's range, so callers compare range before using them.
struct Claim {
    int range; // -1: n < B21, 0: n = B21, 1: n > B21
    std::vector<std::pair<Fraction, Fraction>> profiles; // (p, q), sampled from each set a row names
};

// What each row says, read off its text: pure profiles, and points sampled
// from each set of mixed ones (both ends and the middle).
Claim ClaimOf(const GameState& g, ListingRow row, std::int64_t n)
{
    const Fraction zero{0, 1};
    const Fraction one{1, 1};
    const Fraction half{1, 2};
    // The q that leaves player 1 indifferent: q*(A11-A21) = (1-q)*(A22-A12). For G3 this is
    // 1/((3-1)+1) = 1/3. Only block G uses it; with A11 below A21 the denominator can be zero or
    // negative.
    const Fraction qStar = Make(g.A22 - g.A12, (std::int64_t{g.A11} - g.A21) + g.A22 - g.A12);
    // The p that leaves player 2 indifferent; for G3 it is (n+3)/(n+6). Inside the family the
    // denominator is positive for n >= B21. Below that it may be zero, as with B11 - B12 = 1 and n
    // = B21 - 1, but nothing divides by it and the callers drop the third row's claim there
    // because its range differs.
    const Fraction pStar = Make(n - g.B21, n + K(g));
    const auto samples = [](Fraction lo, Fraction hi) {
        // The middle is (lo + hi)/2 over a common denominator: for 0/1 and 1/3 it is (0*3 +
        // 1*1)/(2*1*3) = 1/6.
        return std::vector<Fraction>{lo, Make(lo.num * hi.den + hi.num * lo.den, 2 * lo.den * hi.den), hi};
    };
    // range has no initial value, so each branch below has to set it; a new block needs the same.
    Claim claim;
    const auto addP = [&](const std::vector<Fraction>& ps, Fraction q) {
        for (Fraction p : ps)
            claim.profiles.emplace_back(p, q);
    };
    const auto addQ = [&](Fraction p, const std::vector<Fraction>& qs) {
        for (Fraction q : qs)
            claim.profiles.emplace_back(p, q);
    };
    switch (row.block) {
    case Block::G:
        // Listed in all three rows of this block, whatever n is, hence added before the row number
        // is looked at.
        claim.profiles.emplace_back(one, one); // (s11;s21)
        if (row.number == 1) {
            claim.range = -1;
        } else if (row.number == 2) {
            claim.range = 0;
            // At n = B21 player 2 is indifferent against S12, and S12 stays a best reply for
            // player 1 as long as q does not exceed q*.
            addQ(zero, samples(zero, qStar)); // (s12; q in [0, q*])
        } else {
            claim.range = 1;
            claim.profiles.emplace_back(zero, zero); // (s12,s22)
            claim.profiles.emplace_back(pStar, qStar);
        }
        break;
    case Block::E:
        if (row.number == 1) {
            claim.range = -1;
            addP(samples(zero, one), one);
        } else if (row.number == 2) {
            claim.range = 0;
            addP(samples(zero, one), one);
            // The open end q = 1 is approached with 99/100. The point (0, 1) itself is already
            // claimed by the line above.
            addQ(zero, {zero, half, Make(99, 100)}); // q in [0, 1)
        } else {
            claim.range = 1;
            claim.profiles.emplace_back(zero, zero);
            // Player 1 is indifferent against S21 here, so each p from p* up to 1 holds; below p*
            // player 2 would move to S22.
            addP(samples(pStar, one), one);
        }
        break;
    case Block::L:
        // Row numbers 1, 2, 3 map to the ranges -1, 0, 1.
        claim.range = row.number - 2;
        if (row.number == 1)
            claim.profiles.emplace_back(zero, one);
        else if (row.number == 2)
            addQ(zero, samples(zero, one));
        else
            claim.profiles.emplace_back(zero, zero);
        break;
    }
    return claim;
}

// Random games of the family A22 > A12, B11 > B12: every profile a listed
// row claims for a value of n in its range is an equilibrium, and each range
// of n is covered exactly once.
TEST(ListingTest, EveryClaimedProfileIsAnEquilibrium)
{
    // A fixed seed makes a failing game repeatable with the same standard library.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::int32_t> payoff(-12, 12);
    int checked = 0;
    for (int game = 0; game < 5000; ++game) {
        GameState g;
        g.A11 = payoff(random);
        g.B11 = payoff(random);
        g.A12 = payoff(random);
        g.B12 = payoff(random);
        g.A21 = payoff(random);
        g.B21 = payoff(random);
        g.A22 = payoff(random);
        // Outside the family the rows are not promised to hold, so such games are skipped. Each
        // inequality holds for 300 of the 625 pairs, which leaves about 23% of the draws.
        if (!InListingFamily(g))
            continue;
        const Listing listing = SelectListing(g);
        ASSERT_FALSE(listing.familyNotice);
        // Offsets are taken from B21, where the rows change, so each game is tried below, at and
        // above the boundary, both next to it and further away.
        for (const std::int64_t offset : {-7, -1, 0, 1, 2, 9}) {
            const std::int64_t n = std::int64_t{g.B21} + offset;
            const int range = (offset > 0) - (offset < 0);
            int rowsForRange = 0;
            for (const ListingRow row : listing.rows) {
                // Built anew for each n, since p* moves with it.
                const Claim claim = ClaimOf(g, row, n);
                if (claim.range != range)
                    continue;
                ++rowsForRange;
                for (const auto& [p, q] : claim.profiles) {
                    ++checked;
                    EXPECT_TRUE(IsNashEquilibrium(g, n, p, q))
                        << ListingRowText(g, row, ".") << " with n = " << n << ": p = " << p.num << "/" << p.den
                        << ", q = " << q.num << "/" << q.den;
                }
            }
            // A count of 0 would mean that no profile was checked for this n, which the loop above
            // alone would let pass.
            EXPECT_EQ(rowsForRange, 1) << "n = " << n;
        }
    }
    // Guards against a test that passes because nearly every game was skipped. With one row per
    // range, a G game gives 1+1+4+3+3+3 = 15 profiles over the six offsets.
    EXPECT_GT(checked, 10000);
}

// The other way round: every pure-strategy equilibrium is among the claims.
TEST(ListingTest, EveryPureEquilibriumIsListed)
{
    std::mt19937 random(7);
    // The narrower payoffs make ties more frequent, and ties are where extra pure equilibria and
    // block E arise.
    std::uniform_int_distribution<std::int32_t> payoff(-6, 6);
    for (int game = 0; game < 3000; ++game) {
        GameState g;
        g.A11 = payoff(random);
        g.B11 = payoff(random);
        g.A12 = payoff(random);
        g.B12 = payoff(random);
        g.A21 = payoff(random);
        g.B21 = payoff(random);
        g.A22 = payoff(random);
        if (!InListingFamily(g))
            continue;
        // One value of n for each of the three ranges.
        for (const std::int64_t offset : {-3, 0, 4}) {
            const std::int64_t n = std::int64_t{g.B21} + offset;
            const int range = (offset > 0) - (offset < 0);
            for (const std::int64_t p : {0, 1}) {
                for (const std::int64_t q : {0, 1}) {
                    // The definition alone decides which of the four pure profiles must be found.
                    // Mixed equilibria are not searched for, so a mixed set left out of the rows
                    // would not show here.
                    if (!IsNashEquilibrium(g, n, {p, 1}, {q, 1}))
                        continue;
                    bool claimed = false;
                    for (const ListingRow row : SelectListing(g).rows) {
                        const Claim claim = ClaimOf(g, row, n);
                        // A profile named only by a row for another range of n does not count as
                        // listed.
                        if (claim.range != range)
                            continue;
                        for (const auto& [cp, cq] : claim.profiles)
                            claimed = claimed || (Compare(cp, {p, 1}) == 0 && Compare(cq, {q, 1}) == 0);
                    }
                    EXPECT_TRUE(claimed) << "p = " << p << ", q = " << q << ", n = " << n;
                }
            }
        }
    }
}

} // namespace
} // namespace nash2x2
