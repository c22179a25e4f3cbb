// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"
#include "analysis/texts.h"
#include "cli/batch.h"
#include "cli/json.h"
#include "cli/request.h"

#include <cerrno>
#include <optional>
#include <string>

namespace nash2x2::cli {

namespace {

int RunGame(const Options& options, Output& out, Output& err, const Environment& environment)
{
    std::string error;
    const std::optional<Request> request = ReadRequest(options, error);
    if (!request) {
        err.Write(error + '\n');
        return ExitUsage;
    }
    const std::optional<Rational>& n = request->n;

    std::string text;
    if (request->General()) {
        // Eight payoffs are always written in the general form.
        const GameAnalysis analysis(request->payoffs);
        if (options.json) {
            text += '{';
            if (n)
                AppendGeneralGameAtNMembers(text, analysis, analysis.At(*n));
            else
                AppendGeneralGameMembers(text, analysis);
            text += "}\n";
        } else if (n) {
            text = LineAtN(analysis.At(*n)) + '\n';
        } else {
            for (const std::string& line : ListingLines(analysis))
                text += line + '\n';
        }
        out.Write(text);
        return ExitOk;
    }

    const GameState& state = *request->state;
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
    out.Write(text);
    return ExitOk;
}

int Dispatch(const Options& options, Input& in, Output& out, Output& err, const Environment& environment)
{
    switch (options.run) {
    case Run::Help:
        out.Write(environment.helpText);
        return ExitOk;
    case Run::Version:
        out.Write(std::string(environment.versionText) + '\n');
        return ExitOk;
    case Run::UsageError:
        err.Write(options.error + '\n');
        if (options.showUsage)
            err.Write(std::string(UsageLine()) + '\n');
        return ExitUsage;
    case Run::Game:
        return RunGame(options, out, err, environment);
    case Run::Batch: {
        std::optional<Rational> n;
        if (options.n) {
            try {
                n = ParseN(*options.n);
            } catch (const NValueError& error) {
                err.Write(error.Message() + ".\n");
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
    err.Write("nash2x2: this run needs Qt's painting, which the program's main provides\n");
    return ExitUsage;
}

} // namespace

int RunCommandLine(const Options& options, Input& in, Output& out, Output& err, const Environment& environment)
{
    const int status = Dispatch(options, in, out, err, environment);
    if (out.Error() != 0) {
        // A reader that has gone (a closed pipe) needs no message.
        if (out.Error() != EPIPE)
            err.Write("write error: " + SystemErrorText(out.Error()) + '\n');
        return ExitUsage;
    }
    if (in.Error() != 0) {
        err.Write("cannot read standard input: " + SystemErrorText(in.Error()) + '\n');
        return ExitUsage;
    }
    return status;
}

std::string VersionText()
{
    return "nash2x2 " NASH2X2_VERSION;
}

} // namespace nash2x2::cli
