// SPDX-License-Identifier: MIT
// The command line's runs: one game (plain, at n, or as JSON), the check of
// a profile, a batch, help and the version. Streams and the decimal separator come in from
// main, so tests drive a whole run without a process and without Qt.
#pragma once

#include "cli/check.h"
#include "cli/options.h"
#include "cli/streams.h"

#include <string>
#include <string_view>

namespace nash2x2::cli {

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitSomeLinesFailed = 1; // --batch
inline constexpr int ExitNotAnEquilibrium = 1; // --check
inline constexpr int ExitNotAllRight = 1; // --grade
inline constexpr int ExitUsage = 2; // a usage error, or a payoff or n that does not convert

// What a run needs from the program around it.
struct Environment {
    std::string_view decimalSeparator = "."; // the plain listing's, as the window would use
    std::string_view helpText; // --help, already translated
    std::string_view versionText; // --version
    CheckWords checkWords; // --check's verdict, in the user's language where it is known
};

// Runs a command-line run (Game, Check, Grade, Batch, Help, Version or UsageError) and
// returns the exit status. Errors go to `err`, each with its newline. When
// `out` cannot be written to, the run stops, says why once ("write error:
// …"; nothing for a closed pipe, whose reader has gone) and returns
// ExitUsage; so does a batch whose input cannot be read, after writing
// every game read before.
[[nodiscard]] int RunCommandLine(
    const Options& options, Input& in, Output& out, Output& err, const Environment& environment);

// Whether the command line hands the run to the window's program, which
// takes the same arguments: the window, the explorer, an exercise, the
// files drawn with Qt (--report, --svg, --tikz), --help in the user's
// language and --check's verdict in it (its JSON speaks none). Every other
// run is RunCommandLine's.
bool NeedsWindowProgram(const Options& options);

// "nash2x2 1.0.0".
std::string VersionText();

} // namespace nash2x2::cli
