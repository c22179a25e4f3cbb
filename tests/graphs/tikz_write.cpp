// SPDX-License-Identifier: MIT
// Writes the LaTeX document of one game for tikz_latex_test.py:
//   tikz_write ru|en|odd FILE.tex N|- PAYOFF…
// "ru" and "en" save through SaveTikz in that language; "odd" writes the
// English words with every character LaTeX reads as a command added to each.
#include "analysis/game.h"
#include "cli/options.h"
#include "cli/request.h"
#include "documents/latexexport.h"
#include "documents/translations.h"
#include "graphs/tikz.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Turns the payoffs on the command line into one game and writes its LaTeX document to the given
// path. The arguments pass through ReadRequest first; then the translator is installed, and only
// after that are the words or the document asked for, so that they follow the chosen language. The
// exit code is 2 when the arguments give no game, 1 when the file cannot be written and 0
// otherwise.
int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fputs("usage: tikz_write ru|en|odd FILE.tex N|- PAYOFF…\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    nash2x2::cli::Options options;
    // A lone "-" leaves options.n unset, so the request is read as one without an n.
    if (std::string(argv[3]) != "-")
        options.n = argv[3];
    options.payoffs.assign(argv + 4, argv + argc);
    std::string error;
    const std::optional<nash2x2::cli::Request> request = nash2x2::cli::ReadRequest(options, error);
    if (!request) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const nash2x2::Game game = request->state ? nash2x2::Game(*request->state) : nash2x2::Game(request->payoffs);

    // Qt is shown the program's name alone, so it cannot take the other arguments for its own
    // options. It keeps a reference to this count, which must outlive the application.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    nash2x2::Translations translations(mode == "ru" ? nash2x2::Language::Russian : nash2x2::Language::English);
    translations.Install();

    if (mode != "odd") {
        const QString failure = nash2x2::SaveTikz(path, game, request->n);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    nash2x2::TikzWords words = nash2x2::LatexWords();
    const std::string odd = " 100% & $5 #1 {x} ~ ^ _ \\par <a> | \"q\" --- 'x' `y`";
    // The pointers let the suffix be added in place; a field left out of this list would reach the
    // document as plain English.
    for (std::string* word : {&words.title, &words.payoffs, &words.notation, &words.range, &words.rangeEquilibria,
             &words.sample, &words.atValue, &words.playerOne, &words.playerTwo, &words.equilibria, &words.equilibrium,
             &words.payoffOne, &words.payoffTwo, &words.interval})
        *word += odd;
    QFile file(path);
    const std::string document = nash2x2::TikzDocument(game, request->n, words);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(document.data(), static_cast<qint64>(document.size())) != static_cast<qint64>(document.size())) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
