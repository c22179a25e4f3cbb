// SPDX-License-Identifier: MIT
// The command line starts the window's program for everything that needs
// Qt: the window, the explorer, files drawn with Qt's painting, and help in
// the user's language. The window's program lies at a fixed place relative
// to the command line's own file, never looked up through PATH or the
// current folder.
#pragma once

#include "cli/streams.h"

#include <filesystem>
#include <string>

namespace nash2x2 {

// Where the window's program is: `relative` (a path from the folder of the
// running program) resolved against the running program's own file. Empty,
// with `error` set, when the running program cannot be found.
std::filesystem::path WindowProgramPath(const std::string& relative, std::string& error);

// Replaces this process by the window's program with the same arguments, so
// its exit status and streams are the user's. On Windows, which has no exec,
// runs it with the process's own wide command line, each argument quoted so
// that it arrives unchanged, and waits for it. Returns only on failure,
// having said why on `err` (on Windows, the window's program's status).
int RunWindowProgram(const std::filesystem::path& path, char* argv[], cli::Output& err);

} // namespace nash2x2
