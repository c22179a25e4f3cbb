// SPDX-License-Identifier: MIT
// The codes of a problem sheet's problems. Problem k of the sheet made from
// seed S is the exercise of ProblemSeed(S, k); the sheet prints it as the
// code "S-k", which `--exercise --seed` reads back, so a student opens the
// very game of the sheet by typing what it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nash2x2 {

// The exercise's seed of problem `problem` (from 1) of sheet `sheet`: the
// same on every platform, and unlike the seeds of the sheet's other
// problems and of other sheets.
std::uint64_t ProblemSeed(std::uint64_t sheet, std::uint64_t problem);

// "7-3": what the sheet prints for problem 3 of sheet 7.
std::string ProblemCode(std::uint64_t sheet, std::uint64_t problem);

// An exercise's seed as typed: a whole number from 0 to 2^64 - 1 in decimal
// digits alone, or a problem's code "S-k" (k from 1), read as
// ProblemSeed(S, k). None for anything else.
std::optional<std::uint64_t> ReadExerciseSeed(std::string_view text);

// Whether `text` is a problem's code rather than a plain seed.
bool IsProblemCode(std::string_view text);

} // namespace nash2x2
