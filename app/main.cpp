// SPDX-License-Identifier: MIT
// The program's one main: the arguments decide between the command line and
// the window before anything of the window exists. A command-line run
// creates no application object and no widget, so it needs no display.
#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"
#include "analysis/gamestate.h"
#include "app/helptext.h"
#include "cli/commandline.h"
#include "cli/options.h"
#include "window/application.h"
#include "window/mainwindow.h"
#include "window/report.h"
#include "window/savefiles.h"
#include "window/translations.h"

#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The game and n of "--explore", checked as the command line checks them
// before any window opens: errors go to standard error with status 2.
struct ExploreRequest {
    std::vector<QString> payoffs; // none: the window's own fields
    std::optional<nash2x2::Rational> n;
};

std::optional<ExploreRequest> ReadExploreRequest(const nash2x2::cli::Options& options)
{
    ExploreRequest request;
    if (!options.payoffs.empty() && options.payoffs.size() != 7) {
        std::cerr << nash2x2::cli::PayoffCountError(options.payoffs.size()) << '\n';
        return std::nullopt;
    }
    try {
        for (const std::string& payoff : options.payoffs) {
            nash2x2::StrToInt(payoff);
            request.payoffs.push_back(QString::fromStdString(payoff));
        }
        if (options.n)
            request.n = nash2x2::ParseN(*options.n);
    } catch (const nash2x2::ConversionError& error) {
        std::cerr << error.Message() << ".\n";
        return std::nullopt;
    } catch (const nash2x2::NValueError& error) {
        std::cerr << error.Message() << ".\n";
        return std::nullopt;
    }
    return request;
}

int RunWindow(const nash2x2::cli::Options& options, nash2x2::Language language, char* programName)
{
    std::optional<ExploreRequest> explore;
    if (options.run == nash2x2::cli::Run::Explore) {
        explore = ReadExploreRequest(options);
        if (!explore)
            return nash2x2::cli::ExitUsage;
    }

    // Qt sees only its own options: payoffs and ours stay out of its way.
    std::vector<std::string> storage(options.qtArguments.begin(), options.qtArguments.end());
    std::vector<char*> qtArgv = {programName};
    for (std::string& argument : storage)
        qtArgv.push_back(argument.data());
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);

    nash2x2::Application application(qtArgc, qtArgv.data(), language);
    nash2x2::MainWindow window;
    window.show();
    if (explore)
        window.ExploreGame(explore->payoffs, explore->n);
    return nash2x2::Application::exec();
}

// Qt's arguments for a run without a window: the offscreen platform, so no
// display is needed, unless the user named a platform.
std::vector<std::string> ExportQtArguments(const nash2x2::cli::Options& options)
{
    std::vector<std::string> arguments = options.qtArguments;
    const bool platformGiven = std::any_of(arguments.begin(), arguments.end(),
        [](const std::string& argument) { return argument == "-platform" || argument.starts_with("-platform="); });
    if (!platformGiven && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return arguments;
}

// --report and --svg: the payoffs checked and converted as the command line
// does, then the files written through Qt's painting.
int RunExport(const nash2x2::cli::Options& options, nash2x2::Language language, char* programName)
{
    nash2x2::GameState state;
    nash2x2::PayoffTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = options.payoffs.at(i);
    try {
        nash2x2::ReadPayoffs(state, texts);
    } catch (const nash2x2::ConversionError& error) {
        std::cerr << error.Message() << ".\n";
        return nash2x2::cli::ExitUsage;
    }

    std::vector<std::string> storage = ExportQtArguments(options);
    std::vector<char*> qtArgv = {programName};
    for (std::string& argument : storage)
        qtArgv.push_back(argument.data());
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    const QGuiApplication application(qtArgc, qtArgv.data());
    nash2x2::Translations translations(language); // the report's words, in the window's language
    translations.Install();

    const QString separator = QLocale::system().decimalPoint();
    const auto fail = [](const QString& error) {
        std::cerr << nash2x2::ErrorMessageText(error).toStdString() << '\n';
        return nash2x2::cli::ExitUsage;
    };
    if (options.report) {
        const nash2x2::Report report
            = nash2x2::MakeReport(state, nash2x2::ListingOf(state, separator), separator, QDate::currentDate());
        const QString error = nash2x2::SaveReportPdf(QString::fromStdString(*options.report), report);
        if (!error.isEmpty())
            return fail(error);
    }
    if (options.svgFolder) {
        const QString error = nash2x2::SaveViewSvgs(QString::fromStdString(*options.svgFolder), state);
        if (!error.isEmpty())
            return fail(error);
    }
    return nash2x2::cli::ExitOk;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : argc), argv + argc);
    const nash2x2::cli::Options options = nash2x2::cli::ParseArguments(arguments);
    const nash2x2::Language language = nash2x2::ChosenLanguage(options.language);
    if (options.run == nash2x2::cli::Run::Window || options.run == nash2x2::cli::Run::Explore)
        return RunWindow(options, language, argc > 0 ? argv[0] : nullptr);
    if (options.run == nash2x2::cli::Run::Export)
        return RunExport(options, language, argc > 0 ? argv[0] : nullptr);

    std::ios::sync_with_stdio(false);
    // The separator the window's listing would use; QLocale needs no
    // application object.
    const std::string decimalSeparator = QLocale::system().decimalPoint().toStdString();
    // Only --help has words to translate; other runs load no translation.
    const std::string help
        = options.run == nash2x2::cli::Run::Help ? nash2x2::HelpText(nash2x2::Translations(language)) : std::string();
    const std::string version = nash2x2::cli::VersionText();
    return nash2x2::cli::RunCommandLine(options, std::cin, std::cout, std::cerr, {decimalSeparator, help, version});
}
