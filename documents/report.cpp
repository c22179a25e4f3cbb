// SPDX-License-Identifier: MIT
#include "documents/report.h"

#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/gametype.h"
#include "analysis/texts.h"
#include "documents/derivationtext.h"
#include "documents/diagramlegend.h"
#include "documents/gametypetext.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"
#include "graphs/vectordiagrams.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <functional>

namespace nash2x2 {

namespace {

// A4 in points: the page is laid out in these units, then scaled.
constexpr qreal PageWidth = 595;
constexpr qreal PageHeight = 842;
constexpr qreal PageMargin = 48;
constexpr qreal TextWidth = PageWidth - 2 * PageMargin;
constexpr qreal PageBottom = PageHeight - PageMargin;

// The locale of the page's language, whatever the system's.
QLocale PageLocale()
{
    return QLocale(QCoreApplication::translate("Report", "ru_RU", "the locale the report's date is written in"));
}

// The window's family at a size in page points. Pixel sizes follow the
// painter's scale, whatever the device's resolution.
QFont PageFont(qreal size, bool bold = false)
{
    QFont font(WindowFont().family());
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// The largest size from `largest` down to `smallest` at which every line
// fits `width` on one line.
int FittingSize(const QStringList& lines, qreal width, int largest, int smallest = 5, bool bold = false)
{
    int size = largest;
    for (; size > smallest; --size) {
        const QFontMetricsF metrics(PageFont(size, bold));
        if (std::all_of(lines.begin(), lines.end(),
                [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; }))
            break;
    }
    return size;
}

// The page's scale and origin: A4 in points into `page`.
void ScaleToPage(QPainter& painter, const QRectF& page)
{
    const qreal scale = std::min(page.width() / PageWidth, page.height() / PageHeight);
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
}

// The program's name and the date, then `subtitle`; returns the y below.
qreal PaintHeader(QPainter& painter, QDate date, const QString& subtitle)
{
    const qreal left = PageMargin;
    qreal y = PageMargin;
    painter.setFont(PageFont(20, true));
    painter.drawText(QRectF(left, y, TextWidth, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nash2x2"));
    painter.setFont(PageFont(10));
    painter.drawText(QRectF(left, y, TextWidth, 26), Qt::AlignRight | Qt::AlignVCenter,
        PageLocale().toString(date, QLocale::LongFormat));
    y += 30;
    painter.setFont(PageFont(11));
    painter.drawText(QRectF(left, y, TextWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    return y + 26;
}

// A bold heading; returns the y below it.
qreal PaintHeading(QPainter& painter, qreal y, const QString& text)
{
    painter.setFont(PageFont(11, true));
    painter.drawText(QRectF(PageMargin, y, TextWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    return y + 20;
}

// One line, made smaller when it would not fit on one; returns the y below.
qreal PaintLine(
    QPainter& painter, qreal y, const QString& text, int size = 10, qreal x = PageMargin, qreal width = TextWidth)
{
    const QFont font = PageFont(FittingSize({text}, width, size));
    painter.setFont(font);
    const qreal height = QFontMetricsF(font).height() + 2;
    painter.drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    return y + height;
}

// Text broken into lines `width` wide at its top left `at`, between words
// and, where a word (a long number) is wider than the line, inside it; its
// height, painted when a painter is given.
qreal TextBlock(QPainter* painter, QPointF at, const QString& text, const QFont& font, qreal width,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextLayout layout(text, font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, at);
    return height;
}

// The listing, every line whole on one line as the listing keeps them: a
// long listing takes a smaller size rather than wrap. Returns the y below.
qreal PaintListing(QPainter& painter, qreal left, qreal y, const QStringList& listing)
{
    const QFont font = PageFont(FittingSize(listing, TextWidth, 10));
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const qreal lineHeight = metrics.height() + 2;
    for (const QString& line : listing) {
        // A line too long even at the least size wraps rather than leave the page.
        if (metrics.horizontalAdvance(line) > TextWidth) {
            y += TextBlock(&painter, QPointF(left, y + 1), line, font, TextWidth) + 2;
            continue;
        }
        painter.drawText(QRectF(left, y, TextWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    return y;
}

// Text broken into lines at `width`; its height, painted when a painter is given.
qreal WrappedText(QPainter* painter, qreal y, const QString& text, const QFont& font, qreal width = TextWidth)
{
    return TextBlock(painter, QPointF(PageMargin, y), text, font, width);
}

qreal ListingHeight(const QStringList& listing)
{
    const QFont font = PageFont(FittingSize(listing, TextWidth, 10));
    const QFontMetricsF metrics(font);
    qreal height = 0;
    for (const QString& line : listing)
        height += metrics.horizontalAdvance(line) > TextWidth ? TextBlock(nullptr, {}, line, font, TextWidth) + 2
                                                              : metrics.height() + 2;
    return height;
}

using Cells = std::array<std::array<QString, 3>, 3>;

// The 2x2 payoff table, its row and column names in the first row and
// column; `cells` holds the four cells "A; B" row by row.
Cells PayoffCells(const std::array<QString, 4>& cells)
{
    return {{{QString(), QStringLiteral("S21"), QStringLiteral("S22")}, {QStringLiteral("S11"), cells[0], cells[1]},
        {QStringLiteral("S12"), cells[2], cells[3]}}};
}

// Draws a 3x3 table with its top-left at `top`, at most `width` wide: its
// text smaller when it would not fit, down to 7 pt, and then each cell
// wrapped, rows as tall as their tallest cell. Returns the y below it;
// measures only when no painter is given.
qreal PaintTable(QPainter* painter, QPointF top, const Cells& cells, qreal width = TextWidth)
{
    constexpr qreal nameWidth = 40;
    constexpr qreal padding = 8;
    QStringList values;
    for (const auto& row : cells)
        for (const QString& cell : row)
            values << cell;
    const int size = FittingSize(values, (width - nameWidth) / 2 - 2 * padding, 10, 7);
    const QFont font = PageFont(size);
    const QFontMetricsF metrics(font);
    qreal valueWidth = 60;
    for (const QString& value : values)
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(value) + 2 * padding);
    valueWidth = std::min(valueWidth, (width - nameWidth) / 2);
    const qreal widths[3] = {nameWidth, valueWidth, valueWidth};
    const qreal lineHeight = metrics.height();
    qreal y = top.y();
    if (painter)
        painter->setFont(font);
    for (std::size_t row = 0; row < 3; ++row) {
        qreal rowHeight = 20;
        for (std::size_t column = 0; column < 3; ++column)
            rowHeight = std::max(rowHeight,
                TextBlock(nullptr, {}, cells[row][column], font, widths[column] - 2 * padding) + 20 - lineHeight);
        qreal x = top.x();
        for (std::size_t column = 0; painter && column < 3; ++column) {
            const QRectF cell(x, y, widths[column], rowHeight);
            if (row > 0 && column > 0)
                painter->drawRect(cell);
            const qreal textHeight = TextBlock(nullptr, {}, cells[row][column], font, widths[column] - 2 * padding);
            TextBlock(painter, QPointF(x + padding, y + (rowHeight - textHeight) / 2), cells[row][column], font,
                widths[column] - 2 * padding, Qt::AlignHCenter);
            x += widths[column];
        }
        y += rowHeight;
    }
    return y;
}

QString PairText(const QString& first, const QString& second)
{
    return first + QStringLiteral("; ") + second;
}

// The four cells "A; B" of the payoffs, each written by `text`.
std::array<QString, 4> PayoffPairs(const std::function<QString(std::size_t)>& text)
{
    return {
        PairText(text(0), text(1)), PairText(text(2), text(3)), PairText(text(4), text(5)), PairText(text(6), text(7))};
}

QString AffineQString(const Affine& value)
{
    return QString::fromStdString(AffineText(value));
}

// "3/8", or "от -1/2 до 3" over a set.
QString PayoffText(const ExactInterval& interval)
{
    if (interval.low == interval.high)
        return RationalQString(interval.low);
    return QCoreApplication::translate("Report", "от %1 до %2")
        .arg(RationalQString(interval.low), RationalQString(interval.high));
}

// The small diagrams' grid: `count` squares under their captions, as large
// as the room from `y` to the page's bottom allows, at most 220 points.
struct Grid {
    std::size_t columns = 2;
    qreal side = 0;
    qreal left = PageMargin;
    qreal top = 0;
    static constexpr qreal CaptionHeight = 16;
    static constexpr qreal Gap = 14;

    Grid(std::size_t count, std::size_t columnCount, qreal y)
        : columns(columnCount)
        , top(y)
    {
        const std::size_t rows = (count + columns - 1) / columns;
        const auto across = static_cast<qreal>(columns);
        const auto down = static_cast<qreal>(rows);
        side = std::min(
            {220.0, (TextWidth - (across - 1) * Gap) / across, (PageBottom - y) / down - CaptionHeight - Gap});
        left = PageMargin + (TextWidth - (across * side + (across - 1) * Gap)) / 2;
    }

    [[nodiscard]] QRectF Caption(std::size_t index) const
    {
        const std::size_t whole = index / columns; // the grid's row, counted whole
        const auto column = static_cast<qreal>(index % columns);
        const auto row = static_cast<qreal>(whole);
        return {left + column * (side + Gap), top + row * (CaptionHeight + side + Gap), side, CaptionHeight};
    }

    [[nodiscard]] QRectF Square(std::size_t index) const
    {
        const QRectF caption = Caption(index);
        return {caption.left(), caption.bottom(), side, side};
    }
};

void PaintGridCaption(QPainter& painter, const Grid& grid, std::size_t index, const QString& caption)
{
    const QRectF box = grid.Caption(index);
    painter.setPen(Qt::black);
    painter.setFont(PageFont(FittingSize({caption}, box.width(), 10)));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, caption);
}

void FrameSquare(QPainter& painter, const QRectF& square)
{
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
}

QString RootsDefinition(const PayoffDifferences& differences)
{
    return QCoreApplication::translate(
        "Report", "где a = A11 − A21 = %1, c = A22 − A12 = %2, d = B11 − B12 = %3, e = B21 − B22 = %4")
        .arg(AffineQString(differences.a), AffineQString(differences.c), AffineQString(differences.d),
            AffineQString(differences.e));
}

} // namespace

QString GameCaption(const Game& game)
{
    QStringList payoffs;
    for (const Affine& payoff : game.Payoffs())
        payoffs << AffineQString(payoff);
    return QCoreApplication::translate("Report", "Игра (A11…B22) = (%1)").arg(payoffs.join(QStringLiteral(", ")));
}

QString GameCaption(const Game& game, const Rational& n)
{
    return GameCaption(game) + QStringLiteral(", n = ") + RationalQString(n);
}

QStringList ListingOf(const Game& game, const QString& decimalSeparator)
{
    QStringList lines;
    for (const std::string& line : ListingLines(game.Seven().value(), decimalSeparator.toStdString()))
        lines.push_back(QString::fromStdString(line));
    return lines;
}

Report MakeReport(const Game& game, const QString& decimalSeparator, QDate date)
{
    const SevenPayoffs& state = game.Seven().value();
    // An English page writes numbers as English does, whatever the system's locale.
    const QString separator = PageLocale().language() == QLocale::English ? QStringLiteral(".") : decimalSeparator;
    Report report{game, date, ListingOf(game, separator), {}, {}, {}, {}};
    report.diagrams[0] = 0;
    report.captions[0] = QCoreApplication::translate("Report", "Ответ игрока 1");
    // The q(p) views in increasing n, whatever order their buttons take.
    const std::array<SideOfB21, 3> views = ViewRanges(state);
    for (std::size_t i = 0; i < AllRanges.size(); ++i) {
        const SideOfB21 range = AllRanges[i];
        const auto view = static_cast<std::size_t>(std::find(views.begin(), views.end(), range) - views.begin());
        report.diagrams[i + 1] = view + 1;
        report.captions[i + 1] = QCoreApplication::translate("Report", "Ответы обоих игроков при %1")
                                     .arg(QString::fromStdString(SideText(state, range)));
    }
    const PayoffDifferences& differences = game.Analysis().Differences();
    report.qStar = game.Analysis().QStar()
        ? QStringLiteral("q* = ") + QString::fromStdString(DisplayedQ(state, separator.toStdString()))
        : QCoreApplication::translate(
            "Report", "q* не определено: a + c = 0, где a = A11 − A21 = %1, c = A22 − A12 = %2")
              .arg(AffineQString(differences.a), AffineQString(differences.c));
    report.pStar = QStringLiteral("p*(n) = ") + QString::fromStdString(PStarText(state));
    return report;
}

void PaintReport(QPainter& painter, const QRectF& page, const Report& report)
{
    painter.save();
    ScaleToPage(painter, page);
    const qreal left = PageMargin;
    qreal y = PaintHeader(painter, report.date,
        QCoreApplication::translate("Report", "Равновесия по Нэшу в игре 2×2 в смешанных стратегиях"));

    y = PaintHeading(painter, y, QCoreApplication::translate("Report", "Выигрыши (игрок 1; игрок 2)"));
    const SevenPayoffs& state = report.game.Seven().value();
    const auto number = [](std::int32_t value) { return QString::number(value); };
    y = PaintTable(&painter, QPointF(left, y),
            PayoffCells({PairText(number(state.A11), number(state.B11)), PairText(number(state.A12), number(state.B12)),
                PairText(number(state.A21), number(state.B21)), PairText(number(state.A22), QStringLiteral("n"))}))
        + 14;

    y = PaintHeading(painter, y, QCoreApplication::translate("Report", "Равновесие по Нэшу"));
    y = PaintListing(painter, left, y, report.listing);
    y += 8;
    y = PaintLine(painter, y, report.qStar) + 2;
    y = PaintLine(painter, y, report.pStar) + 8;

    // The four diagrams two by two, as large as the rest of the page allows.
    const Grid grid(SmallDiagramCount, 2, y);
    for (std::size_t i = 0; i < SmallDiagramCount; ++i) {
        PaintGridCaption(painter, grid, i, report.captions.at(i));
        DrawSmallDiagram(painter, grid.Square(i), &report.game, report.diagrams.at(i));
        FrameSquare(painter, grid.Square(i));
    }
    painter.restore();
}

RangesReport MakeRangesReport(const Game& game, QDate date)
{
    const GameAnalysis& analysis = game.Analysis();
    RangesReport report;
    report.date = date;
    report.caption = GameCaption(game);
    report.payoffs = PayoffPairs([&](std::size_t i) { return AffineQString(game.Payoffs()[i]); });
    for (const std::string& line : ListingLines(analysis))
        report.listing << QString::fromStdString(line);
    report.roots << (analysis.QStar()
            ? QStringLiteral("q* = c/(a + c) = ") + QString::fromStdString(RatioText(*analysis.QStar()))
            : QCoreApplication::translate("Report", "q* не определено: a + c = 0"));
    report.roots << (analysis.PStar()
            ? QStringLiteral("p* = e/(e − d) = ") + QString::fromStdString(RatioText(*analysis.PStar()))
            : QCoreApplication::translate("Report", "p* не определено: e − d = 0"));
    report.roots << RootsDefinition(analysis.Differences());
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
        const NInterval& range = analysis.Ranges()[i];
        const Rational n = analysis.PointIn(i);
        const QString text = QString::fromStdString(NIntervalText(range));
        const bool single = range.low && range.high && *range.low == *range.high;
        report.diagrams.push_back(
            {single ? text
                    : QCoreApplication::translate("Report", "%1 (рисунок при n = %2)").arg(text, RationalQString(n)),
                game.At(n)});
    }
    report.legend = ResponseDiagramLegend();
    return report;
}

namespace {

// The all-ranges report's diagrams: the explorer's diagram drawn at a size
// whose smallest text (DiagramGeometry's font, 11 px up to 440 px) comes
// out at RangeTextSize points on paper, without its legend, which the page
// shows once for all of them.
constexpr qreal RangeTextSize = 7.5;
constexpr qreal RangeSmallestSide = 150; // points: the least side a diagram takes
constexpr qreal RangeLargestSide = 220;

// The part of a diagram drawn at `drawnSide` that the page shows: all of it
// below its legend's row.
QRectF ShownPart(qreal drawnSide, const GameAtN& game)
{
    const QRectF bounds(0, 0, drawnSide, drawnSide);
    const qreal cut = DiagramGeometry(bounds, game).LegendBox().bottom() + 1;
    return bounds.adjusted(0, cut, 0, 0);
}

// Where each diagram of the report stands: its page, caption and square.
struct RangesLayout {
    std::size_t columns = 2;
    qreal side = 0; // the diagram's width on the page
    qreal drawnSide = 0; // the size it is drawn at before scaling
    qreal height = 0; // the part shown, on the page
    std::size_t firstRows = 0; // rows on the first page
    std::size_t rowsPerPage = 0; // rows on each further page
    int pages = 1;
    qreal firstTop = 0;
    qreal captionHeight = 16; // the longest caption's, wrapped
    static constexpr qreal Gap = 14;

    [[nodiscard]] qreal Cell() const { return captionHeight + height + Gap; }
    [[nodiscard]] qreal Left() const
    {
        const auto across = static_cast<qreal>(columns);
        return PageMargin + (TextWidth - (across * side + (across - 1) * Gap)) / 2;
    }
    [[nodiscard]] int PageOf(std::size_t index) const
    {
        const std::size_t row = index / columns;
        return row < firstRows ? 0 : 1 + static_cast<int>((row - firstRows) / rowsPerPage);
    }
    // The caption's box; the square lies under it.
    [[nodiscard]] QRectF Caption(std::size_t index) const
    {
        const std::size_t row = index / columns;
        const qreal top = row < firstRows ? firstTop + static_cast<qreal>(row) * Cell()
                                          : RangesTop() + static_cast<qreal>((row - firstRows) % rowsPerPage) * Cell();
        return {Left() + static_cast<qreal>(index % columns) * (side + Gap), top, side, captionHeight};
    }
    // The top of the grid on a further page, under the legend.
    static qreal RangesTop() { return PageMargin + 24; }
};

// A diagram's caption: as large as fits on one line down to 7 pt, then
// wrapped, anywhere when a number is longer than the line.
constexpr int CaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;

QFont CaptionFont(const QString& caption, qreal width)
{
    return PageFont(FittingSize({caption}, width, 10, 7));
}

qreal CaptionHeight(const QString& caption, qreal width)
{
    return QFontMetricsF(CaptionFont(caption, width))
               .boundingRect(QRectF(0, 0, width, 1e6), CaptionFlags, caption)
               .height()
        + 2;
}

// The largest diagrams that keep the report on as few pages as diagrams of
// the least side allow, all their text at least RangeTextSize.
RangesLayout LayOutRanges(const RangesReport& report, qreal y)
{
    const std::size_t count = report.diagrams.size();
    RangesLayout layout;
    layout.columns = count <= 4 ? 2 : 3;
    layout.firstTop = y;
    const std::size_t rows = (count + layout.columns - 1) / layout.columns;
    const auto across = static_cast<qreal>(layout.columns);
    const qreal widest = std::min(RangeLargestSide, (TextWidth - (across - 1) * RangesLayout::Gap) / across);
    // The game whose q* label is widest sets the part each diagram shows.
    const auto fit = [&](qreal side) {
        RangesLayout at = layout;
        at.side = side;
        at.drawnSide = side * 11 / RangeTextSize;
        qreal shown = at.drawnSide;
        for (const RangeDiagram& diagram : report.diagrams)
            shown = std::min(shown, ShownPart(at.drawnSide, diagram.game).height());
        at.height = side * shown / at.drawnSide;
        at.captionHeight = 16;
        for (const RangeDiagram& diagram : report.diagrams)
            at.captionHeight = std::max(at.captionHeight, CaptionHeight(diagram.caption, side));
        const auto fitting = [&](qreal room) { return static_cast<std::size_t>(std::max(0.0, room / at.Cell())); };
        at.firstRows = std::min(rows, fitting(PageBottom - y + RangesLayout::Gap));
        at.rowsPerPage = std::max<std::size_t>(1, fitting(PageBottom - RangesLayout::RangesTop() + RangesLayout::Gap));
        at.pages = 1 + static_cast<int>((rows - at.firstRows + at.rowsPerPage - 1) / at.rowsPerPage);
        return at;
    };
    const int fewest = fit(std::min(widest, RangeSmallestSide)).pages;
    for (qreal side = widest;; side -= 2) {
        const RangesLayout at = fit(side);
        if (at.pages <= fewest || side <= RangeSmallestSide)
            return at;
    }
}

// The legend of all the diagrams, on one line at `y`.
void PaintRangesLegend(QPainter& painter, qreal y, const DiagramLegend& legend)
{
    const QFont font = PageFont(9);
    const QFontMetricsF metrics(font);
    constexpr qreal swatch = 18;
    constexpr qreal height = 14;
    const qreal middle = y + height / 2;
    qreal x = PageMargin;
    const auto entry = [&](const QString& label, QRgb colour, qreal width) {
        painter.setPen(QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x + width / 2, middle), QPointF(x + swatch - width / 2, middle));
        x += swatch + 5;
        painter.setPen(QColor::fromRgba(DiagramTextColor));
        painter.setFont(font);
        const qreal advance = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(x, y, advance + 1, height), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += advance + 16;
    };
    entry(legend.playerOne, PlayerOneColor, 2.4);
    entry(legend.playerTwo, PlayerTwoColor, 1.5);
    entry(legend.equilibria, EquilibriumColor, 6);
    painter.setPen(Qt::black);
}

// The report's pages, painted when a painter is given; returns how many.
int LayOutRangesReport(QPainter* painter, const RangesReport& report, int paintedPage)
{
    QPainter* first = paintedPage == 0 ? painter : nullptr;
    const qreal left = PageMargin;
    qreal y = PageMargin + 56; // below the header
    if (first) {
        PaintHeader(*first, report.date,
            QCoreApplication::translate("Report", "Равновесия по Нэшу в игре 2×2 в смешанных стратегиях"));
        first->setPen(Qt::black);
    }
    y += WrappedText(first, y, report.caption, PageFont(11, true)) + 8;

    if (first)
        PaintHeading(*first, y, QCoreApplication::translate("Report", "Выигрыши (игрок 1; игрок 2)"));
    y = PaintTable(first, QPointF(left, y + 20), PayoffCells(report.payoffs)) + 14;
    if (first) {
        PaintHeading(*first, y, QCoreApplication::translate("Report", "Равновесия по Нэшу по диапазонам n"));
        PaintListing(*first, left, y + 20, report.listing);
    }
    y += 20 + ListingHeight(report.listing);
    y += 8;
    for (const QString& line : report.roots)
        y += WrappedText(first, y, line, PageFont(9)) + 2;
    y += 8;

    // One diagram per range, up to three across, on as many pages as their
    // text at its least size needs.
    const RangesLayout layout = LayOutRanges(report, y + 22);
    // The legend over the diagrams of each page that has some.
    if (painter && (first ? layout.firstRows > 0 : paintedPage < layout.pages))
        PaintRangesLegend(*painter, first ? y : PageMargin, report.legend);
    for (std::size_t i = 0; painter && i < report.diagrams.size(); ++i) {
        if (layout.PageOf(i) != paintedPage)
            continue;
        const QRectF caption = layout.Caption(i);
        const QString& text = report.diagrams[i].caption;
        painter->setPen(Qt::black);
        painter->setFont(CaptionFont(text, caption.width()));
        painter->drawText(caption, CaptionFlags, text);
        const QRectF square(caption.left(), caption.bottom(), layout.side, layout.height);
        const QRectF shown = ShownPart(layout.drawnSide, report.diagrams[i].game);
        const qreal scale = layout.side / layout.drawnSide;
        painter->save();
        painter->setClipRect(square);
        painter->translate(square.topLeft());
        painter->scale(scale, scale);
        painter->translate(0, -shown.top());
        // Without words: the legend's row is cut off, and no hidden text may
        // stay in the page's text.
        DrawResponseDiagram(
            *painter, QRectF(0, 0, layout.drawnSide, layout.drawnSide), report.diagrams[i].game, DiagramLegend{});
        painter->restore();
        FrameSquare(*painter, square);
    }
    return layout.pages;
}

} // namespace

int RangesReportPageCount(const RangesReport& report)
{
    return LayOutRangesReport(nullptr, report, -1);
}

void PaintRangesReport(QPainter& painter, const QRectF& page, const RangesReport& report, int index)
{
    painter.save();
    ScaleToPage(painter, page);
    LayOutRangesReport(&painter, report, index);
    painter.restore();
}

ReportAtN MakeReportAtN(const Game& game, const Rational& n, QDate date)
{
    ReportAtN report;
    report.date = date;
    report.game = game.At(n);
    report.n = RationalQString(n);
    report.caption = GameCaption(game, n);
    QString type = GameTypeText(TypeAt(game.Analysis(), n));
    if (const std::optional<SymmetricName> name = SymmetricNameAt(game.Payoffs(), n))
        type += QStringLiteral(" (") + SymmetricNameText(*name) + QLatin1Char(')');
    report.type = QCoreApplication::translate("Report", "Тип игры при n = %1: %2").arg(report.n, type);
    report.payoffsAtN = PayoffPairs([&](std::size_t i) { return RationalQString(game.Payoffs()[i].At(n)); });
    if (!game.Seven())
        report.expressions = PayoffPairs([&](std::size_t i) { return AffineQString(game.Payoffs()[i]); });
    const std::vector<std::string> pieces = PieceTextsAtN(report.game);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ExactPiece& piece = report.game.pieces[i];
        report.equilibria.push_back({QString::fromStdString(pieces[i]), PayoffText(piece.u1), PayoffText(piece.u2)});
    }
    report.line = QString::fromStdString(LineAtN(report.game));
    report.derivation = DerivationText(game, report.game);
    report.legend = ResponseDiagramLegend();
    return report;
}

namespace {

// Where the next thing goes on the pages of a report: a thing that does not
// fit under what stands on a page starts the next one. Only the page being
// painted has a painter.
struct PageFlow {
    QPainter* painter = nullptr;
    int paintedPage = -1;
    int page = 0;
    qreal y = PageMargin;

    [[nodiscard]] QPainter* Target() const { return page == paintedPage ? painter : nullptr; }
    // Makes room for `height`: a new page when it would pass the bottom.
    void Need(qreal height)
    {
        if (y + height > PageBottom && y > PageMargin) {
            ++page;
            y = PageMargin;
            if (QPainter* target = Target())
                target->setPen(Qt::black);
        }
    }
};

// The worked solution's layout with the derivation at `derivationSize`,
// measured and, when a painter is given, painted: page 1 holds the game,
// its equilibria and the diagram, then the derivation; whatever does not fit
// a page goes on the next. Returns the pages.
int LayOutReportAtN(QPainter* painter, const ReportAtN& report, int paintedPage, int derivationSize)
{
    PageFlow flow{painter, paintedPage};
    const qreal left = PageMargin;
    if (QPainter* first = flow.Target()) {
        PaintHeader(
            *first, report.date, QCoreApplication::translate("Report", "Решение игры 2×2 при n = %1").arg(report.n));
        first->setPen(Qt::black);
    }
    flow.y = PageMargin + 56; // below the header
    flow.y += WrappedText(flow.Target(), flow.y, report.caption, PageFont(11, true)) + 4;
    flow.y += WrappedText(flow.Target(), flow.y, report.type, PageFont(10)) + 10;

    // The payoffs at n, and beside them as expressions in n.
    const bool expressions = !report.expressions[0].isEmpty();
    const qreal tableWidth = expressions ? (TextWidth - 20) / 2 : TextWidth;
    const QString atN = QCoreApplication::translate("Report", "Выигрыши при n = %1 (игрок 1; игрок 2)").arg(report.n);
    const QString inN = QCoreApplication::translate("Report", "Выигрыши как выражения от n");
    // Each title wraps under the long numbers of an n it names.
    const QFont titleFont = PageFont(10);
    const qreal titleHeight = std::max(TextBlock(nullptr, {}, atN, titleFont, tableWidth),
        expressions ? TextBlock(nullptr, {}, inN, titleFont, tableWidth) : 0.0);
    const qreal tablesHeight = std::max(PaintTable(nullptr, {}, PayoffCells(report.payoffsAtN), tableWidth),
        expressions ? PaintTable(nullptr, {}, PayoffCells(report.expressions), tableWidth) : 0.0);
    flow.Need(titleHeight + 4 + tablesHeight);
    TextBlock(flow.Target(), QPointF(left, flow.y), atN, titleFont, tableWidth);
    if (expressions)
        TextBlock(flow.Target(), QPointF(left + tableWidth + 20, flow.y), inN, titleFont, tableWidth);
    flow.y += titleHeight + 4;
    PaintTable(flow.Target(), QPointF(left, flow.y), PayoffCells(report.payoffsAtN), tableWidth);
    if (expressions)
        PaintTable(flow.Target(), QPointF(left + tableWidth + 20, flow.y), PayoffCells(report.expressions), tableWidth);
    flow.y += tablesHeight + 14;

    // Each equilibrium with both payoffs.
    const std::array<QString, 3> header = {QCoreApplication::translate("Report", "Равновесие"),
        QCoreApplication::translate("Report", "Выигрыш игрока 1"),
        QCoreApplication::translate("Report", "Выигрыш игрока 2")};
    int size = 10;
    std::array<qreal, 3> widths{};
    for (; size > 7; --size) {
        const QFontMetricsF metrics(PageFont(size));
        const QFontMetricsF bold(PageFont(size, true));
        widths = {};
        const auto widen = [&](const std::array<QString, 3>& cells, const QFontMetricsF& font) {
            for (std::size_t column = 0; column < 3; ++column)
                widths[column] = std::max(widths[column], font.horizontalAdvance(cells[column]) + 14);
        };
        widen(header, bold);
        for (const EquilibriumRow& row : report.equilibria)
            widen({row.equilibrium, row.playerOne, row.playerTwo}, metrics);
        if (widths[0] + widths[1] + widths[2] <= TextWidth)
            break;
    }
    // Payoffs too long for the page wrap in a quarter of it each; the first
    // column takes what is left, so the table spans the page.
    for (std::size_t column = 1; column < 3; ++column)
        widths[column] = std::min(widths[column], TextWidth / 4);
    widths[0] = TextWidth - widths[1] - widths[2];
    const auto rowHeight = [&](const std::array<QString, 3>& cells, bool bold) {
        qreal height = 0;
        for (std::size_t column = 0; column < 3; ++column)
            height = std::max(
                height, TextBlock(nullptr, {}, cells[column], PageFont(size, bold), widths[column] - 12) + 6);
        return height;
    };
    const auto paintRow = [&](const std::array<QString, 3>& cells, bool bold) {
        const qreal height = rowHeight(cells, bold);
        flow.Need(height);
        qreal x = left;
        for (std::size_t column = 0; flow.Target() && column < 3; ++column) {
            flow.Target()->drawRect(QRectF(x, flow.y, widths[column], height));
            TextBlock(flow.Target(), QPointF(x + 6, flow.y + 3), cells[column], PageFont(size, bold),
                widths[column] - 12, column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
            x += widths[column];
        }
        flow.y += height;
    };
    // The heading stays with the table's first rows.
    flow.Need(20 + rowHeight(header, true)
        + (report.equilibria.empty() ? 0
                                     : rowHeight({report.equilibria[0].equilibrium, report.equilibria[0].playerOne,
                                                     report.equilibria[0].playerTwo},
                                         false)));
    if (QPainter* target = flow.Target())
        PaintHeading(
            *target, flow.y, QCoreApplication::translate("Report", "Равновесия по Нэшу при n = %1").arg(report.n));
    flow.y += 20;
    paintRow(header, true);
    for (const EquilibriumRow& row : report.equilibria)
        paintRow({row.equilibrium, row.playerOne, row.playerTwo}, false);
    flow.y += 4;
    const qreal lineHeight = WrappedText(nullptr, 0, report.line, PageFont(9));
    flow.Need(lineHeight);
    flow.y += WrappedText(flow.Target(), flow.y, report.line, PageFont(9)) + 12;

    // The large diagram, every equilibrium marked; on the next page when
    // fewer than 220 points are left.
    flow.Need(220);
    const qreal diagramHeight = std::clamp(PageBottom - flow.y - 120, 220.0, 330.0);
    if (QPainter* target = flow.Target()) {
        // Nothing of it leaves the text block, whatever the length of its labels.
        target->save();
        target->setClipRect(QRectF(left, flow.y, TextWidth, diagramHeight));
        DrawResponseDiagram(*target, QRectF(left, flow.y, TextWidth, diagramHeight), report.game, report.legend);
        target->restore();
    }
    flow.y += diagramHeight + 12;

    // The derivation, line by line, its heading with its first line.
    const QStringList lines = report.derivation.split(QLatin1Char('\n'));
    const QFont font = PageFont(derivationSize);
    const qreal blank = QFontMetricsF(font).height() / 2;
    const auto height
        = [&](const QString& line) { return line.isEmpty() ? blank : WrappedText(nullptr, 0, line, font); };
    flow.Need(20 + (lines.isEmpty() ? 0 : height(lines.front())));
    if (QPainter* target = flow.Target())
        PaintHeading(*target, flow.y, QCoreApplication::translate("Report", "Вывод"));
    flow.y += 20;
    for (const QString& line : lines) {
        const qreal h = height(line);
        flow.Need(h);
        if (!line.isEmpty())
            WrappedText(flow.Target(), flow.y, line, font);
        flow.y += h;
    }
    return flow.page + 1;
}

// The derivation's size: the largest from 10 down to 7 points at which the
// solution takes at most two pages, else 7.
int DerivationSize(const ReportAtN& report)
{
    int size = 10;
    while (size > 7 && LayOutReportAtN(nullptr, report, -1, size) > 2)
        --size;
    return size;
}

int LayOutReportAtN(QPainter* painter, const ReportAtN& report, int paintedPage)
{
    return LayOutReportAtN(painter, report, paintedPage, DerivationSize(report));
}

} // namespace

int ReportAtNPageCount(const ReportAtN& report)
{
    return LayOutReportAtN(nullptr, report, -1);
}

void PaintReportAtN(QPainter& painter, const QRectF& page, const ReportAtN& report, int index)
{
    painter.save();
    ScaleToPage(painter, page);
    LayOutReportAtN(&painter, report, index);
    painter.restore();
}

QRectF ReportTextArea()
{
    return {PageMargin, PageMargin, TextWidth, PageBottom - PageMargin};
}

QFont ReportFont(qreal size, bool bold)
{
    return PageFont(size, bold);
}

int ReportFittingSize(const QStringList& lines, qreal width, int largest, int smallest)
{
    return FittingSize(lines, width, largest, smallest);
}

void ScaleToReportPage(QPainter& painter, const QRectF& page)
{
    ScaleToPage(painter, page);
}

qreal ReportWrappedText(QPainter* painter, qreal y, const QString& text, const QFont& font, qreal width)
{
    return WrappedText(painter, y, text, font, width);
}

qreal PaintPayoffTable(QPainter& painter, QPointF top, const std::array<QString, 4>& cells, qreal width)
{
    return PaintTable(&painter, top, PayoffCells(cells), width);
}

std::array<QString, 4> PayoffExpressionCells(const Game& game)
{
    return PayoffPairs([&](std::size_t i) { return AffineQString(game.Payoffs()[i]); });
}

} // namespace nash2x2
