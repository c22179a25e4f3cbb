// SPDX-License-Identifier: MIT
#include "app/helptext.h"

#include <QtGlobal>

namespace nash2x2 {

namespace {

// Kept here rather than in cli/, whose core stays free of Qt: this is where
// lupdate finds it.
const char* const HelpSource = QT_TRANSLATE_NOOP("CommandLine",
    "Использование:\n"
    "  nash2x2 [--lang ru|en]                     открыть окно программы\n"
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
    "  --lang ru|en     язык окна и этой справки: русский или английский\n"
    "                   (без него — по языку системы)\n"
    "  --help           эта справка\n"
    "  --version        название и версия программы\n"
    "\n"
    "Параметры Qt (-platform, -style, -reverse и другие) передаются окну.\n"
    "\n"
    "Код возврата: 0 — успешно; 1 — в --batch не удалась хотя бы одна строка;\n"
    "2 — ошибка в параметрах, выигрыше или значении n, или файл не записан.\n");

} // namespace

// Qt finds a translation by context and source text together. The whole help is one source text,
// so changing a single line of HelpSource changes the key, and the translation has to be updated
// with it.
std::string HelpText(const Translations& translations)
{
    // The context must equal the one in HelpSource's QT_TRANSLATE_NOOP. That macro only marks the
    // literal for lupdate and leaves it unchanged; the lookup happens here, at run time, in the
    // language of the object passed in. toStdString gives UTF-8.
    return translations.Translate("CommandLine", HelpSource).toStdString();
}

// main asks for this text before it makes the application object and keeps it in startMessages, so
// that FilterMessage can write it if Qt ends the start with a fatal message. The result is a
// string of its own and outlives the temporary Translations used to make it. It has no line break
// at the end; FilterMessage adds one.
std::string NoDisplayText(const Translations& translations)
{
    // "CommandLine" stands here twice for two readers: the argument serves the lookup at run time,
    // the one inside the macro serves lupdate. The two must stay the same, or the extracted text
    // would be filed under a context that is not searched.
    return translations
        .Translate("CommandLine",
            QT_TRANSLATE_NOOP(
                "CommandLine", "не удалось открыть дисплей: задайте DISPLAY или укажите -platform offscreen"))
        .toStdString();
}

} // namespace nash2x2
