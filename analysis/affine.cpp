// SPDX-License-Identifier: MIT
#include "analysis/affine.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <type_traits>

namespace nash2x2 {

namespace {

std::string ErrorMessage(ExpressionError::Kind kind, const std::string& text)
{
    switch (kind) {
    case ExpressionError::Kind::Invalid:
        break;
    case ExpressionError::Kind::NotLinear:
        return "'" + text + "' is not linear in n";
    case ExpressionError::Kind::DividesByZero:
        return "'" + text + "' divides by zero";
    }
    return "'" + text + "' is not a valid expression in n";
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A fraction whose terms stay below 2^31 in magnitude, so that the sum or
// product of two never leaves 64 bits. Most expressions people type have
// small terms, and reading them this way allocates nothing; a result that
// would outgrow the bound poisons the value (and everything computed from
// it), and the text is then read again with GMP.
class SmallFraction {
public:
    SmallFraction() = default;
    SmallFraction(int whole)
        : num_(whole)
    {
    }

    static SmallFraction Poison()
    {
        SmallFraction poison;
        poison.den_ = 0;
        return poison;
    }

    [[nodiscard]] bool Poisoned() const { return den_ == 0; }
    [[nodiscard]] Rational ToRational() const
    {
        Rational value;
        if (num_ != 0)
            mpq_set_si(value.get_mpq_t(), static_cast<long>(num_), static_cast<unsigned long>(den_));
        return value;
    }

    SmallFraction& operator+=(const SmallFraction& y) { return Set(num_ * y.den_ + y.num_ * den_, den_ * y.den_, y); }
    SmallFraction& operator-=(const SmallFraction& y) { return Set(num_ * y.den_ - y.num_ * den_, den_ * y.den_, y); }
    SmallFraction& operator*=(const SmallFraction& y) { return Set(num_ * y.num_, den_ * y.den_, y); }
    // Only by a divisor that is not 0.
    SmallFraction& operator/=(const SmallFraction& y) { return Set(num_ * y.den_, den_ * y.num_, y); }

    friend SmallFraction operator-(SmallFraction x)
    {
        x.num_ = -x.num_;
        return x;
    }
    friend SmallFraction operator*(SmallFraction x, const SmallFraction& y) { return x *= y; }
    // Only meaningful unpoisoned; the parser checks before it trusts one.
    friend bool operator==(const SmallFraction& x, int whole) { return x.den_ == 1 && x.num_ == whole; }

private:
    static constexpr std::int64_t Bound = std::int64_t{1} << 31;

    SmallFraction& Set(std::int64_t num, std::int64_t den, const SmallFraction& other)
    {
        if (Poisoned() || other.Poisoned())
            return *this = Poison();
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const std::int64_t common = std::gcd(num, den);
        num /= common;
        den /= common;
        if (num <= -Bound || num >= Bound || den >= Bound)
            return *this = Poison();
        num_ = num;
        den_ = den;
        return *this;
    }

    std::int64_t num_ = 0;
    std::int64_t den_ = 1; // 0: poisoned
};

// A number token: its digits, those after the point included, and how many
// come after the point.
void ReadDigits(Rational& number, const std::string& digits, std::size_t decimals)
{
    // GMP reads plain digits the same way in every locale.
    number.get_num().set_str(digits, 10);
    number.get_den() = 1;
    if (decimals != 0) {
        mpz_ui_pow_ui(number.get_den().get_mpz_t(), 10, decimals);
        number.canonicalize();
    }
}

void ReadDigits(SmallFraction& number, const std::string& digits, std::size_t decimals)
{
    if (digits.size() > 9) { // 10^9 < 2^31
        number = SmallFraction::Poison();
        return;
    }
    int whole = 0;
    int scale = 1;
    for (const char digit : digits)
        whole = whole * 10 + (digit - '0');
    for (std::size_t i = 0; i < decimals; ++i)
        scale *= 10;
    number = whole;
    if (scale != 1)
        number /= scale;
}

bool Poisoned(const Rational&)
{
    return false;
}

bool Poisoned(const SmallFraction& value)
{
    return value.Poisoned();
}

template <typename Number> struct Linear {
    Number a;
    Number b;
};

// Recursive descent over
//   expression = term { ("+" | "-") term }
//   term       = unary { ("*" | "/") unary | implicit }
//   unary      = ("+" | "-") unary | primary
//   primary    = number | "n" | "(" expression ")"
// where `implicit` is a primary that starts with "n" or "(" right after a
// number or ")". A text that does not parse is refused as invalid whatever
// else is wrong with it, so a product or division that fails is only noted
// on the way and reported once the whole text has parsed. In small
// fractions, a poisoned value anywhere makes the whole reading void (Parse
// returns false), failures noted on the way included.
template <typename Coefficient> class Parser {
public:
    using Value = std::conditional_t<std::is_same_v<Coefficient, Rational>, Affine, Linear<Coefficient>>;

    explicit Parser(std::string_view text)
        : text_(text)
    {
    }

    bool Parse(Value& value)
    {
        if (text_.size() > MaxExpressionLength)
            throw Invalid();
        Next();
        Expression(value);
        if (token_ != Token::End)
            throw Invalid();
        if (poisoned_ || Poisoned(value.a) || Poisoned(value.b))
            return false;
        if (failure_)
            throw ExpressionError(*failure_, std::string(text_));
        return true;
    }

private:
    enum class Token { End, Number, N, Plus, Minus, Times, Divide, Open, Close };

    ExpressionError Invalid() const { return {ExpressionError::Kind::Invalid, std::string(text_)}; }

    void Note(ExpressionError::Kind kind)
    {
        if (!failure_)
            failure_ = kind;
    }

    void Next()
    {
        previous_ = token_;
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t'))
            ++position_;
        if (position_ == text_.size()) {
            token_ = Token::End;
            return;
        }
        const char c = text_[position_];
        if (IsDigit(c)) {
            ReadNumber();
            return;
        }
        ++position_;
        switch (c) {
        case 'n':
            token_ = Token::N;
            return;
        case '+':
            token_ = Token::Plus;
            return;
        case '-':
            token_ = Token::Minus;
            return;
        case '*':
            token_ = Token::Times;
            return;
        case '/':
            token_ = Token::Divide;
            return;
        case '(':
            token_ = Token::Open;
            return;
        case ')':
            token_ = Token::Close;
            return;
        default:
            throw Invalid();
        }
    }

    // Digits, and a point with at least one digit after it.
    void ReadNumber()
    {
        const std::size_t start = position_;
        while (position_ < text_.size() && IsDigit(text_[position_]))
            ++position_;
        std::string digits(text_.substr(start, position_ - start));
        std::size_t decimals = 0;
        if (position_ < text_.size() && text_[position_] == '.') {
            const std::size_t point = ++position_;
            while (position_ < text_.size() && IsDigit(text_[position_]))
                ++position_;
            decimals = position_ - point;
            if (decimals == 0)
                throw Invalid();
            digits += text_.substr(point, decimals);
        }
        ReadDigits(number_, digits, decimals);
        token_ = Token::Number;
    }

    // Each rule leaves its value in `value`: a parse builds few numbers, and
    // each one it need not build saves GMP allocations; the batch reads eight
    // expressions a line.
    void Expression(Value& value)
    {
        Term(value);
        std::optional<Value> rest;
        while (token_ == Token::Plus || token_ == Token::Minus) {
            const bool plus = token_ == Token::Plus;
            Next();
            Term(rest ? *rest : rest.emplace());
            if (plus) {
                value.a += rest->a;
                value.b += rest->b;
            } else {
                value.a -= rest->a;
                value.b -= rest->b;
            }
        }
    }

    void Term(Value& value)
    {
        Unary(value);
        std::optional<Value> factor;
        for (;;) {
            if (token_ == Token::Times) {
                Next();
                Unary(factor ? *factor : factor.emplace());
                Multiply(value, *factor);
            } else if (token_ == Token::Divide) {
                Next();
                Unary(factor ? *factor : factor.emplace());
                Divide(value, *factor);
            } else if ((token_ == Token::N || token_ == Token::Open)
                && (previous_ == Token::Number || previous_ == Token::Close)) {
                Primary(factor ? *factor : factor.emplace());
                Multiply(value, *factor);
            } else {
                return;
            }
        }
    }

    void Unary(Value& value)
    {
        if (token_ == Token::Plus || token_ == Token::Minus) {
            const bool minus = token_ == Token::Minus;
            Next();
            Unary(value);
            if (minus) {
                value.a = -value.a;
                value.b = -value.b;
            }
            return;
        }
        Primary(value);
    }

    void Primary(Value& value)
    {
        switch (token_) {
        case Token::Number:
            value.a = 0;
            value.b = number_;
            Next();
            return;
        case Token::N:
            value.a = 1;
            value.b = 0;
            Next();
            return;
        case Token::Open:
            Next();
            Expression(value);
            if (token_ != Token::Close)
                throw Invalid();
            Next();
            return;
        default:
            throw Invalid();
        }
    }

    // value *= factor, linear unless both depend on n; after a failure
    // `value` is only a stand-in so that parsing can go on.
    void Multiply(Value& value, const Value& factor)
    {
        // A poisoned factor may be dropped below: note it first.
        poisoned_ = poisoned_ || Poisoned(factor.a) || Poisoned(factor.b);
        if (value.a != 0 && factor.a != 0) {
            Note(ExpressionError::Kind::NotLinear);
            return;
        }
        if (factor.a == 0) {
            value.a *= factor.b;
        } else {
            value.a = factor.a * value.b;
        }
        value.b *= factor.b;
    }

    void Divide(Value& value, const Value& divisor)
    {
        poisoned_ = poisoned_ || Poisoned(divisor.a) || Poisoned(divisor.b);
        if (divisor.a != 0) {
            Note(ExpressionError::Kind::NotLinear);
            return;
        }
        if (divisor.b == 0) {
            Note(ExpressionError::Kind::DividesByZero);
            return;
        }
        value.a /= divisor.b;
        value.b /= divisor.b;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    Token token_ = Token::End;
    Token previous_ = Token::End;
    Coefficient number_;
    bool poisoned_ = false;
    std::optional<ExpressionError::Kind> failure_;
};

bool HasTwoTerms(const Affine& value)
{
    return value.a != 0 && value.b != 0;
}

} // namespace

Rational Affine::At(const Rational& n) const
{
    Rational value;
    AssignAt(n, value);
    return value;
}

void Affine::AssignAt(const Rational& n, Rational& out) const
{
    // Most payoffs and differences are constants.
    if (a == 0) {
        out = b;
        return;
    }
    // (an nn bd + bn ad nd) / (ad nd bd), reduced once: GMP's product and
    // sum would each reduce on their own.
    mpz_class& num = out.get_num();
    mpz_class& den = out.get_den();
    const bool wholeB = b.get_den() == 1;
    mpz_mul(num.get_mpz_t(), a.get_num_mpz_t(), n.get_num_mpz_t());
    if (!wholeB)
        mpz_mul(num.get_mpz_t(), num.get_mpz_t(), b.get_den_mpz_t());
    mpz_mul(den.get_mpz_t(), a.get_den_mpz_t(), n.get_den_mpz_t());
    mpz_addmul(num.get_mpz_t(), b.get_num_mpz_t(), den.get_mpz_t());
    if (!wholeB)
        mpz_mul(den.get_mpz_t(), den.get_mpz_t(), b.get_den_mpz_t());
    out.canonicalize();
}

int Affine::SignAt(const Rational& n) const
{
    if (a == 0)
        return sgn(b);
    // a n + b = (an nn bd + bn ad nd) / (ad nd bd), whose denominator is
    // positive: the sign of that numerator, with nothing reduced. Terms
    // under 2^20, as most payoffs and values of n have, in machine words:
    // each product of three stays under 2^60.
    const std::array<mpz_srcptr, 6> terms = {a.get_num_mpz_t(), n.get_num_mpz_t(), b.get_den_mpz_t(), b.get_num_mpz_t(),
        a.get_den_mpz_t(), n.get_den_mpz_t()};
    constexpr mp_limb_t Small = mp_limb_t{1} << 20;
    std::array<std::int64_t, 6> small{};
    bool fits = true;
    for (std::size_t i = 0; i < terms.size() && fits; ++i) {
        // One limb at most (mpz_getlimbn gives 0 for zero), read inline.
        const mp_limb_t magnitude = mpz_getlimbn(terms[i], 0);
        fits = mpz_size(terms[i]) <= 1 && magnitude < Small;
        if (fits) {
            const auto value = static_cast<std::int64_t>(magnitude);
            small[i] = mpz_sgn(terms[i]) < 0 ? -value : value;
        }
    }
    if (fits) {
        const std::int64_t numerator = small[0] * small[1] * small[2] + small[3] * small[4] * small[5];
        return (numerator > 0) - (numerator < 0);
    }
    return sgn(mpz_class(a.get_num() * n.get_num() * b.get_den() + b.get_num() * a.get_den() * n.get_den()));
}

Rational Affine::Root() const
{
    // -(bn ad) / (bd an), reduced once: GMP's quotient reduces crosswise
    // first, which for the small terms of most payoffs costs more than it
    // saves.
    Rational root;
    mpz_mul(root.get_num_mpz_t(), b.get_num_mpz_t(), a.get_den_mpz_t());
    mpz_neg(root.get_num_mpz_t(), root.get_num_mpz_t());
    mpz_mul(root.get_den_mpz_t(), b.get_den_mpz_t(), a.get_num_mpz_t());
    root.canonicalize();
    return root;
}

namespace {

// x + y or x - y into `out`. Payoffs mostly share a denominator (often 1),
// and then there is no common denominator to find and at most one
// reduction, where GMP's own sum always looks for both.
void SumInto(Rational& out, const Rational& x, const Rational& y, bool minus)
{
    if (x.get_den() != y.get_den()) {
        if (minus)
            out = x - y;
        else
            out = x + y;
        return;
    }
    if (minus)
        mpz_sub(out.get_num_mpz_t(), x.get_num_mpz_t(), y.get_num_mpz_t());
    else
        mpz_add(out.get_num_mpz_t(), x.get_num_mpz_t(), y.get_num_mpz_t());
    if (x.get_den() != 1) {
        out.get_den() = x.get_den();
        out.canonicalize();
    }
}

} // namespace

Affine operator+(const Affine& x, const Affine& y)
{
    Affine sum;
    SumInto(sum.a, x.a, y.a, false);
    SumInto(sum.b, x.b, y.b, false);
    return sum;
}

Affine operator-(const Affine& x, const Affine& y)
{
    Affine difference;
    SumInto(difference.a, x.a, y.a, true);
    SumInto(difference.b, x.b, y.b, true);
    return difference;
}

Affine operator-(const Affine& x)
{
    return {-x.a, -x.b};
}

Affine operator*(const Rational& factor, const Affine& x)
{
    return {factor * x.a, factor * x.b};
}

ExpressionError::ExpressionError(Kind kind, const std::string& text)
    : InputError(ErrorMessage(kind, text))
    , kind_(kind)
{
}

Affine ParseAffine(std::string_view text)
{
    Affine value;
    Linear<SmallFraction> small;
    if (Parser<SmallFraction>(text).Parse(small)) {
        value.a = small.a.ToRational();
        value.b = small.b.ToRational();
    } else {
        Parser<Rational>(text).Parse(value);
    }
    return value;
}

std::string AffineText(const Affine& value)
{
    // Appended piece by piece: "literal" + string trips a false overlap
    // warning in GCC 12's optimiser.
    std::string text;
    if (value.a != 0) {
        if (value.a == 1) {
            text += 'n';
        } else if (value.a == -1) {
            text += "-n";
        } else if (value.a.get_den() == 1) {
            text += RationalText(value.a);
            text += 'n';
        } else {
            // "3/2n" would read back as it should, but is easily misread as 3/(2n).
            text += value.a < 0 ? "-(" : "(";
            text += RationalText(abs(value.a));
            text += ")n";
        }
        if (value.b > 0)
            text += "+";
    }
    if (value.b != 0 || value.a == 0)
        text += RationalText(value.b);
    return text;
}

std::optional<Rational> Ratio::At(const Rational& n) const
{
    // One object returned on every path, built where the caller keeps it.
    std::optional<Rational> value;
    const bool whole = numerator.a.get_den() == 1 && numerator.b.get_den() == 1 && denominator.a.get_den() == 1
        && denominator.b.get_den() == 1;
    if (!whole) {
        Rational below = denominator.At(n);
        if (below != 0)
            value.emplace(numerator.At(n) / below);
        return value;
    }
    // Whole coefficients, as MakeRatio makes them: over n's denominator the
    // value is (Na nn + Nb nd) / (Da nn + Db nd), reduced once; the game at n
    // asks for q* and p* every time.
    Rational& ratio = value.emplace();
    const auto side = [&n](mpz_class& out, const Affine& x) {
        mpz_mul(out.get_mpz_t(), x.a.get_num_mpz_t(), n.get_num_mpz_t());
        mpz_addmul(out.get_mpz_t(), x.b.get_num_mpz_t(), n.get_den_mpz_t());
    };
    if (IsConstant()) {
        ratio.get_num() = numerator.b.get_num();
        ratio.get_den() = denominator.b.get_num();
    } else {
        side(ratio.get_num(), numerator);
        side(ratio.get_den(), denominator);
    }
    if (ratio.get_den() == 0) {
        value.reset();
        return value;
    }
    ratio.canonicalize();
    return value;
}

std::optional<Ratio> MakeRatio(const Affine& numerator, const Affine& denominator)
{
    // In integers from the start, in place, with GMP's own functions: every
    // temporary Rational costs allocations and a reduction, and the batch
    // makes two ratios a line. One object returned on every path, so that
    // it is built where the caller keeps it.
    std::optional<Ratio> ratio;
    if (denominator.IsZero())
        return ratio;
    ratio.emplace();
    const std::array<const Rational*, 4> coefficients = {&numerator.a, &numerator.b, &denominator.a, &denominator.b};
    const std::array<mpz_class*, 4> whole = {&ratio->numerator.a.get_num(), &ratio->numerator.b.get_num(),
        &ratio->denominator.a.get_num(), &ratio->denominator.b.get_num()};
    mpz_class scale = 1;
    for (const Rational* c : coefficients) {
        if (c->get_den() != 1)
            mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c->get_den_mpz_t());
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const Rational& c = *coefficients[i];
        if (c.get_den() == scale) {
            *whole[i] = c.get_num();
        } else {
            mpz_divexact(whole[i]->get_mpz_t(), scale.get_mpz_t(), c.get_den_mpz_t());
            *whole[i] *= c.get_num();
        }
    }
    auto& [na, nb, da, db] = whole;
    mpz_class cross;
    mpz_class other;
    mpz_mul(cross.get_mpz_t(), na->get_mpz_t(), db->get_mpz_t());
    mpz_mul(other.get_mpz_t(), nb->get_mpz_t(), da->get_mpz_t());
    if (cross == other) {
        // Proportional: the constant they make, over a constant.
        if (*da != 0) {
            mpz_swap(nb->get_mpz_t(), na->get_mpz_t());
            mpz_swap(db->get_mpz_t(), da->get_mpz_t());
        }
        *na = 0;
        *da = 0;
    }
    mpz_class common;
    for (mpz_class* w : whole)
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), w->get_mpz_t());
    // The denominator is not zero, so neither is `common`.
    if (sgn(*da != 0 ? *da : *db) < 0)
        common = -common;
    if (common != 1) {
        for (mpz_class* w : whole)
            mpz_divexact(w->get_mpz_t(), w->get_mpz_t(), common.get_mpz_t());
    }
    return ratio;
}

std::string NumeratorText(const Ratio& ratio)
{
    return AffineText(ratio.numerator);
}

std::string DenominatorText(const Ratio& ratio)
{
    return AffineText(ratio.denominator);
}

std::string RatioText(const Ratio& ratio)
{
    const Affine& below = ratio.denominator;
    if (below.a == 0 && below.b == 1)
        return NumeratorText(ratio);
    // Appended piece by piece: "literal" + string trips a false overlap
    // warning in GCC 12's optimiser.
    std::string text;
    const auto side = [&text](const Affine& value, bool parenthesise) {
        if (parenthesise)
            text += '(';
        text += AffineText(value);
        if (parenthesise)
            text += ')';
    };
    side(ratio.numerator, HasTwoTerms(ratio.numerator));
    text += '/';
    side(below, HasTwoTerms(below) || (below.a != 0 && below.a != 1));
    return text;
}

} // namespace nash2x2
