// SPDX-License-Identifier: MIT
#include "documents/problemsheet.h"

#include "analysis/exercise.h"
#include "analysis/gameanalysis.h"
#include "analysis/sheetseed.h"
#include "analysis/texts.h"
#include "documents/derivationtext.h"
#include "documents/diagramlegend.h"
#include "documents/latexexport.h"
#include "documents/report.h"
#include "documents/safewriting.h"
#include "documents/savefiles.h"
#include "graphs/latexmath.h"
#include "graphs/rationaltext.h"
#include "graphs/responsediagram.h"
#include "graphs/tikz.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>

namespace nash2x2 {

namespace {

// The source text must also be marked with QT_TRANSLATE_NOOP in this same context where it is
// written, or the translation tools will not collect it.
QString Text(const char* source)
{
    return QCoreApplication::translate("ProblemSheet", source);
}

// The smallest text either document writes, in points.
constexpr int SmallestSize = 7;
constexpr qreal DiagramHeight = 230;
// LayOut keeps this strip at the foot of the page free and SavePdf draws the page number in it, so
// both must use the one constant. Lengths are in the units of ReportTextArea.
constexpr qreal FooterHeight = 16;

bool HasN(const Game& game)
{
    const AffinePayoffs& payoffs = game.Payoffs();
    // One payoff that changes with n is enough for the task to ask for ranges.
    return std::any_of(payoffs.begin(), payoffs.end(), [](const Affine& payoff) { return payoff.a != 0; });
}

QString TaskText(const SheetProblem& problem)
{
    // A given n decides the wording first, even when the payoffs depend on n; only without it does
    // HasN choose between the two general tasks.
    if (problem.n)
        return Text(
            QT_TRANSLATE_NOOP("ProblemSheet", "Найдите все равновесия по Нэшу в смешанных стратегиях при n = %1."))
            .arg(RationalQString(*problem.n));
    const Game& game = problem.game;
    return HasN(game)
        ? Text(QT_TRANSLATE_NOOP("ProblemSheet",
            "Найдите равновесия по Нэшу в смешанных стратегиях при каждом n: диапазоны n и "
            "равновесия в каждом из них."))
        : Text(QT_TRANSLATE_NOOP("ProblemSheet", "Найдите все равновесия по Нэшу в смешанных стратегиях."));
}

QString NotationText()
{
    return Text(QT_TRANSLATE_NOOP("ProblemSheet",
        "В каждой клетке таблицы — выигрыш игрока 1, затем игрока 2. p — вероятность, с которой игрок 1 выбирает "
        "S11, q — вероятность, с которой игрок 2 выбирает S21."));
}

QString ProblemHeading(const SheetProblem& problem)
{
    return Text(QT_TRANSLATE_NOOP("ProblemSheet", "Задача %1")).arg(problem.number);
}

QString KeyTitle(const ProblemSheet& sheet)
{
    return Text(QT_TRANSLATE_NOOP("ProblemSheet", "Ответы: %1")).arg(sheet.title);
}

QString KeyProblemHeading(const SheetProblem& problem)
{
    // The number goes in first: each arg call fills the lowest place left, and digits cannot bring
    // in a new one.
    return Text(QT_TRANSLATE_NOOP("ProblemSheet", "Задача %1 (код %2)")).arg(problem.number).arg(problem.code);
}

QString OpenText(const SheetProblem& problem)
{
    return Text(QT_TRANSLATE_NOOP("ProblemSheet", "Открыть в программе: %1")).arg(ProblemCommand(problem));
}

// The answer to a task at one n: the equilibria there, as the command line
// writes them.
QString AnswerAtN(const SheetProblem& problem)
{
    // The problem must have an n, as it is read here without a test; KeyBlocks and KeyLatex check
    // it before they call.
    return Text(QT_TRANSLATE_NOOP("ProblemSheet", "Ответ при n = %1: %2"))
        .arg(RationalQString(*problem.n), QString::fromStdString(LineAtN(problem.game.At(*problem.n))));
}

QString ListingHeading()
{
    return Text(QT_TRANSLATE_NOOP("ProblemSheet", "Равновесия по Нэшу по диапазонам n"));
}

// One range of a problem: its text, the n its diagram and derivation are
// taken at, and whether the range is that one n.
struct RangePoint {
    QString range;
    Rational n;
    bool single = false;
};

RangePoint RangePointOf(const GameAnalysis& analysis, std::size_t index)
{
    const NInterval& range = analysis.Ranges()[index];
    // A range without a lower or an upper end is never single. The ends are compared only after
    // both are known to be there.
    return {QString::fromStdString(NIntervalText(range)), analysis.PointIn(index),
        range.low && range.high && *range.low == *range.high};
}

QString RangeHeading(const RangePoint& point)
{
    // A single n is already named by the range's own text, so the heading does not repeat it.
    return point.single ? Text(QT_TRANSLATE_NOOP("ProblemSheet", "Диапазон %1: рисунок и вывод")).arg(point.range)
                        : Text(QT_TRANSLATE_NOOP("ProblemSheet", "Диапазон %1: рисунок и вывод при n = %2"))
                              .arg(point.range, RationalQString(point.n));
}

QStringList ListingOf(const Game& game)
{
    QStringList lines;
    for (const std::string& line : ListingLines(game.Analysis()))
        lines << QString::fromStdString(line);
    return lines;
}

// ---- PDF: blocks laid out on pages ------------------------------------

// A piece of a page: its height, and how it paints itself at y.
struct Block {
    qreal height = 0;
    // Called after the function that built the block has returned, so what it draws must be held
    // by copy.
    std::function<void(QPainter& painter, qreal y)> paint;
    qreal gapBefore = 0; // when it does not open the page
    bool keepWithNext = false; // a heading, kept on the page of what follows it
};

// `block` is an index into the list given to LayOut; that list must stay unchanged until the pages
// are painted.
struct Placed {
    qreal y;
    std::size_t block;
};

// The blocks in order, page after page: a block goes to the next page when
// it (with the blocks it keeps with) would pass the bottom.
std::vector<std::vector<Placed>> LayOut(const std::vector<Block>& blocks)
{
    const QRectF area = ReportTextArea();
    const qreal bottom = area.bottom() - FooterHeight;
    // Starting with one empty page keeps pages.back() valid, and an empty list still gives a page.
    std::vector<std::vector<Placed>> pages(1);
    qreal y = area.top();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const bool opens = pages.back().empty();
        qreal need = (opens ? 0 : blocks[i].gapBefore) + blocks[i].height;
        // Adds up the whole chain that must stay together. In the sheet the heading, table and
        // task are each kept with the next block, so at the heading `need` covers all three and
        // the command line after them.
        for (std::size_t j = i; blocks[j].keepWithNext && j + 1 < blocks.size(); ++j)
            need += blocks[j + 1].gapBefore + blocks[j + 1].height;
        // With the bottom at 780 and y at 760, a gap of 18 and a height of 20 would reach 798, so
        // the block opens a new page. A block that already opens a page stays there however tall
        // it is; otherwise it would leave an empty page behind.
        if (!opens && y + need > bottom) {
            pages.emplace_back();
            y = area.top();
        }
        // The page is tested again because a new one may just have begun, where the gap is
        // dropped. The chain's later blocks come through the loop in their turn, so a chain longer
        // than a page still breaks.
        if (!pages.back().empty())
            y += blocks[i].gapBefore;
        pages.back().push_back({y, i});
        y += blocks[i].height;
    }
    return pages;
}

// Text from the left margin, wrapped at the text's width.
Block TextBlock(const QString& text, qreal size, bool bold = false, qreal gapBefore = 0)
{
    const QFont font = ReportFont(size, bold);
    const qreal width = ReportTextArea().width();
    // Without a painter the text is only measured. The painting call below uses the same text,
    // font and width, and must go on doing so, or the height reserved here would no longer fit.
    const qreal height = ReportWrappedText(nullptr, 0, text, font, width);
    return {height, [=](QPainter& painter, qreal y) { ReportWrappedText(&painter, y, text, font, width); }, gapBefore};
}

Block Heading(const QString& text, qreal size, qreal gapBefore)
{
    Block block = TextBlock(text, size, true, gapBefore);
    // The space under a heading is part of its height, so it is counted in the layout and stays
    // when the heading opens a page.
    block.height += 4;
    block.keepWithNext = true;
    return block;
}

Block TableBlock(const Game& game)
{
    const std::array<QString, 4> cells = PayoffExpressionCells(game);
    const QRectF area = ReportTextArea();
    // The height of 60 is reserved here but not passed to PaintPayoffTable, so a change to the
    // table's look must be matched by this number.
    return {60,
        [=](QPainter& painter, qreal y) { PaintPayoffTable(painter, QPointF(area.left(), y), cells, area.width()); },
        6};
}

// Listing lines, each whole on one line at the largest size from 10 points
// down to the smallest at which all fit; a line that does not fit even
// then is wrapped.
void AddListing(std::vector<Block>& blocks, const QStringList& listing)
{
    const qreal width = ReportTextArea().width();
    // One size is chosen for the whole listing, so a single long line makes all of them smaller.
    const int size = ReportFittingSize(listing, width, 10, SmallestSize);
    for (const QString& line : listing)
        blocks.push_back(TextBlock(line, size, false, 1));
}

Block DiagramBlock(const GameAtN& game, const DiagramLegend& legend)
{
    const QRectF area = ReportTextArea();
    // The lambda keeps its own copies of the game at n and the legend, since the ones in KeyBlocks
    // are gone by the time the pages are painted.
    return {DiagramHeight,
        [=](QPainter& painter, qreal y) {
            // The diagram may change the painter's settings, so they are put back after it, and
            // the pen is made black for the text that follows.
            painter.save();
            DrawResponseDiagram(painter, QRectF(area.left(), y, area.width(), DiagramHeight), game, legend);
            painter.restore();
            painter.setPen(Qt::black);
        },
        6, true};
}

// The derivation's lines at 9 points; a blank line between paragraphs.
void AddDerivation(std::vector<Block>& blocks, const QString& derivation)
{
    constexpr qreal size = 9;
    bool gap = false;
    for (const QString& line : derivation.split(QLatin1Char('\n'))) {
        // Empty lines make no block but set the gap of the next one, so several in a row count as
        // one. "A", an empty line and "B" give two blocks, the second with a gap of 5.
        if (line.isEmpty()) {
            gap = true;
            continue;
        }
        blocks.push_back(TextBlock(line, size, false, gap ? 5 : 0));
        gap = false;
    }
}

// The student's name and group, each on a line to write on.
Block NameBlock()
{
    const QString name = Text(QT_TRANSLATE_NOOP("ProblemSheet", "Фамилия и имя:"));
    const QString group = Text(QT_TRANSLATE_NOOP("ProblemSheet", "Группа:"));
    const QFont font = ReportFont(10);
    const qreal height = QFontMetricsF(font).height() + 8;
    return {height,
        [=](QPainter& painter, qreal y) {
            const QRectF area = ReportTextArea();
            const QFontMetricsF metrics(font);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const qreal base = y + metrics.ascent() + 2;
            // On a width of 500 the name's line ends at 310 and the group begins at 326; the group
            // has the rest of the width.
            const qreal nameEnd = area.left() + area.width() * 0.62;
            const qreal groupStart = nameEnd + 16;
            painter.drawText(QPointF(area.left(), base), name);
            // The line starts 6 after the measured label, so a longer translation shortens the
            // line instead of running into it.
            painter.drawLine(
                QPointF(area.left() + metrics.horizontalAdvance(name) + 6, base + 2), QPointF(nameEnd, base + 2));
            painter.drawText(QPointF(groupStart, base), group);
            painter.drawLine(
                QPointF(groupStart + metrics.horizontalAdvance(group) + 6, base + 2), QPointF(area.right(), base + 2));
        },
        8};
}

std::vector<Block> SheetBlocks(const ProblemSheet& sheet)
{
    std::vector<Block> blocks;
    blocks.push_back(TextBlock(sheet.title, 16, true));
    blocks.push_back(NameBlock());
    blocks.push_back(TextBlock(NotationText(), 9, false, 10));
    for (const SheetProblem& problem : sheet.problems) {
        blocks.push_back(Heading(ProblemHeading(problem), 11, 18));
        blocks.push_back(TableBlock(problem.game));
        // TableBlock leaves this flag off, so it is set here and again after the task. Together
        // with the heading's flag it keeps a problem from being split between pages.
        blocks.back().keepWithNext = true;
        blocks.push_back(TextBlock(TaskText(problem), 10, false, 6));
        blocks.back().keepWithNext = true;
        blocks.push_back(TextBlock(OpenText(problem), 10, false, 2));
    }
    return blocks;
}

std::vector<Block> KeyBlocks(const ProblemSheet& sheet)
{
    // Taken once and shared by the diagrams of the whole key.
    const DiagramLegend legend = ResponseDiagramLegend();
    std::vector<Block> blocks;
    blocks.push_back(TextBlock(KeyTitle(sheet), 16, true));
    blocks.push_back(TextBlock(NotationText(), 9, false, 8));
    for (const SheetProblem& problem : sheet.problems) {
        const Game& game = problem.game;
        blocks.push_back(Heading(KeyProblemHeading(problem), 13, 22));
        blocks.push_back(TextBlock(GameCaption(game), 10, false, 2));
        // The heading, caption, table, listing heading and first line of the listing form one
        // chain. The later lines of the listing may pass to the next page.
        blocks.back().keepWithNext = true;
        blocks.push_back(TableBlock(game));
        blocks.back().keepWithNext = true;
        blocks.push_back(Heading(ListingHeading(), 10, 10));
        AddListing(blocks, ListingOf(game));
        if (problem.n)
            blocks.push_back(TextBlock(AnswerAtN(problem), 10, false, 6));
        const GameAnalysis& analysis = game.Analysis();
        for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
            const RangePoint point = RangePointOf(analysis, i);
            blocks.push_back(Heading(RangeHeading(point), 10, 14));
            // The diagram and the derivation take the same game at n, so the numbers in the text
            // belong to the picture above it. DiagramBlock is kept with the next block, which ties
            // the derivation's first line to it.
            const GameAtN atN = game.At(point.n);
            blocks.push_back(DiagramBlock(atN, legend));
            AddDerivation(blocks, DerivationText(game, atN));
        }
    }
    return blocks;
}

QString SavePdf(const QString& path, const std::vector<Block>& blocks)
{
    // All pages are laid out before anything is drawn, because the number of pages is needed both
    // by SavePdfPages and in every footer.
    const std::vector<std::vector<Placed>> pages = LayOut(blocks);
    const auto count = static_cast<int>(pages.size());
    return SavePdfPages(path, count, [&](QPainter& painter, const QRectF& page, int index) {
        painter.save();
        // The layout is in the report's own units; this fits them to the page the painter really
        // has.
        ScaleToReportPage(painter, page);
        for (const Placed& placed : pages[static_cast<std::size_t>(index)])
            blocks[placed.block].paint(painter, placed.y);
        const QRectF area = ReportTextArea();
        painter.setPen(Qt::black);
        painter.setFont(ReportFont(8));
        // The number sits in the lower 12 units of the 16 kept free, 4 below the last possible
        // line of a fitting block. The index starts at 0, so the first page of three reads "1 /
        // 3".
        painter.drawText(QRectF(area.left(), area.bottom() - FooterHeight + 4, area.width(), FooterHeight - 4),
            Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(index + 1).arg(count));
        painter.restore();
    });
}

// ---- LaTeX ------------------------------------------------------------

// The window's text for LaTeX's text mode: its own characters escaped, and
// the signs that the document's fonts may lack written as LaTeX writes them.
std::string LatexProse(const QString& text)
{
    std::string out;
    QString plain;
    // Ordinary characters gather in `plain` and are escaped here as one run. The replacements go
    // straight to `out`, since escaping would turn their dollar signs and backslashes into printed
    // characters.
    const auto flush = [&] {
        out += LatexText(plain.toStdString());
        plain.clear();
    };
    for (const QChar c : text) {
        const char* replacement = nullptr;
        // Each of these signs is a single UTF-16 unit. The two halves of a wider character both go
        // to `plain`, side by side, so the pair is converted whole.
        switch (c.unicode()) {
        case 0x2212: // minus
            replacement = "$-$";
            break;
        case 0x00B7: // middle dot
            replacement = "$\\cdot$";
            break;
        case 0x00D7: // times
            replacement = "$\\times$";
            break;
        case 0x2264:
            replacement = "$\\le$";
            break;
        case 0x2265:
            replacement = "$\\ge$";
            break;
        case 0x2208:
            replacement = "$\\in$";
            break;
        case 0x221E:
            replacement = "$\\infty$";
            break;
        case 0x211D: // the real numbers
            replacement = "$\\mathbf{R}$";
            break;
        case 0x2014: // em dash
            replacement = "---";
            break;
        case 0x2013: // en dash
            replacement = "--";
            break;
        case 0x2026:
            replacement = "\\ldots{}";
            break;
        case 0x00AB: // quotes, in any font encoding
        case 0x201C:
            replacement = "``";
            break;
        case 0x00BB:
        case 0x201D:
            replacement = "''";
            break;
        case 0x2019:
            replacement = "'";
            break;
        default:
            break;
        }
        if (!replacement) {
            plain += c;
            continue;
        }
        // The run before the sign must be written first, or the sign would move ahead of it.
        flush();
        out += replacement;
    }
    // Writes the run after the last replaced sign; a text with no such sign is written here as a
    // whole.
    flush();
    return out;
}

// A command as typed, in typewriter letters whose "--" stays two hyphens.
std::string LatexCommand(const QString& command)
{
    // Escaping comes before the braces are added, as it would otherwise escape them too.
    std::string text = LatexText(command.toStdString());
    std::string out;
    for (const char c : text) {
        out += c;
        // Empty braces after each hyphen keep LaTeX from joining two of them into a dash: "--seed"
        // is written as "-{}-{}seed".
        if (c == '-')
            out += "{}";
    }
    return "\\texttt{" + out + "}";
}

// The words the document's pieces take, with no sentence around the table.
TikzWords TableWords()
{
    TikzWords words = LatexWords();
    // LatexHeader states the notation once for the whole document, so these sentences are emptied
    // to keep them from coming back at each table.
    words.payoffs.clear();
    words.notation.clear();
    return words;
}

// Opens the document but does not close it: SheetLatex and KeyLatex add their problems and then
// the closing line.
std::string LatexHeader(const TikzWords& words, const QString& title)
{
    // \sloppy: a long listing or derivation line breaks at its blanks
    // rather than runs into the margin.
    return TikzPreamble(words, "a4paper") + "\\sloppy\n\\section*{" + LatexProse(title) + "}\n\n"
        + LatexProse(NotationText()) + "\n\n";
}

} // namespace

ProblemSheet MakeProblemSheet(std::uint64_t seed, std::size_t count, const QString& title,
    const std::optional<std::string>& kind, const std::optional<std::string>& type)
{
    // A missing kind and a name that is not recognised both give Ranges, without a message.
    const ExerciseKind exerciseKind
        = kind ? ExerciseKindNamed(*kind).value_or(ExerciseKind::Ranges) : ExerciseKind::Ranges;
    // An unknown type is treated like none given, so it also stays out of the options below.
    const std::optional<GameType> gameType = type ? ExerciseTypeNamed(*type) : std::nullopt;
    QString options;
    // Options hold what took effect, not what was typed. Ranges is not written out, and each
    // option begins with a blank because it is joined directly to the code.
    if (exerciseKind == ExerciseKind::AtN)
        options += QStringLiteral(" --kind at-n");
    // gameType can be set only when `type` was given, so `type` may be read here.
    if (gameType)
        options += QStringLiteral(" --type ") + QString::fromStdString(*type);
    ProblemSheet sheet;
    // An empty title stands for the default one, in the user's language.
    sheet.title = title.isEmpty() ? Text(QT_TRANSLATE_NOOP("ProblemSheet", "Равновесия по Нэшу в играх 2×2")) : title;
    sheet.problems.reserve(count);
    // k is both the number printed on the sheet and an input to the problem's seed and code, so
    // counting from 0 would change the exercises as well as the numbers.
    for (std::uint64_t k = 1; k <= count; ++k) {
        // The exercise that the problem's command opens.
        const Exercise exercise = MakeExercise(ProblemSeed(seed, k), exerciseKind, gameType);
        // The code, the seed and the options must describe one exercise, or the printed command
        // would open another. The count is not passed to any of them. n is kept only for the kind
        // that asks about one n.
        sheet.problems.push_back({k, QString::fromStdString(ProblemCode(seed, k)), Game(exercise.payoffs),
            exerciseKind == ExerciseKind::AtN ? std::optional<Rational>(exercise.n) : std::nullopt, options});
    }
    return sheet;
}

QString ProblemCommand(const SheetProblem& problem)
{
    // The options bring their own leading blank, so the command ends right after the code when
    // there are none.
    return QStringLiteral("nash2x2 --exercise --seed ") + problem.code + problem.options;
}

std::string SheetLatex(const ProblemSheet& sheet)
{
    const TikzWords words = TableWords();
    std::string out = LatexHeader(words, sheet.title);
    // The PDF's NameBlock uses the same two labels; here the writing lines are rules of fixed
    // length, with the group pushed to the right margin.
    out += "\\medskip\\noindent " + LatexProse(Text(QT_TRANSLATE_NOOP("ProblemSheet", "Фамилия и имя:")))
        + " \\rule{6.5cm}{0.4pt}\\hfill " + LatexProse(Text(QT_TRANSLATE_NOOP("ProblemSheet", "Группа:")))
        + " \\rule{2.5cm}{0.4pt}\n\n";
    for (const SheetProblem& problem : sheet.problems) {
        out += "\\subsection*{" + LatexProse(ProblemHeading(problem)) + "}\n";
        out += TikzPayoffTable(problem.game, words);
        out += "\\noindent " + LatexProse(TaskText(problem)) + "\n\n";
        // The place in the text is filled with nothing and the command follows separately:
        // LatexProse would leave its double hyphens to be joined into dashes, while LatexCommand
        // keeps them as typed.
        out += "\\noindent "
            + LatexProse(Text(QT_TRANSLATE_NOOP("ProblemSheet", "Открыть в программе: %1")).arg(QString()))
            + LatexCommand(ProblemCommand(problem)) + "\n\n";
    }
    return out + "\\end{document}\n";
}

std::string KeyLatex(const ProblemSheet& sheet)
{
    const TikzWords words = TableWords();
    // The colours are written once, before the first picture. SheetLatex leaves them out because
    // it draws no pictures.
    std::string out = LatexHeader(words, KeyTitle(sheet)) + TikzColours() + "\n";
    for (const SheetProblem& problem : sheet.problems) {
        const Game& game = problem.game;
        out += "\\subsection*{" + LatexProse(KeyProblemHeading(problem)) + "}\n";
        out += LatexProse(GameCaption(game)) + "\n";
        out += TikzPayoffTable(game, words);
        out += "\\paragraph*{" + LatexProse(ListingHeading()) + "}\n\\begin{flushleft}\n";
        const QStringList listing = ListingOf(game);
        // The line break goes between lines and not after the last, where it would leave an empty
        // line before the environment ends.
        for (qsizetype i = 0; i < listing.size(); ++i)
            out += LatexProse(listing[i]) + (i + 1 < listing.size() ? "\\\\\n" : "\n");
        out += "\\end{flushleft}\n\n";
        if (problem.n)
            out += "\\noindent " + LatexProse(AnswerAtN(problem)) + "\n\n";
        // From here the key follows KeyBlocks: for each range a heading, the picture and the
        // derivation, all at the point RangePointOf gives.
        const GameAnalysis& analysis = game.Analysis();
        for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
            const RangePoint point = RangePointOf(analysis, i);
            const std::string range = "$" + TikzRangeFormula(analysis.Ranges()[i]) + "$";
            // The range and n are LaTeX formulas already, so TikzFill puts them into the heading's
            // text and the result does not pass through LatexProse, which would escape their
            // dollar signs. The two texts are those of RangeHeading.
            const std::string heading = point.single
                ? TikzFill(
                    Text(QT_TRANSLATE_NOOP("ProblemSheet", "Диапазон %1: рисунок и вывод")).toStdString(), {range})
                : TikzFill(
                    Text(QT_TRANSLATE_NOOP("ProblemSheet", "Диапазон %1: рисунок и вывод при n = %2")).toStdString(),
                    {range, "$" + LatexRational(point.n) + "$"});
            out += "\\subsubsection*{" + heading + "}\n";
            const GameAtN atN = game.At(point.n);
            out += "\\begin{center}\n" + TikzPicture(atN, words) + "\\end{center}\n\n";
            // Every line of the derivation ends its own paragraph, as each is a block of its own
            // in the PDF; an empty line stays a blank line in the source.
            for (const QString& line : DerivationText(game, atN).split(QLatin1Char('\n')))
                out += line.isEmpty() ? std::string("\n") : LatexProse(line) + "\\par\n";
            out += "\n";
        }
    }
    return out + "\\end{document}\n";
}

namespace {

// Both forms come as functions so that only the one the path calls for is built; laying out the
// PDF needs fonts and measuring that LaTeX does not.
QString SaveDocument(
    const QString& path, const std::function<std::vector<Block>()>& blocks, const std::function<std::string()>& latex)
{
    // The case of the suffix does not matter: "sheet.PDF" is a PDF. Every other name, also one
    // without a suffix, gets the LaTeX text.
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return SavePdf(path, blocks());
    return SaveBytes(path, QByteArray::fromStdString(latex()));
}

} // namespace

QString SaveProblemSheet(const QString& path, const ProblemSheet& sheet)
{
    // The lambdas may hold the sheet by reference because SaveDocument calls one of them before it
    // returns and keeps neither.
    return SaveDocument(
        path, [&] { return SheetBlocks(sheet); }, [&] { return SheetLatex(sheet); });
}

QString SaveAnswerKey(const QString& path, const ProblemSheet& sheet)
{
    // Takes the same sheet as SaveProblemSheet, so the key's numbers and codes match the tasks
    // handed out.
    return SaveDocument(
        path, [&] { return KeyBlocks(sheet); }, [&] { return KeyLatex(sheet); });
}

} // namespace nash2x2
