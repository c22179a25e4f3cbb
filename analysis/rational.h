// SPDX-License-Identifier: MIT
// The exact number every value of n and everything at n is: GMP's rational,
// with how the program reads a typed n, steps it and writes it, and the
// 64-bit conversions GMP lacks on some systems.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nash2x2 {

using Rational = mpq_class; // always canonical: reduced, denominator positive

// Long enough for any payoff a person types, short enough that neither the
// depth of parentheses nor the size of a number needs any other guard.
inline constexpr std::size_t MaxExpressionLength = 200;

// A value of n as typed: an optional sign and digits ("5", "+5", "-5"), a
// decimal with a point and digits after it ("-2.5"), or digits over digits
// with an optional sign in front ("7/3", "-7/3"); blanks (spaces, tabs)
// around the sign, the value and the slash, as in a payoff; of any size up
// to MaxExpressionLength characters in all, read exactly ("0.333" is
// 333/1000). `decimalSeparator` is accepted in place of the point as well
// (the Russian window passes ','). Anything else throws NValueError, a zero
// denominator as dividing by zero.
Rational ParseN(std::string_view text, char decimalSeparator = '.');

// Whether ParseN reads n back as the program writes it: RationalText(n)
// has at most MaxExpressionLength characters.
bool IsAcceptedN(const Rational& n);

// n + step, or n itself where that would leave what ParseN reads back.
Rational StepN(const Rational& n, std::int64_t step);

// A rational as the program writes it: "0", "-3", "5/2".
std::string RationalText(const Rational& value);

// 64-bit integers into and out of GMP, whose own conversions take a long,
// which is 32 bits on Windows. ToInt64 wants a value that fits.
mpz_class FromInt64(std::int64_t value);
std::int64_t ToInt64(const mpz_class& value);

} // namespace nash2x2
