// SPDX-License-Identifier: MIT
// The window's program's main (the command line's, without Qt, is
// cli_main.cpp, which hands it the runs that need Qt): the arguments decide
// between the command line and the window before anything of the window
// exists. A command-line run creates no application object and no widget,
// so it needs no display.
#include "analysis/errors.h"
#include "analysis/exercise.h"
#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"
#include "app/helptext.h"
#include "cli/commandline.h"
#include "cli/options.h"
#include "cli/request.h"
#include "cli/streams.h"
#include "documents/latexexport.h"
#include "documents/problemsheet.h"
#include "documents/report.h"
#include "documents/safewriting.h"
#include "documents/savefiles.h"
#include "documents/translations.h"
#include "documents/windowservices.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Qt's messages while the application object is made. Where no display can
// be opened Qt ends the program with a fatal message (an abort); the user
// reads one plain sentence and the status is 2 instead. Messages of a start
// that succeeds are passed on afterwards.
struct StartMessages {
    QtMessageHandler previous = nullptr;
    std::string noDisplay;
    bool quietRuntimeFolder = false; // --report and --svg: no word about XDG_RUNTIME_DIR
    std::vector<std::tuple<QtMsgType, QString>> held;
    bool holding = false;
};
StartMessages startMessages;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && startMessages.holding) {
        const std::string text = startMessages.noDisplay + '\n';
        nash2x2::cli::DescriptorOutput(2).Write(text);
        std::_Exit(nash2x2::cli::ExitUsage);
    }
    // Qt's guess of a runtime folder changes nothing in a file written
    // without a display.
    if (startMessages.quietRuntimeFolder && message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (startMessages.holding) {
        startMessages.held.emplace_back(type, message);
        return;
    }
    if (startMessages.previous)
        startMessages.previous(type, context, message);
}

// Makes the application object of type `App` with Qt's messages held back
// until it stands.
template <typename App> std::unique_ptr<App> StartApplication(int& argc, char** argv, auto&&... rest)
{
    startMessages.holding = true;
    startMessages.previous = qInstallMessageHandler(FilterMessage);
    auto application = std::make_unique<App>(argc, argv, std::forward<decltype(rest)>(rest)...);
    startMessages.holding = false;
    for (const auto& [type, message] : std::exchange(startMessages.held, {}))
        FilterMessage(type, QMessageLogContext(), message);
    return application;
}

// The game and n of a window run, checked as the command line checks them
// before any window opens: errors go to standard error with status 2. An
// explorer opened without payoffs takes the window's own fields.
std::optional<nash2x2::cli::Request> ReadWindowRequest(const nash2x2::cli::Options& options)
{
    std::string error;
    std::optional<nash2x2::cli::Request> request;
    if (options.payoffs.empty()) {
        request = nash2x2::cli::Request{};
        try {
            if (options.n)
                request->n = nash2x2::ParseN(*options.n);
        } catch (const nash2x2::NValueError& failure) {
            error = failure.Message();
            request.reset();
        }
    } else {
        request = nash2x2::cli::ReadRequest(options, error);
    }
    if (!request)
        nash2x2::cli::DescriptorOutput(2).Write(error + '\n');
    return request;
}

int RunWindow(const nash2x2::cli::Options& options, nash2x2::Language language, char* programName)
{
    std::optional<nash2x2::cli::Request> explore;
    if (options.run == nash2x2::cli::Run::Explore) {
        explore = ReadWindowRequest(options);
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

    const auto application = StartApplication<nash2x2::Application>(qtArgc, qtArgv.data(), language);
    nash2x2::MainWindow window;
    window.show();
    if (explore) {
        // The fields show the payoffs as typed; they were checked above.
        std::vector<QString> payoffs;
        for (const std::string& payoff : options.payoffs)
            payoffs.push_back(QString::fromStdString(payoff));
        window.ExploreGame(payoffs, explore->n);
    }
    if (options.run == nash2x2::cli::Run::Exercise) {
        // The same game as --grade --exercise makes of the same options.
        window.OpenExercise(options.seed,
            nash2x2::ExerciseKindNamed(options.exerciseKind.value_or("ranges")).value_or(nash2x2::ExerciseKind::Ranges),
            nash2x2::ExerciseTypeNamed(options.exerciseType.value_or("")), options.curves);
    }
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

// What a run that writes files through Qt's painting needs, with no window
// and no display: the application object, made with Qt's own options as
// given and the runtime folder's warning held back, and the translations of
// `language` installed for the files' words.
class FileWriting {
public:
    FileWriting(const nash2x2::cli::Options& options, nash2x2::Language language, char* programName)
        : storage_(ExportQtArguments(options))
    {
        argv_.push_back(programName);
        for (std::string& argument : storage_)
            argv_.push_back(argument.data());
        argc_ = static_cast<int>(argv_.size());
        argv_.push_back(nullptr);
        startMessages.quietRuntimeFolder = true;
        application_ = StartApplication<QGuiApplication>(argc_, argv_.data());
        translations_.emplace(language);
        translations_->Install();
    }

private:
    std::vector<std::string> storage_;
    std::vector<char*> argv_;
    int argc_ = 0; // Qt keeps a reference to it
    std::unique_ptr<QGuiApplication> application_;
    std::optional<nash2x2::Translations> translations_;
};

// --report and --svg: the payoffs checked and converted as the command line
// does, then the files written through Qt's painting.
int RunExport(const nash2x2::cli::Options& options, nash2x2::Language language, char* programName)
{
    const std::optional<nash2x2::cli::Request> request = ReadWindowRequest(options);
    if (!request)
        return nash2x2::cli::ExitUsage;
    // Analysed once, for the report and the drawings alike, as the window
    // analyses its game at "Расчет".
    const std::optional<nash2x2::Game> seven
        = request->state ? std::optional<nash2x2::Game>(*request->state) : std::nullopt;
    const nash2x2::Game game = seven ? nash2x2::Game(*seven) : nash2x2::Game(request->payoffs);

    const FileWriting writing(options, language, programName); // the report's words, in the window's language

    const QString separator = QLocale::system().decimalPoint();
    const auto fail = [](const QString& error) {
        nash2x2::cli::DescriptorOutput(2).Write(nash2x2::ErrorMessageText(error).toStdString() + '\n');
        return nash2x2::cli::ExitUsage;
    };
    // Every target is checked before any is written, so a refusal writes
    // nothing: the SVG files are those of the run, the four views of a
    // seven-payoff game, one per range of n, or the one diagram at n.
    const QStringList svgNames = request->n ? QStringList{nash2x2::DiagramSvgName()}
        : seven                             ? nash2x2::ViewSvgNames()
                                            : nash2x2::RangeSvgNames(game.Analysis());
    QString refusal;
    if (options.report)
        refusal = nash2x2::RefusalToWrite(QString::fromStdString(*options.report));
    if (refusal.isEmpty() && options.svgFolder)
        refusal = nash2x2::RefusalOfFileSet(QString::fromStdString(*options.svgFolder), svgNames);
    if (refusal.isEmpty() && options.tikz)
        refusal = nash2x2::RefusalToWrite(QString::fromStdString(*options.tikz));
    // No two of them one file by any name.
    QStringList targets;
    if (options.report)
        targets << QString::fromStdString(*options.report);
    if (options.svgFolder) {
        const QDir folder(QString::fromStdString(*options.svgFolder));
        for (const QString& name : svgNames)
            targets << folder.filePath(name);
    }
    if (options.tikz)
        targets << QString::fromStdString(*options.tikz);
    if (refusal.isEmpty())
        refusal = nash2x2::RefusalOfOneFileTwice(targets);
    if (!refusal.isEmpty())
        return fail(refusal);
    if (options.report) {
        const QString path = QString::fromStdString(*options.report);
        const QDate today = QDate::currentDate();
        const QString error = request->n
            ? nash2x2::SaveReportAtNPdf(path, nash2x2::MakeReportAtN(game, *request->n, today))
            : seven ? nash2x2::SaveReportPdf(path, nash2x2::MakeReport(*seven, separator, today))
                    : nash2x2::SaveReportPdf(path, nash2x2::MakeRangesReport(game, today));
        if (!error.isEmpty())
            return fail(error);
    }
    if (options.svgFolder) {
        const QString folder = QString::fromStdString(*options.svgFolder);
        const QString error = request->n ? nash2x2::SaveDiagramSvg(folder, game, *request->n)
            : seven                      ? nash2x2::SaveViewSvgs(folder, *seven)
                                         : nash2x2::SaveRangeSvgs(folder, game);
        if (!error.isEmpty())
            return fail(error);
    }
    if (options.tikz) {
        const QString error = nash2x2::SaveTikz(QString::fromStdString(*options.tikz), game, request->n);
        if (!error.isEmpty())
            return fail(error);
    }
    return nash2x2::cli::ExitOk;
}

// --sheet: the problem sheet and its key, written through Qt's painting
// without a display, both targets checked before either is written.
int RunSheet(const nash2x2::cli::Options& options, nash2x2::Language language, char* programName)
{
    const FileWriting writing(options, language, programName);

    const auto fail = [](const QString& error) {
        nash2x2::cli::DescriptorOutput(2).Write(nash2x2::ErrorMessageText(error).toStdString() + '\n');
        return nash2x2::cli::ExitUsage;
    };
    const QString sheetPath = QString::fromStdString(*options.sheet);
    const QString keyPath = QString::fromStdString(*options.key);
    QString refusal = nash2x2::RefusalToWrite(sheetPath);
    if (refusal.isEmpty())
        refusal = nash2x2::RefusalToWrite(keyPath);
    if (refusal.isEmpty())
        refusal = nash2x2::RefusalOfOneFileTwice({sheetPath, keyPath});
    if (!refusal.isEmpty())
        return fail(refusal);
    const nash2x2::ProblemSheet sheet = nash2x2::MakeProblemSheet(*options.seed, *options.count,
        QString::fromStdString(options.title.value_or(std::string())), options.exerciseKind, options.exerciseType);
    QString error = nash2x2::SaveProblemSheet(sheetPath, sheet);
    if (error.isEmpty())
        error = nash2x2::SaveAnswerKey(keyPath, sheet);
    if (!error.isEmpty())
        return fail(error);
    return nash2x2::cli::ExitOk;
}

} // namespace

int main(int argc, char* argv[])
{
    nash2x2::cli::PrepareStandardStreams();

    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : argc), argv + argc);
    const nash2x2::cli::Options options = nash2x2::cli::ParseArguments(arguments);
    const nash2x2::Language language = nash2x2::ChosenLanguage(options.language);
    if (options.run == nash2x2::cli::Run::Window || options.run == nash2x2::cli::Run::Explore
        || options.run == nash2x2::cli::Run::Exercise || options.run == nash2x2::cli::Run::Export
        || options.run == nash2x2::cli::Run::Sheet)
        startMessages.noDisplay = nash2x2::NoDisplayText(nash2x2::Translations(language));
    if (options.run == nash2x2::cli::Run::Window || options.run == nash2x2::cli::Run::Explore
        || options.run == nash2x2::cli::Run::Exercise)
        return RunWindow(options, language, argc > 0 ? argv[0] : nullptr);
    if (options.run == nash2x2::cli::Run::Export)
        return RunExport(options, language, argc > 0 ? argv[0] : nullptr);
    if (options.run == nash2x2::cli::Run::Sheet)
        return RunSheet(options, language, argc > 0 ? argv[0] : nullptr);

    // The separator the window's listing uses; QLocale needs no application
    // object. (The Qt-free command line decides the same without Qt.)
    const std::string decimalSeparator = QLocale::system().decimalPoint().toStdString();
    // Only --help has words to translate; other runs load no translation.
    const std::string help
        = options.run == nash2x2::cli::Run::Help ? nash2x2::HelpText(nash2x2::Translations(language)) : std::string();
    const std::string version = nash2x2::cli::VersionText();
    // --check answers in the language as the window would.
    const nash2x2::cli::CheckWords checkWords = options.run == nash2x2::cli::Run::Check
        ? nash2x2::CheckWordsIn(nash2x2::Translations(language))
        : nash2x2::cli::CheckWords{};
    nash2x2::cli::DescriptorInput in(0);
    nash2x2::cli::DescriptorOutput out(1);
    nash2x2::cli::DescriptorOutput err(2);
    return nash2x2::cli::RunCommandLine(options, in, out, err, {decimalSeparator, help, version, checkWords});
}
