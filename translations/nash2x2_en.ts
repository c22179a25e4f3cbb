<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование:
  nash2x2 [--lang ru|en]                     открыть окно программы
  nash2x2 [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --batch [--n ЗНАЧЕНИЕ]
  nash2x2 --check P,Q [--json] [--n ЗНАЧЕНИЕ] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --explore [--n ЗНАЧЕНИЕ] [A11 B11 A12 B12 A21 B21 A22 [B22]]
  nash2x2 --exercise [--seed ЧИСЛО]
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
                   с точкой и 1–18 цифрами после нее (-2.5) или дробь (7/3);
                   также --n=ЗНАЧЕНИЕ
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
  --explore        открыть окно исследования с этой игрой (и n); выигрыши
                   в нём можно менять
                     nash2x2 --explore --n 25 10 20 0 0 10 19 15
                     nash2x2 --explore --n 3 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
  --exercise       открыть окно исследования с упражнением: случайная игра
                   и n, равновесия скрыты, ответ проверяется в окне
  --seed ЧИСЛО     с --exercise: одно и то же упражнение при одном ЧИСЛЕ
                   (от 0 до 18446744073709551615)
                     nash2x2 --exercise --seed 7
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
                     nash2x2 --tikz игра.tex --n 3 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
                   Окно не открывается, дисплей не нужен.
  --lang ru|en     язык окна и этой справки: русский или английский
                   (без него — по языку системы)
  --help           эта справка
  --version        название и версия программы

Параметры Qt (-platform, -style, -reverse и другие) передаются окну.

Код возврата: 0 — успешно; 1 — в --batch не удалась хотя бы одна строка,
с --check — профиль не равновесие; 2 — ошибка в параметрах, выигрыше,
значении n или профиле, файл не записан или стандартный поток не читается
или не пишется.
</source>
        <translation>Usage:
  nash2x2 [--lang ru|en]                     open the program&apos;s window
  nash2x2 [--json] [--n VALUE] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --batch [--n VALUE]
  nash2x2 --check P,Q [--json] [--n VALUE] A11 B11 A12 B12 A21 B21 A22 [B22]
  nash2x2 --explore [--n VALUE] [A11 B11 A12 B12 A21 B21 A22 [B22]]
  nash2x2 --exercise [--seed NUMBER]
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
                   with a point and 1 to 18 digits after it (-2.5) or a
                   fraction (7/3); also --n=VALUE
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
  --explore        open the explorer window with this game (and n); its
                   payoffs can be changed there
                     nash2x2 --explore --n 25 10 20 0 0 10 19 15
                     nash2x2 --explore --n 3 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
  --exercise       open the explorer with an exercise: a random game and n,
                   the equilibria hidden, answers checked in the window
  --seed NUMBER    with --exercise: the same exercise for the same NUMBER
                   (from 0 to 18446744073709551615)
                     nash2x2 --exercise --seed 7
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
                     nash2x2 --tikz game.tex --n 3 &apos;(n-4)/2&apos; &apos;(n-4)/2&apos; n 0 0 n n/2 n/2
                   No window opens and no display is needed.
  --lang ru|en     the language of the window and of this help: Russian or
                   English (without it, the system&apos;s language)
  --help           this help
  --version        the program&apos;s name and version

Qt&apos;s options (-platform, -style, -reverse and others) go on to the window.

Exit status: 0 success; 1 some line of --batch failed, or with --check the
profile is not an equilibrium; 2 an error in the options, a payoff, the value
of n or the profile, a file not written, or a standard stream that cannot be
read or written.
</translation>
    </message>
    <message>
        <source>не удалось открыть дисплей: задайте DISPLAY или укажите -platform offscreen</source>
        <translation>cannot open a display: set DISPLAY or use -platform offscreen</translation>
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
        <source>Игрок 1 сравнивает S11 и S12. Против S21: a = A11 - A21 = %1 - %2 = %3; против S22: c = A22 - A12 = %4 - %5 = %6.</source>
        <translation>Player 1 compares S11 and S12. Against S21: a = A11 - A21 = %1 - %2 = %3; against S22: c = A22 - A12 = %4 - %5 = %6.</translation>
    </message>
    <message>
        <source>a = c = 0: игроку 1 все равно при любом q.</source>
        <translation>a = c = 0: player 1 is indifferent at every q.</translation>
    </message>
    <message>
        <source>Ему все равно, когда q·a = (1 - q)·c, но a + c = 0 при c ≠ 0: такого q нет.</source>
        <translation>They are indifferent when q·a = (1 - q)·c, but a + c = 0 with c ≠ 0: there is no such q.</translation>
    </message>
    <message>
        <source>Ему все равно, когда q·a = (1 - q)·c, то есть при q* = c/(a + c) = %1/%2 = %3.</source>
        <translation>They are indifferent when q·a = (1 - q)·c, that is at q* = c/(a + c) = %1/%2 = %3.</translation>
    </message>
    <message>
        <source>0 &lt; q* &lt; 1: при q &lt; q* и при q &gt; q* игрок 1 выбирает разные стратегии.</source>
        <translation>0 &lt; q* &lt; 1: for q &lt; q* and for q &gt; q* player 1 chooses different strategies.</translation>
    </message>
    <message>
        <source>q* не лежит строго между 0 и 1: внутри квадрата точки безразличия нет.</source>
        <translation>q* is not strictly between 0 and 1: there is no point of indifference inside the square.</translation>
    </message>
    <message>
        <source>Игрок 2 сравнивает S21 и S22. Против S11: d = B11 - B12 = %1 - %2 = %3; против S12: e = B21 - n = %4 - %5 = %6.</source>
        <translation>Player 2 compares S21 and S22. Against S11: d = B11 - B12 = %1 - %2 = %3; against S12: e = B21 - n = %4 - %5 = %6.</translation>
    </message>
    <message>
        <source>Ему все равно, когда p·d + (1 - p)·e = 0, то есть при p* = e/(e - d) = %1.</source>
        <translation>They are indifferent when p·d + (1 - p)·e = 0, that is at p* = e/(e - d) = %1.</translation>
    </message>
    <message>
        <source>При n = %1: p* = %2.</source>
        <translation>At n = %1: p* = %2.</translation>
    </message>
    <message>
        <source>0 &lt; p* &lt; 1: при p &lt; p* и при p &gt; p* игрок 2 выбирает разные стратегии.</source>
        <translation>0 &lt; p* &lt; 1: for p &lt; p* and for p &gt; p* player 2 chooses different strategies.</translation>
    </message>
    <message>
        <source>p* не лежит строго между 0 и 1: внутри квадрата точки безразличия нет.</source>
        <translation>p* is not strictly between 0 and 1: there is no point of indifference inside the square.</translation>
    </message>
    <message>
        <source>При n = %1 d = e = 0: игроку 2 все равно при любом p.</source>
        <translation>At n = %1, d = e = 0: player 2 is indifferent at every p.</translation>
    </message>
    <message>
        <source>При n = %1 знаменатель n + K равен нулю: p* нет.</source>
        <translation>At n = %1 the denominator n + K is zero: there is no p*.</translation>
    </message>
    <message>
        <source>Диапазон: n %1 B21 (%2 %1 %3), поэтому e %4 0; d %5 0.</source>
        <translation>Range: n %1 B21 (%2 %1 %3), so e %4 0; d %5 0.</translation>
    </message>
    <message>
        <source>Знаки e и d противоположны: наилучший ответ игрока 2 переключается при p = p*.</source>
        <translation>e and d have opposite signs: player 2&apos;s best response switches at p = p*.</translation>
    </message>
    <message>
        <source>e = d = 0: игроку 2 все равно при любом p.</source>
        <translation>e = d = 0: player 2 is indifferent at every p.</translation>
    </message>
    <message>
        <source>e и d не меньше нуля: S21 для игрока 2 не хуже S22 при любом p.</source>
        <translation>e and d are not below zero: for player 2, S21 is no worse than S22 at every p.</translation>
    </message>
    <message>
        <source>e и d не больше нуля: S22 для игрока 2 не хуже S21 при любом p.</source>
        <translation>e and d are not above zero: for player 2, S22 is no worse than S21 at every p.</translation>
    </message>
    <message>
        <source>Во всем диапазоне знак e один и тот же, поэтому и вид равновесий один: %1.</source>
        <translation>The sign of e is the same over the whole range, so the kind of equilibria is the same too: %1.</translation>
    </message>
    <message>
        <source>%1: %2 строго доминирует %3.</source>
        <translation>%1: %2 strictly dominates %3.</translation>
    </message>
    <message>
        <source>%1: %2 слабо доминирует %3.</source>
        <translation>%1: %2 weakly dominates %3.</translation>
    </message>
    <message>
        <source>%1: %2 и %3 дают одно и то же, ни одна не доминирует другую.</source>
        <translation>%1: %2 and %3 pay the same; neither dominates the other.</translation>
    </message>
    <message>
        <source>%1: ни одна стратегия не доминирует другую.</source>
        <translation>%1: neither strategy dominates the other.</translation>
    </message>
    <message>
        <source>Доминирование при n = %1.</source>
        <translation>Dominance at n = %1.</translation>
    </message>
    <message>
        <source>Игрок 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Player 2</translation>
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
    <name>Report</name>
    <message>
        <source>Показать p(q)</source>
        <translation>Show p(q)</translation>
    </message>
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
        <source>n — выигрыш игрока 2 при (S12, S22): целое число, десятичная дробь (с точкой или запятой) или дробь вида 7/3. Стрелки вверх и вниз меняют n на 1.</source>
        <translation>n is player 2&apos;s payoff at (S12, S22): a whole number, a decimal (with a point or a comma) or a fraction such as 7/3. The Up and Down arrows change n by 1.</translation>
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
        <source>Целые значения n около выигрыша игрока 2 при (S12, S21). Стрелки и колесо мыши меняют n на 1.</source>
        <translation>Whole values of n around player 2&apos;s payoff at (S12, S21). The arrows and the mouse wheel change n by 1.</translation>
    </message>
    <message>
        <source>Диапазоны n</source>
        <translation>Ranges of n</translation>
    </message>
    <message>
        <source>Полоса значений n: черта — выигрыш игрока 2 при (S12, S21), треугольник — текущее n. Над полосой и под ней — какие равновесия в каждом диапазоне.</source>
        <translation>The strip of values of n: the bar is player 2&apos;s payoff at (S12, S21), the triangle the current n. Above and below the strip: which equilibria each range has.</translation>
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
        <source>«%1» — недопустимое значение n: нужно целое число, десятичная дробь или дробь вида 7/3, числитель и знаменатель которой умещаются в 64 бита.</source>
        <translation>“%1” is not a valid value of n: type a whole number, a decimal or a fraction like 7/3 whose numerator and denominator fit 64 bits.</translation>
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
