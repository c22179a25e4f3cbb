// SPDX-License-Identifier: MIT
// Payoffs as expressions in n: reading, the canonical text, and ratios.
//
// Besides tables of texts, random expressions are built here as trees whose
// value the test computes itself, written with random blanks, implicit
// products and only the parentheses that precedence needs; the reader must
// find the same value.
#include "analysis/affine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {
namespace {

using Q = mpq_class;
using Kind = ExpressionError::Kind;

// A NUL is spelled out as the two characters \0, so a failing case such as "1" followed by a NUL
// stays visible in the test log. Other control characters, a newline or a tab for instance, pass
// through unchanged.
std::string Quoted(const std::string& text)
{
    std::string shown;
    for (const char c : text)
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "'" + shown + "'";
}

// The canonical text is not only compared with the writer's output. The first test also feeds it
// back to the reader, so an entry must itself be a valid expression of the same value.
struct Accepted {
    std::string text;
    std::string canonical;
};

TEST(ParseAffineTest, ReadsExpressionsAndWritesTheirCanonicalText)
{
    // The order of * and / decides several entries. In "6/3n/2" the steps are 6/3 = 2, then 2n,
    // then 2n/2 = n; had the implicit product bound tighter than the division, the text would
    // divide by 3n and be refused.
    const Accepted cases[] = {
        {"n", "n"},
        {"-n", "-n"},
        {"+n", "n"},
        {"2n", "2n"},
        {"2 n", "2n"},
        {" 2n - 1 ", "2n-1"},
        {"\t n \t", "n"},
        {"3(n+1)", "3n+3"},
        {"3 (n+1)", "3n+3"},
        {"(n-4)/2", "(1/2)n-2"},
        {"n/2", "(1/2)n"},
        {"3/2n", "(3/2)n"}, // implicit product as * and /, left to right
        {"6/3n/2", "n"},
        {"2/3(n+3)", "(2/3)n+2"},
        {"0.5n", "(1/2)n"},
        {"1.25", "5/4"},
        {"0.0", "0"},
        {"007", "7"},
        {"--3", "3"},
        {"-+-3", "3"},
        {"2*-3", "-6"},
        {"2--3", "5"},
        {"- 3", "-3"},
        {"-(n+1)", "-n-1"},
        {"-2n+1", "-2n+1"},
        {"n-(-n)", "2n"},
        {"1-2-3", "-4"}, // left to right
        {"8/4/2", "1"},
        {"2+3*4", "14"},
        {"(2+3)*4", "20"},
        {"2(3)", "6"},
        {"(2)(n)", "2n"},
        {"( n + 1 ) ( 2 )", "2n+2"},
        {"-(3/2)n", "-(3/2)n"},
        {"(3/2)n+1/2", "(3/2)n+1/2"},
        {"n-1/2", "n-1/2"},
        {"-0", "0"},
        {"0n", "0"},
        {"n-n", "0"},
        // A product is refused only when both factors have a non-zero
        // coefficient of n, whatever they look like.
        {"(n-n)*n", "0"},
        {"n*(2n-2n+3)", "3n"},
        {"n*0", "0"},
        // A division only when the divisor has one.
        {"4n/(n-n+2)", "2n"},
        {"1/(n-n+2)", "1/2"},
        {"2147483647n-2147483648", "2147483647n-2147483648"},
        {"-2147483648/2147483647n", "-(2147483648/2147483647)n"},
        {"0.0000000000000000000000000000001", "1/10000000000000000000000000000000"},
    };
    for (const auto& [text, canonical] : cases) {
        // The exception is caught inside the loop, so one refused text is reported as a failure
        // and the remaining cases still run.
        try {
            const Affine value = ParseAffine(text);
            EXPECT_EQ(AffineText(value), canonical) << Quoted(text);
            // Reading the canonical text back checks the value as well as the spelling, since
            // comparing texts alone would not show that the reader understands what the writer
            // produces.
            const Affine again = ParseAffine(canonical);
            EXPECT_TRUE(again == value) << Quoted(text) << " written as " << canonical;
        } catch (const ExpressionError& error) {
            ADD_FAILURE() << error.Message();
        }
    }
}

// The text is a std::string because one case holds a NUL, which a plain character pointer would
// treat as the end.
struct Refused {
    std::string text;
    Kind kind;
};

TEST(ParseAffineTest, RefusesQuotingTheWholeText)
{
    // This is one digit and MaxExpressionLength blanks, one character over the limit. Trailing
    // blanks are otherwise accepted, so only the length can make it invalid.
    const std::string tooLong = "1" + std::string(MaxExpressionLength, ' ');
    // The reader can't report an arithmetic failure as soon as it meets one. In "1/0)" the
    // division by zero comes first, but the stray parenthesis after it makes the whole text
    // Invalid. Only for a text that parses to its end does the leftmost arithmetic failure decide
    // the kind.
    const Refused cases[] = {
        {"2n+", Kind::Invalid},
        {"n2", Kind::Invalid},
        {"(n+1", Kind::Invalid},
        {"n+1)", Kind::Invalid},
        {"1e3", Kind::Invalid},
        {"", Kind::Invalid},
        {"  ", Kind::Invalid},
        {"()", Kind::Invalid},
        {"2 3", Kind::Invalid},
        {"n n", Kind::Invalid},
        {"n(2)", Kind::Invalid}, // only a number or ")" multiplies by juxtaposition
        {"2n(3)", Kind::Invalid},
        {"(n)2", Kind::Invalid},
        {"1.", Kind::Invalid},
        {".5", Kind::Invalid},
        {"1..2", Kind::Invalid},
        {"1.2.3", Kind::Invalid},
        {"2,5", Kind::Invalid},
        {"N", Kind::Invalid},
        {"2\xc3\x97n", Kind::Invalid},
        {"*2", Kind::Invalid},
        {"2*", Kind::Invalid},
        {"+", Kind::Invalid},
        {"n--", Kind::Invalid},
        {"1/", Kind::Invalid},
        {"1\n", Kind::Invalid},
        {std::string("1\0", 2), Kind::Invalid},
        {tooLong, Kind::Invalid},
        // A text that does not parse is invalid, whatever else is wrong.
        {"n*n+", Kind::Invalid},
        {"1/0)", Kind::Invalid},
        {"n*n", Kind::NotLinear},
        {"2n*n", Kind::NotLinear},
        {"(n+1)(n-1)", Kind::NotLinear},
        {"1/(n-1)", Kind::NotLinear},
        {"n/n", Kind::NotLinear},
        {"0/n", Kind::NotLinear},
        {"n*n/0", Kind::NotLinear}, // the first failure from the left
        {"n/0", Kind::DividesByZero},
        {"1/(n-n)", Kind::DividesByZero},
        {"1/0.0", Kind::DividesByZero},
        {"n/(2-2)", Kind::DividesByZero},
        {"1/0*n*n", Kind::DividesByZero},
    };
    for (const auto& [text, kind] : cases) {
        // The last branch takes whatever kind is neither Invalid nor NotLinear, so a further kind
        // would need its own ending here.
        const std::string ending = kind == Kind::Invalid ? " is not a valid expression in n."
            : kind == Kind::NotLinear                    ? " is not linear in n."
                                                         : " divides by zero.";
        try {
            // ParseAffine has to throw here. If it returns, the value it found is printed to show
            // how the text was misread.
            const Affine value = ParseAffine(text);
            ADD_FAILURE() << Quoted(text) << " read as " << AffineText(value);
        } catch (const ExpressionError& error) {
            EXPECT_EQ(error.Reason(), kind) << Quoted(text);
            // The expected message is built from the raw text, because Message() must carry a NUL
            // unchanged. Quoted serves only the failure output.
            EXPECT_EQ(error.Message(), "'" + text + "'" + ending) << Quoted(text);
        }
    }
}

// Values that outgrow 2^31 on the way, in a numerator or a denominator,
// whether the result is small again or not, and failures found only past
// that point: each must read as exactly as any other text.
TEST(ParseAffineTest, ReadsValuesThatGrowBeyond32Bits)
{
    // The numbers sit on either side of a limit or cancel exactly. 46340*46340 is 2147395600 and
    // still fits in a signed 32-bit word, while 46341*46341 is 2147488281 and does not. The twenty
    // divisions by 3 build the denominator 3486784401, which the final factor removes again.
    const Accepted accepted[] = {
        {"65536*65536/65536", "65536"},
        {"2147483647+1-1", "2147483647"},
        {"2147483648", "2147483648"},
        {"-2147483648n", "-2147483648n"},
        {"1/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3*3486784401", "1"},
        {"0.000000001*1000000000n", "n"},
        {"0.0000000001", "1/10000000000"},
        {"1234567890123n+1/7", "1234567890123n+1/7"},
        {"46341*46341", "2147488281"},
        {"46340*46340", "2147395600"},
        {"(65536*65536-4294967296)*n*n", "0"},
        {"n*65536*65536/4294967296", "n"},
        {"(1/65536)/65536*4294967296n-3", "n-3"},
    };
    for (const auto& [text, canonical] : accepted) {
        try {
            EXPECT_EQ(AffineText(ParseAffine(text)), canonical) << Quoted(text);
        } catch (const ExpressionError& error) {
            ADD_FAILURE() << error.Message();
        }
    }
    // These texts would change their outcome under 32-bit wrapping. 65536*65536 is 2^32, which
    // wraps to 0; the product with n would then have no n left in it, and a second n would be
    // accepted instead of refused as NotLinear.
    const Refused refused[] = {
        {"65536*65536*n*n", Kind::NotLinear},
        {"n/(65536*65536-4294967296)", Kind::DividesByZero},
        {"1/(n*65536*65536)", Kind::NotLinear},
        {"4294967296*n/0", Kind::DividesByZero},
        {"4294967296*n*n+", Kind::Invalid},
    };
    for (const auto& [text, kind] : refused) {
        try {
            const Affine value = ParseAffine(text);
            ADD_FAILURE() << Quoted(text) << " read as " << AffineText(value);
        } catch (const ExpressionError& error) {
            EXPECT_EQ(error.Reason(), kind) << Quoted(text);
        }
    }
}

TEST(ParseAffineTest, TakesTextsUpToTheLengthLimit)
{
    const std::size_t limit = MaxExpressionLength;
    // The nested case is depth + 2 + depth characters long, since "n " adds two. With a limit of
    // 256, depth is 127 and the text has exactly 256 characters; the case fills the limit exactly
    // only when the limit is even.
    const std::size_t depth = (limit - 1) / 2;
    // The expected texts follow from the limit. An even number of minus signs cancels out. In the
    // decimal case, limit - 3 zeros and a 1 make limit - 2 places: with a limit of 5, "0.001"
    // becomes "1/1000".
    const Accepted cases[] = {
        {"n" + std::string(limit - 1, ' '), "n"},
        {std::string(limit - 1, '-') + "n", (limit - 1) % 2 == 0 ? "n" : "-n"},
        {std::string(depth, '(') + "n " + std::string(depth, ')'), "n"},
        {"1" + std::string(limit - 1, '0'), "1" + std::string(limit - 1, '0')},
        {"0." + std::string(limit - 3, '0') + "1", "1/1" + std::string(limit - 2, '0')},
    };
    for (const auto& [text, canonical] : cases) {
        ASSERT_LE(text.size(), limit);
        try {
            EXPECT_EQ(AffineText(ParseAffine(text)), canonical) << Quoted(text);
        } catch (const ExpressionError& error) {
            ADD_FAILURE() << error.Message();
        }
        // A trailing blank changes nothing in a shorter text, so the refusal can only come from
        // the length. This relies on each case filling the limit completely.
        EXPECT_THROW(ParseAffine(text + " "), ExpressionError) << Quoted(text) << " and a blank";
    }
}

// A random linear expression, its value found here and its text written
// with only the parentheses precedence needs: a sum (level 0), a product or
// quotient (1), a signed operand (2), or a number, n or parenthesised
// expression (3).
struct Expression {
    std::string text;
    // The value is a n + b. Both parts come from the maker's own arithmetic and never from
    // ParseAffine, which keeps the comparison independent.
    Q a, b;
    int level = 3;
};

// Make picks a shape, gets its operands by recursion and joins both their texts and their values.
// Operands that bind too loosely for their place are parenthesised by AtLeast, so text and value
// stay in step at each level.
class ExpressionMaker {
public:
    explicit ExpressionMaker(std::mt19937_64& random)
        : random_(random)
    {
    }

    // With constant set, the result has a == 0; each branch keeps this by passing the flag on to
    // its operands. The depth falls by one on each call and depth 0 gives a leaf, so the recursion
    // ends.
    Expression Make(int depth, bool constant)
    {
        if (depth == 0 || Chance(4))
            return Leaf(constant);
        switch (Pick(6)) {
        case 0: {
            Expression x = Make(depth - 1, constant);
            // The right operand of a sum needs at least level 1 because + and - group from the
            // left. 1-(2+3) is -4, but without the parentheses 1-2+3 would be 2. The left operand
            // can be a bare sum.
            const Expression y = AtLeast(1, depth - 1, constant);
            const bool plus = Chance(2);
            // The Q(...) around each branch is needed because GMP's sum and difference are
            // expression objects of different types, which the conditional operator could not
            // combine.
            return {x.text + Blank() + (plus ? "+" : "-") + Blank() + y.text, plus ? Q(x.a + y.a) : Q(x.a - y.a),
                plus ? Q(x.b + y.b) : Q(x.b - y.b), 0};
        }
        case 1: {
            const Expression x = AtLeast(1, depth - 1, constant);
            // If x contains n, y is forced to be constant, so the product stays linear. Otherwise
            // y may contain n, unless the caller asked for a constant.
            const Expression y = AtLeast(2, depth - 1, constant || x.a != 0 || Chance(2));
            // The n squared term x.a * y.a is zero because at least one factor is constant. That
            // leaves the two cross products as the coefficient of n.
            return {x.text + Blank() + "*" + Blank() + y.text, Q(x.a * y.b + y.a * x.b), Q(x.b * y.b), 1};
        }
        case 2: {
            const Expression x = AtLeast(1, depth - 1, constant);
            // A divisor must be constant for the quotient to be linear, and it needs level 2
            // because 8/(4/2) is 4 while 8/4/2 is 1.
            Expression y = AtLeast(2, depth - 1, true);
            // The divisor has no n, so b alone tells whether it is zero. A zero divisor is
            // replaced by a plain 7, text and value together, since this test wants only
            // expressions that can be read.
            if (y.b == 0)
                y = {"7", 0, 7, 3};
            return {x.text + Blank() + "/" + Blank() + y.text, Q(x.a / y.b), Q(x.b / y.b), 1};
        }
        case 3: {
            // Juxtaposition: after a number or ")", a primary that opens with
            // "n" or "(".
            Expression x = AtLeast(1, depth - 1, constant);
            // An operand such as "2*n" ends in n, and the reader refuses a factor placed directly
            // after that, as in "n(2)". Parentheses give it the ending it needs.
            if (const char last = x.text.back(); last != ')' && (last < '0' || last > '9'))
                x = Parenthesised(x);
            // A bare number can't stand here: 2 followed by 3 would read as 23, or be refused with
            // a blank between. A bare n is allowed only if x has no n and the result need not be
            // constant.
            Expression y = (x.a == 0 && !constant && Chance(2)) ? Expression{"n", 1, 0, 3}
                                                                : Parenthesised(Make(depth - 1, constant || x.a != 0));
            return {x.text + Blank() + y.text, Q(x.a * y.b + y.a * x.b), Q(x.b * y.b), 1};
        }
        case 4: {
            // Level 2 lets one sign follow another, as in "--3", while a product or a sum under
            // the sign gets parentheses.
            const Expression x = AtLeast(2, depth - 1, constant);
            // The second draw takes place only when the first fails, so minus has odds of 1/2 +
            // 1/4 = 3/4.
            const bool minus = Chance(2) || Chance(2);
            return {(minus ? "-" : "+") + Blank() + x.text, minus ? Q(-x.a) : x.a, minus ? Q(-x.b) : x.b, 2};
        }
        default:
            return Parenthesised(Make(depth - 1, constant));
        }
    }

    // This is public because the test also puts blanks around the finished text. It gives only
    // spaces and tabs, since the reader refuses a newline.
    std::string Blank()
    {
        static const char* const blanks[] = {" ", "  ", "\t"};
        return Chance(3) ? blanks[Pick(3)] : "";
    }

private:
    // True once in oneIn draws on average, so Chance(4) makes Make stop early a quarter of the
    // time.
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    Expression Parenthesised(const Expression& x) { return {"(" + Blank() + x.text + Blank() + ")", x.a, x.b, 3}; }

    // Make chooses the level freely, and the parentheses come afterwards if it is too low. Asked
    // for level 1, a sum (0) is wrapped and a product (1) stays bare.
    Expression AtLeast(int level, int depth, bool constant)
    {
        Expression x = Make(depth, constant);
        return x.level < level ? Parenthesised(x) : x;
    }

    Expression Leaf(bool constant)
    {
        if (!constant && Chance(2))
            return {"n", 1, 0, 3};
        const int whole = Pick(30);
        if (Chance(3)) {
            const int places = 1 + Pick(3);
            int digits = Pick(1000);
            std::string decimals;
            // Digits are taken from the low end and put in front. With two places, 345 gives "5"
            // and then "45", and the 3 is dropped; a number with too few digits is padded with
            // zeros.
            for (int i = 0; i < places; ++i, digits /= 10)
                decimals.insert(decimals.begin(), static_cast<char>('0' + digits % 10));
            // A whole part of 12 with decimals "45" becomes "1245/100", reduced below to 249/20.
            // Base 10 is given explicitly because a whole part of 0 leaves a leading zero, which
            // GMP would otherwise take as a sign of octal.
            Q value(std::to_string(whole) + decimals + "/1" + std::string(places, '0'), 10);
            value.canonicalize();
            return {std::to_string(whole) + "." + decimals, 0, value, 3};
        }
        return {std::to_string(whole), 0, whole, 3};
    }

    // The generator belongs to the caller and must outlive the maker. Each draw advances it, so
    // adding or reordering draws changes all the later expressions.
    std::mt19937_64& random_;
};

TEST(ParseAffineTest, ReadsRandomExpressionsToTheirValue)
{
    std::mt19937_64 random(77031);
    ExpressionMaker maker(random);
    int checked = 0;
    while (checked < 5000) {
        Expression e = maker.Make(5, false);
        e.text = maker.Blank() + e.text + maker.Blank();
        // A text over the limit is skipped without being counted, so the loop still checks 5000
        // readable ones.
        if (e.text.size() > MaxExpressionLength)
            continue;
        // GMP compares rationals by numerator and denominator, so equality needs both sides in
        // lowest terms.
        e.a.canonicalize();
        e.b.canonicalize();
        try {
            const Affine value = ParseAffine(e.text);
            EXPECT_EQ(value.a, e.a) << Quoted(e.text);
            EXPECT_EQ(value.b, e.b) << Quoted(e.text);
        } catch (const ExpressionError& error) {
            ADD_FAILURE() << error.Message();
        }
        ++checked;
    }
}

Q RandomRational(std::mt19937_64& random)
{
    // Small values, whole and not, and values far beyond 64 bits.
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<long> small(-12, 12);
    std::uniform_int_distribution<long> big(-2147483647L, 2147483647L);
    Q value;
    switch (kind(random)) {
    case 0:
        value = small(random);
        break;
    case 1:
        // The remainder lies in 0 to 6, so the denominator lies in 1 to 7 and is never zero.
        value = Q(mpz_class(small(random)), mpz_class(1 + (small(random) + 12) % 7));
        break;
    case 2:
        // The first factor is made an mpz_class before multiplying, so the product is formed in
        // GMP and can't overflow a long. The mask leaves 0 to 2^31 - 1 even for a negative draw,
        // so adding 1 keeps the denominator positive.
        value = Q(
            mpz_class(mpz_class(big(random)) * big(random) * big(random)), mpz_class(1 + (big(random) & 0x7fffffff)));
        break;
    default:
        value = 0;
    }
    value.canonicalize();
    return value;
}

// The sign of a n + b against the value itself, for terms on both sides of
// 2^20, where the sign is taken in machine words below and with GMP above,
// and for values that cancel exactly.
TEST(AffineSignTest, SignAtIsTheSignOfTheValue)
{
    std::mt19937_64 random(2027);
    const std::vector<long> magnitudes = {1, 3, (1L << 19) + 1, (1L << 20) - 1, 1L << 20, (1L << 20) + 1,
        (1L << 22) - 1, (1L << 23) - 1, (1L << 31) - 1, 1L << 40};
    std::uniform_int_distribution<std::size_t> pick(0, magnitudes.size() - 1);
    std::bernoulli_distribution negative(0.5);
    // Taking off 0, 1 or 2 moves a value across its boundary: 2^20 + 1 can become 2^20 or 2^20 -
    // 1. From 1 it gives 1, 0 or -1, so zero terms occur too.
    const auto term = [&]() {
        const long value = magnitudes[pick(random)] - static_cast<long>(random() % 3);
        return negative(random) ? -value : value;
    };
    // A denominator must not be zero, and a magnitude of 1 less 1 would make it so. The lower
    // bound of 1 prevents that.
    const auto positive = [&]() { return std::max(1L, magnitudes[pick(random)] - static_cast<long>(random() % 3)); };
    const auto fraction = [&]() {
        Rational value{mpz_class{term()}, mpz_class{positive()}};
        value.canonicalize();
        return value;
    };
    for (int i = 0; i < 20000; ++i) {
        const Rational a = fraction();
        const Rational n = fraction();
        // Every third b cancels a n exactly.
        const Rational b = i % 3 == 0 ? Rational(-(a * n)) : fraction();
        const Affine f{a, b};
        EXPECT_EQ(f.SignAt(n), sgn(Rational(a * n + b))) << f.a << " n + " << f.b << " at n = " << n;
    }
    // Terms of a whole machine word and more: 2^63, whose negation does not
    // fit in one, and 2^64 + 2^63, whose low word alone is 2^63.
    for (const char* big : {"9223372036854775808", "27670116110564327424"}) {
        // The number is read from text because neither value fits in a signed 64-bit integer.
        const mpz_class value(big);
        for (const Rational& a : {Rational(value), Rational(-value), Rational(1, 3)}) {
            // Rational(value, 7) needs no canonicalize: the two values leave remainders 1 and 3
            // when divided by 7, so the fraction is already in lowest terms.
            for (const Rational& n : {Rational(-value), Rational(value, 7), Rational(-2)}) {
                for (const Rational& b : {Rational(0), Rational(value), Rational(-(a * n))}) {
                    const Affine f{a, b};
                    EXPECT_EQ(f.SignAt(n), sgn(Rational(a * n + b))) << f.a << " n + " << f.b << " at n = " << n;
                }
            }
        }
    }
}

TEST(AffineTextTest, EveryCanonicalTextReadsBackToItself)
{
    std::mt19937_64 random(4401);
    for (int i = 0; i < 3000; ++i) {
        const Affine value{RandomRational(random), RandomRational(random)};
        const std::string text = AffineText(value);
        try {
            const Affine read = ParseAffine(text);
            EXPECT_TRUE(read == value) << text;
            EXPECT_EQ(AffineText(read), text);
        } catch (const ExpressionError& error) {
            ADD_FAILURE() << error.Message();
        }
    }
}

struct RatioCase {
    const char* numerator;
    const char* denominator;
    std::optional<std::vector<std::string>> texts; // numerator, denominator, one line
};

TEST(RatioTest, LowestIntegerTermsAndTheirTexts)
{
    using Texts = std::vector<std::string>;
    // Signs and fractions move until both sides are whole. For "1/2n" over "1/3n+1/6", multiplying
    // both by 6 gives 3n and 2n+1. The one-line text keeps the parentheses in "1/(3n)" because
    // "1/3n" would read as (1/3)n.
    const RatioCase cases[] = {
        {"-n/2", "-2", Texts{"n", "4", "n/4"}},
        {"1", "3/2n+1", Texts{"2", "3n+2", "2/(3n+2)"}},
        {"-3", "-4", Texts{"3", "4", "3/4"}},
        {"n-1", "-2n-3", Texts{"-n+1", "2n+3", "(-n+1)/(2n+3)"}},
        {"1/2n", "1/3n+1/6", Texts{"3n", "2n+1", "3n/(2n+1)"}},
        {"n+1", "n", Texts{"n+1", "n", "(n+1)/n"}},
        {"1", "3n", Texts{"1", "3n", "1/(3n)"}},
        {"6", "-4n", Texts{"-3", "2n", "-3/(2n)"}},
        {"4n+6", "-2", Texts{"-2n-3", "1", "-2n-3"}},
        {"2n", "4", Texts{"n", "2", "n/2"}},
        {"n", "-4", Texts{"-n", "4", "-n/4"}},
        {"-1", "1", Texts{"-1", "1", "-1"}},
        // Proportional sides are the constant they make.
        {"2n+2", "n+1", Texts{"2", "1", "2"}},
        {"-n-1", "2n+2", Texts{"-1", "2", "-1/2"}},
        {"3n", "4n", Texts{"3", "4", "3/4"}},
        {"0", "n+1", Texts{"0", "1", "0"}},
        {"0", "-5", Texts{"0", "1", "0"}},
        {"3", "0", std::nullopt},
        {"n", "n-n", std::nullopt},
    };
    for (const auto& [numerator, denominator, texts] : cases) {
        const std::optional<Ratio> ratio = MakeRatio(ParseAffine(numerator), ParseAffine(denominator));
        const std::string name = std::string("(") + numerator + ")/(" + denominator + ")";
        // This must stop the test on a mismatch, because the comparison below dereferences texts
        // whenever a ratio exists.
        ASSERT_EQ(ratio.has_value(), texts.has_value()) << name;
        if (ratio) {
            // The extra parentheses keep the commas inside the braces from being taken as
            // separators between macro arguments.
            EXPECT_EQ((Texts{NumeratorText(*ratio), DenominatorText(*ratio), RatioText(*ratio)}), *texts) << name;
        }
    }
}

// The same function of n, in the form promised: integers without a common
// factor, the denominator's leading coefficient positive, and a constant
// wherever the two sides are proportional.
TEST(RatioTest, KeepsTheFunctionInLowestTerms)
{
    std::mt19937_64 random(90210);
    for (int i = 0; i < 3000; ++i) {
        const Affine x{RandomRational(random), RandomRational(random)};
        const Affine y{RandomRational(random), RandomRational(random)};
        const std::optional<Ratio> ratio = MakeRatio(x, y);
        const std::string name = "(" + AffineText(x) + ")/(" + AffineText(y) + ")";
        // Only a denominator that is zero for every n gives no ratio. One that is zero at a single
        // n, such as n+1, still does.
        ASSERT_EQ(ratio.has_value(), y.a != 0 || y.b != 0) << name;
        if (!ratio)
            continue;
        const Affine& top = ratio->numerator;
        const Affine& bottom = ratio->denominator;
        // x / y = top / bottom as functions: x bottom = top y, term by term.
        EXPECT_EQ(Q(x.a * bottom.a), Q(top.a * y.a)) << name;
        // This is the coefficient of n in the two cross products. Comparing products instead of
        // quotients avoids dividing by a side that may be zero.
        EXPECT_EQ(Q(x.a * bottom.b + x.b * bottom.a), Q(top.a * y.b + top.b * y.a)) << name;
        EXPECT_EQ(Q(x.b * bottom.b), Q(top.b * y.b)) << name;

        // Starting from 0 works because gcd(0, c) is |c|, and zero coefficients then leave the
        // result alone. A zero ratio must therefore be kept as 0/1, since 0/5 would end with a
        // common factor of 5.
        mpz_class common = 0;
        for (const Q* c : {&top.a, &top.b, &bottom.a, &bottom.b}) {
            EXPECT_EQ(c->get_den(), 1) << name;
            common = gcd(common, c->get_num());
        }
        EXPECT_EQ(common, 1) << name;
        EXPECT_GT(bottom.a != 0 ? bottom.a : bottom.b, 0) << name;
        // Equal cross products mean that one side is a multiple of the other, as with 2n+2 over
        // n+1, where 2*1 == 2*1. A zero numerator counts as well.
        const bool proportional = x.a * y.b == x.b * y.a;
        EXPECT_EQ(top.a == 0 && bottom.a == 0, proportional) << name;
        if (bottom.a == 0 && bottom.b == 1) {
            // A whole denominator leaves an affine text, which reads back.
            EXPECT_TRUE(ParseAffine(RatioText(*ratio)) == top) << name;
        }
    }
}

} // namespace
} // namespace nash2x2
