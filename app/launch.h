// SPDX-License-Identifier: MIT
// The command line starts the window's program for everything that needs
// Qt: the window, the explorer, files drawn with Qt's painting, and help in
// the user's language. The window's program lies at a fixed place relative
// to the command line's own file, never looked up through PATH or the
// current folder.
#pragma once

#include "cli/streams.h"

#include <string>

namespace nash2x2 {

// Where the window's program is: `relative` (a path from the folder of the
// running program) resolved against the running program's own file. Empty,
// with `error` set, when the running program cannot be found.
std::string WindowProgramPath(const std::string& relative, std::string& error);

// Replaces this process by the window's program with the same arguments, so
// its exit status and streams are the user's (on Windows, runs it and waits).
// Returns only on failure, having said why on `err`: the status to exit with.
int RunWindowProgram(const std::string& path, char* argv[], cli::Output& err);

} // namespace nash2x2
