// SPDX-License-Identifier: MIT
// The game at a concrete n against the game itself.
//
// The model here finds, from the definition and with exact rationals, each
// player's point of indifference and whether a profile is an equilibrium,
// and writes each expected payoff as the plain sum over the four cells. The
// pieces at n must be exactly the equilibria (checked at 0, 1, the points of
// indifference and the midpoints between them, which is exact for unions of
// rectangles with those corners), and each payoff interval must be the least
// and greatest payoff over the piece's four corners.
#include "analysis/affine.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"

#include "tests/analysis/definition.h"
#include "tests/support/randomgames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

using Q = mpq_class;

// The text of an integer gives a rational over 1, already in lowest terms, which GMP's equality
// and comparison of rationals need.
Q Whole(std::int64_t value)
{
    // Through text, so the model shares no conversion with the code under test.
    return Q(std::to_string(value));
}

std::string Describe(const SevenPayoffs& g)
{
    std::string text = "game";
    for (const auto field : PayoffFields)
        text += " " + std::to_string(g.*field);
    return text;
}

// One player's payoffs in the cells (S11,S21), (S11,S22), (S12,S21), (S12,S22).
struct Cells {
    Q w11, w12, w21, w22;
};

Cells First(const SevenPayoffs& g)
{
    return {Whole(g.A11), Whole(g.A12), Whole(g.A21), Whole(g.A22)};
}

Cells Second(const SevenPayoffs& g, const Q& n)
{
    return {Whole(g.B11), Whole(g.B12), Whole(g.B21), n};
}

// p is the probability of S11 and q that of S21. For the matching-pennies game below with n = 0, p
// = 1/3 and q = 1/2, player two gets -1/6 + 1/6 + 1/3 + 0 = 1/3.
Q Expected(const Cells& w, const Q& p, const Q& q)
{
    const Q notP = 1 - p;
    const Q notQ = 1 - q;
    // Q(...) turns each product into a number before the sum, since gmpxx operators return
    // unevaluated expressions.
    return Q(p * q * w.w11) + Q(p * notQ * w.w12) + Q(notP * q * w.w21) + Q(notP * notQ * w.w22);
}

bool IsNashEquilibrium(const SevenPayoffs& g, const Q& n, const Q& p, const Q& q)
{
    const Cells first = First(g);
    const Cells second = Second(g, n);
    const Q u1 = Expected(first, p, q);
    const Q u2 = Expected(second, p, q);
    return u1 >= Expected(first, 1, q) && u1 >= Expected(first, 0, q) && u2 >= Expected(second, p, 1)
        && u2 >= Expected(second, p, 0);
}

// q A11 + (1 - q) A12 = q A21 + (1 - q) A22.
std::optional<Q> PlayerOneIndifference(const SevenPayoffs& g)
{
    const Q slope = Whole(g.A11) - Whole(g.A12) - Whole(g.A21) + Whole(g.A22);
    if (slope == 0)
        return std::nullopt;
    return Q((Whole(g.A22) - Whole(g.A12)) / slope);
}

// p B11 + (1 - p) B21 = p B12 + (1 - p) n.
std::optional<Q> PlayerTwoIndifference(const SevenPayoffs& g, const Q& n)
{
    const Q slope = Whole(g.B11) - Whole(g.B21) - Whole(g.B12) + n;
    if (slope == 0)
        return std::nullopt;
    return Q((n - Whole(g.B21)) / slope);
}

// A root at exactly 0 or 1 does not count, since there it coincides with a pure strategy, and an
// absent root gives false.
bool StrictlyInside(const std::optional<Q>& x)
{
    return x && *x > 0 && *x < 1;
}

using testmodel::Grid; // 0, 1 and the root where it lies inside, and the points between them

// Returns an AssertionResult so that the caller can append the piece's number to the failure text.
testing::AssertionResult SameInterval(const char* what, const ExactInterval& got, const Q& low, const Q& high)
{
    if (got.low == low && got.high == high)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << " is [" << got.low.get_str() << ";" << got.high.get_str()
                                       << "], expected [" << low.get_str() << ";" << high.get_str() << "]";
}

testing::AssertionResult AgreesWithModel(const SevenPayoffs& g, const Q& n)
{
    const GameAtN game = EvaluateAt(g, n);
    const int side = cmp(n, Whole(g.B21));
    const SideOfB21 range = side < 0 ? SideOfB21::Below : (side == 0 ? SideOfB21::At : SideOfB21::Above);
    if (game.n != n || game.range != range)
        return testing::AssertionFailure() << "wrong n or range";
    const std::optional<Q> pRoot = PlayerTwoIndifference(g, n);
    const std::optional<Q> qRoot = PlayerOneIndifference(g);
    if (game.qStar != qRoot)
        return testing::AssertionFailure() << "q* differs";
    if (game.pStar != pRoot)
        return testing::AssertionFailure() << "p* differs";

    const std::vector<Piece> shapes = EquilibriumPieces(g, range);
    if (game.pieces.size() != shapes.size())
        return testing::AssertionFailure() << game.pieces.size() << " pieces, the range has " << shapes.size();
    const auto value = [](End end, const std::optional<Q>& root) -> std::optional<Q> {
        if (end == End::Zero)
            return Q(0);
        if (end == End::One)
            return Q(1);
        return StrictlyInside(root) ? root : std::nullopt;
    };
    const Cells first = First(g);
    const Cells second = Second(g, n);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const ExactPiece& piece = game.pieces[i];
        if (!(piece.shape == shapes[i]))
            return testing::AssertionFailure() << "piece " << i << " has another shape";
        const std::optional<Q> pLow = value(shapes[i].p.low, pRoot);
        const std::optional<Q> pHigh = value(shapes[i].p.high, pRoot);
        const std::optional<Q> qLow = value(shapes[i].q.low, qRoot);
        const std::optional<Q> qHigh = value(shapes[i].q.high, qRoot);
        if (!pLow || !pHigh || !qLow || !qHigh)
            return testing::AssertionFailure() << "piece " << i << " ends at a root outside (0, 1)";
        if (auto same = SameInterval("p", piece.p, *pLow, *pHigh); !same)
            return same << " in piece " << i;
        if (auto same = SameInterval("q", piece.q, *qLow, *qHigh); !same)
            return same << " in piece " << i;
        for (const auto& [name, cells, got] :
            {std::tuple{"u1", &first, &piece.u1}, std::tuple{"u2", &second, &piece.u2}}) {
            std::vector<Q> corners = {Expected(*cells, *pLow, *qLow), Expected(*cells, *pLow, *qHigh),
                Expected(*cells, *pHigh, *qLow), Expected(*cells, *pHigh, *qHigh)};
            const auto [low, high] = std::minmax_element(corners.begin(), corners.end());
            if (auto same = SameInterval(name, *got, *low, *high); !same)
                return same << " in piece " << i;
        }
    }

    for (const Q& p : Grid(pRoot)) {
        for (const Q& q : Grid(qRoot)) {
            const bool equilibrium = IsNashEquilibrium(g, n, p, q);
            const bool listed = std::any_of(game.pieces.begin(), game.pieces.end(), [&](const ExactPiece& piece) {
                return piece.p.low <= p && p <= piece.p.high && piece.q.low <= q && q <= piece.q.high;
            });
            if (equilibrium != listed)
                return testing::AssertionFailure()
                    << (equilibrium ? "equilibrium not listed" : "listed, no equilibrium") << ": p = " << p.get_str()
                    << ", q = " << q.get_str();
        }
    }
    return testing::AssertionSuccess();
}

std::vector<SevenPayoffs> SampleGames()
{
    using testsupport::Scale;
    return testsupport::RandomGames(20261501, {Scale::Small, Scale::Full, Scale::Corners}, 6);
}

// Expects lowest terms, where the denominator is positive and so needs no lower bound. An
// unreduced value could be refused although its reduced form fits.
bool Fits64(const Q& value)
{
    static const mpz_class lowest(std::to_string(std::numeric_limits<std::int64_t>::min()));
    static const mpz_class highest(std::to_string(std::numeric_limits<std::int64_t>::max()));
    return lowest <= value.get_num() && value.get_num() <= highest && value.get_den() <= highest;
}

// Values of n in all three ranges and on both sides of -K (where p* has no
// value), whole and fractional, near and far, and at the 64-bit ends.
std::vector<Q> SampleNs(const SevenPayoffs& g)
{
    const Q b = Whole(g.B21);
    const Q minusK = Whole(g.B21) + Whole(g.B12) - Whole(g.B11);
    const Q d = Whole(g.B11) - Whole(g.B12);
    const Q big("4294967296"); // 2^32
    const Q max64(std::to_string(std::numeric_limits<std::int64_t>::max()));
    const Q min64(std::to_string(std::numeric_limits<std::int64_t>::min()));
    std::vector<Q> ns = {max64, -max64, min64, Q(max64 / (max64 - 1)), Q(-1 / max64), Q(b + 1 / max64)};
    for (const Q& offset : {Q(-2 * big), Q(-7), Q(-1), Q(-1, 3), Q(0), Q(1, 2), Q(1), Q(3), Q((7 * big + 1) / 7)})
        ns.push_back(b + offset);
    for (const Q& offset : {Q(-1), Q(-1, 4), Q(0), Q(1, 4), Q(1)})
        ns.push_back(minusK + offset);
    ns.push_back(b + d);
    for (Q& n : ns)
        n.canonicalize();
    std::erase_if(ns, [](const Q& n) { return !Fits64(n); });
    return ns;
}

// n as the user may type it: as a fraction always, as an integer when it is
// whole, and as a decimal when its denominator divides 10^18.
std::vector<std::string> Texts(const Q& n)
{
    std::vector<std::string> texts = {n.get_num().get_str() + "/" + n.get_den().get_str()};
    if (n.get_den() == 1) {
        texts.push_back(n.get_num().get_str());
        // Negative values already carry their sign, and a second one is refused by ParseN. Zero
        // gives "+0".
        if (n >= 0)
            texts.push_back("+" + n.get_num().get_str());
    }
    // Looks for the smallest power of ten that the denominator divides, so at most one decimal is
    // written. A whole n gets "5.0", while 1/3 gets none, as 3 divides no power of ten.
    mpz_class scale = 1;
    for (int digits = 1; digits <= 18; ++digits) {
        scale *= 10;
        if (scale % n.get_den() != 0)
            continue;
        const mpz_class magnitude = abs(n.get_num()) * (scale / n.get_den());
        std::string digitsText = magnitude.get_str();
        // Pads with zeros so that at least one digit stands before the point; ".25" would be
        // refused. For -1/4, two digits give magnitude 25, padded to "025", then "0.25", and the
        // sign goes in front last.
        digitsText.insert(0, static_cast<std::size_t>(std::max<int>(0, digits + 1 - int(digitsText.size()))), '0');
        digitsText.insert(digitsText.size() - static_cast<std::size_t>(digits), ".");
        texts.push_back((n < 0 ? "-" : "") + digitsText);
        break;
    }
    return texts;
}

TEST(GameAtNTest, AgreesWithTheModel)
{
    int checked = 0;
    for (const SevenPayoffs& g : SampleGames()) {
        for (const Q& n : SampleNs(g)) {
            for (const std::string& text : Texts(n)) {
                Q parsed;
                EXPECT_NO_THROW(parsed = ParseN(text)) << text;
                EXPECT_EQ(parsed, n) << text;
            }
            EXPECT_TRUE(AgreesWithModel(g, n)) << Describe(g) << ", n = " << n.get_str();
            ++checked;
        }
    }
    EXPECT_GT(checked, 27 * 3 * 6 * 15);
}

// Every payoff at a 32-bit end and n at a 64-bit end: the payoffs at (p*, q*)
// need more than 128 bits.
TEST(GameAtNTest, ExactAtTheLimits)
{
    const std::int32_t ends[] = {INT32_MIN, INT32_MAX};
    const Q max64(std::to_string(std::numeric_limits<std::int64_t>::max()));
    for (unsigned bits = 0; bits < 128; ++bits) {
        SevenPayoffs g;
        for (std::size_t i = 0; i < PayoffFields.size(); ++i)
            g.*PayoffFields[i] = ends[(bits >> i) & 1u];
        for (const Q& n : {max64, Q(-max64), Q(max64 / (max64 - 1)), Q((max64 - 1) / max64)})
            EXPECT_TRUE(AgreesWithModel(g, n)) << Describe(g) << ", n = " << n.get_str();
    }
}

struct Example {
    SevenPayoffs game;
    const char* n;
    std::size_t piece;
    std::vector<std::string> p, q, u1, u2;
};

TEST(GameAtNTest, WritesTheExamplesAsFractions)
{
    const SevenPayoffs pennies{1, -1, -1, 1, -1, 1, 1};
    const SevenPayoffs initial{10, 20, 0, 0, 10, 19, 15};
    const Example examples[] = {
        {pennies, "0", 0, {"1/3", "1/3"}, {"1/2", "1/2"}, {"0", "0"}, {"1/3", "1/3"}},
        {pennies, "1", 0, {"0", "0"}, {"0", "1/2"}, {"0", "1"}, {"1", "1"}},
        {initial, "25", 1, {"3/13", "1"}, {"1", "1"}, {"10", "10"}, {"250/13", "20"}},
    };
    for (const Example& e : examples) {
        const GameAtN game = EvaluateAt(e.game, ParseN(e.n));
        ASSERT_LT(e.piece, game.pieces.size()) << e.n;
        const ExactPiece& piece = game.pieces[e.piece];
        const auto texts = [](const ExactInterval& i) {
            return std::vector<std::string>{RationalText(i.low), RationalText(i.high)};
        };
        EXPECT_EQ(texts(piece.p), e.p) << e.n;
        EXPECT_EQ(texts(piece.q), e.q) << e.n;
        EXPECT_EQ(texts(piece.u1), e.u1) << e.n;
        EXPECT_EQ(texts(piece.u2), e.u2) << e.n;
    }
}

// Through the halves where long is 32 bits: the sign and both halves must
// survive, at the ends and across 2^31 and 2^32.
TEST(Int64Test, IntoAndOutOfGmp)
{
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // The LL on the negative mask matters: 0xFFFFFFFF alone is unsigned where int has 32 bits, and
    // negating it would give 1. min has no positive counterpart in 64 bits, so taking its
    // magnitude is the hard case.
    const std::int64_t values[] = {0, 1, -1, INT32_MAX, INT32_MIN, std::int64_t{INT32_MAX} + 1, std::int64_t{1} << 32,
        -(std::int64_t{1} << 32) - 1, 0xFFFFFFFF, -0xFFFFFFFFLL, max, min, min + 1};
    for (const std::int64_t value : values) {
        // Each direction is compared with a value made from text. A round trip alone would let two
        // opposite mistakes cancel out.
        EXPECT_EQ(FromInt64(value), mpz_class(std::to_string(value))) << value;
        EXPECT_EQ(ToInt64(mpz_class(std::to_string(value))), value) << value;
    }
}

// Of any size up to the length limit, exactly, with blanks around the sign,
// the value and the slash as a payoff has them.
TEST(ParseNTest, AcceptsIntegersDecimalsAndFractionsOfAnySize)
{
    const std::string longest = "1" + std::string(MaxExpressionLength - 1, '0'); // 10^199
    const std::pair<std::string, std::string> accepted[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+5", "5"},
        {"-5", "-5"},
        {"007", "7"},
        {"-2.5", "-5/2"},
        {"0.125", "1/8"},
        {"5.0", "5"},
        {"1.000000000000000001", "1000000000000000001/1000000000000000000"},
        {"0.3333333333333333333", "3333333333333333333/10000000000000000000"},
        {"1.0000000000000000000", "1"},
        {"7/3", "7/3"},
        {"-7/3", "-7/3"},
        {"+14/6", "7/3"},
        {"0/5", "0"},
        {"9223372036854775808", "9223372036854775808"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"1000000000000000000000000", "1000000000000000000000000"},
        {"1/9223372036854775808", "1/9223372036854775808"},
        {"36893488147419103232/18446744073709551616", "2"},
        {longest, longest},
        {"-" + std::string(MaxExpressionLength - 1, '9'), "-" + std::string(MaxExpressionLength - 1, '9')},
        {" 3", "3"},
        {"3 ", "3"},
        {"\t-2.5\t", "-5/2"},
        {"- 3", "-3"},
        {" + 7 / 3 ", "7/3"},
    };
    for (const auto& [text, value] : accepted) {
        try {
            EXPECT_EQ(RationalText(ParseN(text)), value) << text;
        } catch (const NValueError& error) {
            ADD_FAILURE() << error.Message();
        }
    }
    EXPECT_EQ(RationalText(ParseN("2,5", ',')), "5/2");
    EXPECT_EQ(RationalText(ParseN("2.5", ',')), "5/2");
    EXPECT_EQ(RationalText(ParseN(" -0,0000000000000000000001 ", ',')), "-1/10000000000000000000000");
}

TEST(ParseNTest, RefusesEverythingElseQuotingTheText)
{
    const std::string refused[] = {"", " ", ".5", "5.", "-.5", "7/-3", "-7/-3", "7/+3", "+-5", "--5", "-", "+", "/",
        "1/", "/2", "1e3", "0x10", "$10", "1.5/2", "1/2/3", "1.2.3", "2,5", "2 .5", "2. 5", "1 2", "(5)", "n", "5n",
        "\xd9\xa3", std::string("5\0", 2), "five", "\n5", "1" + std::string(MaxExpressionLength, '0'),
        " " + std::string(MaxExpressionLength, '1')};
    for (const std::string& text : refused) {
        try {
            const Q value = ParseN(text);
            ADD_FAILURE() << "'" << text << "' read as " << value.get_str();
        } catch (const NValueError& error) {
            EXPECT_EQ(error.Reason(), NValueError::Kind::Invalid) << text;
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid value of n.");
        }
    }
    EXPECT_THROW(ParseN("2,5", '.'), NValueError);
}

// A zero denominator is named as a payoff's is, whatever its form.
TEST(ParseNTest, AZeroDenominatorDividesByZero)
{
    const std::string zeros[] = {"1/0", "0/0", "-7/00", " 3 / 0 ", "1/" + std::string(MaxExpressionLength - 2, '0')};
    for (const std::string& text : zeros) {
        try {
            const Q value = ParseN(text);
            ADD_FAILURE() << "'" << text << "' read as " << value.get_str();
        } catch (const NValueError& error) {
            EXPECT_EQ(error.Reason(), NValueError::Kind::DividesByZero) << text;
            EXPECT_EQ(error.Message(), "'" + text + "' divides by zero.");
        }
    }
}

// Steps stop only where the text of n would pass the length limit.
TEST(StepNTest, StopsAtTheLengthLimit)
{
    const Q nines(std::string(MaxExpressionLength, '9')); // 10^200 - 1
    const Q big("9223372036854775807");
    EXPECT_EQ(StepN(big, 1), big + 1);
    EXPECT_EQ(StepN(-big - 1, -1), -big - 2);
    EXPECT_EQ(StepN(big / 2, 1), (big + 2) / 2);
    EXPECT_EQ(StepN(nines - 1, 1), nines);
    EXPECT_EQ(StepN(nines, 1), nines); // 10^200 has 201 digits
    EXPECT_EQ(StepN(nines, -3), nines - 3);
    EXPECT_TRUE(IsAcceptedN(nines));
    EXPECT_FALSE(IsAcceptedN(nines + 1));
    EXPECT_FALSE(IsAcceptedN(Q(1) / nines)); // "1/" and 200 nines
}

} // namespace
} // namespace nash2x2
