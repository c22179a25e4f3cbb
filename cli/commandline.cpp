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

std::string HelpText()
{
    return "Использование:\n"
           "  nash2x2                                    открыть окно программы\n"
           "  nash2x2 [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22\n"
           "  nash2x2 --batch [--n ЗНАЧЕНИЕ]\n"
           "  nash2x2 --explore [--n ЗНАЧЕНИЕ] [A11 B11 A12 B12 A21 B21 A22]\n"
           "  nash2x2 [--report ФАЙЛ.pdf] [--svg ПАПКА] A11 B11 A12 B12 A21 B21 A22\n"
           "  nash2x2 --help | --version\n"
           "\n"
           "Равновесия по Нэшу игры 2x2 в смешанных стратегиях. Семь выигрышей — целые\n"
           "числа в порядке A11 B11 A12 B12 A21 B21 A22 (отрицательные пишутся как есть:\n"
           "-1, -$FF); восьмой выигрыш, у игрока 2 в клетке (S12, S22), — параметр n.\n"
           "Без --json и --n выводятся три строки списка равновесий, как в окне.\n"
           "\n"
           "Параметры:\n"
           "  --json           один объект JSON в одной строке: выигрыши, q*, p*,\n"
           "                   равновесия по диапазонам n и список равновесий\n"
           "                     nash2x2 --json 1 -1 -1 1 -1 1 1\n"
           "  --n ЗНАЧЕНИЕ     равновесия при данном n, точными дробями, с выигрышами\n"
           "                   обоих игроков; ЗНАЧЕНИЕ — целое (5, -5), десятичная дробь\n"
           "                   с точкой и 1–18 цифрами после нее (-2.5) или дробь (7/3);\n"
           "                   также --n=ЗНАЧЕНИЕ\n"
           "                     nash2x2 --n 0 1 -1 -1 1 -1 1 1\n"
           "                     nash2x2 --json --n 5/2 10 20 0 0 10 19 15\n"
           "  --batch          игры из стандартного ввода, по одной в строке (поля\n"
           "                   через пробелы, табуляции или одну запятую; пустые строки\n"
           "                   и строки с # пропускаются); на каждую игру — объект JSON\n"
           "                   в одной строке с номером строки \"line\"\n"
           "                     nash2x2 --batch --n 0 < games.txt\n"
           "  --explore        открыть окно исследования с этой игрой (и n)\n"
           "                     nash2x2 --explore --n 25 10 20 0 0 10 19 15\n"
           "  --report ФАЙЛ    записать отчёт на одной странице A4 в PDF: выигрыши,\n"
           "                   список равновесий, q*, p*(n) и четыре диаграммы\n"
           "                     nash2x2 --report игра.pdf 1 -1 -1 1 -1 1 1\n"
           "  --svg ПАПКА      записать диаграммы в SVG: player1.svg (ответ игрока 1),\n"
           "                   below.svg, at.svg, above.svg (оба ответа при n меньше,\n"
           "                   равном и больше B21); папка создаётся, если её нет\n"
           "                     nash2x2 --svg рисунки 10 20 0 0 10 19 15\n"
           "                   Окно не открывается, дисплей не нужен.\n"
           "  --help           эта справка\n"
           "  --version        название и версия программы\n"
           "\n"
           "Параметры Qt (-platform, -style, -reverse и другие) передаются окну.\n"
           "\n"
           "Код возврата: 0 — успешно; 1 — в --batch не удалась хотя бы одна строка;\n"
           "2 — ошибка в параметрах, выигрыше или значении n, или файл не записан.\n";
}

std::string VersionText()
{
    return "nash2x2 " NASH2X2_VERSION;
}

} // namespace nash2x2::cli
