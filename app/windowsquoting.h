// SPDX-License-Identifier: MIT
// A Windows program receives one command line, not an argument vector: the
// C runtime of the started program splits it again. To hand our arguments
// on unchanged, each is quoted by the rules that splitting follows (those
// of CommandLineToArgvW and the Microsoft C runtime):
//   - blanks (space, tab, newline, vertical tab) separate arguments unless
//     inside double quotes, so an argument with one, or an empty one, is
//     put in quotes;
//   - a run of backslashes is literal unless a double quote follows it:
//     then 2k backslashes stand for k and \" for a quote, so the run is
//     doubled before a quote that belongs to the argument and before the
//     closing quote.
// Header only and a template over the character type, so the same code
// serves the wide command line on Windows and its tests on any system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {

template <class Char>
void AppendWindowsArgument(std::basic_string<Char>& commandLine, std::basic_string_view<Char> argument)
{
    const auto needsQuotes = [&argument] {
        if (argument.empty())
            return true;
        for (const Char c : argument)
            if (c == Char(' ') || c == Char('\t') || c == Char('\n') || c == Char('\v') || c == Char('"'))
                return true;
        return false;
    };
    if (!needsQuotes()) {
        commandLine += argument;
        return;
    }
    commandLine += Char('"');
    std::size_t backslashes = 0;
    for (const Char c : argument) {
        if (c == Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == Char('"'))
            commandLine.append(2 * backslashes + 1, Char('\\'));
        else
            commandLine.append(backslashes, Char('\\'));
        backslashes = 0;
        commandLine += c;
    }
    // Before the closing quote the run is doubled, or it would escape it.
    commandLine.append(2 * backslashes, Char('\\'));
    commandLine += Char('"');
}

// The whole command line: the program's path first, in quotes (a Windows
// path holds no quote, and the runtime reads the program's name without
// backslash escapes), then each argument, one blank apart.
template <class Char>
std::basic_string<Char> WindowsCommandLine(
    std::basic_string_view<Char> program, const std::vector<std::basic_string<Char>>& arguments)
{
    std::basic_string<Char> commandLine;
    commandLine += Char('"');
    commandLine += program;
    commandLine += Char('"');
    for (const auto& argument : arguments) {
        commandLine += Char(' ');
        AppendWindowsArgument(commandLine, std::basic_string_view<Char>(argument));
    }
    return commandLine;
}

} // namespace nash2x2
