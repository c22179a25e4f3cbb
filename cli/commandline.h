// SPDX-License-Identifier: MIT
// The command line's runs: one game (plain, at n, or as JSON), a batch,
// help and the version. Streams and the decimal separator come in from
// main, so tests drive a whole run without a process and without Qt.
#pragma once

#include "cli/options.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace nash2x2::cli {

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitSomeLinesFailed = 1; // --batch only
inline constexpr int ExitUsage = 2; // a usage error, or a payoff or n that does not convert

// What a run needs from the program around it.
struct Environment {
    std::string_view decimalSeparator = "."; // the plain listing's, as the window would use
    std::string_view helpText; // --help, already translated
    std::string_view versionText; // --version
};

// Runs a command-line run (Game, Batch, Help, Version or UsageError) and
// returns the exit status. Errors go to `err`, each with its newline.
int RunCommandLine(
    const Options& options, std::istream& in, std::ostream& out, std::ostream& err, const Environment& environment);

// "nash2x2 1.0.0".
std::string VersionText();

} // namespace nash2x2::cli
