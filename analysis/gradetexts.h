// SPDX-License-Identifier: MIT
// A grade's reasons in words, in Russian or English: the command line's
// --grade and the explorer's answer check say them alike. The analysis has
// no Qt, so no Qt translation: both languages are written here.
#pragma once

#include "analysis/answer.h"
#include "analysis/grading.h"

#include <cstddef>
#include <optional>
#include <string>

namespace nash2x2 {

// A reason in words: "(s11;s21) is not an equilibrium for 0<n<4: player 2
// gains by playing s22". `n` is the value graded at, for an answer at one n.
std::string ReasonText(const GradeReason& reason, bool english, const std::optional<Rational>& n);

// "line 2, column 14: expected ';'".
std::string AnswerErrorText(std::size_t line, const AnswerError& error, bool english);

} // namespace nash2x2
