// SPDX-License-Identifier: MIT
#include "analysis/affine.h"

#include <array>

namespace nash2x2 {

namespace {

std::string ErrorMessage(ExpressionError::Kind kind, const std::string& text)
{
    switch (kind) {
    case ExpressionError::Kind::Invalid:
        break;
    case ExpressionError::Kind::NotLinear:
        return "'" + text + "' is not linear in n.";
    case ExpressionError::Kind::DividesByZero:
        return "'" + text + "' divides by zero.";
    }
    return "'" + text + "' is not a valid expression in n.";
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Recursive descent over
//   expression = term { ("+" | "-") term }
//   term       = unary { ("*" | "/") unary | implicit }
//   unary      = ("+" | "-") unary | primary
//   primary    = number | "n" | "(" expression ")"
// where `implicit` is a primary that starts with "n" or "(" right after a
// number or ")". A text that does not parse is refused as invalid whatever
// else is wrong with it, so a product or division that fails is only noted
// on the way and reported once the whole text has parsed.
class Parser {
public:
    explicit Parser(std::string_view text)
        : text_(text)
    {
    }

    Affine Parse()
    {
        if (text_.size() > MaxExpressionLength)
            throw Invalid();
        Next();
        Affine value = Expression();
        if (token_ != Token::End)
            throw Invalid();
        if (failure_)
            throw ExpressionError(*failure_, std::string(text_));
        return value;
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
        // GMP reads plain digits the same way in every locale.
        number_ = 0;
        number_.get_num().set_str(digits, 10);
        mpz_ui_pow_ui(number_.get_den().get_mpz_t(), 10, decimals);
        number_.canonicalize();
        token_ = Token::Number;
    }

    Affine Expression()
    {
        Affine value = Term();
        while (token_ == Token::Plus || token_ == Token::Minus) {
            const bool plus = token_ == Token::Plus;
            Next();
            const Affine rest = Term();
            value = plus ? value + rest : value - rest;
        }
        return value;
    }

    Affine Term()
    {
        Affine value = Unary();
        for (;;) {
            if (token_ == Token::Times) {
                Next();
                value = Product(value, Unary());
            } else if (token_ == Token::Divide) {
                Next();
                value = Quotient(value, Unary());
            } else if ((token_ == Token::N || token_ == Token::Open)
                && (previous_ == Token::Number || previous_ == Token::Close)) {
                value = Product(value, Primary());
            } else {
                return value;
            }
        }
    }

    Affine Unary()
    {
        if (token_ == Token::Plus || token_ == Token::Minus) {
            const bool minus = token_ == Token::Minus;
            Next();
            Affine value = Unary();
            return minus ? -value : value;
        }
        return Primary();
    }

    Affine Primary()
    {
        switch (token_) {
        case Token::Number: {
            Affine value{0, number_};
            Next();
            return value;
        }
        case Token::N:
            Next();
            return {1, 0};
        case Token::Open: {
            Next();
            Affine value = Expression();
            if (token_ != Token::Close)
                throw Invalid();
            Next();
            return value;
        }
        default:
            throw Invalid();
        }
    }

    // Linear unless both factors depend on n; the value after a failure is
    // only a stand-in so that parsing can go on.
    Affine Product(const Affine& x, const Affine& y)
    {
        if (x.a != 0 && y.a != 0) {
            Note(ExpressionError::Kind::NotLinear);
            return x;
        }
        return {x.a * y.b + y.a * x.b, x.b * y.b};
    }

    Affine Quotient(const Affine& x, const Affine& y)
    {
        if (y.a != 0) {
            Note(ExpressionError::Kind::NotLinear);
            return x;
        }
        if (y.b == 0) {
            Note(ExpressionError::Kind::DividesByZero);
            return x;
        }
        return {x.a / y.b, x.b / y.b};
    }

    std::string_view text_;
    std::size_t position_ = 0;
    Token token_ = Token::End;
    Token previous_ = Token::End;
    Rational number_;
    std::optional<ExpressionError::Kind> failure_;
};

bool HasTwoTerms(const Affine& value)
{
    return value.a != 0 && value.b != 0;
}

} // namespace

Rational Affine::At(const Rational& n) const
{
    return a * n + b;
}

int Affine::SignAt(const Rational& n) const
{
    return sgn(Rational(a * n + b));
}

Rational Affine::Root() const
{
    return -b / a;
}

Affine operator+(const Affine& x, const Affine& y)
{
    return {x.a + y.a, x.b + y.b};
}

Affine operator-(const Affine& x, const Affine& y)
{
    return {x.a - y.a, x.b - y.b};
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
    : std::runtime_error(ErrorMessage(kind, text))
    , kind_(kind)
    , message_(ErrorMessage(kind, text))
{
}

Affine ParseAffine(std::string_view text)
{
    return Parser(text).Parse();
}

std::string AffineText(const Affine& value)
{
    std::string text;
    if (value.a != 0) {
        if (value.a == 1) {
            text = "n";
        } else if (value.a == -1) {
            text = "-n";
        } else if (value.a.get_den() == 1) {
            text = RationalText(value.a) + "n";
        } else {
            // "3/2n" would read back as it should, but is easily misread as 3/(2n).
            text = (value.a < 0 ? "-(" : "(") + RationalText(abs(value.a)) + ")n";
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
    Rational below = denominator.At(n);
    if (below == 0)
        return std::nullopt;
    return Rational(numerator.At(n) / below);
}

std::optional<Ratio> MakeRatio(const Affine& numerator, const Affine& denominator)
{
    if (denominator.IsZero())
        return std::nullopt;
    if (numerator.a * denominator.b == numerator.b * denominator.a) {
        const Rational constant
            = denominator.a != 0 ? Rational(numerator.a / denominator.a) : Rational(numerator.b / denominator.b);
        return Ratio{{0, constant.get_num()}, {0, constant.get_den()}};
    }
    const std::array<const Rational*, 4> coefficients = {&numerator.a, &numerator.b, &denominator.a, &denominator.b};
    mpz_class scale = 1;
    for (const Rational* c : coefficients)
        scale = lcm(scale, c->get_den());
    std::array<mpz_class, 4> whole;
    mpz_class common = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = coefficients[i]->get_num() * (scale / coefficients[i]->get_den());
        common = gcd(common, whole[i]);
    }
    // Not proportional, so neither side is zero and `common` is not 0.
    if ((denominator.a != 0 ? sgn(denominator.a) : sgn(denominator.b)) < 0)
        common = -common;
    for (mpz_class& w : whole)
        w /= common;
    return Ratio{{whole[0], whole[1]}, {whole[2], whole[3]}};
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
    const auto side = [](const Affine& value, bool parenthesise) {
        return parenthesise ? "(" + AffineText(value) + ")" : AffineText(value);
    };
    return side(ratio.numerator, HasTwoTerms(ratio.numerator)) + "/"
        + side(below, HasTwoTerms(below) || (below.a != 0 && below.a != 1));
}

} // namespace nash2x2
