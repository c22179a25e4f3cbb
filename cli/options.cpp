// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include "analysis/affine.h"
#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/sheetseed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace nash2x2::cli {

namespace {

// Whether an option makes a command-line run, belongs to the window, or
// writes files through Qt's painting (without a display).
enum class Kind { CommandLine, Window, Export };

// One option of ours and how to store it. ParseArguments calls `apply` after its own checks of the
// value, and passes an empty view when the option takes none. A plain function pointer is enough
// because the lambdas capture nothing, and it lets the table be constexpr.
struct OptionRow {
    std::string_view name;
    bool takesValue;
    // The parser asks only whether this is CommandLine: such an option calls for a run without a
    // window, so "--json" alone is an error about 0 payoffs, while "--lang ru" alone still opens
    // the window.
    Kind kind;
    void (*apply)(Options& options, std::string_view value);
};

// A seed as typed: decimal digits alone, up to 2^64 - 1, or a sheet's
// problem code "S-k".
std::optional<std::uint64_t> ReadSeed(std::string_view text)
{
    return ReadExerciseSeed(text);
}

// A sheet's number of problems: decimal digits alone, 1 to MaxSheetProblems.
std::optional<std::size_t> ReadCount(std::string_view text)
{
    std::size_t count = 0;
    const char* end = text.data() + text.size();
    // Turns away the empty text and a leading sign or space before from_chars sees them.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, failure] = std::from_chars(text.data(), end, count);
    // `stop` short of the end means trailing text, as in "12x"; `failure` covers a number too
    // large for size_t. 0 and 201 read well but are out of range, while "007" passes as 7.
    if (failure != std::errc() || stop != end || count < 1 || count > MaxSheetProblems)
        return std::nullopt;
    return count;
}

// Whether `path` ends in ".pdf" or ".tex", in any case.
bool SheetSuffix(std::string_view path)
{
    // Five characters leave at least one before the suffix: "a.pdf" passes and a bare ".pdf" does
    // not. It also keeps the subtraction below from wrapping round.
    if (path.size() < 5)
        return false;
    std::string suffix(path.substr(path.size() - 4));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return suffix == ".pdf" || suffix == ".tex";
}

// Our options. A new one is one row here (and its text in --help).
constexpr std::array ourOptions = {
    OptionRow{"--json", false, Kind::CommandLine, [](Options& o, std::string_view) { o.json = true; }},
    OptionRow{"--n", true, Kind::CommandLine, [](Options& o, std::string_view value) { o.n = std::string(value); }},
    // The run itself is decided once every option has been read.
    OptionRow{"--batch", false, Kind::CommandLine, [](Options&, std::string_view) {}},
    OptionRow{"--explore", false, Kind::Window, [](Options&, std::string_view) {}},
    OptionRow{
        "--check", true, Kind::CommandLine, [](Options& o, std::string_view value) { o.check = std::string(value); }},
    OptionRow{
        "--grade", true, Kind::CommandLine, [](Options& o, std::string_view value) { o.grade = std::string(value); }},
    OptionRow{"--exercise", false, Kind::Window, [](Options&, std::string_view) {}},
    OptionRow{
        "--kind", true, Kind::Window, [](Options& o, std::string_view value) { o.exerciseKind = std::string(value); }},
    OptionRow{
        "--type", true, Kind::Window, [](Options& o, std::string_view value) { o.exerciseType = std::string(value); }},
    OptionRow{"--curves", false, Kind::Window, [](Options& o, std::string_view) { o.curves = true; }},
    // Checked as it is read, so a seed that is not one is never stored.
    OptionRow{"--seed", true, Kind::Window, [](Options& o, std::string_view value) { o.seed = ReadSeed(value); }},
    // The language of the window and of --help alike: it makes no run of its own.
    OptionRow{
        "--lang", true, Kind::Window, [](Options& o, std::string_view value) { o.language = std::string(value); }},
    OptionRow{
        "--report", true, Kind::Export, [](Options& o, std::string_view value) { o.report = std::string(value); }},
    OptionRow{
        "--svg", true, Kind::Export, [](Options& o, std::string_view value) { o.svgFolder = std::string(value); }},
    OptionRow{"--tikz", true, Kind::Export, [](Options& o, std::string_view value) { o.tikz = std::string(value); }},
    OptionRow{"--sheet", true, Kind::Export, [](Options& o, std::string_view value) { o.sheet = std::string(value); }},
    OptionRow{"--key", true, Kind::Export, [](Options& o, std::string_view value) { o.key = std::string(value); }},
    OptionRow{"--count", true, Kind::Export, [](Options& o, std::string_view value) { o.count = ReadCount(value); }},
    OptionRow{"--title", true, Kind::Export, [](Options& o, std::string_view value) { o.title = std::string(value); }},
    OptionRow{"--help", false, Kind::CommandLine, [](Options&, std::string_view) {}},
    OptionRow{"--version", false, Kind::CommandLine, [](Options&, std::string_view) {}},
};

// One option that is handed on to Qt. The table must know which ones take a value: without that,
// "fusion" in "-style fusion" would be collected as a payoff.
struct QtOptionRow {
    std::string_view name;
    bool takesValue; // as "-name value" or "-name=value"
};

// The options QGuiApplication and QApplication take for themselves.
constexpr std::array qtOptions = {
    QtOptionRow{"-platform", true},
    QtOptionRow{"-platformpluginpath", true},
    QtOptionRow{"-platformtheme", true},
    QtOptionRow{"-plugin", true},
    QtOptionRow{"-qwindowgeometry", true},
    QtOptionRow{"-qwindowicon", true},
    QtOptionRow{"-qwindowtitle", true},
    QtOptionRow{"-session", true},
    QtOptionRow{"-display", true},
    QtOptionRow{"-geometry", true},
    QtOptionRow{"-style", true},
    QtOptionRow{"-stylesheet", true},
    QtOptionRow{"-qmljsdebugger", true},
    QtOptionRow{"-dialogs", true},
    QtOptionRow{"-fontengine", true},
    QtOptionRow{"-reverse", false},
    QtOptionRow{"-widgetcount", false},
    QtOptionRow{"-nograb", false},
    QtOptionRow{"-dograb", false},
    QtOptionRow{"-sync", false},
};

// Asks the conversion itself, throwing its number away, so that the arguments and the conversion
// cannot disagree on what a payoff is. Only ConversionError means no; any other exception passes
// through.
bool IsPayoff(std::string_view argument)
{
    try {
        StrToInt(argument);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

// A minus that begins a number or an expression in n: "-5", "-.5", "-n",
// "-(n+1)", "-+3", and "--3" or "--(n)"; but "--n" is an option.
bool StartsPayoff(std::string_view argument)
{
    if (argument.size() < 2)
        return argument == "-"; // fails as a payoff, quoting itself
    const auto digitOrGroup = [](char c) { return (c >= '0' && c <= '9') || c == '(' || c == '.'; };
    const char next = argument[1];
    // A second minus needs a digit, "(" or "." after it. "n" is left out on purpose, so "--n"
    // stays an option, and a bare "--" is too short to match.
    if (next == '-')
        return argument.size() > 2 && digitOrGroup(argument[2]);
    // "n" matches by its first letter alone, so "-nograb" would pass as well; the parser therefore
    // looks names up in Qt's table before it asks here.
    return digitOrGroup(next) || next == 'n' || next == '+';
}

// A payoff that starts with a minus: one that begins like a number or an
// expression in n, or reads as one ("- 3", "-\t(n)"), or that the
// window's conversion accepts ("-$FF").
bool ReadsAsPayoff(std::string_view argument)
{
    // The look at the first characters comes first, as it spares most negative numbers a
    // conversion and the exception that a failed one throws.
    if (StartsPayoff(argument) || IsPayoff(argument))
        return true;
    try {
        // Parsed for its success alone; the payoff itself is kept as typed.
        ParseAffine(argument);
        return true;
    } catch (const ExpressionError&) {
        return false;
    }
}

// Starts from a fresh Options, so nothing read so far goes out with the error. showUsage keeps its
// default of true, which the callers reporting a wrong number of payoffs turn off.
Options UsageError(std::string error)
{
    Options options;
    options.run = Run::UsageError;
    options.error = std::move(error);
    return options;
}

} // namespace

std::string PayoffCountError(std::size_t found)
{
    return "7 or 8 payoffs expected, " + std::to_string(found) + " found.";
}

// The adjacent literals join into one, so the view is valid for the whole run. The text is not
// built from ourOptions: a new option has to be added here by hand.
std::string_view UsageLine()
{
    return "usage: nash2x2 [--lang ru|en] [--json] [--n VALUE] A11 B11 A12 B12 A21 B21 A22 [B22] "
           "| --check P,Q [--json] [--n VALUE] A11 … [B22] | --batch [--n VALUE] "
           "| --grade ANSWER [--json] [--n VALUE] A11 … [B22] "
           "| --grade ANSWER [--json] --exercise --seed N [--kind ranges|at-n] [--type TYPE] "
           "| --explore [--n VALUE] [A11 … A22] "
           "| --exercise [--seed N|S-K] [--kind ranges|at-n] [--type TYPE] [--curves] "
           "| --sheet SHEET.pdf|.tex --key KEY.pdf|.tex --count N --seed S [--kind ranges|at-n] [--type TYPE] [--title "
           "TEXT] | [--report FILE.pdf] [--svg DIR] [--tikz FILE.tex] [--n VALUE] A11 … [B22] "
           "| --help | --version";
}

// Works in two passes. The loop sorts each argument into payoffs, our options or Qt's, and notes
// the first mistake without stopping. The rules after it then settle the run in a fixed order:
// help or version, the noted mistake, --grade, --sheet, --exercise, --batch, and last the runs on
// typed payoffs. Each branch relies on the earlier ones having returned, so moving one changes
// which combinations are refused.
Options ParseArguments(std::span<const std::string_view> arguments)
{
    Options options;
    // Set by any payoff and by options of kind CommandLine; while it is false and nothing else
    // asks for a run, the main window opens.
    bool commandLine = false;
    std::optional<Run> helpOrVersion; // the first one given
    std::optional<std::string> error; // the first thing wrong, reported unless help or version wins
    // Later mistakes are dropped, but reading goes on, since a --help further along still has to
    // win.
    const auto refuse = [&error](std::string text) {
        if (!error)
            error = std::move(text);
    };
    bool batch = false;
    bool explore = false;
    bool exercise = false;
    // options.seed holds just a number, so how the seed was typed has to be remembered here for
    // --sheet, which refuses a code.
    bool seedIsCode = false;
    // Names without "=value", so "--n 3 --n=4" is caught as a repeat. The views point into
    // `arguments`, which outlives the call.
    std::vector<std::string_view> seen;
    bool positionalOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Options by their names first, so that neither ours nor Qt's
        // ("-nograb") is taken for a payoff.
        const std::string_view name = argument.substr(0, argument.find('='));
        // Each table is searched for its own kind of dash only, so at most one of `row` and `qt`
        // is found. With both at their end, the argument is a payoff, a bare "--" or unknown.
        const auto row = argument.starts_with("--")
            ? std::find_if(ourOptions.begin(), ourOptions.end(), [name](const OptionRow& r) { return r.name == name; })
            : ourOptions.end();
        const auto qt = argument.starts_with("--")
            ? qtOptions.end()
            : std::find_if(qtOptions.begin(), qtOptions.end(), [name](const QtOptionRow& r) { return r.name == name; });
        // After "--" even "--json" is a payoff. An argument without a leading minus, the empty one
        // included, is taken as it stands and not checked here.
        if (positionalOnly || !argument.starts_with('-')
            || (row == ourOptions.end() && qt == qtOptions.end() && ReadsAsPayoff(argument))) {
            options.payoffs.emplace_back(argument);
            commandLine = true;
            continue;
        }
        // Reached only because ReadsAsPayoff says no to a bare "--"; it must go on doing so, or
        // the marker would be collected as a payoff.
        if (argument == "--") {
            positionalOnly = true;
            continue;
        }
        if (argument.starts_with("--")) {
            const std::size_t equals = argument.find('=');
            if (row == ourOptions.end()) {
                refuse("unknown option '" + std::string(argument) + "'");
                continue;
            }
            std::string_view value;
            // The next argument is the value whatever it starts with, so "--n -3" works, and ++i
            // keeps it from being read again as a payoff. "--n=" gives an empty value, which is
            // not a missing one. When the value is missing there is no `continue`: the empty value
            // runs on through the checks, and whatever they refuse is dropped behind the first
            // error.
            if (row->takesValue) {
                if (equals != std::string_view::npos)
                    value = argument.substr(equals + 1);
                else if (i + 1 < arguments.size())
                    value = arguments[++i];
                else
                    refuse("option '" + std::string(name) + "' needs a value");
            } else if (equals != std::string_view::npos) {
                refuse("option '" + std::string(name) + "' takes no value");
                continue;
            }
            // Stands before the test for repeats, so "--help --help" is no error. "--help=x" has
            // already been refused above and does not count as a request for help.
            if (name == "--help" || name == "--version") {
                // However often given; the first of the two wins.
                if (!helpOrVersion)
                    helpOrVersion = name == "--help" ? Run::Help : Run::Version;
                continue;
            }
            if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
                refuse("option '" + std::string(name) + "' given twice");
                continue;
            }
            seen.push_back(name);
            // A refused word is not stored, so "--lang xx --help" still shows help, with the
            // language left empty.
            if (name == "--lang" && value != "ru" && value != "en") {
                refuse("option '--lang' takes ru or en, not '" + std::string(value) + "'");
                continue;
            }
            if (name == "--kind" && value != "ranges" && value != "at-n") {
                refuse("option '--kind' takes ranges or at-n, not '" + std::string(value) + "'");
                continue;
            }
            if (name == "--type" && value != "dominance" && value != "coordination" && value != "anti-coordination"
                && value != "cyclic") {
                refuse("option '--type' takes dominance, coordination, anti-coordination or cyclic, not '"
                    + std::string(value) + "'");
                continue;
            }
            // The seed is read here for the error message and again by the row's `apply`; having
            // passed here, it is sure to fill options.seed.
            if (name == "--seed" && !ReadSeed(value)) {
                refuse("option '--seed' takes a whole number from 0 to 18446744073709551615, or a problem's code S-K, "
                       "not '"
                    + std::string(value) + "'");
                continue;
            }
            if (name == "--seed")
                seedIsCode = IsProblemCode(value);
            if (name == "--count" && !ReadCount(value)) {
                refuse("option '--count' takes a whole number from 1 to " + std::to_string(MaxSheetProblems) + ", not '"
                    + std::string(value) + "'");
                continue;
            }
            // The rows of these three store nothing, so their flags live here until the run is
            // decided.
            batch = batch || name == "--batch";
            explore = explore || name == "--explore";
            exercise = exercise || name == "--exercise";
            row->apply(options, value);
            // An Export option does not set this; the rules below see it through `exporting` or
            // options.sheet instead.
            commandLine = commandLine || row->kind == Kind::CommandLine;
            continue;
        }
        if (qt == qtOptions.end()) {
            refuse("unknown option '" + std::string(argument) + "'");
            continue;
        }
        options.qtArguments.emplace_back(argument);
        // Equal sizes mean that no "=" was typed: "-style=fusion" is complete, while "-style
        // fusion" takes the next argument along. As the last argument, "-style" is passed on alone
        // and raises no error here.
        if (qt->takesValue && name.size() == argument.size() && i + 1 < arguments.size())
            options.qtArguments.emplace_back(arguments[++i]);
    }

    // Comes before the error, so "--help --bogus" shows help. The options read so far are kept,
    // among them the language that --help is to be written in.
    if (helpOrVersion) {
        options.run = *helpOrVersion;
        return options;
    }
    if (error)
        return UsageError(*error);
    // Must come before the rule for --exercise below, which would open the window: here --exercise
    // only says which game the answer belongs to.
    if (options.grade) {
        const bool exporting = options.report || options.svgFolder || options.tikz;
        if (options.grade->empty())
            return UsageError("--grade needs a file name, or - for standard input");
        if (options.check || batch || explore || exporting)
            return UsageError("--grade grades an answer to one game and does not go with --check, --batch, "
                              "--explore, --report, --svg or --tikz");
        // The exercise's game is made again from its seed, kind and type, so the seed is required,
        // while payoffs or n would describe a second game.
        if (exercise) {
            if (!options.payoffs.empty() || options.n)
                return UsageError("--grade with --exercise grades the exercise's own game: no payoffs or --n");
            if (!options.seed)
                return UsageError("--grade with --exercise needs the exercise's --seed");
            if (options.curves)
                return UsageError("--curves goes with --exercise in the explorer, not with --grade");
            options.run = Run::Grade;
            return options;
        }
        if (options.seed || options.exerciseKind || options.exerciseType)
            return UsageError("--seed, --kind and --type go with --exercise only");
        if (options.payoffs.size() != 7 && options.payoffs.size() != 8) {
            Options count = UsageError(PayoffCountError(options.payoffs.size()));
            // A wrong number of payoffs is reported by its one line alone, without the synopsis.
            count.showUsage = false;
            return count;
        }
        options.run = Run::Grade;
        return options;
    }
    // The run is decided from everything given, so no order of the options
    // matters.
    const bool exporting = options.report || options.svgFolder || options.tikz;
    // Settled before the rules that tie --seed, --kind and --type to --exercise, since a sheet
    // takes them too.
    if (options.sheet) {
        if (batch || explore || exercise || exporting || options.check || options.json || options.n
            || !options.payoffs.empty())
            return UsageError("--sheet makes games of its own and does not go with payoffs, --json, --n, --batch, "
                              "--check, --explore, --exercise, --report, --svg or --tikz");
        if (!options.key)
            return UsageError("--sheet needs --key FILE for its answer key");
        if (!options.count)
            return UsageError(
                "--sheet needs --count N, the number of problems (1 to " + std::to_string(MaxSheetProblems) + ")");
        if (!options.seed)
            return UsageError("--sheet needs --seed S, the number its problems' codes start with");
        // The sheet's seed is the S in its problems' codes "S-k", so a whole code cannot stand in
        // its place.
        if (seedIsCode)
            return UsageError("--sheet takes a whole number as its --seed, not a problem's code");
        // Both names are tested by suffix in any case, so "Tasks.PDF" with "key.tex" passes.
        if (!SheetSuffix(*options.sheet) || !SheetSuffix(*options.key))
            return UsageError("--sheet and --key name files ending in .pdf or .tex");
        if (options.curves)
            return UsageError("--curves goes with --exercise only");
        options.run = Run::Sheet;
        return options;
    }
    // With --sheet this point is not reached, so any of these three was given without it.
    if (options.key || options.count || options.title)
        return UsageError("--key, --count and --title go with --sheet only");
    if (options.check && (batch || explore || exercise || exporting))
        return UsageError("--check checks a profile of one game and does not go with --batch, --explore, --exercise, "
                          "--report, --svg or --tikz");
    if (exercise && (batch || explore || exporting || options.json || options.n || !options.payoffs.empty()))
        return UsageError("--exercise makes a game of its own and does not go with payoffs, --json, --n, --batch, "
                          "--explore, --report, --svg or --tikz");
    // --grade and --sheet have returned by now, which leaves --exercise as the one run that can
    // still use a seed.
    if (options.seed && !exercise)
        return UsageError("--seed goes with --exercise or --sheet only");
    if ((options.exerciseKind || options.exerciseType || options.curves) && !exercise)
        return UsageError("--kind, --type and --curves go with --exercise only");
    // A missing seed is no error here, unlike for --grade: the window draws one.
    if (exercise) {
        options.run = Run::Exercise;
        return options;
    }
    if (explore && (batch || options.json))
        return UsageError("--explore opens the window and does not go with --json or --batch");
    if (exporting && (explore || batch || options.json))
        return UsageError("--report, --svg and --tikz write files and do not go with --json, --batch or --explore");
    // "--report=" stores an empty string, which still counts as given, so emptiness needs a test
    // of its own.
    if ((options.report && options.report->empty()) || (options.svgFolder && options.svgFolder->empty())
        || (options.tikz && options.tikz->empty()))
        return UsageError("--report, --svg and --tikz need a file or folder name");
    // --json and --n may stand beside --batch; payoffs may not, since the games come from standard
    // input.
    if (batch) {
        if (!options.payoffs.empty())
            return UsageError("--batch reads the games from standard input, not from the arguments");
        options.run = Run::Batch;
        return options;
    }
    if (explore)
        options.run = Run::Explore;
    // The explorer can open without a game, but once a payoff is typed the whole game is needed,
    // and the count below applies.
    if (explore && options.payoffs.empty())
        return options;
    // Not entered when there are no arguments, or just "--lang" or Qt's options; the run then
    // stays Run::Window.
    if (explore || exporting || commandLine) {
        if (options.payoffs.size() != 7 && options.payoffs.size() != 8) {
            Options count = UsageError(PayoffCountError(options.payoffs.size()));
            count.showUsage = false;
            return count;
        }
        // Payoffs set commandLine for every run here, so the more special runs are tested first:
        // with --svg and 7 payoffs the run is Export, not Game. The last test keeps "--explore"
        // with payoffs from being turned into Game.
        if (exporting)
            options.run = Run::Export;
        else if (options.check)
            options.run = Run::Check;
        else if (!explore)
            options.run = Run::Game;
    }
    return options;
}

} // namespace nash2x2::cli
