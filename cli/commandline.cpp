// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"
#include "analysis/texts.h"
#include "cli/batch.h"
#include "cli/json.h"

#include <optional>

namespace nash2x2::cli {

namespace {

int RunGame(const Options& options, std::ostream& out, std::ostream& err, const Environment& environment)
{
    GameState state;
    std::optional<Rational> n;
    try {
        for (std::size_t i = 0; i < PayoffFields.size(); ++i)
            state.*PayoffFields[i] = StrToInt(options.payoffs.at(i));
        if (options.n)
            n = ParseN(*options.n);
    } catch (const ConversionError& error) {
        err << error.Message() << ".\n";
        return ExitUsage;
    } catch (const NValueError& error) {
        err << error.Message() << ".\n";
        return ExitUsage;
    }

    std::string text;
    if (options.json) {
        text += '{';
        if (n)
            AppendGameAtNMembers(text, state, EvaluateAt(state, *n));
        else
            AppendGameMembers(text, state);
        text += "}\n";
    } else if (n) {
        text = LineAtN(EvaluateAt(state, *n));
        text += '\n';
    } else {
        for (const std::string& line : ListingLines(state, environment.decimalSeparator)) {
            text += line;
            text += '\n';
        }
    }
    out << text;
    out.flush();
    return ExitOk;
}

} // namespace

int RunCommandLine(
    const Options& options, std::istream& in, std::ostream& out, std::ostream& err, const Environment& environment)
{
    switch (options.run) {
    case Run::Help:
        out << environment.helpText;
        out.flush();
        return ExitOk;
    case Run::Version:
        out << environment.versionText << '\n';
        out.flush();
        return ExitOk;
    case Run::UsageError:
        err << options.error << '\n';
        if (options.showUsage)
            err << UsageLine() << '\n';
        return ExitUsage;
    case Run::Game:
        return RunGame(options, out, err, environment);
    case Run::Batch: {
        std::optional<Rational> n;
        if (options.n) {
            try {
                n = ParseN(*options.n);
            } catch (const NValueError& error) {
                err << error.Message() << ".\n";
                return ExitUsage;
            }
        }
        return RunBatch(in, out, n);
    }
    case Run::Window:
    case Run::Explore:
    case Run::Export:
        break;
    }
    err << "nash2x2: this run needs Qt's painting, which the program's main provides\n";
    return ExitUsage;
}

std::string VersionText()
{
    return "nash2x2 " NASH2X2_VERSION;
}

} // namespace nash2x2::cli
