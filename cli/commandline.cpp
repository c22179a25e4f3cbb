// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/game.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/profilecheck.h"
#include "analysis/texts.h"
#include "cli/batch.h"
#include "cli/check.h"
#include "cli/grade.h"
#include "cli/json.h"
#include "cli/request.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

namespace nash2x2::cli {

namespace {

// Carries out a parsed command line and turns the outcome into an exit status. RunCommandLine lets
// Dispatch pick the run, then looks at the streams' errors, which outrank the run's own status.
// RunGame and RunCheck build their whole text before writing it in one call, and send usage errors
// to `err`. NeedsWindowProgram tells beforehand which runs belong to the program with Qt; Dispatch
// turns down those that need painting.
int RunGame(const Options& options, Output& out, Output& err, const Environment& environment)
{
    std::string error;
    const std::optional<Request> request = ReadRequest(options, error);
    if (!request) {
        err.Write(error + '\n');
        return ExitUsage;
    }
    const std::optional<Rational>& n = request->n;

    // Analysed once; seven payoffs keep their own forms, eight are always
    // written in the general form.
    const Game game = request->General() ? Game(request->payoffs) : Game(*request->state);
    std::string text;
    if (options.json) {
        text += '{';
        if (n)
            AppendGameAtNMembers(text, game, game.At(*n));
        else
            AppendGameMembers(text, game);
        text += "}\n";
    } else if (n) {
        text = LineAtN(game.At(*n));
        text += '\n';
    } else {
        // The environment's decimal separator reaches only this listing, not the JSON or the line
        // at n.
        for (const std::string& line : ListingLines(game, environment.decimalSeparator)) {
            text += line;
            text += '\n';
        }
    }
    out.Write(text);
    return ExitOk;
}

// The profile is read first, so when it and the game are both bad, only the profile's message
// appears. `options.check` must hold a value. The exit status carries the verdict as well as the
// text does.
int RunCheck(const Options& options, Output& out, Output& err, const CheckWords& words)
{
    std::string error;
    const std::optional<Profile> profile = ReadProfile(*options.check, error);
    std::optional<Request> request;
    if (profile)
        request = ReadRequest(options, error);
    if (!request) {
        err.Write(error + '\n');
        return ExitUsage;
    }
    const GameAnalysis analysis = request->General() ? GameAnalysis(request->payoffs) : GameAnalysis(*request->state);
    // A game of numbers alone is the same at every n, so it needs none.
    const bool holdsN = !request->General()
        || std::any_of(request->payoffs.begin(), request->payoffs.end(),
            [](const Affine& payoff) { return !payoff.IsConstant(); });
    // Seven payoffs always need --n; eight need it only when at least one of them varies with n.
    if (holdsN && !request->n) {
        err.Write("--check needs --n.\n");
        return ExitUsage;
    }
    // Without --n only a game of constants gets here, for which 0 serves as well as any other n.
    const ProfileCheck check = CheckProfile(analysis, request->n.value_or(Rational(0)), profile->p, profile->q);
    std::string text;
    if (options.json) {
        text += '{';
        AppendCheckMembers(text, check);
        text += '}';
    } else {
        text = VerdictText(check, words);
    }
    text += '\n';
    out.Write(text);
    return check.equilibrium ? ExitOk : ExitNotAnEquilibrium;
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
    case Run::Check:
        return RunCheck(options, out, err, environment.checkWords);
    case Run::Batch: {
        // Parsed before the first line is read, so a bad --n ends the run with one message and no
        // games written.
        std::optional<Rational> n;
        if (options.n) {
            try {
                n = ParseN(*options.n);
            } catch (const NValueError& error) {
                err.Write(error.Message() + '\n');
                return ExitUsage;
            }
        }
        return RunBatch(in, out, n);
    }
    case Run::Grade:
        return RunGrade(options, in, out, err);
    case Run::Window:
    case Run::Explore:
    case Run::Exercise:
    case Run::Export:
    case Run::Sheet:
        break;
    }
    err.Write("nash2x2: this run needs Qt's painting, which the window's program provides\n");
    return ExitUsage;
}

} // namespace

// Output is looked at before input, so when both streams failed only the output's failure is
// reported. Either one replaces the run's status, even that of a batch with failed lines.
int RunCommandLine(const Options& options, Input& in, Output& out, Output& err, const Environment& environment)
{
    const int status = Dispatch(options, in, out, err, environment);
    if (out.Error() != 0) {
        // A reader that has gone (a closed pipe) needs no message.
        if (out.Error() != EPIPE)
            err.Write("write error: " + SystemErrorText(out.Error()) + '\n');
        return ExitUsage;
    }
    // RunBatch ends at a failed read as it does at the end of the input and may return 0, so it
    // takes this check to tell a cut-off batch from a complete one.
    if (in.Error() != 0) {
        err.Write("cannot read standard input: " + SystemErrorText(in.Error()) + '\n');
        return ExitUsage;
    }
    return status;
}

// True for more than the painting runs: the plain-text verdict of --check is made of CheckWords,
// whose translations the window's program has, while its JSON is written without them.
bool NeedsWindowProgram(const Options& options)
{
    switch (options.run) {
    case Run::Window:
    case Run::Explore:
    case Run::Exercise:
    case Run::Export:
    case Run::Sheet:
    case Run::Help:
        return true;
    case Run::Check:
        return !options.json;
    case Run::Game:
    case Run::Batch:
    case Run::Grade:
    case Run::Version:
    case Run::UsageError:
        break;
    }
    return false;
}

std::string VersionText()
{
    // NASH2X2_VERSION has to be a string literal, as it is joined to the name merely by standing
    // next to it.
    return "nash2x2 " NASH2X2_VERSION;
}

} // namespace nash2x2::cli
