<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CheckPanel</name>
    <message>
        <source>ru</source>
        <extracomment>The language the grading&apos;s reasons are written in: &quot;ru&quot; or &quot;en&quot;.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>не удалось открыть дисплей: задайте DISPLAY или укажите -platform offscreen</source>
        <translation>cannot open a display: set DISPLAY or use -platform offscreen</translation>
    </message>
    <message>
        <source>равновесие</source>
        <extracomment>--check&apos;s verdict on a profile that is a Nash equilibrium.</extracomment>
        <translation>equilibrium</translation>
    </message>
    <message>
        <source>не равновесие: %1</source>
        <extracomment>%1: the gains of the players who gain by deviating, joined by &quot;; &quot;.</extracomment>
        <translation>not an equilibrium: %1</translation>
    </message>
    <message>
        <source>игрок %1 выигрывает %2, играя %3</source>
        <extracomment>%1: the player (1 or 2), %2: the gain as a fraction, %3: the pure strategy (s11, s12, s21, s22).</extracomment>
        <translation>player %1 gains %2 by playing %3</translation>
    </message>
    <message>
        <source>Использование:
  nash2x2 [--lang ru|en]                     открыть окно программы
  nash2x2 [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --batch [--n ЗНАЧЕНИЕ]
  nash2x2 --check P,Q [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --grade ОТВЕТ [--json] [--n ЗНАЧЕНИЕ]
          A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --grade ОТВЕТ [--json] --exercise --seed ЧИСЛО [--kind ranges|at-n]
          [--type ТИП]
  nash2x2 --explore [--n ЗНАЧЕНИЕ] [A11 B11 A12 B12 A21 B21 A22 [B22]]
  nash2x2 --exercise [--seed ЧИСЛО|S-K] [--kind ranges|at-n] [--type ТИП]
          [--curves]
  nash2x2 --sheet ЛИСТ --key КЛЮЧ --count N --seed ЧИСЛО [--kind ranges|at-n]
          [--type ТИП] [--title ТЕКСТ]
  nash2x2 [--report ФАЙЛ.pdf] [--svg ПАПКА] [--tikz ФАЙЛ.tex] [--n ЗНАЧЕНИЕ]
          A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --help | --version

Равновесия по Нэшу игры 2x2 в смешанных стратегиях. Семь выигрышей — целые
числа в порядке A11 B11 A12 B12 A21 B21 A22 (отрицательные пишутся как есть:
-1, -$FF); восьмой выигрыш, у игрока 2 в клетке (S12, S22), — параметр n.
Без --json и --n выводятся три строки списка равновесий, как в окне.

Восемь выигрышей — выражения от n с точными дробями: числа (3, 0.5), n,
+ - * / и скобки; 2n, 3(n+1) и (n-4)/2 тоже можно. Тогда выводится по строке
на каждый диапазон n, с точными q* и p*. Ястреб и голубь, ценность n, цена 4:
  nash2x2 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
  E=  (s12;s22),  n&lt;0
  E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0
  E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0&lt;n&lt;4
  E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4
  E=  (s11;s21),  n&gt;4

Параметры:
  --json           один объект JSON в одной строке: выигрыши, q*, p*,
                   равновесия по диапазонам n и список равновесий
                     nash2x2 --json 1 -1 -1 1 -1 1 1
  --n ЗНАЧЕНИЕ     равновесия при данном n, точными дробями, с выигрышами
                   обоих игроков; ЗНАЧЕНИЕ — целое (5, -5), десятичная дробь
                   с точкой (-2.5) или дробь (7/3), точно, любой длины до
                   200 знаков; также --n=ЗНАЧЕНИЕ
                     nash2x2 --n 0 1 -1 -1 1 -1 1 1
                     nash2x2 --json --n 5/2 10 20 0 0 10 19 15
  --batch          игры из стандартного ввода, по одной в строке: 7 или 8
                   полей через пробелы, табуляции или одну запятую (в
                   выражении пробелов нет); # и всё после него — комментарий,
                   пустые строки пропускаются; на каждую игру — объект JSON
                   в одной строке с номером строки &quot;line&quot;
                     nash2x2 --batch --n 0 &lt; games.txt
  --check P,Q      проверить ответ: равновесие ли профиль (p, q), где p —
                   вероятность S11, q — вероятность S21, от 0 до 1, каждая
                   записана как ЗНАЧЕНИЕ у --n; если нет — кто из игроков
                   и сколько выигрывает, перейдя на другую чистую стратегию;
                   игре с n нужен --n; с --json — объект с ключами
                   equilibrium, u1, u2 (выигрыши профиля) и deviations
                     nash2x2 --check 1/3,1/2 --n 0 1 -1 -1 1 -1 1 1
                     nash2x2 --check 1,1 3 3 0 5 5 0 1 1
  --grade ОТВЕТ    проверить письменный ответ из файла ОТВЕТ (- — стандартный
                   ввод) по смыслу. Ответ пишется как список равновесий:
                   пробелы любые, &lt;= или ≤, &gt;= или ≥, ∈, множества в любом
                   порядке, одно число или дробь можно записать по-разному
                   (n/4, (1/4)n, 0.25n). Без --n — ответ для всех n: строки
                   «E=  МНОЖЕСТВА,  ДИАПАЗОН», каждое n ровно в одной строке;
                   с --n или с --exercise --kind at-n — множества при одном n.
                   На каждую строку — вердикт с первой причиной, затем итог;
                   с --json — объект right, score, lines, missing. Ответ
                   больше 64 КБ или со строкой больше 4 КБ не читается
                     nash2x2 --grade ответ.txt --n 0 1 -1 -1 1 -1 1 1
                     nash2x2 --grade - --exercise --seed 6 --kind at-n \
                       &lt; ответ.txt
  --kind ranges|at-n  с --exercise (в окне и с --grade): для всех n (ranges,
                   по умолчанию: n в двух выигрышах и больше, три диапазона
                   n и больше) или при одном n (at-n); одно ЧИСЛО, вид и тип
                   дают одну игру в окне и с --grade. Прежние упражнения —
                   с --kind at-n
  --type ТИП       с --exercise: dominance, coordination, anti-coordination
                   или cyclic: игра этого типа в одном из диапазонов или при n
                     nash2x2 --grade ответ.txt --exercise --seed 3 \
                       --kind ranges
  --explore        открыть окно исследования с этой игрой (и n); выигрыши
                   в нём можно менять
                     nash2x2 --explore --n 25 10 20 0 0 10 19 15
                     nash2x2 --explore --n 3 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
  --exercise       открыть окно исследования с упражнением: равновесия и кривые
                   наилучших ответов скрыты, ответ пишется и проверяется
                   в окне («Проверить решение»)
  --curves         с --exercise: кривые наилучших ответов видны сразу
  --seed ЧИСЛО     с --exercise: одно и то же упражнение при одном ЧИСЛЕ
                   (от 0 до 18446744073709551615) или коде задачи S-K
                   с листа задач (задача K листа с --seed S)
                     nash2x2 --exercise --seed 7 --kind at-n --curves
                     nash2x2 --exercise --seed 7-3
  --sheet ЛИСТ     записать лист задач и ключ с ответами (--key КЛЮЧ);
                   ЛИСТ и КЛЮЧ — файлы .pdf (A4) или .tex (pdflatex).
                   --count N — число задач, от 1 до 200; --seed ЧИСЛО —
                   номер листа, задача K получает код ЧИСЛО-K; --title —
                   заголовок. На листе у каждой задачи таблица выигрышей,
                   задание и команда, открывающая её в программе; в ключе —
                   список равновесий по диапазонам n, рисунок и вывод для
                   каждого диапазона; --kind и --type — как у --exercise
                     nash2x2 --sheet лист.pdf --key ключ.pdf --count 20 --seed 7
  --report ФАЙЛ    записать отчёт в PDF. Без --n — на одной странице A4:
                   выигрыши, список равновесий, q*, p*(n) и диаграммы;
                   с --n — решение при этом n: игра, равновесия с выигрышами,
                   вывод и диаграмма. ФАЙЛ «-» — стандартный вывод
                     nash2x2 --report игра.pdf 1 -1 -1 1 -1 1 1
                     nash2x2 --report решение.pdf --n 3 10 20 0 0 10 19 15
  --svg ПАПКА      записать диаграммы в SVG: для семи выигрышей player1.svg
                   (ответ игрока 1), below.svg, at.svg, above.svg (оба ответа
                   при n меньше, равном и больше B21), для восьми —
                   range1.svg … rangeK.svg по возрастанию n, с --n — один
                   diagram.svg; папка создаётся, если её нет
                     nash2x2 --svg рисунки 10 20 0 0 10 19 15
  --tikz ФАЙЛ      записать документ LaTeX (pdflatex) с диаграммой TikZ и
                   таблицей равновесий: с --n — при этом n, без него — по
                   рисунку на каждый диапазон n; рисунок и таблица стоят
                   между строками % begin и % end, их можно перенести в
                   свой документ
                     nash2x2 --tikz игра.tex --n 3 \
                       &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
                   Окно не открывается, дисплей не нужен.
  --lang ru|en     язык окна, этой справки и вердиктов --grade: русский или
                   английский
                   (без него — по языку системы)
  --help           эта справка
  --version        название и версия программы

Параметры Qt (-platform, -style, -reverse и другие) передаются окну.

Код возврата: 0 — успешно; 1 — в --batch не удалась хотя бы одна строка,
с --check — профиль не равновесие, с --grade — ответ верен не весь; 2 — ошибка
в параметрах, выигрыше, значении n или профиле, ответ --grade не читается,
файл не записан или стандартный поток не читается или не пишется.
</source>
        <translation>Usage:
  nash2x2 [--lang ru|en]                     open the program&apos;s window
  nash2x2 [--json] [--n VALUE] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --batch [--n VALUE]
  nash2x2 --check P,Q [--json] [--n VALUE] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --grade ANSWER [--json] [--n VALUE]
          A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --grade ANSWER [--json] --exercise --seed NUMBER [--kind ranges|at-n]
          [--type TYPE]
  nash2x2 --explore [--n VALUE] [A11 B11 A12 B12 A21 B21 A22 [B22]]
  nash2x2 --exercise [--seed NUMBER|S-K] [--kind ranges|at-n] [--type TYPE]
          [--curves]
  nash2x2 --sheet SHEET --key KEY --count N --seed NUMBER [--kind ranges|at-n]
          [--type TYPE] [--title TEXT]
  nash2x2 [--report FILE.pdf] [--svg DIR] [--tikz FILE.tex] [--n VALUE]
          A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --help | --version

Nash equilibria of a 2x2 game in mixed strategies. The seven payoffs are whole
numbers in the order A11 B11 A12 B12 A21 B21 A22 (negative ones are written as
they are: -1, -$FF); the eighth payoff, player 2&apos;s in cell (S12, S22), is the
parameter n. Without --json and --n the three lines of the listing of
equilibria are printed, as in the window.

Eight payoffs are expressions in n with exact fractions: numbers (3, 0.5), n,
+ - * / and parentheses; 2n, 3(n+1) and (n-4)/2 are fine too. Then one line is
printed for each range of n, with q* and p* exact. Hawk-Dove, value n, cost 4:
  nash2x2 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
  E=  (s12;s22),  n&lt;0
  E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0
  E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0&lt;n&lt;4
  E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4
  E=  (s11;s21),  n&gt;4

Options:
  --json           one JSON object on one line: the payoffs, q*, p*, the
                   equilibria by range of n and the listing of equilibria
                     nash2x2 --json 1 -1 -1 1 -1 1 1
  --n VALUE        the equilibria at this n, as exact fractions, with both
                   players&apos; payoffs; VALUE is a whole number (5, -5), a decimal
                   with a point (-2.5) or a fraction (7/3), exactly, of any
                   length up to 200 characters; also --n=VALUE
                     nash2x2 --n 0 1 -1 -1 1 -1 1 1
                     nash2x2 --json --n 5/2 10 20 0 0 10 19 15
  --batch          games from standard input, one a line: 7 or 8 fields
                   separated by blanks, tabs or one comma (no blanks inside
                   an expression); # and what follows it are a comment, blank
                   lines are skipped; for each game a JSON object on one line
                   with its line number &quot;line&quot;
                     nash2x2 --batch --n 0 &lt; games.txt
  --check P,Q      check an answer: whether the profile (p, q) is an
                   equilibrium, where p is the probability of S11 and q that
                   of S21, from 0 to 1, each written as --n&apos;s VALUE; if not,
                   which player gains how much by switching to which pure
                   strategy; a game with n needs --n; with --json an object
                   with the keys equilibrium, u1, u2 (the profile&apos;s payoffs)
                   and deviations
                     nash2x2 --check 1/3,1/2 --n 0 1 -1 -1 1 -1 1 1
                     nash2x2 --check 1,1 3 3 0 5 5 0 1 1
  --grade ANSWER   grade a written answer from the file ANSWER (- for standard
                   input) by meaning. The answer is written as the listing of
                   equilibria: any blanks, &lt;= or ≤, &gt;= or ≥, ∈, the sets in any
                   order, one number or ratio written in any equal way (n/4,
                   (1/4)n, 0.25n). Without --n an answer for every n: lines
                   &quot;E=  SETS,  RANGE&quot;, each n in exactly one line; with --n or
                   with --exercise --kind at-n the sets at one n. One
                   verdict for each line with its first reason, then the
                   count; with --json an object right, score, lines, missing.
                   An answer over 64 KB or with a line over 4 KB is not read
                     nash2x2 --grade answer.txt --n 0 1 -1 -1 1 -1 1 1
                     nash2x2 --grade - --exercise --seed 6 --kind at-n \
                       &lt; answer.txt
  --kind ranges|at-n  with --exercise (in the window and with --grade): for
                   every n (ranges, the default: n in two payoffs or more,
                   three ranges of n or more) or at one n (at-n); the same
                   NUMBER, kind and type make one game in the window and with
                   --grade. Earlier exercises: with --kind at-n
  --type TYPE      with --exercise: dominance, coordination, anti-coordination
                   or cyclic: a game of this type in one of its ranges or at n
                     nash2x2 --grade answer.txt --exercise --seed 3 \
                       --kind ranges
  --explore        open the explorer window with this game (and n); its
                   payoffs can be changed there
                     nash2x2 --explore --n 25 10 20 0 0 10 19 15
                     nash2x2 --explore --n 3 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
  --exercise       open the explorer with an exercise: the equilibria and the
                   best-response curves hidden, the answer written and checked
                   in the window (Check solution)
  --curves         with --exercise: the best-response curves shown at once
  --seed NUMBER    with --exercise: the same exercise for the same NUMBER
                   (0 to 18446744073709551615) or for a problem&apos;s code S-K
                   from a problem sheet (problem K of the sheet of --seed S)
                     nash2x2 --exercise --seed 7 --kind at-n --curves
                     nash2x2 --exercise --seed 7-3
  --sheet SHEET    write a problem sheet and its answer key (--key KEY);
                   SHEET and KEY are .pdf (A4) or .tex (pdflatex) files.
                   --count N: the number of problems, 1 to 200; --seed
                   NUMBER: the sheet&apos;s number, problem K gets the code
                   NUMBER-K; --title: the heading. The sheet gives each
                   problem&apos;s payoff table, its task and the command that
                   opens it in the program; the key gives the listing by
                   ranges of n, and a diagram and the derivation per range;
                   --kind and --type as for --exercise
                     nash2x2 --sheet sheet.pdf --key key.pdf --count 20 --seed 7
  --report FILE    write a PDF report. Without --n, on one A4 page: the
                   payoffs, the listing of equilibria, q*, p*(n) and the
                   diagrams; with --n, the solution at that n: the game, the
                   equilibria with payoffs, the derivation and the diagram.
                   FILE &quot;-&quot; is standard output
                     nash2x2 --report game.pdf 1 -1 -1 1 -1 1 1
                     nash2x2 --report solution.pdf --n 3 10 20 0 0 10 19 15
  --svg DIR        write the diagrams as SVG: for seven payoffs player1.svg
                   (player 1&apos;s response), below.svg, at.svg, above.svg (both
                   responses for n below, at and above B21), for eight
                   range1.svg ... rangeK.svg in increasing n, with --n one
                   diagram.svg; DIR is made if missing
                     nash2x2 --svg pictures 10 20 0 0 10 19 15
  --tikz FILE      write a LaTeX document (pdflatex) with a TikZ diagram and a
                   table of the equilibria: with --n at that n, without it one
                   picture for each range of n; the picture and the table lie
                   between the lines % begin and % end, to be moved into a
                   document of your own
                     nash2x2 --tikz game.tex --n 3 \
                       &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
                   No window opens and no display is needed.
  --lang ru|en     the language of the window, of this help and of --grade&apos;s
                   verdicts: Russian or English (without it, the system&apos;s
                   language)
  --help           this help
  --version        the program&apos;s name and version

Qt&apos;s options (-platform, -style, -reverse and others) go on to the window.

Exit status: 0 success; 1 some line of --batch failed, with --check the
profile is not an equilibrium, with --grade the answer is not all right; 2 an
error in the options, a payoff, the value of n or the profile, an answer of
--grade that cannot be read, a file not written, or a standard stream that
cannot be read or written.
</translation>
    </message>
</context>
<context>
    <name>ControlTexts</name>
    <message>
        <source>Показать q(p) %1</source>
        <translation>Show q(p) %1</translation>
    </message>
</context>
<context>
    <name>Derivation</name>
    <message>
        <source>Доминирование при n = %1.</source>
        <translation>Dominance at n = %1.</translation>
    </message>
    <message>
        <source>Игра при n = %1. p — вероятность, с которой игрок 1 выбирает S11, q — вероятность, с которой игрок 2 выбирает S21.</source>
        <translation>The game at n = %1. p is the probability that player 1 plays S11, q the probability that player 2 plays S21.</translation>
    </message>
    <message>
        <source>Ни один выигрыш не зависит от n.</source>
        <translation>No payoff depends on n.</translation>
    </message>
    <message>
        <source>От n зависят выигрыши %1.</source>
        <translation>Payoffs that depend on n: %1.</translation>
    </message>
    <message>
        <source>Игрок %1 выбирает между %2 и %3, а игрок %4 выбирает %5 с вероятностью %6. Ожидаемые выигрыши игрока %1:</source>
        <translation>Player %1 chooses between %2 and %3, and player %4 plays %5 with probability %6. Player %1&apos;s expected payoffs:</translation>
    </message>
    <message>
        <source>выигрыш от %1 сверх %2 против %3.</source>
        <translation>the gain of %1 over %2 against %3.</translation>
    </message>
    <message>
        <source>Разность:</source>
        <translation>The difference:</translation>
    </message>
    <message>
        <source>Здесь %1, поэтому разность равна 0 при любом %2 и %3 нет.</source>
        <translation>Here %1, so the difference is 0 for every %2 and there is no %3.</translation>
    </message>
    <message>
        <source>Здесь %1 = 0, поэтому разность равна %2 при любом %3 и нигде не равна 0: %4 нет.</source>
        <translation>Here %1 = 0, so the difference is %2 for every %3 and never 0: there is no %4.</translation>
    </message>
    <message>
        <source>Игроку %1 все равно, какую стратегию выбрать, когда разность равна 0: %2, то есть %3 = %4.</source>
        <translation>Player %1 is indifferent between the two strategies where the difference is 0: %2, that is, %3 = %4.</translation>
    </message>
    <message>
        <source>Как функция n: %1 = %2.</source>
        <translation>As a function of n, %1 = %2.</translation>
    </message>
    <message>
        <source>%1 = %2 лежит вне отрезка [0, 1], поэтому на нем разность не меняет знак.</source>
        <translation>%1 = %2 lies outside [0, 1], so the difference keeps one sign there.</translation>
    </message>
    <message>
        <source>положительна</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>отрицательна</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>При любом %1 игроку %2 все равно, и наилучший ответ — любое %3 от 0 до 1.</source>
        <translation>For every %1 player %2 is indifferent, and every %3 from 0 to 1 is a best response.</translation>
    </message>
    <message>
        <source>При любом %1 от 0 до 1 разность %2: наилучший ответ — %3 (%4 = %5).</source>
        <translation>For every %1 from 0 to 1 the difference is %2: the best response is %3 (%4 = %5).</translation>
    </message>
    <message>
        <source>При %1 &lt; %2 разность %3: наилучший ответ — %4 (%5 = %6).</source>
        <translation>For %1 &lt; %2 the difference is %3: the best response is %4 (%5 = %6).</translation>
    </message>
    <message>
        <source>При %1 = %2 разность равна 0: игроку %3 все равно, и наилучший ответ — любое %4 от 0 до 1.</source>
        <translation>At %1 = %2 the difference is 0: player %3 is indifferent, and every %4 from 0 to 1 is a best response.</translation>
    </message>
    <message>
        <source>При %1 &gt; %2 разность %3: наилучший ответ — %4 (%5 = %6).</source>
        <translation>For %1 &gt; %2 the difference is %3: the best response is %4 (%5 = %6).</translation>
    </message>
    <message>
        <source>Диапазон %1 — одна точка.</source>
        <translation>The range %1 is a single point.</translation>
    </message>
    <message>
        <source>n = %1 лежит в диапазоне %2.</source>
        <translation>n = %1 lies in the range %2.</translation>
    </message>
    <message>
        <source>%1 = %2 равна 0 как раз при n = %3.</source>
        <translation>%1 = %2 is 0 exactly at n = %3.</translation>
    </message>
    <message>
        <source>%1 = %2 равна 0 при n = %3, а при n %4 %3 %1 %5 0.</source>
        <translation>%1 = %2 is 0 at n = %3, and for n %4 %3, %1 %5 0.</translation>
    </message>
    <message>
        <source>при n = %1</source>
        <translation>at n = %1</translation>
    </message>
    <message>
        <source>От n не зависят: %1.</source>
        <translation>Independent of n: %1.</translation>
    </message>
    <message>
        <source>Поэтому при n = %1 равновесия не такие, как при n чуть меньше или чуть больше.</source>
        <translation>So the equilibria at n = %1 differ from those for n slightly below or above it.</translation>
    </message>
    <message>
        <source>Внутри диапазона %1 ни одна из разностей не обращается в 0, поэтому знаки a, c, d и e на нем те же, что при n = %2, и вид равновесий во всем диапазоне один и тот же.</source>
        <translation>None of the differences is 0 inside the range %1, so a, c, d and e keep the signs they have at n = %2, and the equilibria keep their form throughout the range.</translation>
    </message>
    <message>
        <source>В диапазон %1 входят точки, где разности равны 0 (%2), но по обе стороны от них равновесия того же вида, поэтому это один диапазон.</source>
        <translation>The range %1 takes in points where differences are 0 (%2), but the equilibria on either side of them have the same form, so it is one range.</translation>
    </message>
    <message>
        <source>Игрок %1: %2 строго доминирует %3 (%4).</source>
        <translation>Player %1: %2 strictly dominates %3 (%4).</translation>
    </message>
    <message>
        <source>Игрок %1: %2 слабо доминирует %3 (%4).</source>
        <translation>Player %1: %2 weakly dominates %3 (%4).</translation>
    </message>
    <message>
        <source>Игрок %1: %2 и %3 дают одно и то же против любой стратегии другого (%4).</source>
        <translation>Player %1: %2 and %3 give the same against either strategy of the other (%4).</translation>
    </message>
    <message>
        <source>Игрок %1: ни одна стратегия не доминирует другую (%2).</source>
        <translation>Player %1: neither strategy dominates the other (%2).</translation>
    </message>
    <message>
        <source>Хотя бы у одного игрока есть строго доминирующая стратегия, поэтому равновесие одно, и оно чистое.</source>
        <translation>At least one player has a strictly dominant strategy, so there is exactly one equilibrium, and it is pure.</translation>
    </message>
    <message>
        <source>Каждому игроку выгодно выбрать то же, что и другой: равновесия (s11;s21), (s12;s22) и одно смешанное.</source>
        <translation>Each player does best by choosing what the other chooses: the equilibria are (s11;s21), (s12;s22) and one mixed.</translation>
    </message>
    <message>
        <source>Каждому игроку выгодно выбрать не то, что другой: равновесия (s11;s22), (s12;s21) и одно смешанное.</source>
        <translation>Each player does best by choosing differently from the other: the equilibria are (s11;s22), (s12;s21) and one mixed.</translation>
    </message>
    <message>
        <source>Один игрок хочет совпасть с другим, а другой — разойтись: чистых равновесий нет, единственное равновесие смешанное.</source>
        <translation>One player wants to match the other and the other wants to differ: there is no pure equilibrium, and the only one is mixed.</translation>
    </message>
    <message>
        <source>Одна из разностей a, c, d, e равна 0: игроку все равно против одной из чистых стратегий другого, и равновесия могут заполнять целые отрезки.</source>
        <translation>One of a, c, d, e is 0: a player is indifferent against one of the other&apos;s pure strategies, and the equilibria may fill whole segments.</translation>
    </message>
    <message>
        <source>Тип игры при n = %1: %2.</source>
        <translation>Type of the game at n = %1: %2.</translation>
    </message>
    <message>
        <source>Игра симметрична, такой вид называют «%1».</source>
        <translation>The game is symmetric, of the kind called “%1”.</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Равновесия при n = %1 — профили, в которых стратегия каждого игрока — наилучший ответ на стратегию другого:</source>
        <translation>The equilibria at n = %1, the profiles where each player&apos;s strategy is a best response to the other&apos;s:</translation>
    </message>
    <message>
        <source>%1: выигрыш игрока 1 — %2, игрока 2 — %3.</source>
        <translation>%1: player 1 gets %2, player 2 gets %3.</translation>
    </message>
    <message>
        <source>На конце диапазона %1 разность равна 0 (%2), но равновесия там уже того же вида, что внутри него, поэтому эта точка входит в диапазон.</source>
        <translation>At the end of the range %1 a difference is 0 (%2), but the equilibria there already have the form they have inside it, so that point belongs to the range.</translation>
    </message>
    <message>
        <source>Тип игры в диапазоне %1: %2.</source>
        <translation>Type of the game in the range %1: %2.</translation>
    </message>
</context>
<context>
    <name>DiagramDescriptions</name>
    <message>
        <source>при любом %1 %2 и %3 равноценны</source>
        <translation>for any %1, %2 and %3 are equally good</translation>
    </message>
    <message>
        <source>%1 — при любом %2</source>
        <translation>%1 for any %2</translation>
    </message>
    <message>
        <source>%1 — при %2 &lt; %3</source>
        <translation>%1 when %2 &lt; %3</translation>
    </message>
    <message>
        <source>%1 — при %2 &gt; %3</source>
        <translation>%1 when %2 &gt; %3</translation>
    </message>
    <message>
        <source>при %1 = %2 %3 и %4 равноценны</source>
        <translation>at %1 = %2, %3 and %4 are equally good</translation>
    </message>
    <message>
        <source>Значения q* нет: игроку 1 не бывает все равно при одном q.</source>
        <translation>There is no q*: player 1 is never indifferent at a single q.</translation>
    </message>
    <message>
        <source>Диаграмма пуста: она заполнится после «Расчет» и кнопки «Показать».</source>
        <translation>The diagram is empty: it fills in after “Calculate” and a “Show” button.</translation>
    </message>
    <message>
        <source>Наилучший ответ игрока 1 p(q): %1. %2</source>
        <translation>Player 1&apos;s best response p(q): %1. %2</translation>
    </message>
    <message>
        <source>Наилучшие ответы при %1. Игрок 1: %2; игрок 2: %3. %4 p* = %5. Равновесия: %6.</source>
        <translation>Best responses for %1. Player 1: %2; player 2: %3. %4 p* = %5. Equilibria: %6.</translation>
    </message>
    <message>
        <source>Игрок 1: %1; игрок 2: %2.</source>
        <translation>Player 1: %1; player 2: %2.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Отчёт PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GameType</name>
    <message>
        <source>доминирование</source>
        <translation>dominance</translation>
    </message>
    <message>
        <source>координация</source>
        <translation>coordination</translation>
    </message>
    <message>
        <source>антикоординация</source>
        <translation>anti-coordination</translation>
    </message>
    <message>
        <source>циклическая</source>
        <translation>cyclic</translation>
    </message>
    <message>
        <source>вырожденная</source>
        <translation>degenerate</translation>
    </message>
    <message>
        <source>дилемма заключенного</source>
        <translation>prisoner&apos;s dilemma</translation>
    </message>
    <message>
        <source>ястребы и голуби (цыпленок)</source>
        <translation>hawk–dove (chicken)</translation>
    </message>
    <message>
        <source>охота на оленя</source>
        <translation>stag hunt</translation>
    </message>
    <message>
        <source>тупик</source>
        <translation>deadlock</translation>
    </message>
    <message>
        <source>гармония</source>
        <translation>harmony</translation>
    </message>
    <message>
        <source>при %1 %2</source>
        <comment>a range&apos;s type at its inner points: at n=2 degenerate</comment>
        <translation>%2 at %1</translation>
    </message>
</context>
<context>
    <name>ImageBox</name>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save Picture…</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>,</source>
        <comment>the decimal separator typed numbers take besides the point: one character</comment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>LatexExport</name>
    <message>
        <source>russian</source>
        <extracomment>The language of the LaTeX document as babel names it: &quot;russian&quot; or &quot;english&quot;.</extracomment>
        <translation>english</translation>
    </message>
    <message>
        <source>Равновесия Нэша</source>
        <translation>Nash equilibria</translation>
    </message>
    <message>
        <source>Выигрыши: в каждой клетке выигрыш игрока 1, затем игрока 2.</source>
        <translation>Payoffs: in each cell player 1&apos;s payoff, then player 2&apos;s.</translation>
    </message>
    <message>
        <source>%1 — вероятность, с которой игрок 1 выбирает %2; %3 — вероятность, с которой игрок 2 выбирает %4.</source>
        <translation>%1 is the probability with which player 1 plays %2; %3 the probability with which player 2 plays %4.</translation>
    </message>
    <message>
        <source>Диапазон %1</source>
        <translation>Range %1</translation>
    </message>
    <message>
        <source>При %1 (диапазон %2)</source>
        <translation>At %1 (range %2)</translation>
    </message>
    <message>
        <source>наилучший ответ игрока 1 %1</source>
        <translation>player 1&apos;s best response %1</translation>
    </message>
    <message>
        <source>наилучший ответ игрока 2 %1</source>
        <translation>player 2&apos;s best response %1</translation>
    </message>
    <message>
        <source>равновесия</source>
        <translation>equilibria</translation>
    </message>
    <message>
        <source>Равновесие</source>
        <translation>Equilibrium</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1</source>
        <translation>Player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 2</source>
        <translation>Player 2&apos;s payoff</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Сохранить для LaTeX</source>
        <translation>Save for LaTeX</translation>
    </message>
    <message>
        <source>Равновесия при каждом %1 этого диапазона:</source>
        <translation>The equilibria for every %1 of this range:</translation>
    </message>
    <message>
        <source>Для примера рисунок и выигрыши при одном %1 из диапазона, %2:</source>
        <translation>For example, the diagram and payoffs at one %1 of the range, %2:</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Программу разработал
%1
Для заказа разработки 
программ обращайтесь
         на почту 
%2</source>
        <translation>Program made by
%1
To order software 
development, write
         to 
%2</translation>
    </message>
    <message>
        <source>Синяя линия (толстая) — наилучший ответ игрока 1 p(q), красная линия — наилучший ответ игрока 2 q(p). p — вероятность стратегии S11 игрока 1, q — вероятность стратегии S21 игрока 2. Равновесия лежат там, где линии встречаются.</source>
        <translation>The blue (thick) line is player 1&apos;s best response p(q), the red line player 2&apos;s best response q(p). p is the probability of player 1&apos;s strategy S11, q the probability of player 2&apos;s strategy S21. The equilibria lie where the lines meet.</translation>
    </message>
    <message>
        <source>Введите  параметры для игры</source>
        <translation>Enter the game&apos;s parameters</translation>
    </message>
    <message>
        <source>Стратегия S11 игрока 1 (первая строка)</source>
        <translation>Player 1&apos;s strategy S11 (first row)</translation>
    </message>
    <message>
        <source>Стратегия S12 игрока 1 (вторая строка)</source>
        <translation>Player 1&apos;s strategy S12 (second row)</translation>
    </message>
    <message>
        <source>Стратегия S21 игрока 2 (первый столбец)</source>
        <translation>Player 2&apos;s strategy S21 (first column)</translation>
    </message>
    <message>
        <source>Стратегия S22 игрока 2 (второй столбец)</source>
        <translation>Player 2&apos;s strategy S22 (second column)</translation>
    </message>
    <message>
        <source>S11, S21: выигрыш игрока 1</source>
        <translation>S11, S21: player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1 при (S11, S21)</source>
        <translation>Player 1&apos;s payoff at (S11, S21)</translation>
    </message>
    <message>
        <source>S11, S21: выигрыш игрока 2</source>
        <translation>S11, S21: player 2&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 2 при (S11, S21)</source>
        <translation>Player 2&apos;s payoff at (S11, S21)</translation>
    </message>
    <message>
        <source>S11, S22: выигрыш игрока 1</source>
        <translation>S11, S22: player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1 при (S11, S22)</source>
        <translation>Player 1&apos;s payoff at (S11, S22)</translation>
    </message>
    <message>
        <source>S11, S22: выигрыш игрока 2</source>
        <translation>S11, S22: player 2&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 2 при (S11, S22)</source>
        <translation>Player 2&apos;s payoff at (S11, S22)</translation>
    </message>
    <message>
        <source>S12, S21: выигрыш игрока 1</source>
        <translation>S12, S21: player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1 при (S12, S21)</source>
        <translation>Player 1&apos;s payoff at (S12, S21)</translation>
    </message>
    <message>
        <source>S12, S21: выигрыш игрока 2</source>
        <translation>S12, S21: player 2&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 2 при (S12, S21)</source>
        <translation>Player 2&apos;s payoff at (S12, S21)</translation>
    </message>
    <message>
        <source>S12, S22: выигрыш игрока 1</source>
        <translation>S12, S22: player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1 при (S12, S22)</source>
        <translation>Player 1&apos;s payoff at (S12, S22)</translation>
    </message>
    <message>
        <source>S12, S22: выигрыш игрока 2, параметр n</source>
        <translation>S12, S22: player 2&apos;s payoff, the parameter n</translation>
    </message>
    <message>
        <source>n — выигрыш игрока 2 при (S12, S22). Он остается параметром: равновесия находятся для n меньше, равного и больше выигрыша игрока 2 при (S12, S21)</source>
        <translation>n is player 2&apos;s payoff at (S12, S22). It stays a parameter: the equilibria are found for n below, equal to and above player 2&apos;s payoff at (S12, S21)</translation>
    </message>
    <message>
        <source>Показать p(q)</source>
        <translation>Show p(q)</translation>
    </message>
    <message>
        <source>Рисует на первой диаграмме наилучший ответ игрока 1 p(q) и значение q*</source>
        <translation>Draws player 1&apos;s best response p(q) and the value q* on the first diagram</translation>
    </message>
    <message>
        <source>Рисует наилучшие ответы обоих игроков для диапазона n, названного на кнопке</source>
        <translation>Draws both players&apos; best responses for the range of n named on the button</translation>
    </message>
    <message>
        <source>Рисует наилучшие ответы обоих игроков при n, равном выигрышу игрока 2 при (S12, S21)</source>
        <translation>Draws both players&apos; best responses for n equal to player 2&apos;s payoff at (S12, S21)</translation>
    </message>
    <message>
        <source>Показать q(p)</source>
        <translation>Show q(p)</translation>
    </message>
    <message>
        <source>Рисует наилучшие ответы обоих игроков для диапазона n, названного на кнопке, и точку переключения p*</source>
        <translation>Draws both players&apos; best responses for the range of n named on the button, and the switching point p*</translation>
    </message>
    <message>
        <source>Диаграмма p(q)</source>
        <translation>Diagram p(q)</translation>
    </message>
    <message>
        <source>Наилучший ответ игрока 1</source>
        <translation>Best response of player 1</translation>
    </message>
    <message>
        <source>Синяя линия — наилучший ответ игрока 1 p(q): при каждом q — те p, что выгоднее всего игроку 1. p — вероятность стратегии S11 игрока 1, q — вероятность стратегии S21 игрока 2. Дробь у оси q — значение q*, при котором игроку 1 все равно.</source>
        <translation>The blue line is player 1&apos;s best response p(q): for each q, the p that pay player 1 the most. p is the probability of player 1&apos;s strategy S11, q the probability of player 2&apos;s strategy S21. The fraction by the q axis is q*, where player 1 is indifferent.</translation>
    </message>
    <message>
        <source>Диаграмма q(p), первый диапазон n</source>
        <translation>Diagram q(p), first range of n</translation>
    </message>
    <message>
        <source>Наилучшие ответы, первый диапазон n</source>
        <translation>Best responses, first range of n</translation>
    </message>
    <message>
        <source>Диаграмма q(p) при n = b21</source>
        <translation>Diagram q(p) at n = b21</translation>
    </message>
    <message>
        <source>Наилучшие ответы при n = b21</source>
        <translation>Best responses at n = b21</translation>
    </message>
    <message>
        <source>Диаграмма q(p), второй диапазон n</source>
        <translation>Diagram q(p), second range of n</translation>
    </message>
    <message>
        <source>Наилучшие ответы, второй диапазон n</source>
        <translation>Best responses, second range of n</translation>
    </message>
    <message>
        <source>дробная черта</source>
        <translation>fraction bar</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Вы&amp;xод</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Закрыть программу (Alt+X)</source>
        <translation>Close the program (Alt+X)</translation>
    </message>
    <message>
        <source>Исследовать n…</source>
        <translation>Explore n…</translation>
    </message>
    <message>
        <source>Открыть окно, где n можно менять и видеть равновесия и выигрыши при каждом n</source>
        <translation>Open a window where n can be changed, showing the equilibria and payoffs at each n</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Найти равновесия по Нэшу (или Enter в поле выигрыша)</source>
        <translation>Find the Nash equilibria (or Enter in a payoff field)</translation>
    </message>
    <message>
        <source>Изменить данные</source>
        <translation>Change data</translation>
    </message>
    <message>
        <source>Очистить диаграммы и снова ввести выигрыши</source>
        <translation>Clear the diagrams and enter the payoffs again</translation>
    </message>
    <message>
        <source>Равновесие по Нэшу</source>
        <translation>Nash equilibrium</translation>
    </message>
    <message>
        <source>коллектив Nash2x2</source>
        <translation>the Nash2x2 team</translation>
    </message>
    <message>
        <source>S12, S22: выигрыш игрока 2</source>
        <translation>S12, S22: player 2&apos;s payoff</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nash2x2: равновесия по Нэшу в игре 2×2</source>
        <translation>Nash2x2: Nash equilibria of a 2×2 game</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save Report…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>ProblemSheet</name>
    <message>
        <source>Найдите равновесия по Нэшу в смешанных стратегиях при каждом n: диапазоны n и равновесия в каждом из них.</source>
        <translation>Find the Nash equilibria in mixed strategies for every n: the ranges of n and the equilibria in each of them.</translation>
    </message>
    <message>
        <source>Найдите все равновесия по Нэшу в смешанных стратегиях.</source>
        <translation>Find all Nash equilibria in mixed strategies.</translation>
    </message>
    <message>
        <source>В каждой клетке таблицы — выигрыш игрока 1, затем игрока 2. p — вероятность, с которой игрок 1 выбирает S11, q — вероятность, с которой игрок 2 выбирает S21.</source>
        <translation>Each cell of a table holds the payoff of player 1, then of player 2. p is the probability with which player 1 chooses S11, q the probability with which player 2 chooses S21.</translation>
    </message>
    <message>
        <source>Задача %1</source>
        <translation>Problem %1</translation>
    </message>
    <message>
        <source>Ответы: %1</source>
        <translation>Answers: %1</translation>
    </message>
    <message>
        <source>Задача %1 (код %2)</source>
        <translation>Problem %1 (code %2)</translation>
    </message>
    <message>
        <source>Открыть в программе: %1</source>
        <translation>Open in the program: %1</translation>
    </message>
    <message>
        <source>Равновесия по Нэшу по диапазонам n</source>
        <translation>Nash equilibria by ranges of n</translation>
    </message>
    <message>
        <source>Диапазон %1: рисунок и вывод</source>
        <translation>Range %1: diagram and derivation</translation>
    </message>
    <message>
        <source>Диапазон %1: рисунок и вывод при n = %2</source>
        <translation>Range %1: diagram and derivation at n = %2</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Равновесия по Нэшу в играх 2×2</source>
        <translation>Nash equilibria in 2×2 games</translation>
    </message>
    <message>
        <source>Найдите все равновесия по Нэшу в смешанных стратегиях при n = %1.</source>
        <translation>Find all Nash equilibria in mixed strategies at n = %1.</translation>
    </message>
    <message>
        <source>Ответ при n = %1: %2</source>
        <translation>Answer at n = %1: %2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Равновесия по Нэшу в игре 2×2 в смешанных стратегиях</source>
        <translation>Nash equilibria of a 2×2 game in mixed strategies</translation>
    </message>
    <message>
        <source>Выигрыши (игрок 1; игрок 2)</source>
        <translation>Payoffs (player 1; player 2)</translation>
    </message>
    <message>
        <source>Равновесие по Нэшу</source>
        <translation>Nash equilibrium</translation>
    </message>
    <message>
        <source>q* не определено: a + c = 0</source>
        <translation>q* is undefined: a + c = 0</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <comment>the locale the report&apos;s date is written in</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>где a = A11 − A21 = %1, c = A22 − A12 = %2, d = B11 − B12 = %3, e = B21 − B22 = %4</source>
        <translation>where a = A11 − A21 = %1, c = A22 − A12 = %2, d = B11 − B12 = %3, e = B21 − B22 = %4</translation>
    </message>
    <message>
        <source>Игра (A11…B22) = (%1)</source>
        <translation>Game (A11…B22) = (%1)</translation>
    </message>
    <message>
        <source>Ответ игрока 1</source>
        <translation>Player 1&apos;s best response</translation>
    </message>
    <message>
        <source>Ответы обоих игроков при %1</source>
        <translation>Both players&apos; best responses for %1</translation>
    </message>
    <message>
        <source>q* не определено: a + c = 0, где a = A11 − A21 = %1, c = A22 − A12 = %2</source>
        <translation>q* is undefined: a + c = 0, where a = A11 − A21 = %1, c = A22 − A12 = %2</translation>
    </message>
    <message>
        <source>p* не определено: e − d = 0</source>
        <translation>p* is undefined: e − d = 0</translation>
    </message>
    <message>
        <source>%1 (рисунок при n = %2)</source>
        <translation>%1 (drawn at n = %2)</translation>
    </message>
    <message>
        <source>Равновесия по Нэшу по диапазонам n</source>
        <translation>Nash equilibria by ranges of n</translation>
    </message>
    <message>
        <source>Тип игры при n = %1: %2</source>
        <translation>Type of the game at n = %1: %2</translation>
    </message>
    <message>
        <source>Решение игры 2×2 при n = %1</source>
        <translation>Solution of the 2×2 game at n = %1</translation>
    </message>
    <message>
        <source>Выигрыши при n = %1 (игрок 1; игрок 2)</source>
        <translation>Payoffs at n = %1 (player 1; player 2)</translation>
    </message>
    <message>
        <source>Выигрыши как выражения от n</source>
        <translation>Payoffs as expressions in n</translation>
    </message>
    <message>
        <source>Равновесия по Нэшу при n = %1</source>
        <translation>Nash equilibria at n = %1</translation>
    </message>
    <message>
        <source>Равновесие</source>
        <translation>Equilibrium</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1</source>
        <translation>Player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 2</source>
        <translation>Player 2&apos;s payoff</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Derivation</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось начать печать</source>
        <translation>Could not start printing</translation>
    </message>
    <message>
        <source>Не удалось закончить печать</source>
        <translation>Could not finish printing</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>не удалось составить содержимое</source>
        <translation>its content could not be made</translation>
    </message>
    <message>
        <source>это не обычный файл, не устройство и не канал</source>
        <translation>it is not a regular file, a device or a FIFO</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1»: %2</source>
        <translation>Could not create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>это символическая ссылка</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>«%1» назван для двух файлов сразу: один записал бы поверх другого.</source>
        <translation>“%1” is named for two files at once: one would overwrite the other.</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>доступ запрещён</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>на устройстве не осталось места</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>нет такого устройства или адреса</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>слишком много уровней символических ссылок</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>в системе открыто слишком много файлов</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>устройство или ресурс заняты</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>файл занят: это выполняемая программа</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>читающая сторона канала закрыта</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>ресурс временно недоступен</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>прервано сигналом</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>недопустимый аргумент</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>неверный дескриптор файла</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>ссылка между разными файловыми системами</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>слишком много ссылок</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>операция не поддерживается</source>
        <translation>Operation not supported</translation>
    </message>
    <message>
        <source>устаревший дескриптор сетевого файла</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>«%1» и «%2» — один и тот же файл: один записал бы поверх другого.</source>
        <translation>“%1” and “%2” are one file: one would overwrite the other.</translation>
    </message>
    <message>
        <source>«%1» не может быть и файлом, и папкой для «%2».</source>
        <translation>“%1” cannot be both a file and the folder of “%2”.</translation>
    </message>
</context>
<context>
    <name>nash2x2::CheckPanel</name>
    <message>
        <source>Проверить ответ</source>
        <translation>Check an answer</translation>
    </message>
    <message>
        <source>p, вероятность S11</source>
        <translation>p, probability of S11</translation>
    </message>
    <message>
        <source>Вероятность, с которой игрок 1 выбирает S11: число от 0 до 1, целое, десятичная дробь или дробь вида 1/3. Enter проверяет ответ.</source>
        <translation>The probability with which player 1 chooses S11: a number from 0 to 1, whole, a decimal or a fraction like 1/3. Enter checks the answer.</translation>
    </message>
    <message>
        <source>q, вероятность S21</source>
        <translation>q, probability of S21</translation>
    </message>
    <message>
        <source>Вероятность, с которой игрок 2 выбирает S21: число от 0 до 1, целое, десятичная дробь или дробь вида 1/3. Enter проверяет ответ.</source>
        <translation>The probability with which player 2 chooses S21: a number from 0 to 1, whole, a decimal or a fraction like 1/3. Enter checks the answer.</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить, равновесие ли профиль (p, q) при этом n, и если нет, кому выгодно отклониться.</source>
        <translation>Check whether the profile (p, q) is an equilibrium at this n and, if not, who gains by deviating.</translation>
    </message>
    <message>
        <source>Чистые профили:</source>
        <translation>Pure profiles:</translation>
    </message>
    <message>
        <source>Проверить чистый профиль %1: p = %2, q = %3</source>
        <translation>Check the pure profile %1: p = %2, q = %3</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Новое упражнение</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>Показать решение</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <source>Показать все равновесия упражнения и закончить его.</source>
        <translation>Show all the equilibria of the exercise and end it.</translation>
    </message>
    <message>
        <source>Введите %1: вероятность от 0 до 1, например 1/3.</source>
        <translation>Enter %1: a probability from 0 to 1, such as 1/3.</translation>
    </message>
    <message>
        <source>%1 = «%2» — не вероятность: введите число от 0 до 1, например 1/3.</source>
        <translation>%1 = “%2” is not a probability: enter a number from 0 to 1, such as 1/3.</translation>
    </message>
    <message>
        <source>Это равновесие: p = %1, q = %2, выигрыши %3 и %4.</source>
        <translation>This is an equilibrium: p = %1, q = %2, payoffs %3 and %4.</translation>
    </message>
    <message>
        <source>Оно лежит в уже найденном множестве равновесий.</source>
        <translation>It lies in a set of equilibria you have already found.</translation>
    </message>
    <message>
        <source>игроку %1 выгодно перейти на %2, его выигрыш вырастет с %3 до %4</source>
        <translation>player %1 gains by switching to %2, their payoff rising from %3 to %4</translation>
    </message>
    <message>
        <source>Это не равновесие: %1.</source>
        <translation>This is not an equilibrium: %1.</translation>
    </message>
    <message>
        <source>Найдены все множества равновесий: %1 из %1.</source>
        <translation>All sets of equilibria found: %1 of %1.</translation>
    </message>
    <message numerus="yes">
        <source>Найдено %1 из %n множеств равновесий</source>
        <translation>
            <numerusform>Found %1 of %n set of equilibria</numerusform>
            <numerusform>Found %1 of %n sets of equilibria</numerusform>
        </translation>
    </message>
    <message>
        <source>для всех n</source>
        <translation>for every n</translation>
    </message>
    <message>
        <source>при одном n</source>
        <translation>at one n</translation>
    </message>
    <message>
        <source>Вид упражнения</source>
        <translation>Kind of exercise</translation>
    </message>
    <message>
        <source>Что спрашивает новое упражнение: равновесия для всех n с диапазонами n или равновесия при одном n.</source>
        <translation>What a new exercise asks: the equilibria for every n, with the ranges of n, or the equilibria at one n.</translation>
    </message>
    <message>
        <source>Случайная игра выбранного вида: найдите все её равновесия и запишите их в ответе. Равновесия и кривые наилучших ответов на рисунке скрыты до конца упражнения.</source>
        <translation>A random game of the chosen kind: find all its equilibria and write them in the answer. The equilibria and the best-response curves are hidden in the diagram until the exercise ends.</translation>
    </message>
    <message>
        <source>Показать кривые</source>
        <translation>Show curves</translation>
    </message>
    <message>
        <source>Подсказка: показать кривые наилучших ответов и q*, p* на рисунке. Итог упражнения отметит её.</source>
        <translation>A hint: show the best-response curves and q*, p* in the diagram. The exercise&apos;s summary records it.</translation>
    </message>
    <message>
        <source>Кривые наилучших ответов показаны.</source>
        <translation>The best-response curves are shown.</translation>
    </message>
    <message>
        <source>&amp;Ответ:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Равновесия в записи списка, по строке на диапазон n, например «E=  (s11;s22),  (s12;s21),  0&lt;n&lt;4», или при одном n множества: «(s12;q*s21+(1-q)*s22, q[0;1/3])». Ctrl+Enter проверяет решение.</source>
        <translation>The equilibria as the listing writes them, a line per range of n, such as “E=  (s11;s22),  (s12;s21),  0&lt;n&lt;4”, or at one n the sets: “(s12;q*s21+(1-q)*s22, q[0;1/3])”. Ctrl+Enter checks the solution.</translation>
    </message>
    <message>
        <source>Оценка строк ответа</source>
        <translation>Verdicts on the answer&apos;s lines</translation>
    </message>
    <message>
        <source>Оценка каждой строки ответа, на той же строке: верно или почему неверно.</source>
        <translation>The verdict on each line of the answer, on the same line: right, or why it is wrong.</translation>
    </message>
    <message>
        <source>Проверить решение</source>
        <translation>Check solution</translation>
    </message>
    <message>
        <source>Проверить записанный ответ по смыслу: каждая строка получает оценку, а итог — сколько диапазонов или множеств найдено верно.</source>
        <translation>Check the written answer by its meaning: each line gets a verdict, and the summary says how many ranges or sets are right.</translation>
    </message>
    <message>
        <source>Но это не целое множество равновесий, а часть множества %1: засчитывается только множество целиком, записанное в ответе.</source>
        <translation>But it is not a whole set of equilibria: it is part of the set %1, and only the whole set, written in the answer, counts.</translation>
    </message>
    <message>
        <source>Верных диапазонов: %1 из %2.</source>
        <translation>Ranges right: %1 of %2.</translation>
    </message>
    <message>
        <source>(кривые показаны)</source>
        <translation>(curves shown)</translation>
    </message>
    <message>
        <source>Запишите ответ: по строке списка равновесий на каждый диапазон n или множества при этом n.</source>
        <translation>Write the answer: a line of the listing for each range of n, or the sets at this n.</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно: %1</source>
        <translation>wrong: %1</translation>
    </message>
    <message>
        <source>не прочитана: %1</source>
        <translation>unread: %1</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Line %1: %2.</translation>
    </message>
    <message>
        <source>Решение верно.</source>
        <translation>The solution is right.</translation>
    </message>
    <message>
        <source>Найдено множеств: %1 из %2.</source>
        <translation>Sets found: %1 of %2.</translation>
    </message>
    <message>
        <source>%1: нет ни в одной строке.</source>
        <translation>%1 is not covered by any line.</translation>
    </message>
    <message>
        <source>Не найдено: %1.</source>
        <translation>Missing: %1.</translation>
    </message>
    <message>
        <source>Например:
E=  (s11;s22),  (s12;s21),  0&lt;n&lt;4</source>
        <translation>For example:
E=  (s11;s22),  (s12;s21),  0&lt;n&lt;4</translation>
    </message>
    <message>
        <source>Например:
(s11;s21),  (s12;q*s21+(1-q)*s22, q[0;1/3])</source>
        <translation>For example:
(s11;s21),  (s12;q*s21+(1-q)*s22, q[0;1/3])</translation>
    </message>
</context>
<context>
    <name>nash2x2::DiagramView</name>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>ответ игрока 1 p(q)</source>
        <translation>player 1&apos;s response p(q)</translation>
    </message>
    <message>
        <source>ответ игрока 2 q(p)</source>
        <translation>player 2&apos;s response q(p)</translation>
    </message>
    <message>
        <source>равновесия</source>
        <translation>equilibria</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Равновесие: p = %1, q = %2
выигрыш игрока 1: %3
выигрыш игрока 2: %4</source>
        <translation>Equilibrium: p = %1, q = %2
player 1&apos;s payoff: %3
player 2&apos;s payoff: %4</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Проверенный профиль — равновесие</source>
        <translation>Checked profile: an equilibrium</translation>
    </message>
    <message>
        <source>Проверенный профиль — не равновесие</source>
        <translation>Checked profile: not an equilibrium</translation>
    </message>
    <message>
        <source>p = %1, q = %2
выигрыш игрока 1: %3
выигрыш игрока 2: %4</source>
        <translation>p = %1, q = %2
player 1&apos;s payoff: %3
player 2&apos;s payoff: %4</translation>
    </message>
    <message>
        <source>Игроку %1 безразлично, какую стратегию выбрать:
его наилучший ответ — весь квадрат.</source>
        <translation>Player %1 is indifferent between their strategies:
their best response is the whole square.</translation>
    </message>
    <message>
        <source>Наилучшие ответы при n = %1. %2</source>
        <translation>Best responses at n = %1. %2</translation>
    </message>
    <message>
        <source>%1, выигрыши %2 и %3</source>
        <translation>%1, payoffs %2 and %3</translation>
    </message>
    <message>
        <source>Равновесий нет.</source>
        <translation>No equilibria.</translation>
    </message>
    <message>
        <source>Равновесия: %1.</source>
        <translation>Equilibria: %1.</translation>
    </message>
    <message>
        <source>Проверенный профиль p = %1, q = %2. %3</source>
        <translation>Checked profile p = %1, q = %2. %3</translation>
    </message>
    <message>
        <source>Диаграмма при n = %1, наилучшие ответы скрыты.</source>
        <translation>The diagram at n = %1, the best responses hidden.</translation>
    </message>
</context>
<context>
    <name>nash2x2::ExploreWindow</name>
    <message>
        <source>Исследование игры</source>
        <translation>Exploring the game</translation>
    </message>
    <message>
        <source>&amp;n =</source>
        <translation>&amp;n =</translation>
    </message>
    <message>
        <source>&amp;Равновесия при этом n</source>
        <translation>&amp;Equilibria at this n</translation>
    </message>
    <message>
        <source>Равновесие</source>
        <translation>Equilibrium</translation>
    </message>
    <message>
        <source>Выигрыш игрока 1</source>
        <translation>Player 1&apos;s payoff</translation>
    </message>
    <message>
        <source>Выигрыш игрока 2</source>
        <translation>Player 2&apos;s payoff</translation>
    </message>
    <message>
        <source>&amp;Вывод</source>
        <translation>&amp;Derivation</translation>
    </message>
    <message>
        <source>Значение n</source>
        <translation>Value of n</translation>
    </message>
    <message>
        <source>Ошибка в значении n</source>
        <translation>Error in the value of n</translation>
    </message>
    <message>
        <source>Почему введенное значение n не принято</source>
        <translation>Why the value of n typed was not accepted</translation>
    </message>
    <message>
        <source>n, ползунок</source>
        <translation>n, slider</translation>
    </message>
    <message>
        <source>Диапазоны n</source>
        <translation>Ranges of n</translation>
    </message>
    <message>
        <source>Диаграмма наилучших ответов</source>
        <translation>Best-response diagram</translation>
    </message>
    <message>
        <source>Синяя линия — наилучший ответ игрока 1 p(q), красная — игрока 2 q(p) при этом n. Зеленым отмечены все равновесия: точка, отрезок или закрашенная область. Наведите указатель на равновесие, чтобы увидеть его p, q и выигрыши; контекстное меню копирует рисунок.</source>
        <translation>The blue line is player 1&apos;s best response p(q), the red one player 2&apos;s q(p) at this n. Every equilibrium is marked in green: a dot, a segment or a shaded area. Point at an equilibrium to see its p, q and payoffs; the context menu copies the picture.</translation>
    </message>
    <message>
        <source>Равновесия при этом n</source>
        <translation>Equilibria at this n</translation>
    </message>
    <message>
        <source>Каждое равновесие при этом n в записи списка равновесий, с точными значениями, и ожидаемые выигрыши обоих игроков: одно значение или от наименьшего до наибольшего.</source>
        <translation>Each equilibrium at this n in the listing&apos;s notation, with exact values, and both players&apos; expected payoffs: one value, or from the least to the greatest.</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Derivation</translation>
    </message>
    <message>
        <source>Откуда берутся q* и p*, почему n в своем диапазоне и доминирует ли одна стратегия другую.</source>
        <translation>Where q* and p* come from, why n is in its range, and whether one strategy dominates the other.</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Вы&amp;игрыши</source>
        <translation>Pa&amp;yoffs</translation>
    </message>
    <message>
        <source>Выигрыш игрока %1 при (%2, %3): число или выражение от n, например 2n-1 или (n-4)/2. Enter пересчитывает игру при том же n.</source>
        <translation>Player %1&apos;s payoff at (%2, %3): a number or an expression in n, such as 2n-1 or (n-4)/2. Enter recalculates the game at the same n.</translation>
    </message>
    <message>
        <source>Ошибка в выигрышах</source>
        <translation>Error in the payoffs</translation>
    </message>
    <message>
        <source>n — параметр игры: целое число, десятичная дробь (с точкой или запятой) или дробь вида 7/3. Стрелки вверх и вниз меняют n на 1, Page Up и Page Down переходят к следующей точке смены равновесий.</source>
        <translation>n is the game&apos;s parameter: a whole number, a decimal (with a point or a comma) or a fraction like 7/3. The Up and Down arrows change n by 1; Page Up and Page Down go to the next point where the equilibria change.</translation>
    </message>
    <message>
        <source>Значения n вокруг точек смены равновесий. Стрелки и колесо мыши меняют n на 1, Page Up и Page Down переходят к следующей точке смены равновесий.</source>
        <translation>Values of n around the points where the equilibria change. The arrows and the mouse wheel change n by 1; Page Up and Page Down go to the next point where the equilibria change.</translation>
    </message>
    <message>
        <source>Полоса значений n: черты — точки, где меняются равновесия, треугольник — текущее n. Под полосой — каждый диапазон n: какие в нем равновесия и какого типа игра. Щелчок по диапазону или стрелки влево и вправо переводят n в него.</source>
        <translation>The strip of values of n: the bars are the points where the equilibria change, the triangle is the current n. Under the strip, each range of n: what its equilibria are and what type the game is there. Clicking a range, or the Left and Right arrows, moves n into it.</translation>
    </message>
    <message>
        <source>«%1» не линейно по n: n нельзя умножать на выражение с n и делить на него.</source>
        <translation>“%1” is not linear in n: n cannot be multiplied by an expression in n or divided by one.</translation>
    </message>
    <message>
        <source>«%1» делит на ноль.</source>
        <translation>“%1” divides by zero.</translation>
    </message>
    <message>
        <source>«%1» — не число и не выражение от n: нужны числа, n, знаки + - * / и скобки, например 2n-1 или (n-4)/2.</source>
        <translation>“%1” is neither a number nor an expression in n: use numbers, n, the signs + - * / and parentheses, such as 2n-1 or (n-4)/2.</translation>
    </message>
    <message>
        <source>Показана последняя игра, в которой все выигрыши верны.</source>
        <translation>The last game whose payoffs were all valid is shown.</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Сохранить для LaTeX…</source>
        <translation>Save for LaTeX…</translation>
    </message>
    <message>
        <source>Синяя линия — наилучший ответ игрока 1 p(q), красная — игрока 2 q(p) при этом n. Равновесия скрыты до решения; проверенный профиль отмечен оранжевым кружком: закрашенным, если это равновесие, и пустым со стрелкой к выгодному отклонению, если нет.</source>
        <translation>The blue line is player 1&apos;s best response p(q), the red one player 2&apos;s q(p) at this n. The equilibria are hidden until the solution is shown; a checked profile is marked with an orange circle: filled if it is an equilibrium, hollow with an arrow towards the profitable deviation if not.</translation>
    </message>
    <message>
        <source>«%1» — недопустимое значение n: нужно целое число, десятичная дробь или дробь вида 7/3, не длиннее 200 знаков.</source>
        <translation>“%1” is not a valid value of n: type a whole number, a decimal or a fraction like 7/3, at most 200 characters long.</translation>
    </message>
    <message>
        <source>Новое упражнение: %1. %2</source>
        <translation>New exercise: %1. %2</translation>
    </message>
    <message>
        <source>Решение: %1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>n = %1, %2</source>
        <translation>n = %1, %2</translation>
    </message>
    <message>
        <source>%1: %2; %3. Равновесия: %4.</source>
        <translation>%1: %2; %3. Equilibria: %4.</translation>
    </message>
    <message>
        <source>Кривые наилучших ответов и равновесия скрыты до решения; кнопка «Показать кривые» открывает кривые как подсказку. Проверенный профиль отмечен оранжевым кружком: закрашенным, если это равновесие, и пустым со стрелкой к выгодному отклонению, если нет.</source>
        <translation>The best-response curves and the equilibria are hidden until the solution; the button “Show curves” shows the curves as a hint. The checked profile is marked with an orange dot: filled if it is an equilibrium, hollow with an arrow towards the deviation that gains if not.</translation>
    </message>
    <message>
        <source>n = %1.</source>
        <translation>n = %1.</translation>
    </message>
</context>
<context>
    <name>nash2x2::RangeMap</name>
    <message>
        <source>1 чистое</source>
        <translation>1 pure</translation>
    </message>
    <message>
        <source>1 смешанное</source>
        <translation>1 mixed</translation>
    </message>
    <message>
        <source>отрезок</source>
        <translation>segment</translation>
    </message>
    <message>
        <source>весь квадрат</source>
        <translation>whole square</translation>
    </message>
    <message>
        <source>прямоугольник</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>нет равновесий</source>
        <translation>no equilibria</translation>
    </message>
    <message numerus="yes">
        <source>%n равновесий</source>
        <translation>
            <numerusform>%n equilibrium</numerusform>
            <numerusform>%n equilibria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n отрезков</source>
        <translation>
            <numerusform>%n segment</numerusform>
            <numerusform>%n segments</numerusform>
        </translation>
    </message>
</context>
</TS>
