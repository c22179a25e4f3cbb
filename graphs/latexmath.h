// SPDX-License-Identifier: MIT
// The analysis's exact values written as LaTeX math, as a teacher writes
// them: "\frac{n}{2}-2", "\frac{2}{3n+2}", "-\frac{3}{4}". Every text is for
// math mode, where "-" is a minus sign.
//
// Long numbers must not leave the text block: a whole number of more than
// five digits is set in groups of three, thin spaces between them and a
// permitted line break at each; a fraction too long to stand built up, whose
// parts cannot break, is written on the line, "a/b" or "(…)/(…)".
#pragma once

#include "analysis/affine.h"
#include "analysis/gameatn.h"

#include <cstddef>
#include <string>

namespace nash2x2 {

// A whole number: "-3", "12\,345" ("\allowbreak" before each thin space).
std::string LatexInteger(const mpz_class& value);

// "3", "-\frac{3}{4}", or "-123…/\allowbreak 456…" when numerator or
// denominator is longer than LatexShortDigits.
std::string LatexRational(const Rational& value);
inline constexpr std::size_t LatexShortDigits = 12;

// a n + b: "n", "-3n", "\frac{n}{2}-2", "-\frac{3n}{2}+\frac{1}{2}", "0".
std::string LatexAffine(const Affine& value);

// numerator / denominator: "\frac{n}{4}", "\frac{2}{3n+2}", "\frac{3}{4}",
// "n-1" over 1; on the line, "(n-1)/\allowbreak(2n+3)", when a side is long.
std::string LatexRatio(const Ratio& ratio);

// How many characters `formula` shows, roughly: its commands, braces and
// the parts of a fraction counted as the text they set, which is enough to
// choose between a table of one-line cells and one whose cells wrap.
std::size_t LatexSpan(const std::string& formula);

} // namespace nash2x2
