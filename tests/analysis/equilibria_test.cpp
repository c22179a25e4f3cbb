// SPDX-License-Identifier: MIT
// The listed equilibria against the game itself.
//
// For a numeric n, the game's equilibria and the listed pieces are both
// unions of rectangles whose corners lie among 0, 1 and the players' points
// of indifference. Comparing "(p, q) is an equilibrium" with "(p, q) lies in
// a listed piece" at those values and at the midpoints between them (in p and
// in q) therefore compares the two sets exactly: every listed profile is an
// equilibrium and every equilibrium is listed. The equilibria are found here
// from the definition, with exact rationals, without the analysis code.
#include "analysis/conversions.h"
#include "analysis/equilibria.h"
#include "analysis/texts.h"

#include "tests/support/randomgames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

__extension__ typedef __int128 Int128;

Int128 Times(Int128 a, Int128 b)
{
    Int128 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::overflow_error("128-bit product overflows");
    return product;
}

Int128 Plus(Int128 a, Int128 b)
{
    Int128 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw std::overflow_error("128-bit sum overflows");
    return sum;
}

std::string Text(Int128 value)
{
    if (value == 0)
        return "0";
    std::string digits;
    const bool negative = value < 0;
    while (value != 0) {
        const int digit = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        value /= 10;
    }
    return negative ? "-" + digits : digits;
}

// An exact rational in lowest terms, denominator positive.
struct Rational {
    Int128 num = 0;
    Int128 den = 1;

    friend bool operator==(const Rational&, const Rational&) = default;
};

Rational Make(Int128 num, Int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 a = num < 0 ? -num : num;
    Int128 b = den;
    while (b != 0) {
        const Int128 rest = a % b;
        a = b;
        b = rest;
    }
    return {num / a, den / a};
}

int Compare(Rational x, Rational y)
{
    const Int128 left = Times(x.num, y.den);
    const Int128 right = Times(y.num, x.den);
    return (left > right) - (left < right);
}

Rational Midpoint(Rational x, Rational y)
{
    return Make(Plus(Times(x.num, y.den), Times(y.num, x.den)), Times(2 * x.den, y.den));
}

std::string Text(Rational r)
{
    return r.den == 1 ? Text(r.num) : Text(r.num) + "/" + Text(r.den);
}

std::string Describe(const SevenPayoffs& g)
{
    std::string text = "game";
    for (const auto field : PayoffFields)
        text += " " + std::to_string(g.*field);
    return text;
}

bool StrictlyInside(Rational x)
{
    return x.num > 0 && x.num < x.den;
}

// Where player 1 is indifferent: q A11 + (1 - q) A12 = q A21 + (1 - q) A22.
// None when the two sides never or always meet.
std::optional<Rational> PlayerOneIndifference(const SevenPayoffs& g)
{
    const Int128 slope = Int128{g.A11} - g.A12 - g.A21 + g.A22;
    if (slope == 0)
        return std::nullopt;
    return Make(Int128{g.A22} - g.A12, slope);
}

// Where player 2 is indifferent: p B11 + (1 - p) B21 = p B12 + (1 - p) n,
// that is p (B11 - B21 - B12 + n) = n - B21; multiplied through by n's
// denominator.
std::optional<Rational> PlayerTwoIndifference(const SevenPayoffs& g, Rational n)
{
    const Int128 slope = Plus(Times(Int128{g.B11} - g.B21 - g.B12, n.den), n.num);
    if (slope == 0)
        return std::nullopt;
    return Make(Plus(n.num, -Times(g.B21, n.den)), slope);
}

// One player's payoffs in the cells (S11,S21), (S11,S22), (S12,S21),
// (S12,S22), all over one common denominator.
struct Payoffs {
    Int128 w11, w12, w21, w22;
};

// The expected payoff at (p, q), times p.den q.den.
Int128 Expected(const Payoffs& w, Rational p, Rational q)
{
    const Int128 p1 = p.num;
    const Int128 p2 = p.den - p.num;
    const Int128 q1 = q.num;
    const Int128 q2 = q.den - q.num;
    return Plus(Plus(Times(Times(p1, q1), w.w11), Times(Times(p1, q2), w.w12)),
        Plus(Times(Times(p2, q1), w.w21), Times(Times(p2, q2), w.w22)));
}

// (p, q) is a Nash equilibrium when neither player gains by switching to a
// pure strategy while the other keeps their mix.
bool IsNashEquilibrium(const SevenPayoffs& g, Rational n, Rational p, Rational q)
{
    const Rational zero{0, 1};
    const Rational one{1, 1};
    const Payoffs first{g.A11, g.A12, g.A21, g.A22};
    const Payoffs second{Times(g.B11, n.den), Times(g.B12, n.den), Times(g.B21, n.den), n.num};
    // All compared payoffs are over p.den q.den (and n.den for player 2).
    const Int128 u1 = Expected(first, p, q);
    const bool firstStays = u1 >= Times(Expected(first, one, q), p.den) && u1 >= Times(Expected(first, zero, q), p.den);
    const Int128 u2 = Expected(second, p, q);
    const bool secondStays
        = u2 >= Times(Expected(second, p, one), q.den) && u2 >= Times(Expected(second, p, zero), q.den);
    return firstStays && secondStays;
}

// The value at n of "n", "n+m" or "n-m", the terms PStarTexts writes.
std::optional<Rational> TermAt(const std::string& term, Rational n)
{
    if (term == "n")
        return n;
    if (term.size() < 3 || term[0] != 'n' || (term[1] != '+' && term[1] != '-') || term[2] == '0')
        return std::nullopt;
    std::int64_t m = 0;
    const char* last = term.data() + term.size();
    const auto [end, error] = std::from_chars(term.data() + 2, last, m);
    if (error != std::errc() || end != last || m <= 0)
        return std::nullopt;
    return Make(Plus(n.num, Times(term[1] == '+' ? m : -m, n.den)), n.den);
}

// A piece at one n: [pLow, pHigh] x [qLow, qHigh].
struct Box {
    Rational pLow, pHigh, qLow, qHigh;

    [[nodiscard]] bool Contains(Rational p, Rational q) const
    {
        return Compare(pLow, p) <= 0 && Compare(p, pHigh) <= 0 && Compare(qLow, q) <= 0 && Compare(q, qHigh) <= 0;
    }
    [[nodiscard]] bool Inside(const Box& outer) const
    {
        return outer.Contains(pLow, qLow) && outer.Contains(pHigh, qHigh);
    }
};

// The pieces' ends as numbers at n: 0, 1, or for Root p* read from its text
// and q* as computed. A root may stand as an end only where the player's
// point of indifference lies strictly inside (0, 1), and must equal it.
testing::AssertionResult ToBoxes(
    const SevenPayoffs& g, Rational n, const std::vector<Piece>& pieces, std::vector<Box>& boxes)
{
    std::optional<Rational> pRoot = PlayerTwoIndifference(g, n);
    if (pRoot && !StrictlyInside(*pRoot))
        pRoot.reset();
    std::optional<Rational> qRoot = PlayerOneIndifference(g);
    if (qRoot && !StrictlyInside(*qRoot))
        qRoot.reset();

    const PStarFraction pText = PStarTexts(g);
    const std::optional<Rational> pNumerator = TermAt(pText.numerator, n);
    const std::optional<Rational> pDenominator = TermAt(pText.denominator, n);
    if (!pNumerator || !pDenominator)
        return testing::AssertionFailure() << "p* written as (" << pText.numerator << ")/(" << pText.denominator << ")";
    std::optional<Rational> pStar;
    if (pDenominator->num != 0)
        pStar = Make(Times(pNumerator->num, pDenominator->den), Times(pNumerator->den, pDenominator->num));
    std::optional<Rational> qStar;
    if (const std::optional<Int64Quotient> q = QStar(g))
        qStar = Make(q->numerator, q->denominator);

    const auto value = [&](End end, bool inP, Rational& out) {
        if (end != End::Root) {
            out = {end == End::One ? 1 : 0, 1};
            return true;
        }
        const std::optional<Rational>& root = inP ? pRoot : qRoot;
        const std::optional<Rational>& written = inP ? pStar : qStar;
        if (!root || !written || !(*written == *root))
            return false;
        out = *root;
        return true;
    };
    boxes.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        Box box;
        if (!value(piece.p.low, true, box.pLow) || !value(piece.p.high, true, box.pHigh))
            return testing::AssertionFailure() << "piece " << i << ": p* is no end here";
        if (!value(piece.q.low, false, box.qLow) || !value(piece.q.high, false, box.qHigh))
            return testing::AssertionFailure() << "piece " << i << ": q* is no end here";
        if (Compare(box.pLow, box.pHigh) > 0 || Compare(box.qLow, box.qHigh) > 0)
            return testing::AssertionFailure() << "piece " << i << " is empty";
        boxes.push_back(box);
    }
    return testing::AssertionSuccess();
}

// 0, the root if any, 1, and the midpoints between them.
std::vector<Rational> Grid(const std::optional<Rational>& root)
{
    std::vector<Rational> knots = {{0, 1}};
    if (root && StrictlyInside(*root))
        knots.push_back(*root);
    knots.push_back({1, 1});
    std::vector<Rational> grid;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        grid.push_back(knots[i]);
        if (i + 1 < knots.size())
            grid.push_back(Midpoint(knots[i], knots[i + 1]));
    }
    return grid;
}

testing::AssertionResult ListsExactlyTheEquilibria(const SevenPayoffs& g, Rational n, const std::vector<Piece>& pieces)
{
    std::vector<Box> boxes;
    if (testing::AssertionResult formed = ToBoxes(g, n, pieces, boxes); !formed)
        return formed;
    for (const Rational p : Grid(PlayerTwoIndifference(g, n))) {
        for (const Rational q : Grid(PlayerOneIndifference(g))) {
            const bool equilibrium = IsNashEquilibrium(g, n, p, q);
            const bool listed = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.Contains(p, q); });
            if (equilibrium != listed)
                return testing::AssertionFailure()
                    << (equilibrium ? "equilibrium not listed" : "listed, but no equilibrium") << ": p = " << Text(p)
                    << ", q = " << Text(q);
        }
    }
    return testing::AssertionSuccess();
}

std::vector<SevenPayoffs> SampleGames()
{
    using testsupport::Scale;
    return testsupport::RandomGames(20261215, {Scale::Small, Scale::Full, Scale::Corners, Scale::Mixed}, 25);
}

const std::vector<SevenPayoffs>& Games()
{
    static const std::vector<SevenPayoffs> games = SampleGames();
    return games;
}

// Values of n near B21 and far from it, whole and fractional, in all three
// ranges; also where player 2's payoff difference is the same for both of
// player 1's strategies (n = B21 - d) and where p* = 1/2 (n = B21 + d).
std::vector<Rational> SampleNs(const SevenPayoffs& g)
{
    const Int128 b = g.B21;
    const Int128 d = Int128{g.B11} - g.B12;
    const Int128 big = Int128{1} << 32;
    const Rational offsets[] = {{-2 * big, 1}, {-big - 1, 1}, {-big / 2, 1}, {-7, 1}, {-1, 1}, {-1, 3}, {0, 1}, {1, 2},
        {1, 1}, {3, 1}, {big / 2 - 1, 1}, {7 * big + 1, 7}, {2 * big, 1}, {-d, 1}, {d, 1}};
    std::vector<Rational> ns;
    for (const Rational offset : offsets)
        ns.push_back(Make(offset.num + b * offset.den, offset.den));
    return ns;
}

SideOfB21 RangeOf(const SevenPayoffs& g, Rational n)
{
    const int side = Compare(n, {g.B21, 1});
    return side < 0 ? SideOfB21::Below : (side == 0 ? SideOfB21::At : SideOfB21::Above);
}

TEST(EquilibriumPiecesTest, AreExactlyTheEquilibria)
{
    int checked = 0;
    for (const SevenPayoffs& g : Games()) {
        for (const Rational n : SampleNs(g)) {
            const std::vector<Piece> pieces = EquilibriumPieces(g, RangeOf(g, n));
            EXPECT_TRUE(ListsExactlyTheEquilibria(g, n, pieces)) << Describe(g) << ", n = " << Text(n);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 27 * 4 * 25 * 15);
}

// A piece inside another adds nothing, and no piece is listed twice.
TEST(EquilibriumPiecesTest, NoneLiesInsideAnother)
{
    for (const SevenPayoffs& g : Games()) {
        for (const Rational n : SampleNs(g)) {
            std::vector<Box> boxes;
            ASSERT_TRUE(ToBoxes(g, n, EquilibriumPieces(g, RangeOf(g, n)), boxes)) << Describe(g);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = 0; j < boxes.size(); ++j)
                    EXPECT_TRUE(i == j || !boxes[i].Inside(boxes[j]))
                        << Describe(g) << ", n = " << Text(n) << ": piece " << i << " inside piece " << j;
            }
        }
    }
}

// The samples reach every sign case, with the payoffs really that far apart.
TEST(EquilibriumPiecesTest, SamplesCoverEverySignCase)
{
    std::array<int, 27> perCase{};
    bool full = false;
    for (const SevenPayoffs& g : Games()) {
        const Signs s = SignsOf(g);
        ++perCase[static_cast<std::size_t>(9 * (s.a + 1) + 3 * (s.c + 1) + (s.d + 1))];
        full = full || (g.A11 > 1 << 20 && g.A21 < -(1 << 20));
    }
    for (const int count : perCase)
        EXPECT_EQ(count, 100);
    EXPECT_TRUE(full);
}

// What each classic row says, read off its text, as pieces.
struct Claim {
    SideOfB21 range;
    std::vector<Piece> pieces;
};

Claim ClaimOf(ListingRow row)
{
    constexpr Interval zero{End::Zero, End::Zero};
    constexpr Interval one{End::One, End::One};
    constexpr Interval root{End::Root, End::Root};
    constexpr Interval whole{End::Zero, End::One};
    switch (row.block) {
    case Block::G: // (s11;s21) in every row
        if (row.number == 1)
            return {SideOfB21::Below, {{one, one}}};
        if (row.number == 2)
            return {SideOfB21::At, {{one, one}, {zero, {End::Zero, End::Root}}}};
        return {SideOfB21::Above, {{one, one}, {zero, zero}, {root, root}}};
    case Block::E:
        if (row.number == 1)
            return {SideOfB21::Below, {{whole, one}}};
        // Row 2 writes "q[0,1)"; the profile it leaves out, (s12;s21), is
        // in the row's first set.
        if (row.number == 2)
            return {SideOfB21::At, {{whole, one}, {zero, whole}}};
        return {SideOfB21::Above, {{zero, zero}, {{End::Root, End::One}, one}}};
    case Block::L:
        break;
    }
    if (row.number == 1)
        return {SideOfB21::Below, {{zero, one}}};
    if (row.number == 2)
        return {SideOfB21::At, {{zero, whole}}};
    return {SideOfB21::Above, {{zero, zero}}};
}

// Games of the family A22 > A12, B11 > B12 keep their classic rows: for every
// n, exactly one row speaks for its range, and it claims exactly the
// equilibria.
TEST(ClassicRowsTest, ClaimExactlyTheEquilibria)
{
    int checked = 0;
    for (const SevenPayoffs& g : Games()) {
        if (!InListingFamily(g))
            continue;
        const std::vector<ListingRow> rows = ClassicRows(g);
        for (const Rational n : SampleNs(g)) {
            int rowsForRange = 0;
            for (const ListingRow row : rows) {
                const Claim claim = ClaimOf(row);
                if (claim.range != RangeOf(g, n))
                    continue;
                ++rowsForRange;
                EXPECT_TRUE(ListsExactlyTheEquilibria(g, n, claim.pieces))
                    << ClassicRowText(g, row, ".") << " for " << Describe(g) << ", n = " << Text(n);
                ++checked;
            }
            EXPECT_EQ(rowsForRange, 1) << Describe(g) << ", n = " << Text(n);
        }
    }
    EXPECT_EQ(checked, 3 * 4 * 25 * 15);
}

// One end as the every-game lines write it: 0, 1, or the root's text.
std::optional<End> ReadEnd(std::string_view text, std::string_view root)
{
    if (text == "0")
        return End::Zero;
    if (text == "1")
        return End::One;
    if (text == root)
        return End::Root;
    return std::nullopt;
}

// "=end" or "[low;high]".
std::optional<Interval> ReadInterval(std::string_view text, std::string_view root)
{
    if (text.size() > 1 && text[0] == '=') {
        const std::optional<End> end = ReadEnd(text.substr(1), root);
        return end ? std::optional<Interval>(Interval{*end, *end}) : std::nullopt;
    }
    const std::size_t semicolon = text.find(';');
    if (text.size() < 5 || text.front() != '[' || text.back() != ']' || semicolon == std::string_view::npos)
        return std::nullopt;
    const std::optional<End> low = ReadEnd(text.substr(1, semicolon - 1), root);
    const std::optional<End> high = ReadEnd(text.substr(semicolon + 1, text.size() - semicolon - 2), root);
    if (!low || !high)
        return std::nullopt;
    return Interval{*low, *high};
}

// One piece, "(s12;q*s21+(1-q)*s22, q[0;0.5])", read back: pure strategies
// by name, a mixed one by the interval that follows it.
std::optional<Piece> ReadPiece(std::string_view text, std::string_view pRoot, std::string_view qRoot)
{
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::vector<std::string_view> parts;
    for (std::size_t comma = text.find(", "); comma != std::string_view::npos; comma = text.find(", ")) {
        parts.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 2);
    }
    parts.push_back(text);
    const std::size_t semicolon = parts[0].find(';');
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    const std::string_view first = parts[0].substr(0, semicolon);
    const std::string_view second = parts[0].substr(semicolon + 1);
    Piece piece;
    std::size_t next = 1;
    const auto strategy = [&](std::string_view name, std::string_view s1, std::string_view s2, std::string_view mixed,
                              char letter, std::string_view root) -> std::optional<Interval> {
        if (name == s1)
            return Interval{End::One, End::One};
        if (name == s2)
            return Interval{End::Zero, End::Zero};
        if (name != mixed || next >= parts.size() || parts[next].empty() || parts[next][0] != letter)
            return std::nullopt;
        return ReadInterval(parts[next++].substr(1), root);
    };
    const std::optional<Interval> p = strategy(first, "s11", "s12", "p*s11+(1-p)*s12", 'p', pRoot);
    const std::optional<Interval> q = strategy(second, "s21", "s22", "q*s21+(1-q)*s22", 'q', qRoot);
    if (!p || !q || next != parts.size())
        return std::nullopt;
    return Piece{*p, *q};
}

// The listing's lines outside the family, read back as pieces, claim
// exactly the equilibria of their range; in the family, each line is its
// classic row (whose claims ClassicRowsTest checks).
TEST(ListingLinesTest, ClaimExactlyTheEquilibria)
{
    int read = 0;
    for (const SevenPayoffs& g : Games()) {
        const std::vector<std::string> lines = ListingLines(g, ",");
        ASSERT_EQ(lines.size(), 3U) << Describe(g);
        if (InListingFamily(g)) {
            const std::vector<ListingRow> rows = ClassicRows(g);
            for (std::size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(lines[i], ClassicRowText(g, rows[i], ",")) << Describe(g);
            continue;
        }
        const std::string pRoot = PStarText(g);
        const std::string qRoot = DisplayedQ(g, ",");
        for (std::size_t i = 0; i < AllRanges.size(); ++i) {
            std::string_view line = lines[i];
            const std::string ending = ",  " + SideText(g, AllRanges[i]);
            ASSERT_TRUE(line.substr(0, 4) == "E=  " && line.size() > ending.size()
                && line.substr(line.size() - ending.size()) == ending)
                << lines[i];
            line = line.substr(4, line.size() - 4 - ending.size());
            std::vector<Piece> pieces;
            for (std::size_t cut = line.find("),  "); !line.empty(); cut = line.find("),  ")) {
                const std::string_view text = line.substr(0, cut == std::string_view::npos ? line.size() : cut + 1);
                const std::optional<Piece> piece = ReadPiece(text, pRoot, qRoot);
                ASSERT_TRUE(piece) << "cannot read " << text << " in " << lines[i];
                pieces.push_back(*piece);
                line = cut == std::string_view::npos ? std::string_view() : line.substr(cut + 4);
            }
            for (const Rational n : SampleNs(g)) {
                if (RangeOf(g, n) == AllRanges[i]) {
                    EXPECT_TRUE(ListsExactlyTheEquilibria(g, n, pieces)) << lines[i] << ", n = " << Text(n);
                    ++read;
                }
            }
        }
    }
    EXPECT_GT(read, 0);
}

// q* as the listing shows it, read back as a decimal: 100 q* truncated, over
// 100; below 0.01 (and above 0), truncated at its first non-zero digit.
TEST(DisplayedQTest, TruncatedValueOfQStar)
{
    for (const SevenPayoffs& g : Games()) {
        const std::optional<Rational> q = PlayerOneIndifference(g);
        const std::int64_t pixels = q ? static_cast<std::int64_t>(100 * q->num / q->den) : 0;
        EXPECT_EQ(QPixels(g), pixels) << Describe(g);

        const std::string text = DisplayedQ(g, ",");
        const bool negative = !text.empty() && text[0] == '-';
        const std::size_t comma = text.find(',');
        std::string digits = text.substr(negative ? 1 : 0);
        Int128 scale = 1;
        if (comma != std::string::npos) {
            digits.erase(comma - (negative ? 1 : 0), 1);
            for (std::size_t i = comma + 1; i < text.size(); ++i)
                scale *= 10;
            EXPECT_NE(text.back(), '0') << text;
        }
        Int128 value = 0;
        for (const char digit : digits) {
            ASSERT_TRUE(digit >= '0' && digit <= '9') << text;
            value = Plus(Times(value, 10), digit - '0');
        }
        const Rational shown = Make(negative ? -value : value, scale);
        if (q && Compare(*q, Rational{0, 1}) > 0 && Compare(*q, Rational{1, 100}) < 0) {
            // Truncated: shown <= q* < shown + one unit of the last digit.
            EXPECT_LE(Compare(shown, *q), 0) << text << " for " << Describe(g);
            EXPECT_LT(Compare(*q, Make(Plus(Times(shown.num, scale), shown.den), Times(shown.den, scale))), 0)
                << text << " for " << Describe(g);
        } else {
            EXPECT_EQ(Compare(shown, Make(pixels, 100)), 0) << text << " for " << Describe(g);
        }
    }
}

} // namespace
} // namespace nash2x2
