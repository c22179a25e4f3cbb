// SPDX-License-Identifier: MIT
// The quoting of a Windows command line, checked on any system: the literal
// command lines for the cases that need care, and a round trip through a
// splitter written from the C runtime's documented rules.
#include "app/windowsquoting.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using nash2x2::AppendWindowsArgument;
using nash2x2::WindowsCommandLine;

// The Microsoft C runtime's splitting of a command line: the program's name
// up to the first blank, or between quotes; then arguments separated by
// spaces and tabs, where 2k backslashes before a quote give k backslashes
// and a quote that opens or closes a quoted part, 2k+1 give k and a
// literal quote, and other backslashes are literal.
template <class Char> std::vector<std::basic_string<Char>> Split(const std::basic_string<Char>& line)
{
    std::vector<std::basic_string<Char>> result;
    std::size_t i = 0;
    std::basic_string<Char> program;
    if (i < line.size() && line[i] == Char('"')) {
        for (++i; i < line.size() && line[i] != Char('"'); ++i)
            program += line[i];
        ++i;
    } else {
        for (; i < line.size() && line[i] != Char(' ') && line[i] != Char('\t'); ++i)
            program += line[i];
    }
    result.push_back(program);
    for (;;) {
        while (i < line.size() && (line[i] == Char(' ') || line[i] == Char('\t')))
            ++i;
        if (i >= line.size())
            break;
        std::basic_string<Char> argument;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != Char(' ') && line[i] != Char('\t')))) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == Char('\\')) {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == Char('"')) {
                argument.append(backslashes / 2, Char('\\'));
                if (backslashes % 2 == 1)
                    argument += Char('"');
                else
                    quoted = !quoted;
                ++i;
            } else {
                argument.append(backslashes, Char('\\'));
                if (i < line.size() && (quoted || (line[i] != Char(' ') && line[i] != Char('\t'))))
                    argument += line[i++];
            }
        }
        result.push_back(argument);
    }
    return result;
}

std::string Quoted(const std::string& argument)
{
    std::string line;
    AppendWindowsArgument(line, std::string_view(argument));
    return line;
}

TEST(WindowsQuoting, WritesEachArgumentAsTheRuntimeReadsIt)
{
    struct Case {
        const char* name;
        std::string argument;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"plain", "--report", "--report"},
        {"blank", "My file.pdf", "\"My file.pdf\""},
        {"empty", "", "\"\""},
        {"tab", "a\tb", "\"a\tb\""},
        {"quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
        {"quote without blank", "a\"b", "\"a\\\"b\""},
        {"backslashes alone stay", "C:\\dir\\file.pdf", "C:\\dir\\file.pdf"},
        {"backslash before a quote", "a\\\"b", "\"a\\\\\\\"b\""},
        {"trailing backslash in quotes", "C:\\My dir\\", "\"C:\\My dir\\\\\""},
        {"two trailing backslashes", "a b\\\\", "\"a b\\\\\\\\\""},
        {"Cyrillic", "Мой отчёт.pdf", "\"Мой отчёт.pdf\""},
        {"payoff with blanks", "(n - 4) / 2", "\"(n - 4) / 2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quoted(c.argument), c.quoted);
        const auto split = Split(WindowsCommandLine<char>("C:\\Program Files\\nash2x2\\nash2x2.exe", {c.argument}));
        ASSERT_EQ(split.size(), 2U);
        EXPECT_EQ(split[0], "C:\\Program Files\\nash2x2\\nash2x2.exe");
        EXPECT_EQ(split[1], c.argument);
    }
}

// Random arguments of the characters that matter, wide as on Windows,
// Cyrillic included, come back unchanged and in order.
TEST(WindowsQuoting, AnyArgumentsComeBackUnchanged)
{
    const std::u16string alphabet = u"ab \t\\\"\u041c\u0451.-";
    std::mt19937 random(20270101);
    std::uniform_int_distribution<std::size_t> count(0, 4);
    std::uniform_int_distribution<std::size_t> length(0, 6);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        std::vector<std::u16string> arguments(count(random));
        for (auto& argument : arguments)
            for (std::size_t k = length(random); k > 0; --k)
                argument += alphabet[letter(random)];
        const std::u16string line = WindowsCommandLine<char16_t>(u"C:\\nash2x2.exe", arguments);
        auto split = Split(line);
        ASSERT_FALSE(split.empty());
        split.erase(split.begin());
        ASSERT_EQ(split, arguments) << "round " << round;
    }
}

} // namespace
