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
    "  nash2x2 [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22 [B22]\n"
    "  nash2x2 --batch [--n ЗНАЧЕНИЕ]\n"
    "  nash2x2 --check P,Q [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22 [B22]\n"
    "  nash2x2 --grade ОТВЕТ [--json] [--n ЗНАЧЕНИЕ]\n"
    "          A11 B11 A12 B12 A21 B21 A22 [B22]\n"
    "  nash2x2 --grade ОТВЕТ [--json] --exercise --seed ЧИСЛО [--kind ranges|at-n]\n"
    "          [--type ТИП]\n"
    "  nash2x2 --explore [--n ЗНАЧЕНИЕ] [A11 B11 A12 B12 A21 B21 A22 [B22]]\n"
    "  nash2x2 --exercise [--seed ЧИСЛО|S-K] [--kind ranges|at-n] [--type ТИП]\n"
    "          [--curves]\n"
    "  nash2x2 --sheet ЛИСТ --key КЛЮЧ --count N --seed ЧИСЛО [--kind ranges|at-n]\n"
    "          [--type ТИП] [--title ТЕКСТ]\n"
    "  nash2x2 [--report ФАЙЛ.pdf] [--svg ПАПКА] [--tikz ФАЙЛ.tex] [--n ЗНАЧЕНИЕ]\n"
    "          A11 B11 A12 B12 A21 B21 A22 [B22]\n"
    "  nash2x2 --help | --version\n"
    "\n"
    "Равновесия по Нэшу игры 2x2 в смешанных стратегиях. Семь выигрышей — целые\n"
    "числа в порядке A11 B11 A12 B12 A21 B21 A22 (отрицательные пишутся как есть:\n"
    "-1, -$FF); восьмой выигрыш, у игрока 2 в клетке (S12, S22), — параметр n.\n"
    "Без --json и --n выводятся три строки списка равновесий, как в окне.\n"
    "\n"
    "Восемь выигрышей — выражения от n с точными дробями: числа (3, 0.5), n,\n"
    "+ - * / и скобки; 2n, 3(n+1) и (n-4)/2 тоже можно. Тогда выводится по строке\n"
    "на каждый диапазон n, с точными q* и p*. Ястреб и голубь, ценность n, цена 4:\n"
    "  nash2x2 '(n-4)/2' '(n-4)/2' n 0 0 n n/2 n/2\n"
    "  E=  (s12;s22),  n<0\n"
    "  E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0\n"
    "  E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4\n"
    "  E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4\n"
    "  E=  (s11;s21),  n>4\n"
    "\n"
    "Параметры:\n"
    "  --json           один объект JSON в одной строке: выигрыши, q*, p*,\n"
    "                   равновесия по диапазонам n и список равновесий\n"
    "                     nash2x2 --json 1 -1 -1 1 -1 1 1\n"
    "  --n ЗНАЧЕНИЕ     равновесия при данном n, точными дробями, с выигрышами\n"
    "                   обоих игроков; ЗНАЧЕНИЕ — целое (5, -5), десятичная дробь\n"
    "                   с точкой (-2.5) или дробь (7/3), точно, любой длины до\n"
    "                   200 знаков; также --n=ЗНАЧЕНИЕ\n"
    "                     nash2x2 --n 0 1 -1 -1 1 -1 1 1\n"
    "                     nash2x2 --json --n 5/2 10 20 0 0 10 19 15\n"
    "  --batch          игры из стандартного ввода, по одной в строке: 7 или 8\n"
    "                   полей через пробелы, табуляции или одну запятую (в\n"
    "                   выражении пробелов нет); # и всё после него — комментарий,\n"
    "                   пустые строки пропускаются; на каждую игру — объект JSON\n"
    "                   в одной строке с номером строки \"line\"\n"
    "                     nash2x2 --batch --n 0 < games.txt\n"
    "  --check P,Q      проверить ответ: равновесие ли профиль (p, q), где p —\n"
    "                   вероятность S11, q — вероятность S21, от 0 до 1, каждая\n"
    "                   записана как ЗНАЧЕНИЕ у --n; если нет — кто из игроков\n"
    "                   и сколько выигрывает, перейдя на другую чистую стратегию;\n"
    "                   игре с n нужен --n; с --json — объект с ключами\n"
    "                   equilibrium, u1, u2 (выигрыши профиля) и deviations\n"
    "                     nash2x2 --check 1/3,1/2 --n 0 1 -1 -1 1 -1 1 1\n"
    "                     nash2x2 --check 1,1 3 3 0 5 5 0 1 1\n"
    "  --grade ОТВЕТ    проверить письменный ответ из файла ОТВЕТ (- — стандартный\n"
    "                   ввод) по смыслу. Ответ пишется как список равновесий:\n"
    "                   пробелы любые, <= или ≤, >= или ≥, ∈, множества в любом\n"
    "                   порядке, одно число или дробь можно записать по-разному\n"
    "                   (n/4, (1/4)n, 0.25n). Без --n — ответ для всех n: строки\n"
    "                   «E=  МНОЖЕСТВА,  ДИАПАЗОН», каждое n ровно в одной строке;\n"
    "                   с --n или с --exercise --kind at-n — множества при одном n.\n"
    "                   На каждую строку — вердикт с первой причиной, затем итог;\n"
    "                   с --json — объект right, score, lines, missing. Ответ\n"
    "                   больше 64 КБ или со строкой больше 4 КБ не читается\n"
    "                     nash2x2 --grade ответ.txt --n 0 1 -1 -1 1 -1 1 1\n"
    "                     nash2x2 --grade - --exercise --seed 6 --kind at-n \\\n"
    "                       < ответ.txt\n"
    "  --kind ranges|at-n  с --exercise (в окне и с --grade): для всех n (ranges,\n"
    "                   по умолчанию: n в двух выигрышах и больше, три диапазона\n"
    "                   n и больше) или при одном n (at-n); одно ЧИСЛО, вид и тип\n"
    "                   дают одну игру в окне и с --grade. Прежние упражнения —\n"
    "                   с --kind at-n\n"
    "  --type ТИП       с --exercise: dominance, coordination, anti-coordination\n"
    "                   или cyclic: игра этого типа в одном из диапазонов или при n\n"
    "                     nash2x2 --grade ответ.txt --exercise --seed 3 \\\n"
    "                       --kind ranges\n"
    "  --explore        открыть окно исследования с этой игрой (и n); выигрыши\n"
    "                   в нём можно менять\n"
    "                     nash2x2 --explore --n 25 10 20 0 0 10 19 15\n"
    "                     nash2x2 --explore --n 3 '(n-4)/2' '(n-4)/2' n 0 0 n n/2 n/2\n"
    "  --exercise       открыть окно исследования с упражнением: равновесия и кривые\n"
    "                   наилучших ответов скрыты, ответ пишется и проверяется\n"
    "                   в окне («Проверить решение»)\n"
    "  --curves         с --exercise: кривые наилучших ответов видны сразу\n"
    "  --seed ЧИСЛО     с --exercise: одно и то же упражнение при одном ЧИСЛЕ\n"
    "                   (от 0 до 18446744073709551615) или коде задачи S-K\n"
    "                   с листа задач (задача K листа с --seed S)\n"
    "                     nash2x2 --exercise --seed 7 --kind at-n --curves\n"
    "                     nash2x2 --exercise --seed 7-3\n"
    "  --sheet ЛИСТ     записать лист задач и ключ с ответами (--key КЛЮЧ);\n"
    "                   ЛИСТ и КЛЮЧ — файлы .pdf (A4) или .tex (pdflatex).\n"
    "                   --count N — число задач, от 1 до 200; --seed ЧИСЛО —\n"
    "                   номер листа, задача K получает код ЧИСЛО-K; --title —\n"
    "                   заголовок. На листе у каждой задачи таблица выигрышей,\n"
    "                   задание и команда, открывающая её в программе; в ключе —\n"
    "                   список равновесий по диапазонам n, рисунок и вывод для\n"
    "                   каждого диапазона; --kind и --type — как у --exercise\n"
    "                     nash2x2 --sheet лист.pdf --key ключ.pdf --count 20 --seed 7\n"
    "  --report ФАЙЛ    записать отчёт в PDF. Без --n — на одной странице A4:\n"
    "                   выигрыши, список равновесий, q*, p*(n) и диаграммы;\n"
    "                   с --n — решение при этом n: игра, равновесия с выигрышами,\n"
    "                   вывод и диаграмма. ФАЙЛ «-» — стандартный вывод\n"
    "                     nash2x2 --report игра.pdf 1 -1 -1 1 -1 1 1\n"
    "                     nash2x2 --report решение.pdf --n 3 10 20 0 0 10 19 15\n"
    "  --svg ПАПКА      записать диаграммы в SVG: для семи выигрышей player1.svg\n"
    "                   (ответ игрока 1), below.svg, at.svg, above.svg (оба ответа\n"
    "                   при n меньше, равном и больше B21), для восьми —\n"
    "                   range1.svg … rangeK.svg по возрастанию n, с --n — один\n"
    "                   diagram.svg; папка создаётся, если её нет\n"
    "                     nash2x2 --svg рисунки 10 20 0 0 10 19 15\n"
    "  --tikz ФАЙЛ      записать документ LaTeX (pdflatex) с диаграммой TikZ и\n"
    "                   таблицей равновесий: с --n — при этом n, без него — по\n"
    "                   рисунку на каждый диапазон n; рисунок и таблица стоят\n"
    "                   между строками % begin и % end, их можно перенести в\n"
    "                   свой документ\n"
    "                     nash2x2 --tikz игра.tex --n 3 \\\n"
    "                       '(n-4)/2' '(n-4)/2' n 0 0 n n/2 n/2\n"
    "                   Окно не открывается, дисплей не нужен.\n"
    "  --lang ru|en     язык окна, этой справки и вердиктов --grade: русский или\n"
    "                   английский\n"
    "                   (без него — по языку системы)\n"
    "  --help           эта справка\n"
    "  --version        название и версия программы\n"
    "\n"
    "Параметры Qt (-platform, -style, -reverse и другие) передаются окну.\n"
    "\n"
    "Код возврата: 0 — успешно; 1 — в --batch не удалась хотя бы одна строка,\n"
    "с --check — профиль не равновесие, с --grade — ответ верен не весь; 2 — ошибка\n"
    "в параметрах, выигрыше, значении n или профиле, ответ --grade не читается,\n"
    "файл не записан или стандартный поток не читается или не пишется.\n");

} // namespace

std::string HelpText(const Translations& translations)
{
    // The Russian text is itself the lookup key, together with the context "CommandLine".
    // QT_TRANSLATE_NOOP leaves the literal unchanged and only marks it for lupdate, so the context
    // here has to match the one in the macro. Changing a single character or space of HelpSource
    // makes a new key, and translations made for the old text no longer match until the catalogues
    // are updated. The text already ends in a line break, so a caller that adds another prints an
    // empty line.
    return translations.Translate("CommandLine", HelpSource).toStdString();
}

// Collects the three sentence patterns of a --check verdict and leaves their %1, %2 and %3
// unfilled, because the gains are known only once the profile has been checked. For example,
// --check 1,1 on the payoffs 3 3 0 5 5 0 1 1 starts at 3 for both players. Player 1 gets 5 by
// playing s12 and player 2 gets 5 by playing s22, so each gains 2. The gains pattern then reads
// "игрок 1 выигрывает 2, играя s12", and likewise for player 2, and the two joined take the place
// of %1 in notEquilibrium.
cli::CheckWords CheckWordsIn(const Translations& translations)
{
    // Does the lookup at run time, while the macro around each argument below serves lupdate,
    // which can collect a literal but not the variable `source`. Both halves are needed: a phrase
    // passed without the macro still compiles but never reaches the catalogues through this code,
    // and a context that differs between the two finds no translation. The lambda holds
    // `translations` by reference, which is sound because it is used only inside this function.
    const auto word
        = [&translations](const char* source) { return translations.Translate("CommandLine", source).toStdString(); };
    // The fields are set by name, so the order of the assignments does not matter. Each comment
    // that starts with a colon is read by lupdate and shown to the translator with the phrase that
    // follows, so it has to stay directly above its statement. A translation may move the numbered
    // markers to suit its grammar but has to keep each of them, since a dropped marker loses that
    // part of the verdict.
    cli::CheckWords words;
    //: --check's verdict on a profile that is a Nash equilibrium.
    words.equilibrium = word(QT_TRANSLATE_NOOP("CommandLine", "равновесие"));
    //: %1: the gains of the players who gain by deviating, joined by "; ".
    words.notEquilibrium = word(QT_TRANSLATE_NOOP("CommandLine", "не равновесие: %1"));
    //: %1: the player (1 or 2), %2: the gain as a fraction, %3: the pure strategy (s11, s12, s21, s22).
    words.gains = word(QT_TRANSLATE_NOOP("CommandLine", "игрок %1 выигрывает %2, играя %3"));
    // The patterns go back as a plain value, which main.cpp puts in the texts it gives to
    // RunCommandLine. A run other than Check gets a default CheckWords there and never calls this
    // function, so a phrase added here also needs a sensible default in that type.
    return words;
}

// Has to be fetched before the application object is made. main.cpp stores the sentence in
// startMessages for the runs that create such an object (Window, Explore, Exercise, Export and
// Sheet). If Qt then reports a fatal message during the start, FilterMessage writes the stored
// text and ends the process at once, and that is no moment to load a translation. It also means
// this lookup has to work without an application object.
std::string NoDisplayText(const Translations& translations)
{
    // The sentence carries no line break, because FilterMessage appends one when it writes it.
    // DISPLAY and "-platform offscreen" are what the user has to type, so a translation must keep
    // them exactly as they are. The macro may stand inside the call because it expands to nothing
    // but the literal, which makes the lookup key and the text lupdate collects one and the same.
    return translations
        .Translate("CommandLine",
            QT_TRANSLATE_NOOP(
                "CommandLine", "не удалось открыть дисплей: задайте DISPLAY или укажите -platform offscreen"))
        .toStdString();
}

} // namespace nash2x2
