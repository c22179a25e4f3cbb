// SPDX-License-Identifier: MIT
// --grade: a student's written answer read from a file or standard input,
// graded against one game (for every n, or at --n) or an exercise's game,
// and the verdicts written line by line, plain or as JSON, in the language
// --lang names or the system's.
#pragma once

#include "analysis/gradetexts.h"
#include "analysis/grading.h"
#include "cli/options.h"
#include "cli/streams.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2::cli {

// An answer longer than this, or with a longer line, is refused unread:
// no answer a person writes comes near, and reading stops there.
inline constexpr std::size_t MaxAnswerBytes = std::size_t{64} * 1024;
inline constexpr std::size_t MaxAnswerLineBytes = std::size_t{4} * 1024;

// The language of --grade's words: English where --lang says "en", or
// where it is not given and the system's locale (LC_ALL, LC_MESSAGES, LANG,
// then LANGUAGE's list) names English before Russian; Russian otherwise,
// the C locale included, as the window chooses.
bool EnglishMessages(std::string_view option);

// The lines of an answer, each without its line end ("\n" or "\r\n"), read
// in pieces until the end or a limit. On failure (a limit passed, or the
// input cannot be read), returns nothing and sets `error`.
std::optional<std::vector<std::string>> ReadAnswerText(Input& in, bool english, std::string& error);

// A reason in words, and an unread line's error (analysis/gradetexts.h):
// the explorer words its verdicts the same way.
using nash2x2::AnswerErrorText;
using nash2x2::ReasonText;

// The run: exit 0 when everything is right, 1 when not, 2 when the answer
// cannot be read (or is refused) or the game is not one.
[[nodiscard]] int RunGrade(const Options& options, Input& in, Output& out, Output& err);

} // namespace nash2x2::cli
