// SPDX-License-Identifier: MIT
// The program's one main: the arguments decide between the command line and
// the window before anything of the window exists. A command-line run
// creates no application object and no widget, so it needs no display.
#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"
#include "app/helptext.h"
#include "cli/commandline.h"
#include "cli/options.h"
#include "window/application.h"
#include "window/mainwindow.h"
#include "window/translations.h"

#include <QLocale>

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

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : argc), argv + argc);
    const nash2x2::cli::Options options = nash2x2::cli::ParseArguments(arguments);
    const nash2x2::Language language = nash2x2::ChosenLanguage(options.language);
    if (options.run == nash2x2::cli::Run::Window || options.run == nash2x2::cli::Run::Explore)
        return RunWindow(options, language, argc > 0 ? argv[0] : nullptr);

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
