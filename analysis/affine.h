// SPDX-License-Identifier: MIT
// Payoffs that are functions of n: affine expressions a n + b with exact
// rational coefficients, read from what the user types and written back in
// one canonical form, and ratios of two of them (q* and p*) in lowest
// integer terms.
#pragma once

#include "analysis/errors.h"
#include "analysis/rational.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nash2x2 {

// a n + b.
struct Affine {
    Rational a; // the coefficient of n
    Rational b;

    [[nodiscard]] bool IsConstant() const { return a == 0; }
    [[nodiscard]] bool IsZero() const { return a == 0 && b == 0; }
    [[nodiscard]] Rational At(const Rational& n) const;
    // The same into `out` (not n itself), without a temporary: the game at
    // n takes many.
    void AssignAt(const Rational& n, Rational& out) const;
    [[nodiscard]] int SignAt(const Rational& n) const; // -1, 0 or 1
    // Where a n + b = 0; only for a non-constant expression.
    [[nodiscard]] Rational Root() const;

    friend bool operator==(const Affine& x, const Affine& y) { return x.a == y.a && x.b == y.b; }
};

Affine operator+(const Affine& x, const Affine& y);
Affine operator-(const Affine& x, const Affine& y);
Affine operator-(const Affine& x);
Affine operator*(const Rational& factor, const Affine& x);

// A text that is not an affine expression in n.
class ExpressionError : public InputError {
public:
    enum class Kind {
        Invalid, // does not parse, is empty or longer than MaxExpressionLength
        NotLinear, // a product of two terms in n, or a division by one
        DividesByZero,
    };

    ExpressionError(Kind kind, const std::string& text);

    [[nodiscard]] Kind Reason() const { return kind_; }

private:
    Kind kind_;
};

// Numbers ("3", "0.5"), the parameter n, + - * / and parentheses, with a
// unary sign wherever a number may stand, and blanks (spaces, tabs) around
// any token. A number or ")" directly followed by "n" or "(" multiplies, at
// the precedence of * and /, left to right: "3/2n" is (3/2) n. A product is
// refused as not linear only when both factors have a non-zero coefficient
// of n, so "(n-n)*n" is 0; a division only when the divisor has one.
// Throws ExpressionError.
Affine ParseAffine(std::string_view text);

// The canonical text, which ParseAffine reads back to the same value: "n",
// "-n", "3n", "-3n", "(3/2)n", "-(3/2)n", then the constant with its sign
// ("+1/2", "-3"), the constant alone when a = 0, "0" for zero.
std::string AffineText(const Affine& value);

// numerator / denominator, both affine in n, in lowest integer terms: the
// four coefficients are integers without a common factor, and the
// denominator's leading non-zero coefficient (of n, else the constant) is
// positive. Where numerator and denominator are proportional (a zero
// numerator too) the ratio is the constant they make, reduced, over a
// constant denominator: "3/4" is {3, 4}, "2" is {2, 1}.
struct Ratio {
    Affine numerator;
    Affine denominator;

    [[nodiscard]] bool IsConstant() const { return numerator.IsConstant() && denominator.IsConstant(); }
    // None where the denominator is 0.
    [[nodiscard]] std::optional<Rational> At(const Rational& n) const;

    friend bool operator==(const Ratio&, const Ratio&) = default;
};

// None when the denominator is identically 0.
std::optional<Ratio> MakeRatio(const Affine& numerator, const Affine& denominator);

// The two sides in the integer form of AffineText ("n-1", "3n+2", "1").
std::string NumeratorText(const Ratio& ratio);
std::string DenominatorText(const Ratio& ratio);

// The ratio on one line: "(n-1)/(2n+3)", "2/(3n+2)", "n/4", "3/4", "-1". A
// side of two terms takes parentheses, and so does a denominator "3n"
// (written "1/(3n)"), which would otherwise read as (1/3) n; a denominator 1
// is left out.
std::string RatioText(const Ratio& ratio);

} // namespace nash2x2
