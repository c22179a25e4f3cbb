// SPDX-License-Identifier: MIT
// The command line's core without a process and without Qt: arguments,
// fields, lines, JSON strings, and whole runs on string streams.
#include "analysis/sheetseed.h"
#include "cli/batch.h"
#include "cli/check.h"
#include "cli/commandline.h"
#include "cli/json.h"
#include "cli/options.h"
#include "tests/cli/strictjson.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2::cli {
namespace {

using testsupport::StrictJson;

const std::vector<std::string> pennies = {"1", "-1", "-1", "1", "-1", "1", "1"};

std::vector<std::string> Join(std::vector<std::string> front, const std::vector<std::string>& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

Options Parse(const std::vector<std::string>& arguments)
{
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return ParseArguments(views);
}

struct ArgumentsCase {
    std::vector<std::string> arguments;
    Run run;
    std::vector<std::string> payoffs = {};
    std::optional<std::string> n = std::nullopt;
    bool json = false;
    std::vector<std::string> qt = {};
    std::string error = {};
    std::string language = {};
};

TEST(ParseArgumentsTest, DecidesTheRun)
{
    const ArgumentsCase cases[] = {
        {{}, Run::Window},
        {{"-platform", "offscreen", "-style=fusion", "-reverse"}, Run::Window, {}, {}, false,
            {"-platform", "offscreen", "-style=fusion", "-reverse"}},
        {pennies, Run::Game, pennies},
        {{"-$FF", "-x1", "0x2", "+3", "4", "5", "6"}, Run::Game, {"-$FF", "-x1", "0x2", "+3", "4", "5", "6"}},
        {Join({"--json", "--n", "-5"}, pennies), Run::Game, pennies, "-5", true},
        {Join({"--n=7/3"}, pennies), Run::Game, pennies, "7/3"},
        {Join({"--n="}, pennies), Run::Game, pennies, ""},
        {Join({"-platform", "xcb"}, pennies), Run::Game, pennies, {}, false, {"-platform", "xcb"}},
        {Join({"--"}, pennies), Run::Game, pennies},
        {{"-5", "-n", "-(n+1)", "-.5", "-+3", "--3", "-"}, Run::Game, {"-5", "-n", "-(n+1)", "-.5", "-+3", "--3", "-"}},
        // What reads as a payoff expression is one, blanks after the minus too.
        {{"- 3", "-\t(n)", "-1/2", "-(n)", "-- 3", "- n/2", "-3"}, Run::Game,
            {"- 3", "-\t(n)", "-1/2", "-(n)", "-- 3", "- n/2", "-3"}},
        // Qt's options by their names, though "-nograb" starts like "-n".
        {Join({"-nograb", "-reverse", "-style", "fusion"}, pennies), Run::Game, pennies, {}, false,
            {"-nograb", "-reverse", "-style", "fusion"}},
        {{"- x", "1", "2", "3", "4", "5", "6"}, Run::UsageError, {}, {}, false, {}, "unknown option '- x'"},
        {Join({"-x"}, pennies), Run::UsageError, {}, {}, false, {}, "unknown option '-x'"},
        {Join({"--foo"}, pennies), Run::UsageError, {}, {}, false, {}, "unknown option '--foo'"},
        {Join({"--n5"}, pennies), Run::UsageError, {}, {}, false, {}, "unknown option '--n5'"},
        {{"-abc", "1", "2", "3", "4", "5", "6"}, Run::UsageError, {}, {}, false, {}, "unknown option '-abc'"},
        {Join({"-json"}, pennies), Run::UsageError, {}, {}, false, {}, "unknown option '-json'"},
        {{"--batch"}, Run::Batch},
        {{"--batch", "--n", "0", "--json"}, Run::Batch, {}, "0", true},
        {{"--explore"}, Run::Explore},
        {Join({"--explore", "--n", "5"}, pennies), Run::Explore, pennies, "5"},
        {{"--version", "1"}, Run::Version, {"1"}},
        // Help and version win over everything, however often given; the first of them.
        {{"--help", "--version"}, Run::Help},
        {{"--version", "--help", "--version"}, Run::Version},
        {{"--help", "--help"}, Run::Help},
        {{"--bogus", "--help", "-x"}, Run::Help},
        {{"--batch", "--explore", "--version"}, Run::Version},
        // --lang makes no run of its own: the window, a game or help in that language.
        {{"--lang", "en"}, Run::Window, {}, {}, false, {}, {}, "en"},
        {Join({"--lang=ru"}, pennies), Run::Game, pennies, {}, false, {}, {}, "ru"},
        {{"--lang", "en", "--help"}, Run::Help, {}, {}, false, {}, {}, "en"},
        {{"--lang", "de"}, Run::UsageError, {}, {}, false, {}, "option '--lang' takes ru or en, not 'de'"},
        {{"--lang"}, Run::UsageError, {}, {}, false, {}, "option '--lang' needs a value"},
        {{"--json"}, Run::UsageError, {}, {}, false, {}, "7 or 8 payoffs expected, 0 found."},
        {{"1", "2", "3"}, Run::UsageError, {}, {}, false, {}, "7 or 8 payoffs expected, 3 found."},
        {Join(pennies, {"8", "9"}), Run::UsageError, {}, {}, false, {}, "7 or 8 payoffs expected, 9 found."},
        {Join(pennies, {"n"}), Run::Game, Join(pennies, {"n"})},
        {Join({"--explore"}, Join(pennies, {"n"})), Run::Explore, Join(pennies, {"n"})},
        {Join({"--svg", "s"}, Join(pennies, {"n"})), Run::Export, Join(pennies, {"n"})},
        {Join({"--tikz", "a.tex", "--n", "1"}, Join(pennies, {"n"})), Run::Export, Join(pennies, {"n"}), "1"},
        {Join({"--report", "a.pdf", "--n", "1/2"}, pennies), Run::Export, pennies, "1/2"},
        {Join({"--tikz", "a.tex", "--check", "0,1"}, pennies), Run::UsageError, {}, {}, false, {},
            "--check checks a profile of one game and does not go with --batch, --explore, --exercise, --report, "
            "--svg or --tikz"},
        {{"--explore", "1"}, Run::UsageError, {}, {}, false, {}, "7 or 8 payoffs expected, 1 found."},
        {{"--x"}, Run::UsageError, {}, {}, false, {}, "unknown option '--x'"},
        {Join({"--json=1"}, pennies), Run::UsageError, {}, {}, false, {}, "option '--json' takes no value"},
        {Join(pennies, {"--n"}), Run::UsageError, {}, {}, false, {}, "option '--n' needs a value"},
        {Join({"--json", "--json"}, pennies), Run::UsageError, {}, {}, false, {}, "option '--json' given twice"},
        {{"--batch", "1"}, Run::UsageError, {}, {}, false, {},
            "--batch reads the games from standard input, not from the arguments"},
        // Modes that exclude each other, in either order.
        {Join({"--explore", "--json"}, pennies), Run::UsageError, {}, {}, false, {},
            "--explore opens the window and does not go with --json or --batch"},
        {Join({"--json", "--explore"}, pennies), Run::UsageError, {}, {}, false, {},
            "--explore opens the window and does not go with --json or --batch"},
        {{"--batch", "--explore"}, Run::UsageError, {}, {}, false, {},
            "--explore opens the window and does not go with --json or --batch"},
        {{"--explore", "--batch"}, Run::UsageError, {}, {}, false, {},
            "--explore opens the window and does not go with --json or --batch"},
        {{"--batch", "--report", "a.pdf"}, Run::UsageError, {}, {}, false, {},
            "--report, --svg and --tikz write files and do not go with --json, --batch or --explore"},
        {Join({"--report", "a.pdf"}, pennies), Run::Export, pennies},
        {Join({"--svg=out", "--report", "a.pdf"}, pennies), Run::Export, pennies},
        {{"--report", "a.pdf", "1", "2"}, Run::UsageError, {}, {}, false, {}, "7 or 8 payoffs expected, 2 found."},
        {{"--svg", "out"}, Run::UsageError, {}, {}, false, {}, "7 or 8 payoffs expected, 0 found."},
        {Join(pennies, {"--report"}), Run::UsageError, {}, {}, false, {}, "option '--report' needs a value"},
        {Join({"--report="}, pennies), Run::UsageError, {}, {}, false, {},
            "--report, --svg and --tikz need a file or folder name"},
        {{"--report", "a.pdf", "--batch"}, Run::UsageError, {}, {}, false, {},
            "--report, --svg and --tikz write files and do not go with --json, --batch or --explore"},
    };
    for (const ArgumentsCase& c : cases) {
        std::string name;
        for (const std::string& argument : c.arguments)
            name += " " + argument;
        const Options options = Parse(c.arguments);
        EXPECT_EQ(options.run, c.run) << name;
        EXPECT_EQ(options.error, c.error) << name;
        if (c.run == Run::UsageError) {
            EXPECT_EQ(options.showUsage, !c.error.ends_with(" found.") && !c.error.ends_with(" yet.")) << name;
            continue;
        }
        EXPECT_EQ(options.payoffs, c.payoffs) << name;
        EXPECT_EQ(options.n, c.n) << name;
        EXPECT_EQ(options.json, c.json) << name;
        EXPECT_EQ(options.qtArguments, c.qt) << name;
        EXPECT_EQ(options.language, c.language) << name;
    }
}

TEST(ParseArgumentsTest, KeepsTheExportTargets)
{
    const Options options = Parse(Join({"--report", "r.pdf", "--svg=pictures"}, pennies));
    EXPECT_EQ(options.report, "r.pdf");
    EXPECT_EQ(options.svgFolder, "pictures");
}

struct CheckExerciseCase {
    std::vector<std::string> arguments;
    Run run;
    std::string error = {};
    std::optional<std::string> check = std::nullopt;
    std::optional<std::uint64_t> seed = std::nullopt;
};

TEST(ParseArgumentsTest, CheckAndExercise)
{
    using Case = CheckExerciseCase;
    const std::string seedError
        = "option '--seed' takes a whole number from 0 to 18446744073709551615, or a problem's code S-K, not ";
    const std::string exerciseError = "--exercise makes a game of its own and does not go with payoffs, --json, --n, "
                                      "--batch, --explore, --report, --svg or --tikz";
    std::vector<Case> cases = {
        {Join({"--check", "1/2,1"}, pennies), Run::Check, {}, "1/2,1"},
        {Join({"--json", "--check=0,0", "--n", "1"}, pennies), Run::Check, {}, "0,0"},
        // A value that starts with a minus is still the option's.
        {Join(pennies, {"--check", "-1,0"}), Run::Check, {}, "-1,0"},
        {Join(Join({"--check", "0,0"}, pennies), {"n"}), Run::Check, {}, "0,0"},
        {{"--check", "0,0"}, Run::UsageError, "7 or 8 payoffs expected, 0 found."},
        {{"--check"}, Run::UsageError, "option '--check' needs a value"},
        {{"--exercise"}, Run::Exercise},
        {{"--exercise", "--seed", "18446744073709551615"}, Run::Exercise, {}, {}, UINT64_MAX},
        {{"--seed=0", "--exercise", "--lang", "en", "-platform", "offscreen"}, Run::Exercise, {}, {}, 0},
        {{"--exercise", "--seed", "18446744073709551616"}, Run::UsageError, seedError + "'18446744073709551616'"},
        {{"--exercise", "--seed", "+1"}, Run::UsageError, seedError + "'+1'"},
        {{"--exercise", "--seed", "-1"}, Run::UsageError, seedError + "'-1'"},
        {{"--exercise", "--seed", "1.0"}, Run::UsageError, seedError + "'1.0'"},
        {{"--exercise", "--seed="}, Run::UsageError, seedError + "''"},
        // A sheet's problem code opens the sheet's game; problems count from 1.
        {{"--exercise", "--seed", "7-3"}, Run::Exercise, {}, {}, ProblemSeed(7, 3)},
        {{"--exercise", "--seed=18446744073709551615-200"}, Run::Exercise, {}, {}, ProblemSeed(UINT64_MAX, 200)},
        {{"--exercise", "--seed", "7-0"}, Run::UsageError, seedError + "'7-0'"},
        {{"--exercise", "--seed", "7-"}, Run::UsageError, seedError + "'7-'"},
        {{"--exercise", "--seed", "-3"}, Run::UsageError, seedError + "'-3'"},
        {{"--exercise", "--seed", "7--3"}, Run::UsageError, seedError + "'7--3'"},
        {{"--exercise", "--seed", "7-3-1"}, Run::UsageError, seedError + "'7-3-1'"},
        {{"--exercise", "--seed", "7-+3"}, Run::UsageError, seedError + "'7-+3'"},
        {{"--exercise", "--seed", "18446744073709551616-1"}, Run::UsageError, seedError + "'18446744073709551616-1'"},
        {{"--seed", "1"}, Run::UsageError, "--seed goes with --exercise or --sheet only"},
        {{"--explore", "--seed", "1"}, Run::UsageError, "--seed goes with --exercise or --sheet only"},
        {{"--exercise", "--exercise"}, Run::UsageError, "option '--exercise' given twice"},
        {{"--help", "--exercise", "--check", "x"}, Run::Help, {}, "x"},
    };
    // Runs that exclude each other, whichever comes first.
    const std::vector<std::vector<std::string>> besideCheck = {
        {"--batch"}, {"--explore"}, {"--exercise"}, {"--report", "a.pdf"}, {"--svg", "pictures"}, {"--tikz", "a.tex"}};
    for (const std::vector<std::string>& other : besideCheck) {
        for (const bool checkFirst : {true, false}) {
            const std::vector<std::string> check = {"--check", "0,0"};
            cases.push_back({checkFirst ? Join(check, other) : Join(other, check), Run::UsageError,
                "--check checks a profile of one game and does not go with --batch, --explore, --exercise, "
                "--report, --svg or --tikz"});
        }
    }
    const std::vector<std::vector<std::string>> besideExercise
        = {pennies, {"--n", "1"}, {"--json"}, {"--batch"}, {"--explore"}, {"--report", "a.pdf"}, {"--svg", "d"}};
    for (const std::vector<std::string>& other : besideExercise) {
        cases.push_back({Join({"--exercise"}, other), Run::UsageError, exerciseError});
        cases.push_back({Join(other, {"--exercise"}), Run::UsageError, exerciseError});
    }
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& argument : c.arguments)
            name += " " + argument;
        const Options options = Parse(c.arguments);
        EXPECT_EQ(options.run, c.run) << name;
        EXPECT_EQ(options.error, c.error) << name;
        if (c.run == Run::UsageError)
            continue;
        EXPECT_EQ(options.check, c.check) << name;
        EXPECT_EQ(options.seed, c.seed) << name;
    }
}

struct SheetCase {
    std::vector<std::string> arguments;
    std::string error; // empty: a sheet run
};

TEST(ParseArgumentsTest, Sheet)
{
    const std::vector<std::string> whole = {"--sheet", "s.pdf", "--key", "k.tex", "--count", "20", "--seed", "7"};
    {
        const Options options = Parse(Join(whole, {"--title", "Семинар 3", "--lang", "en"}));
        EXPECT_EQ(options.run, Run::Sheet) << options.error;
        EXPECT_EQ(options.sheet, "s.pdf");
        EXPECT_EQ(options.key, "k.tex");
        EXPECT_EQ(options.count, 20U);
        EXPECT_EQ(options.seed, 7U);
        EXPECT_EQ(options.title, "Семинар 3");
        EXPECT_EQ(options.language, "en");
    }
    const std::string countError = "option '--count' takes a whole number from 1 to 200, not ";
    const std::string suffixError = "--sheet and --key name files ending in .pdf or .tex";
    const std::string aloneError = "--sheet makes games of its own and does not go with payoffs, --json, --n, "
                                   "--batch, --check, --explore, --exercise, --report, --svg or --tikz";
    const std::vector<SheetCase> cases = {
        {{"--sheet=S.PDF", "--key=k.Tex", "--count=1", "--seed=0"}, ""},
        {{"--count", "200", "--seed", "18446744073709551615", "--key", "k.pdf", "--sheet", "s.pdf"}, ""},
        {{"--sheet", "s.pdf", "--count", "20", "--seed", "7"}, "--sheet needs --key FILE for its answer key"},
        {{"--sheet", "s.pdf", "--key", "k.pdf", "--seed", "7"},
            "--sheet needs --count N, the number of problems (1 to 200)"},
        {{"--sheet", "s.pdf", "--key", "k.pdf", "--count", "3"},
            "--sheet needs --seed S, the number its problems' codes start with"},
        {{"--sheet", "s.pdf", "--key", "k.pdf", "--count", "3", "--seed", "7-2"},
            "--sheet takes a whole number as its --seed, not a problem's code"},
        {Join({"--count", "0"}, {"--sheet", "s.pdf", "--key", "k.pdf", "--seed", "7"}), countError + "'0'"},
        {Join({"--count", "201"}, {"--sheet", "s.pdf", "--key", "k.pdf", "--seed", "7"}), countError + "'201'"},
        {Join({"--count", "18446744073709551617"}, {"--sheet", "s.pdf", "--key", "k.pdf", "--seed", "7"}),
            countError + "'18446744073709551617'"},
        {Join({"--count", "-1"}, {"--sheet", "s.pdf", "--key", "k.pdf", "--seed", "7"}), countError + "'-1'"},
        {Join({"--count", "1e2"}, {"--sheet", "s.pdf", "--key", "k.pdf", "--seed", "7"}), countError + "'1e2'"},
        {{"--sheet", "s.doc", "--key", "k.pdf", "--count", "3", "--seed", "7"}, suffixError},
        {{"--sheet", "s.pdf", "--key", "k", "--count", "3", "--seed", "7"}, suffixError},
        {{"--sheet", ".pdf", "--key", "k.pdf", "--count", "3", "--seed", "7"}, suffixError},
        {{"--sheet", "", "--key", "k.pdf", "--count", "3", "--seed", "7"}, suffixError},
        {Join(whole, pennies), aloneError},
        {Join(whole, {"--json"}), aloneError},
        {Join(whole, {"--n", "1"}), aloneError},
        {Join(whole, {"--exercise"}), aloneError},
        {Join(whole, {"--report", "r.pdf"}), aloneError},
        {Join(whole, {"--check", "0,0"}), aloneError},
        {{"--key", "k.pdf"}, "--key, --count and --title go with --sheet only"},
        {Join({"--title", "x", "--tikz", "a.tex"}, pennies), "--key, --count and --title go with --sheet only"},
        {{"--exercise", "--count", "3"}, "--key, --count and --title go with --sheet only"},
        {Join(whole, {"--kind", "at-n", "--type", "cyclic"}), ""},
        {Join(whole, {"--curves"}), "--curves goes with --exercise only"},
    };
    for (const SheetCase& c : cases) {
        std::string name;
        for (const std::string& argument : c.arguments)
            name += " " + argument;
        const Options options = Parse(c.arguments);
        EXPECT_EQ(options.run, c.error.empty() ? Run::Sheet : Run::UsageError) << name;
        EXPECT_EQ(options.error, c.error) << name;
    }
}

// The explorer's exercise takes the course's kind and type, and --curves;
// none of them goes without --exercise.
TEST(ParseArgumentsTest, ExerciseKindTypeAndCurves)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string error = {};
        std::optional<std::string> kind = std::nullopt;
        std::optional<std::string> type = std::nullopt;
        bool curves = false;
    };
    const std::string alone = "--kind, --type and --curves go with --exercise only";
    const Case cases[] = {
        {{"--exercise", "--seed", "3", "--kind", "ranges"}, {}, "ranges"},
        {{"--type=cyclic", "--exercise", "--kind=at-n", "--curves"}, {}, "at-n", "cyclic", true},
        {{"--exercise", "--type", "anti-coordination"}, {}, {}, "anti-coordination"},
        {{"--exercise", "--kind", "every-n"}, "option '--kind' takes ranges or at-n, not 'every-n'"},
        {{"--exercise", "--type", "degenerate"},
            "option '--type' takes dominance, coordination, anti-coordination or cyclic, not 'degenerate'"},
        {{"--exercise", "--curves=yes"}, "option '--curves' takes no value"},
        {{"--exercise", "--curves", "--curves"}, "option '--curves' given twice"},
        {{"--kind", "ranges"}, alone},
        {{"--explore", "--type", "cyclic"}, alone},
        {{"--curves"}, alone},
    };
    for (const Case& c : cases) {
        const Options options = Parse(c.arguments);
        EXPECT_EQ(options.error, c.error) << c.arguments.front();
        if (!c.error.empty())
            continue;
        EXPECT_EQ(options.run, Run::Exercise);
        EXPECT_EQ(options.exerciseKind, c.kind);
        EXPECT_EQ(options.exerciseType, c.type);
        EXPECT_EQ(options.curves, c.curves);
    }
}

TEST(ReadProfileTest, TwoProbabilitiesAroundOneComma)
{
    const std::pair<std::string_view, std::pair<Rational, Rational>> accepted[] = {
        {"0,1", {0, 1}},
        {"1/2,0.25", {Rational(1, 2), Rational(1, 4)}},
        {"+1,-0", {1, 0}},
        {"2/4,3/3", {Rational(1, 2), 1}},
        {"0.000000000000000001,1/9223372036854775807",
            {Rational("1/1000000000000000000"), Rational("1/9223372036854775807")}},
        {"0.3333333333333333333,0.5", {Rational("3333333333333333333/10000000000000000000"), Rational(1, 2)}},
        {"9223372036854775808/9223372036854775809,1/100000000000000000000000",
            {Rational("9223372036854775808/9223372036854775809"), Rational("1/100000000000000000000000")}},
        {" 1 / 3 , 1 ", {Rational(1, 3), 1}},
        {"0, 1", {0, 1}},
    };
    for (const auto& [text, expected] : accepted) {
        std::string error;
        const std::optional<Profile> profile = ReadProfile(text, error);
        ASSERT_TRUE(profile) << text << ": " << error;
        EXPECT_EQ(profile->p, expected.first) << text;
        EXPECT_EQ(profile->q, expected.second) << text;
    }
    const std::pair<std::string_view, std::string> refused[] = {
        {"", "'' is not a profile P,Q."},
        {"1", "'1' is not a profile P,Q."},
        {"0,0,0", "'0,0,0' is not a profile P,Q."},
        {"1,0,", "'1,0,' is not a profile P,Q."},
        {",", "'' is not a probability."},
        {"0,", "'' is not a probability."},
        {"2,0", "'2' is not a probability."},
        {"0,-1/2", "'-1/2' is not a probability."},
        {"1.5,0", "'1.5' is not a probability."},
        {"1.0000000000000000001,0", "'1.0000000000000000001' is not a probability."},
        {"x,0", "'x' is not a probability."},
        {"0,1/0", "'1/0' divides by zero."},
        {"0/0,2", "'0/0' divides by zero."},
        {"1e0,0", "'1e0' is not a probability."},
        {"0,1 2", "'1 2' is not a probability."},
        {"100000000000000000000000/99999999999999999999999,0",
            "'100000000000000000000000/99999999999999999999999' is not a probability."},
    };
    for (const auto& [text, message] : refused) {
        std::string error;
        EXPECT_FALSE(ReadProfile(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(SplitFieldsTest, BlanksTabsOrOneComma)
{
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"1 2 3 4 5 6 7", {"1", "2", "3", "4", "5", "6", "7"}},
        {"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5", "6", "7"}},
        {"  1, 2 ,3\t4 ,\t5  6\t\t7  ", {"1", "2", "3", "4", "5", "6", "7"}},
        {"1,,2", {"1", "", "2"}},
        {"1 , , 2", {"1", "", "2"}},
        {",1", {"", "1"}},
        {"1,", {"1", ""}},
        {"", {}},
        {" \t ", {}},
        {"1 2 3 4 5 6 7 8 9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const auto& [line, expected] : cases) {
        std::array<std::string_view, 8> fields;
        const std::size_t count = SplitFields(line, fields);
        ASSERT_EQ(count, expected.size()) << "'" << line << "'";
        for (std::size_t i = 0; i < std::min(count, fields.size()); ++i)
            EXPECT_EQ(fields[i], expected[i]) << "'" << line << "' field " << i;
    }
}

// The lines a reader gives, "<too long>" for a line over the limit.
std::vector<std::string> ReadAll(const std::string& input)
{
    StringInput in(input);
    LineReader reader(in);
    std::vector<std::string> lines;
    std::string_view line;
    bool tooLong = false;
    while (reader.Next(line, tooLong))
        lines.push_back(tooLong ? "<too long>" : std::string(line));
    return lines;
}

TEST(LineReaderTest, LineEndsAndTheLengthLimit)
{
    const std::string full(MaxLineBytes, 'x');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\n\r\n\n", {"", "", ""}},
        {"a\r\r\n", {"a\r"}},
        {full + "\n" + full, {full, full}},
        {full + "\r\n", {full}},
        {full + "y\nz", {"<too long>", "z"}},
        {full + "y\r\nz", {"<too long>", "z"}},
        {full + "y", {"<too long>"}},
        {std::string(300000, 'y') + "\nz\n", {"<too long>", "z"}},
        {std::string(300000, 'y'), {"<too long>"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ReadAll(input), expected) << input.size() << " bytes";
}

TEST(LineReaderTest, LinesAcrossBlockBoundaries)
{
    std::mt19937 random(7);
    std::vector<std::string> expected;
    std::string input;
    while (input.size() < 400000) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, MaxLineBytes)(random);
        std::string line(length, static_cast<char>('a' + expected.size() % 26));
        input += line + (expected.size() % 3 == 0 ? "\r\n" : "\n");
        expected.push_back(std::move(line));
    }
    EXPECT_EQ(ReadAll(input), expected);
}

TEST(JsonStringTest, EscapesAndReplacesWhatIsNotUtf8)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c/", "\"a\\\"b\\\\c/\""},
        {std::string("\0\n\t\x1f\x7f", 5), "\"\\u0000\\u000a\\u0009\\u001f\x7f\""},
        {"é € 😀", "\"é € 😀\""},
        {"\xff", "\"" + fffd + "\""},
        {"\x80x", "\"" + fffd + "x\""},
        {"\xc0\xaf", "\"" + fffd + fffd + "\""}, // overlong "/"
        {"\xe2\x82", "\"" + fffd + "\""}, // cut short
        {"\xe2\x82x", "\"" + fffd + "x\""},
        {"\xed\xa0\x80", "\"" + fffd + fffd + fffd + "\""}, // a surrogate
        {"\xf4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""}, // past U+10FFFF
        {"\xf0\x9f\x98", "\"" + fffd + "\""},
    };
    for (const auto& [text, expected] : cases) {
        std::string out;
        AppendJsonString(out, text);
        EXPECT_EQ(out, expected);
        EXPECT_TRUE(StrictJson::IsValid(out)) << out;
    }
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult RunWith(
    const std::vector<std::string>& arguments, const std::string& input = {}, std::string_view decimalSeparator = ".")
{
    StringInput in(input);
    StringOutput out;
    StringOutput err;
    const int status = RunCommandLine(Parse(arguments), in, out, err, {decimalSeparator, "help\n", "nash2x2 1", {}});
    return {status, out.Text(), err.Text()};
}

struct RunCase {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int status;
};

TEST(RunCommandLineTest, WritesOneGame)
{
    const std::vector<std::string> initial = {"10", "20", "0", "0", "10", "19", "15"};
    const RunCase cases[] = {
        {Join({"--n", "0"}, pennies), "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/3, q=1/2),  n=0\n", "", 0},
        {Join({"--n", "1"}, pennies), "E=  (s12;q*s21+(1-q)*s22, q[0;1/2]),  n=1\n", "", 0},
        {Join({"--n", "25"}, initial), "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/13;1]),  n=25\n", "", 0},
        {Join({"--n", "50/2"}, initial), "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/13;1]),  n=25\n", "", 0},
        {pennies,
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-1)/(n-3), q=0.5),  n<1\n"
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.5]),  n=1\n"
            "E=  (s12;s22),  n>1\n",
            "", 0},
        {Join({"--json", "--n", "1"}, pennies),
            "{\"payoffs\":[1,-1,-1,1,-1,1,1],\"n\":\"1\",\"range\":\"=\",\"equilibria\":[{\"p\":[\"0\",\"0\"],"
            "\"q\":[\"0\",\"1/2\"],\"u1\":[\"0\",\"1\"],\"u2\":[\"1\",\"1\"]}],\"type\":\"degenerate\","
            "\"name\":null}\n",
            "", 0},
        // The prisoner's dilemma at n = 1, where B22 = n makes it symmetric.
        {Join({"--json", "--n", "1"}, {"3", "3", "0", "5", "5", "0", "1"}),
            "{\"payoffs\":[3,3,0,5,5,0,1],\"n\":\"1\",\"range\":\">\",\"equilibria\":[{\"p\":[\"0\",\"0\"],"
            "\"q\":[\"0\",\"0\"],\"u1\":[\"1\",\"1\"],\"u2\":[\"1\",\"1\"]}],\"type\":\"dominance\","
            "\"name\":\"prisoners-dilemma\"}\n",
            "", 0},
        {{"abc", "1", "2", "3", "4", "5", "6"}, "", "'abc' is not a valid integer value.\n", 2},
        {{"1", "2", "3", "4", "5", "6", "2147483648"}, "", "'2147483648' is not a valid integer value.\n", 2},
        {Join({"--n", "1e3"}, pennies), "", "'1e3' is not a valid value of n.\n", 2},
        {Join({"--n", "7/-3"}, pennies), "", "'7/-3' is not a valid value of n.\n", 2},
        // Values of any size, exactly; blanks around them as in a payoff.
        {Join({"--n", "1000000000000000000000000"}, pennies), "E=  (s12;s22),  n=1000000000000000000000000\n", "", 0},
        {Join({"--n", "-100000000000000000000000000000"}, pennies),
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=100000000000000000000000000001/100000000000000000000000000003, "
            "q=1/2),  n=-100000000000000000000000000000\n",
            "", 0},
        // p = (n - 1)/(n - 3) at n = 1/3 - 1/(3 10^19).
        {Join({"--n", "0.3333333333333333333"}, pennies),
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=6666666666666666667/26666666666666666667, q=1/2),  "
            "n=3333333333333333333/10000000000000000000\n",
            "", 0},
        {Join({"--n", " -2.5\t"}, pennies), "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=7/11, q=1/2),  n=-5/2\n", "", 0},
        {Join({"--n", "1 / 3"}, pennies), "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/4, q=1/2),  n=1/3\n", "", 0},
        {Join({"--n", "2/18446744073709551618"}, pennies),
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=4611686018427387904/13835058055282163713, q=1/2),  "
            "n=1/9223372036854775809\n",
            "", 0},
        {Join({"--n", "1/0"}, pennies), "", "'1/0' divides by zero.\n", 2},
        {Join({"--n", "1/0", "--check", "0,0"}, pennies), "", "'1/0' divides by zero.\n", 2},
        {Join({"--n", "2,5"}, pennies), "", "'2,5' is not a valid value of n.\n", 2},
        {Join({"--n", "n"}, pennies), "", "'n' is not a valid value of n.\n", 2},
        {Join({"--n", std::string(201, '1')}, pennies), "",
            "'" + std::string(201, '1') + "' is not a valid value of n.\n", 2},
        {Join({"--check", "0.3333333333333333333,0.5", "--n", "0"}, pennies),
            "not an equilibrium: player 2 gains 1/20000000000000000000 by playing s21\n", "", 1},
        {{"1", "2"}, "", "7 or 8 payoffs expected, 2 found.\n", 2},
        {{"--bogus"}, "", "unknown option '--bogus'\n" + std::string(UsageLine()) + "\n", 2},
        {{"--version"}, "nash2x2 1\n", "", 0},
        {{"--help"}, "help\n", "", 0},
    };
    for (const RunCase& c : cases) {
        std::string name;
        for (const std::string& argument : c.arguments)
            name += " " + argument;
        const RunResult result = RunWith(c.arguments);
        EXPECT_EQ(result.out, c.out) << name;
        EXPECT_EQ(result.err, c.err) << name;
        EXPECT_EQ(result.status, c.status) << name;
    }
}

// Each point the listing names ("n=V" of a range that is one point) goes
// back into --n, whatever its size, and the game there is that range's.
TEST(RunCommandLineTest, EveryPointTheListingNamesIsTakenBack)
{
    const std::vector<std::vector<std::string>> games = {
        {"n-1000000000000000000000000", "0", "0", "0", "0", "0", "0", "0"},
        {"3n+1/99999999999999999999999", "1", "0", "0", "0", "0", "1", "-n/7"},
        {"n", "0.000000000000000000000000000001", "1", "0", "0", "0", "0", "1"},
    };
    for (const std::vector<std::string>& game : games) {
        const RunResult listing = RunWith(game);
        ASSERT_EQ(listing.status, 0) << listing.err;
        std::istringstream lines(listing.out);
        int points = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t at = line.rfind(",  n=");
            if (at == std::string::npos)
                continue;
            const std::string value = line.substr(at + 5);
            const RunResult there = RunWith(Join({"--json", "--n", value}, game));
            EXPECT_EQ(there.status, 0) << value << ": " << there.err;
            EXPECT_NE(there.out.find("\"n\":\"" + value + "\",\"range\":\"n=" + value + "\""), std::string::npos)
                << value << ": " << there.out;
            ++points;
        }
        EXPECT_GT(points, 0) << game[0];
    }
}

TEST(RunCommandLineTest, PlainListingTakesTheDecimalSeparator)
{
    const RunResult result = RunWith(pennies, {}, ",");
    EXPECT_NE(result.out.find("q=0,5),  n<1\n"), std::string::npos) << result.out;
    EXPECT_NE(RunWith(Join({"--json"}, pennies), {}, ",").out.find("q=0.5)"), std::string::npos);
}

// Which runs the command line hands to the window's program: those that
// open a window, draw with Qt or speak the user's language. The rest it
// answers itself, never with the message of a run it cannot make.
TEST(NeedsWindowProgramTest, RoutesEachRun)
{
    const std::vector<std::string> game = {"1", "2", "3", "4", "5", "6", "7"};
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"-platform", "offscreen"}, true},
        {{"--explore"}, true},
        {Join({"--explore", "--n", "2"}, game), true},
        {{"--exercise", "--seed", "3"}, true},
        {{"--sheet", "s.pdf", "--key", "k.pdf", "--count", "2", "--seed", "7"}, true},
        {Join({"--report", "r.pdf"}, game), true},
        {Join({"--svg", "folder"}, game), true},
        {Join({"--tikz", "t.tex", "--n", "1"}, game), true},
        {{"--help"}, true},
        {{"--help", "--version"}, true},
        {Join({"--check", "0,1", "--n", "1"}, game), true},
        {Join({"--check", "0,1", "--n", "1", "--json"}, game), false},
        {game, false},
        {Join({"--json"}, game), false},
        {Join({"--n", "1/2"}, game), false},
        {{"1", "2", "3", "n", "4", "5", "6", "7"}, false},
        {{"--batch"}, false},
        {{"--batch", "--json", "--n", "3"}, false},
        {Join({"--grade", "-"}, game), false},
        {{"--version"}, false},
        {{"--version", "--help"}, false},
        {{"--bogus"}, false},
        {{"1", "2"}, false},
    };
    for (const auto& [arguments, needed] : cases) {
        std::string name;
        for (const std::string& argument : arguments)
            name += " " + argument;
        EXPECT_EQ(NeedsWindowProgram(Parse(arguments)), needed) << name;
        if (!needed) {
            EXPECT_EQ(RunWith(arguments, "1 2 3 4 5 6 7\n").err.find("window's program"), std::string::npos) << name;
        }
    }
}

// Standard output that fails: the run says why once and stops with status
// 2; a reader that has gone (a closed pipe) needs no message.
TEST(RunCommandLineTest, FailedWritesStopTheRun)
{
    std::string endless;
    for (int i = 0; i < 20000; ++i)
        endless += "1 2 3 4 5 6 7\n";
    const std::vector<std::vector<std::string>> runs
        = {pennies, Join({"--json"}, pennies), Join({"--n", "3"}, pennies), {"--help"}, {"--version"}, {"--batch"}};
    for (const auto& [error, message] : {std::pair{ENOSPC, "write error: " + std::string(std::strerror(ENOSPC)) + "\n"},
             std::pair{EPIPE, std::string()}}) {
        for (const std::vector<std::string>& arguments : runs) {
            StringInput in(endless);
            StringOutput out(error, 3);
            StringOutput err;
            const int status = RunCommandLine(Parse(arguments), in, out, err, {".", "help\n", "nash2x2 1", {}});
            EXPECT_EQ(status, ExitUsage) << arguments[0];
            EXPECT_EQ(err.Text(), message) << arguments[0];
            EXPECT_EQ(out.Text().size(), std::min<std::size_t>(3, out.Text().size())) << arguments[0];
        }
    }
    // A batch stops at its first failed write rather than reading on.
    StringInput in(endless);
    StringOutput out(ENOSPC, 3);
    StringOutput err;
    EXPECT_EQ(RunCommandLine(Parse({"--batch"}), in, out, err, {}), ExitUsage);
    EXPECT_LT(in.Position(), endless.size());
}

// Standard input that fails midway: every game read before it is written,
// then the reason, with status 2.
TEST(RunCommandLineTest, UnreadableInputEndsTheBatchAfterItsLines)
{
    const std::string input = "1 -1 -1 1 -1 1 1\n1 2 3\n1 -1 -1 1 -1 1 1\n";
    StringInput in(input, EISDIR, input.size() - 5);
    StringOutput out;
    StringOutput err;
    const int status = RunCommandLine(Parse({"--batch"}), in, out, err, {});
    EXPECT_EQ(status, ExitUsage);
    EXPECT_EQ(err.Text(), "cannot read standard input: " + std::string(std::strerror(EISDIR)) + "\n");
    const std::string& text = out.Text();
    EXPECT_EQ(text.find("{\"line\":1,"), 0u) << text;
    EXPECT_NE(text.find("{\"line\":2,\"error\""), std::string::npos) << text;
    // The third line, cut short by the failure, is not taken for a game.
    EXPECT_EQ(text.find("{\"line\":3,"), std::string::npos) << text;
}

TEST(RunCommandLineTest, BatchGoesOnPastBadLines)
{
    const std::string input = "# homework\n"
                              "\n"
                              "1 -1 -1 1 -1 1 1\n"
                              "   \r\n"
                              "1,,2,3,4,5,6\r\n"
                              "1 2 3\n"
                              "1 2 3 4 5 6 x\xff\n"
        + std::string(5000, '7') + "\n" + "10,20,0,0,10,19,15"; // no newline at the end
    const RunResult result = RunWith({"--batch", "--n", "1"}, input);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    const std::string expected
        = "{\"line\":3,\"payoffs\":[1,-1,-1,1,-1,1,1],\"n\":\"1\",\"range\":\"=\",\"equilibria\":[{\"p\":[\"0\",\"0\"],"
          "\"q\":[\"0\",\"1/2\"],\"u1\":[\"0\",\"1\"],\"u2\":[\"1\",\"1\"]}],\"type\":\"degenerate\","
          "\"name\":null}\n"
          "{\"line\":5,\"error\":\"'' is not a valid integer value.\"}\n"
          "{\"line\":6,\"error\":\"7 or 8 payoffs expected, 3 found.\"}\n"
          "{\"line\":7,\"error\":\"'x\xEF\xBF\xBD' is not a valid integer value.\"}\n"
          "{\"line\":8,\"error\":\"line too long.\"}\n"
          "{\"line\":9,\"payoffs\":[10,20,0,0,10,19,15],\"n\":\"1\",\"range\":\"<\",\"equilibria\":[{\"p\":[\"0\","
          "\"1\"],"
          "\"q\":[\"1\",\"1\"],\"u1\":[\"10\",\"10\"],\"u2\":[\"19\",\"20\"]}],\"type\":\"degenerate\","
          "\"name\":null}\n";
    EXPECT_EQ(result.out, expected);

    EXPECT_EQ(RunWith({"--batch"}, "# nothing\n").status, 0);
    const RunResult badN = RunWith({"--batch", "--n", ".5"}, "1 2 3 4 5 6 7\n");
    EXPECT_EQ(badN.status, 2);
    EXPECT_EQ(badN.out, "");
    EXPECT_EQ(badN.err, "'.5' is not a valid value of n.\n");
}

// Each batch line is --json's object for that game with "line" in front.
TEST(RunCommandLineTest, BatchLinesAreTheJsonOfEachGame)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> payoff(-4, 4);
    for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--n", "-3/2"}, {"--n", "2"}}) {
        std::string input;
        std::vector<std::string> expected;
        for (int game = 0; game < 200; ++game) {
            std::vector<std::string> payoffs;
            for (int i = 0; i < 7; ++i)
                payoffs.push_back(std::to_string(payoff(random)));
            for (const std::string& p : payoffs)
                input += p + " ";
            input += "\n";
            const RunResult single = RunWith(Join(Join({"--json"}, extra), payoffs));
            ASSERT_EQ(single.status, 0);
            ASSERT_TRUE(StrictJson::IsObject(single.out)) << single.out;
            expected.push_back("{\"line\":" + std::to_string(game + 1) + "," + single.out.substr(1));
        }
        const RunResult batch = RunWith(Join({"--batch"}, extra), input);
        EXPECT_EQ(batch.status, 0);
        std::istringstream lines(batch.out);
        std::string line;
        for (const std::string& want : expected) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(line + "\n", want);
        }
        EXPECT_FALSE(std::getline(lines, line));
    }
}

TEST(StrictJsonTest, RefusesWhatJsonDoesNot)
{
    for (const std::string_view text : {"{\"a\":[1,-0.5e3,\"x\",null,true]}", " [] ", "\"\\u00e9\""})
        EXPECT_TRUE(StrictJson::IsValid(text)) << text;
    for (const std::string_view text : {"", "{", "{\"a\":1,}", "[1,]", "01", "1.", "\"\x01\"", "\"\xff\"", "'a'",
             "{a:1}", "[1] x", "\"\\x\"", "\"\xed\xa0\x80\"", "-", "NaN"})
        EXPECT_FALSE(StrictJson::IsValid(text)) << text;
}

} // namespace
} // namespace nash2x2::cli
