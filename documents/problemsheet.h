// SPDX-License-Identifier: MIT
// Problem sheets and their answer keys, for `--sheet`: problems drawn by the
// exercise generator from one sheet's seed, problem k from ProblemSeed(S, k).
// The sheet: its title, a line for the student's name and group, and each
// problem's payoff table in n, its task in words and the command that opens
// it in the program ("nash2x2 --exercise --seed S-k"). The key: for each
// problem the listing by ranges of n, and for each range its diagram and
// its derivation, as the report and the explorer write them. Both as A4
// PDF (every text at least 7 points, within the report's margins) or as a
// LaTeX document that pdflatex compiles, in the window's language.
#pragma once

#include "analysis/game.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {

struct SheetProblem {
    std::uint64_t number; // from 1
    QString code; // "7-3": what `--exercise --seed` takes for it
    Game game;
    std::optional<Rational> n; // the n the task asks about; none: every n
    QString options; // what the command needs besides the seed: " --kind at-n --type cyclic"
};

struct ProblemSheet {
    QString title;
    std::vector<SheetProblem> problems;
};

// Problems 1 to `count` of sheet `seed`, each the exercise of its code's
// seed of `kind` ("ranges" when none, or "at-n") and of `type` when given,
// as `--exercise` makes them; an empty title is the default one.
ProblemSheet MakeProblemSheet(std::uint64_t seed, std::size_t count, const QString& title,
    const std::optional<std::string>& kind = std::nullopt, const std::optional<std::string>& type = std::nullopt);

// "nash2x2 --exercise --seed 7-3": the command that opens the problem, with
// its kind and type when the sheet has them.
QString ProblemCommand(const SheetProblem& problem);

// The documents as LaTeX, for pdflatex.
std::string SheetLatex(const ProblemSheet& sheet);
std::string KeyLatex(const ProblemSheet& sheet);

// The documents written to `path`, as PDF when it ends in ".pdf" and as
// LaTeX otherwise, whole or not at all, as every file is saved. Returns an
// empty text on success, else the message.
QString SaveProblemSheet(const QString& path, const ProblemSheet& sheet);
QString SaveAnswerKey(const QString& path, const ProblemSheet& sheet);

} // namespace nash2x2
