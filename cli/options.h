// SPDX-License-Identifier: MIT
// The program's arguments: which run they ask for (the window, the explorer
// window, an exercise in it, files written from one game, one game, a check
// of a profile, the grading of an answer, a batch, help or the version), the
// payoffs and n as typed, and the arguments that belong to Qt.
//
// Our options and Qt's own single-dash options (with their values, which go
// on to Qt) are known by their names. Any other argument is a payoff when it
// does not start with "-", starts with "-" and a digit, "n", "(", "." or
// "+", reads as a payoff expression ("- 3", "-(n)") or is one the window's
// conversion accepts ("-$FF"), so negative payoffs need no "--"; what is
// left that starts with "-" is a usage error that names it. The run is decided
// once every argument has been read; --help and --version win over
// everything else, the first of them given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2::cli {

enum class Run {
    Window, // no arguments of ours: the main window, as always
    Explore, // the window, opened on the game typed in (and n)
    Exercise, // --exercise: the explorer, opened on a game of its own making
    Export, // --report, --svg and --tikz: files written without a window or a display
    Sheet, // --sheet: a problem sheet and its answer key, written without a window
    Game, // one game on standard output
    Check, // --check: whether a profile of one game is an equilibrium
    Batch, // games from standard input, JSON Lines on standard output
    Grade, // --grade: a written answer graded against one game or an exercise's
    Help,
    Version,
    UsageError,
};

struct Options {
    Run run = Run::Window;
    bool json = false;
    std::optional<std::string> n; // as typed
    std::string language; // "ru" or "en" from --lang; empty: the system's
    std::optional<std::string> report; // --report: the PDF's path
    std::optional<std::string> svgFolder; // --svg: the folder of the SVG files
    std::optional<std::string> tikz; // --tikz: the LaTeX document's path
    std::optional<std::string> check; // --check: the profile "P,Q" as typed
    std::optional<std::string> grade; // --grade: the answer's file, or "-" for standard input
    // --kind and --type: the exercise's, "ranges" (when not given) or
    // "at-n" and "dominance", "coordination", "anti-coordination" or
    // "cyclic", the same in the explorer and for --grade.
    std::optional<std::string> exerciseKind;
    std::optional<std::string> exerciseType;
    bool curves = false; // --curves: the exercise's best-response curves shown from the start
    std::optional<std::uint64_t> seed; // --seed: the exercise's (or the sheet's); none for one the window draws
    std::optional<std::string> sheet; // --sheet: the problem sheet's path (.pdf or .tex)
    std::optional<std::string> key; // --key: the answer key's path (.pdf or .tex)
    std::optional<std::size_t> count; // --count: how many problems the sheet has
    std::optional<std::string> title; // --title: the sheet's title as typed
    std::vector<std::string> payoffs; // as typed, in field order
    std::vector<std::string> qtArguments; // Qt's own options with their values, in order
    std::string error; // for UsageError: what is wrong, one line without newline
    bool showUsage = true; // whether the synopsis follows the error
};

// The most problems one sheet takes.
inline constexpr std::size_t MaxSheetProblems = 200;

// Reads the arguments after the program's name.
Options ParseArguments(std::span<const std::string_view> arguments);

// "7 or 8 payoffs expected, N found.": the error of a game with too few or
// too many payoffs, on the command line and in a batch alike.
std::string PayoffCountError(std::size_t found);

// The one-line synopsis written after a usage error.
std::string_view UsageLine();

} // namespace nash2x2::cli
