// SPDX-License-Identifier: MIT
#include "graphs/latexmath.h"

#include <cctype>
#include <string_view>

namespace nash2x2 {

namespace {

// A number of 99999 is written whole, while 100000 becomes the groups 100 and 000.
constexpr std::size_t GroupedFrom = 6; // digits; "10000" stays whole
constexpr std::string_view GroupBreak = "\\allowbreak\\,";

// Taking abs() first keeps the minus sign out of the count: with a limit of 12, a negative number
// of 12 digits is still short and one of 13 is long.
bool IsLong(const mpz_class& value)
{
    return mpz_class(abs(value)).get_str().size() > LatexShortDigits;
}

// "\frac{top}{bottom}" with a sign before it, or the same on the line.
std::string BuiltUp(bool negative, const std::string& top, const std::string& bottom, bool onTheLine)
{
    // The sign is written here alone, so a caller that passes `negative` must hand over `top`
    // without its own minus.
    std::string text = negative ? "-" : "";
    if (onTheLine) {
        text += top;
        // The space ends the command's name. Without it an "n" that follows would be read as part
        // of the command; TeX swallows the space itself.
        text += "/\\allowbreak ";
        text += bottom;
        return text;
    }
    text += "\\frac{";
    text += top;
    text += "}{";
    text += bottom;
    text += '}';
    return text;
}

bool HasTwoTerms(const Affine& value)
{
    return value.a != 0 && value.b != 0;
}

bool IsLong(const Affine& value)
{
    // One long number among the four is enough, as each of them is set as an unbreakable part of a
    // built-up fraction.
    return IsLong(value.a.get_num()) || IsLong(value.a.get_den()) || IsLong(value.b.get_num())
        || IsLong(value.b.get_den());
}

} // namespace

std::string LatexInteger(const mpz_class& value)
{
    // The digits are taken without the sign, so that a minus never counts as a place in a group.
    const std::string digits = mpz_class(abs(value)).get_str();
    std::string text = value < 0 ? "-" : "";
    if (digits.size() < GroupedFrom)
        return text + digits;
    // The first group takes what is left over, one to three digits, so that the rest divides
    // evenly: 1234567 starts with "1" and goes on with "234" and "567", and 123456 starts with a
    // full "123".
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, first);
    for (std::size_t at = first; at < digits.size(); at += 3) {
        text += GroupBreak;
        text.append(digits, at, 3);
    }
    return text;
}

std::string LatexRational(const Rational& value)
{
    // This relies on the value being in lowest terms with a positive denominator, GMP's canonical
    // form. Zero is then 0/1 and comes out as "0".
    if (value.get_den() == 1)
        return LatexInteger(value.get_num());
    const mpz_class numerator = abs(value.get_num());
    return BuiltUp(value < 0, LatexInteger(numerator), LatexInteger(value.get_den()),
        IsLong(numerator) || IsLong(value.get_den()));
}

std::string LatexAffine(const Affine& value)
{
    std::string text;
    if (value.a != 0) {
        const mpz_class numerator = abs(value.a.get_num());
        const mpz_class& denominator = value.a.get_den();
        // A coefficient of one is left unwritten: 1/2 n has "n" on top, 3/2 n has "3n".
        const std::string top = numerator == 1 ? "n" : LatexInteger(numerator) + "n";
        // A whole coefficient needs no fraction. A long one is put in parentheses on the line with
        // n after them, so that n cannot be read as part of the denominator; the numerator is then
        // written even when it is 1.
        if (denominator == 1)
            text = (value.a < 0 ? "-" : "") + top;
        else if (IsLong(numerator) || IsLong(denominator))
            text = (value.a < 0 ? "-(" : "(") + LatexInteger(numerator) + "/\\allowbreak " + LatexInteger(denominator)
                + ")\\,n";
        else
            text = BuiltUp(value.a < 0, top, LatexInteger(denominator), false);
        // Only a positive constant needs a sign written here, as LatexRational() puts the minus
        // before a negative one.
        if (value.b > 0)
            text += '+';
    }
    // A zero constant is dropped after an n term, but written when there is none, so that the
    // result is "0" and never empty.
    if (value.b != 0 || value.a == 0)
        text += LatexRational(value.b);
    return text;
}

std::string LatexRatio(const Ratio& ratio)
{
    const Affine& top = ratio.numerator;
    const Affine& bottom = ratio.denominator;
    // The quotient is written as one rational, so 6 over 8 comes out as 3/4. The constant term
    // below must not be zero here, as GMP cannot divide by it.
    if (ratio.IsConstant())
        return LatexRational(Rational(top.b / bottom.b));
    if (bottom.a == 0 && bottom.b == 1)
        return LatexAffine(top);
    if (IsLong(top) || IsLong(bottom)) {
        const auto side = [](const Affine& value) {
            // A side that contains n gets parentheses, as the slash would otherwise bind to its
            // nearest term only; a plain number stands bare, as in "2/(3n+2)".
            return HasTwoTerms(value) || value.a != 0 ? "(" + LatexAffine(value) + ")" : LatexAffine(value);
        };
        return side(top) + "/\\allowbreak " + side(bottom);
    }
    // A numerator "-n" reads better with its sign before the fraction.
    const bool negative = !HasTwoTerms(top) && (top.a < 0 || (top.a == 0 && top.b < 0));
    // The numerator is negated when the sign goes in front, so that it is not written twice: -n
    // over 4 gives "-\frac{n}{4}". With two terms, as in -n+1, the sign stays inside.
    return BuiltUp(negative, LatexAffine(negative ? -top : top), LatexAffine(bottom), false);
}

std::size_t LatexSpan(const std::string& formula)
{
    // For example, "\frac{n}{2}-2" counts n, 2, the minus and 2, which makes 4.
    std::size_t span = 0;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == '\\') {
            // A command sets at most one sign; "\," and "\allowbreak" none.
            std::size_t end = i + 1;
            // The cast matters because isalpha() is undefined for negative values, which the bytes
            // of a UTF-8 character can be where char is signed.
            while (end < formula.size() && std::isalpha(static_cast<unsigned char>(formula[end])) != 0)
                ++end;
            const std::string_view name(formula.data() + i + 1, end - i - 1);
            if (name == "in" || name == "le" || name == "ge" || name == "infty")
                ++span;
            // The loop's own increment comes on top of this. After a named command it lands on the
            // next character; after one like "\," the name is empty and the punctuation mark is
            // skipped too.
            i = end > i + 1 ? end - 1 : end;
        } else if (c != '{' && c != '}' && c != ' ' && c != '^' && c != '_'
            && (static_cast<unsigned char>(c) & 0xC0U) != 0x80U) { // a UTF-8 character counts once
            ++span;
        }
    }
    return span;
}

} // namespace nash2x2
