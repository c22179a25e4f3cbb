// SPDX-License-Identifier: MIT
#include "window/report.h"

#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/gametype.h"
#include "analysis/texts.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"
#include "graphs/vectordiagrams.h"
#include "window/derivationtext.h"
#include "window/diagramview.h"
#include "window/exporter.h"
#include "window/gametypetext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace nash2x2 {

namespace {

// A4 in points: the page is laid out in these units, then scaled.
constexpr qreal PageWidth = 595;
constexpr qreal PageHeight = 842;
constexpr qreal PageMargin = 48;
// The text column is 595 - 96 = 499 points wide, and the last usable y below is 842 - 48 = 794.
constexpr qreal TextWidth = PageWidth - 2 * PageMargin;
constexpr qreal PageBottom = PageHeight - PageMargin;

// The locale of the page's language, whatever the system's.
QLocale PageLocale()
{
    // The locale's name goes through translation like any other text, so the translation that sets
    // the page's language also sets its date format, and MakeReport's choice of decimal separator.
    return QLocale(QCoreApplication::translate("Report", "ru_RU", "the locale the report's date is written in"));
}

// The window's family at a size in page points. Pixel sizes follow the
// painter's scale, whatever the device's resolution.
QFont PageFont(qreal size, bool bold = false)
{
    QFont font(WindowFont().family());
    // Qt accepts only pixel sizes above zero, hence the floor of 1.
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
    // The smaller ratio keeps the whole A4 page inside `page`; what is left over falls to the
    // right or the bottom. A page of 1190 x 1684 gives 2, one of 612 x 792 gives about 0.94 from
    // its height. The painter stays transformed, so callers save it before and restore it after.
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
    // The result is 48 + 30 + 26 = 104 for every subtitle. LayOutReportAtN uses that number
    // without calling this function when it only measures, so the two must change together.
    return y + 26;
}

// A bold heading; returns the y below it.
qreal PaintHeading(QPainter& painter, qreal y, const QString& text)
{
    painter.setFont(PageFont(11, true));
    painter.drawText(QRectF(PageMargin, y, TextWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    // The step of 20 is repeated in LayOutReportAtN, which must advance by it when there is no
    // painter.
    return y + 20;
}

// One line, made smaller when it would not fit on one; returns the y below.
qreal PaintLine(
    QPainter& painter, qreal y, const QString& text, int size = 10, qreal x = PageMargin, qreal width = TextWidth)
{
    // The height returned follows the size chosen, so a line that had to shrink also takes less
    // room.
    const QFont font = PageFont(FittingSize({text}, width, size));
    painter.setFont(font);
    const qreal height = QFontMetricsF(font).height() + 2;
    painter.drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    return y + height;
}

// The listing, every line whole on one line as the listing keeps them: a
// long listing takes a smaller size rather than wrap. Returns the y below.
qreal PaintListing(QPainter& painter, qreal left, qreal y, const QStringList& listing)
{
    // One size serves the whole listing: its longest line decides for all.
    const QFont font = PageFont(FittingSize(listing, TextWidth, 10));
    painter.setFont(font);
    const qreal lineHeight = QFontMetricsF(font).height() + 2;
    for (const QString& line : listing) {
        painter.drawText(QRectF(left, y, TextWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    return y;
}

// Text broken into lines at `width`; its height, painted when a painter is given.
qreal WrappedText(QPainter* painter, qreal y, const QString& text, const QFont& font, qreal width = TextWidth)
{
    const QFontMetricsF metrics(font);
    // The box is made practically endless downwards so that only the width limits the text.
    // Measuring does not depend on the painter, so a run without one gets the same height as the
    // run that paints.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    if (painter) {
        painter->setFont(font);
        // The x is fixed at the page's left margin whatever the width. The spare point of height
        // absorbs rounding at the last line.
        painter->drawText(
            QRectF(PageMargin, y, width, box.height() + 1), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    }
    return box.height();
}

using Cells = std::array<std::array<QString, 3>, 3>;

// The 2x2 payoff table, its row and column names in the first row and
// column; `cells` holds the four cells "A; B" row by row.
Cells PayoffCells(const std::array<QString, 4>& cells)
{
    return {{{QString(), QStringLiteral("S21"), QStringLiteral("S22")}, {QStringLiteral("S11"), cells[0], cells[1]},
        {QStringLiteral("S12"), cells[2], cells[3]}}};
}

// Draws a 3x3 table with its top-left at `top`, at most `width` wide (its
// text smaller when it would not fit); returns the y below it.
qreal PaintTable(QPainter& painter, QPointF top, const Cells& cells, qreal width = TextWidth)
{
    constexpr qreal nameWidth = 40;
    QStringList values;
    for (const auto& row : cells)
        for (const QString& cell : row)
            values << cell;
    // The two value columns share what the 40 points of names leave, less 16 of padding each: at
    // the full width, (499 - 40) / 2 - 16 = 213.5 points for the text.
    const int size = FittingSize(values, (width - nameWidth) / 2 - 16, 10);
    const QFont font = PageFont(size);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    qreal valueWidth = 60;
    for (const QString& value : values)
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(value) + 16);
    // Both value columns take the width of the widest text, at least 60; the cap keeps the table
    // within `width` even where the smallest size did not fit.
    valueWidth = std::min(valueWidth, (width - nameWidth) / 2);
    const qreal widths[3] = {nameWidth, valueWidth, valueWidth};
    // Fixed whatever the text's size: three rows make 60 points, a height LayOutReportAtN adds up
    // on its own.
    const qreal rowHeight = 20;
    qreal y = top.y();
    for (std::size_t row = 0; row < 3; ++row) {
        qreal x = top.x();
        for (std::size_t column = 0; column < 3; ++column) {
            const QRectF cell(x, y, widths[column], rowHeight);
            // Only the payoffs get a frame; the strategies' names stand outside it.
            if (row > 0 && column > 0)
                painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, cells[row][column]);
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
    // An even index is player 1's payoff and the next odd one player 2's in the same cell. The
    // cells go row by row, as PayoffCells expects them.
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
    // The ends are exact, so plain equality tells a single payoff from a span of them.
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

    // `y` is where the grid may begin; everything above it must already be laid out, because the
    // squares take their size from what is left.
    Grid(std::size_t count, std::size_t columnCount, qreal y)
        : columns(columnCount)
        , top(y)
    {
        // Rounded up, so a last row that is only partly filled still gets its room: five diagrams
        // in three columns make two rows.
        const std::size_t rows = (count + columns - 1) / columns;
        const auto across = static_cast<qreal>(columns);
        const auto down = static_cast<qreal>(rows);
        // The side is the least of the cap, the share of the width and the share of the height.
        // For four diagrams in two columns from y = 400 these are 220, (499 - 14) / 2 = 242.5 and
        // 394 / 2 - 30 = 167, so the side is 167.
        side = std::min(
            {220.0, (TextWidth - (across - 1) * Gap) / across, (PageBottom - y) / down - CaptionHeight - Gap});
        // Centres the grid in the text column: two squares of 167 and their gap take 348 of 499
        // points, so it starts at 48 + 75.5 = 123.5.
        left = PageMargin + (TextWidth - (across * side + (across - 1) * Gap)) / 2;
    }

    [[nodiscard]] QRectF Caption(std::size_t index) const
    {
        // In three columns index 4 falls in row 1, column 1, both counted from zero. The division
        // has to happen on integers, before the conversion to qreal.
        const std::size_t whole = index / columns; // the grid's row, counted whole
        const auto column = static_cast<qreal>(index % columns);
        const auto row = static_cast<qreal>(whole);
        return {left + column * (side + Gap), top + row * (CaptionHeight + side + Gap), side, CaptionHeight};
    }

    [[nodiscard]] QRectF Square(std::size_t index) const
    {
        // Derived from the caption's box, so a square cannot drift away from its caption if the
        // spacing changes.
        const QRectF caption = Caption(index);
        return {caption.left(), caption.bottom(), side, side};
    }
};

void PaintGridCaption(QPainter& painter, const Grid& grid, std::size_t index, const QString& caption)
{
    const QRectF box = grid.Caption(index);
    // FrameSquare leaves a grey pen behind for the square before this one, so the colour is set
    // anew for each caption.
    painter.setPen(Qt::black);
    painter.setFont(PageFont(FittingSize({caption}, box.width(), 10)));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, caption);
}

void FrameSquare(QPainter& painter, const QRectF& square)
{
    // Callers draw the frame after the diagram, so that the diagram's background does not cover
    // it.
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
}

QString RootsDefinition(const PayoffDifferences& differences)
{
    // Spells out the letters that the formulas for q* and p* use. The values are written as affine
    // expressions because a payoff may depend on n.
    return QCoreApplication::translate(
        "Report", "где a = A11 − A21 = %1, c = A22 − A12 = %2, d = B11 − B12 = %3, e = B21 − B22 = %4")
        .arg(AffineQString(differences.a), AffineQString(differences.c), AffineQString(differences.d),
            AffineQString(differences.e));
}

} // namespace

QString GameCaption(const StudiedGame& game)
{
    QStringList payoffs;
    for (const Affine& payoff : game.Payoffs())
        payoffs << AffineQString(payoff);
    return QCoreApplication::translate("Report", "Игра (A11…B22) = (%1)").arg(payoffs.join(QStringLiteral(", ")));
}

QString GameCaption(const StudiedGame& game, const Rational& n)
{
    return GameCaption(game) + QStringLiteral(", n = ") + RationalQString(n);
}

QStringList ListingOf(const AnalysedGame& game, const QString& decimalSeparator)
{
    QStringList lines;
    for (const std::string& line : ListingLines(game.State(), decimalSeparator.toStdString()))
        lines.push_back(QString::fromStdString(line));
    return lines;
}

Report MakeReport(const AnalysedGame& game, const QString& decimalSeparator, QDate date)
{
    const GameState& state = game.State();
    // An English page writes numbers as English does, whatever the system's locale.
    const QString separator = PageLocale().language() == QLocale::English ? QStringLiteral(".") : decimalSeparator;
    Report report{game, date, ListingOf(game, separator), {}, {}, {}, {}};
    // Diagram 0 is player 1's view and the q(p) views are numbered from 1, as in the window.
    report.diagrams[0] = 0;
    report.captions[0] = QCoreApplication::translate("Report", "Ответ игрока 1");
    // The q(p) views in increasing n, whatever order their buttons take.
    const std::array<Range, 3> views = ViewRanges(state);
    for (std::size_t i = 0; i < AllRanges.size(); ++i) {
        const Range range = AllRanges[i];
        // Finds which button's view shows this range. If the buttons went At, Below, Above, then
        // Below, first on the page, would be view 1 and so diagram 2. The range has to be among
        // the views: the result of find is used without a check.
        const auto view = static_cast<std::size_t>(std::find(views.begin(), views.end(), range) - views.begin());
        report.diagrams[i + 1] = view + 1;
        report.captions[i + 1] = QCoreApplication::translate("Report", "Ответы обоих игроков при %1")
                                     .arg(QString::fromStdString(RangeText(state, range)));
    }
    const PayoffDifferences& differences = game.Analysis().Differences();
    // q* = c/(a + c) has no value when a + c = 0; the report then says so and gives a and c, so
    // that the reader can check the sum.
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
    // ScaleToPage and the helpers below change the transform, pen and font; the caller gets its
    // painter back as it was.
    painter.save();
    ScaleToPage(painter, page);
    const qreal left = PageMargin;
    qreal y = PaintHeader(painter, report.date,
        QCoreApplication::translate("Report", "Равновесия по Нэшу в игре 2×2 в смешанных стратегиях"));

    y = PaintHeading(painter, y, QCoreApplication::translate("Report", "Выигрыши (игрок 1; игрок 2)"));
    const GameState& state = report.game.State();
    const auto number = [](std::int32_t value) { return QString::number(value); };
    // The eighth payoff is printed as the letter n, not as a number: this report covers every n,
    // and the other seven come from the state.
    y = PaintTable(painter, QPointF(left, y),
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
        // The place on the page and the diagram's number differ: report.diagrams carries the order
        // by increasing n that MakeReport worked out.
        DrawSmallDiagram(painter, grid.Square(i), &report.game, report.diagrams.at(i));
        FrameSquare(painter, grid.Square(i));
    }
    painter.restore();
}

// Gathers all texts and one solved game per range beforehand, so that PaintRangesReport only has
// to lay them out.
RangesReport MakeRangesReport(const StudiedGame& game, QDate date)
{
    const GameAnalysis& analysis = game.Analysis();
    RangesReport report;
    report.date = date;
    report.caption = GameCaption(game);
    report.payoffs = PayoffPairs([&](std::size_t i) { return AffineQString(game.Payoffs()[i]); });
    for (const std::string& line : ListingLines(analysis))
        report.listing << QString::fromStdString(line);
    // With A11 = 3, A21 = 1, A22 = 4 and A12 = 2, a and c are both 2 and q* is 2/4 = 1/2. The
    // optional is empty when the denominator is zero, so it is tested before it is read.
    report.roots << (analysis.QStar()
            ? QStringLiteral("q* = c/(a + c) = ") + QString::fromStdString(RatioText(*analysis.QStar()))
            : QCoreApplication::translate("Report", "q* не определено: a + c = 0"));
    report.roots << (analysis.PStar()
            ? QStringLiteral("p* = e/(e − d) = ") + QString::fromStdString(RatioText(*analysis.PStar()))
            : QCoreApplication::translate("Report", "p* не определено: e − d = 0"));
    report.roots << RootsDefinition(analysis.Differences());
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
        const NRange& range = analysis.Ranges()[i];
        // A diagram needs one definite n, so each range is represented by a point inside it.
        const Rational n = analysis.PointIn(i);
        const QString text = QString::fromStdString(RangeText(range));
        // A range may lack an end, so both are tested before they are compared. When they coincide
        // the range is a single n, and its caption need not repeat where the picture was taken.
        const bool single = range.low && range.high && *range.low == *range.high;
        report.diagrams.push_back(
            {single ? text
                    : QCoreApplication::translate("Report", "%1 (рисунок при n = %2)").arg(text, RationalQString(n)),
                game.At(n)});
    }
    report.legend = DiagramView::Legend();
    return report;
}

void PaintRangesReport(QPainter& painter, const QRectF& page, const RangesReport& report)
{
    painter.save();
    ScaleToPage(painter, page);
    const qreal left = PageMargin;
    qreal y = PaintHeader(painter, report.date,
        QCoreApplication::translate("Report", "Равновесия по Нэшу в игре 2×2 в смешанных стратегиях"));
    painter.setPen(Qt::black);
    // Wrapped rather than shrunk, since eight expressions in n can be far longer than a line.
    y += WrappedText(&painter, y, report.caption, PageFont(11, true)) + 8;

    y = PaintHeading(painter, y, QCoreApplication::translate("Report", "Выигрыши (игрок 1; игрок 2)"));
    y = PaintTable(painter, QPointF(left, y), PayoffCells(report.payoffs)) + 14;

    y = PaintHeading(painter, y, QCoreApplication::translate("Report", "Равновесия по Нэшу по диапазонам n"));
    y = PaintListing(painter, left, y, report.listing);
    y += 8;
    for (const QString& line : report.roots)
        y += WrappedText(&painter, y, line, PageFont(9)) + 2;
    y += 8;

    // One diagram per range, up to three across; each is the explorer's
    // large diagram drawn at a fixed size and scaled down to its square, so
    // its text keeps its proportions.
    const std::size_t count = report.diagrams.size();
    // Up to four diagrams go in two columns and more in three: four make two rows of two, and five
    // make rows of three and two.
    const Grid grid(count, count <= 4 ? 2 : 3, y);
    constexpr qreal drawnSide = 460;
    for (std::size_t i = 0; i < count; ++i) {
        PaintGridCaption(painter, grid, i, report.diagrams[i].caption);
        const QRectF square = grid.Square(i);
        painter.save();
        painter.translate(square.topLeft());
        // A square at the cap of 220 points gives a scale of 220 / 460, about 0.48, applied to
        // lines and text alike.
        painter.scale(square.width() / drawnSide, square.height() / drawnSide);
        DrawResponseDiagram(painter, QRectF(0, 0, drawnSide, drawnSide), report.diagrams[i].game, report.legend);
        // Back to page coordinates: the frame below and the next square are given in them, not in
        // the diagram's own units.
        painter.restore();
        FrameSquare(painter, square);
    }
    painter.restore();
}

ReportAtN MakeReportAtN(const StudiedGame& game, const Rational& n, QDate date)
{
    ReportAtN report;
    report.date = date;
    // Solved once and first: the type, the equilibria, the line and the derivation below all read
    // this game, so they cannot disagree.
    report.game = game.At(n);
    report.n = RationalQString(n);
    report.caption = GameCaption(game, n);
    QString type = GameTypeText(TypeOf(report.game.differences));
    // The name in brackets is optional; without one the type stands alone.
    if (const std::optional<SymmetricName> name = SymmetricNameAt(game.Payoffs(), n))
        type += QStringLiteral(" (") + SymmetricNameText(*name) + QLatin1Char(')');
    report.type = QCoreApplication::translate("Report", "Тип игры при n = %1: %2").arg(report.n, type);
    report.payoffsAtN = PayoffPairs([&](std::size_t i) { return RationalQString(game.Payoffs()[i].At(n)); });
    // Left empty for a game given by seven payoffs. LayOutReportAtN takes the empty first cell as
    // the sign to draw one table across the page instead of two.
    if (!game.Seven())
        report.expressions = PayoffPairs([&](std::size_t i) { return AffineQString(game.Payoffs()[i]); });
    const std::vector<std::string> pieces = PieceTextsAtN(report.game);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ExactPiece& piece = report.game.pieces[i];
        // The texts and the pieces are matched by index, so PieceTextsAtN has to return one text
        // per piece, in the pieces' order.
        report.equilibria.push_back({QString::fromStdString(pieces[i]), PayoffText(piece.u1), PayoffText(piece.u2)});
    }
    report.line = QString::fromStdString(LineAtN(report.game));
    report.derivation = DerivationText(game, report.game);
    report.legend = DiagramView::Legend();
    return report;
}

namespace {

// The worked solution's layout, measured and, when a painter is given,
// painted: page 1 holds the game, its equilibria and the diagram, then the
// derivation as far as it fits; the rest of it goes on page 2, at a
// smaller size when the whole would not fit two pages. Returns the pages.
int LayOutReportAtN(QPainter* painter, const ReportAtN& report, int paintedPage)
{
    // At most one of the two is set, and with page -1 neither is. Every step below moves y whether
    // or not it paints, so each call finds the same page break.
    QPainter* first = paintedPage == 0 ? painter : nullptr;
    QPainter* second = paintedPage == 1 ? painter : nullptr;
    const qreal left = PageMargin;
    // The same 104 that PaintHeader returns, written out because the header is not painted on
    // every run.
    qreal y = PageMargin + 56; // below the header
    if (first) {
        PaintHeader(
            *first, report.date, QCoreApplication::translate("Report", "Решение игры 2×2 при n = %1").arg(report.n));
        first->setPen(Qt::black);
    }
    y += WrappedText(first, y, report.caption, PageFont(11, true)) + 4;
    y += WrappedText(first, y, report.type, PageFont(10)) + 10;

    // The payoffs at n, and beside them as expressions in n.
    const bool expressions = !report.expressions[0].isEmpty();
    // Two tables share the width with 20 points between them: (499 - 20) / 2 = 239.5 each.
    const qreal tableWidth = expressions ? (TextWidth - 20) / 2 : TextWidth;
    if (first) {
        const QString atN
            = QCoreApplication::translate("Report", "Выигрыши при n = %1 (игрок 1; игрок 2)").arg(report.n);
        PaintLine(*first, y, atN, 10, left, tableWidth);
        PaintTable(*first, QPointF(left, y + 18), PayoffCells(report.payoffsAtN), tableWidth);
        if (expressions) {
            const qreal x = left + tableWidth + 20;
            PaintLine(
                *first, y, QCoreApplication::translate("Report", "Выигрыши как выражения от n"), 10, x, tableWidth);
            PaintTable(*first, QPointF(x, y + 18), PayoffCells(report.expressions), tableWidth);
        }
    }
    // The caption's 18 points, three table rows of 20 and a space of 14. Both tables have the same
    // height, so one step serves them.
    y += 18 + 60 + 14;

    // Each equilibrium with both payoffs.
    if (first)
        PaintHeading(*first, y, QCoreApplication::translate("Report", "Равновесия по Нэшу при n = %1").arg(report.n));
    y += 20;
    const std::array<QString, 3> header = {QCoreApplication::translate("Report", "Равновесие"),
        QCoreApplication::translate("Report", "Выигрыш игрока 1"),
        QCoreApplication::translate("Report", "Выигрыш игрока 2")};
    int size = 10;
    std::array<qreal, 3> widths{};
    for (; size > 5; --size) {
        const QFontMetricsF metrics(PageFont(size));
        const QFontMetricsF bold(PageFont(size, true));
        widths = {};
        // Each column is as wide as its widest cell plus 14: paintRow insets the text by 6 on
        // either side, and 2 are spare. The header is measured in bold because it is painted in
        // bold.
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
    // The first column takes what is left, so the table spans the page.
    widths[0] = std::max(widths[0], TextWidth - widths[1] - widths[2]);
    const QFont tableFont = PageFont(size);
    const qreal rowHeight = QFontMetricsF(tableFont).height() + 6;
    // Advances y by one row even without a painter, so the measuring run and the painting run stay
    // in step.
    const auto paintRow = [&](const std::array<QString, 3>& cells, bool bold) {
        if (first) {
            first->setFont(PageFont(size, bold));
            qreal x = left;
            for (std::size_t column = 0; column < 3; ++column) {
                const QRectF cell(x, y, widths[column], rowHeight);
                first->drawRect(cell);
                first->drawText(cell.adjusted(6, 0, -6, 0),
                    (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, cells[column]);
                x += widths[column];
            }
        }
        y += rowHeight;
    };
    paintRow(header, true);
    for (const EquilibriumRow& row : report.equilibria)
        paintRow({row.equilibrium, row.playerOne, row.playerTwo}, false);
    y += 4;
    if (first)
        PaintLine(*first, y, report.line, 9);
    // Steps by the full height of size 9 even where PaintLine had to shrink the line, so the
    // position does not depend on whether it was painted.
    y += QFontMetricsF(PageFont(9)).height() + 12;

    // The large diagram, every equilibrium marked.
    const qreal diagramHeight = std::clamp(PageBottom - y - 120, 220.0, 330.0);
    if (first)
        DrawResponseDiagram(*first, QRectF(left, y, TextWidth, diagramHeight), report.game, report.legend);
    y += diagramHeight + 12;

    // The derivation, line by line: what does not fit page 1 goes on page 2.
    const QStringList lines = report.derivation.split(QLatin1Char('\n'));
    const qreal pageOneTop = y;
    int pages = 1;
    // Each size gets a dry run over all the lines, and the first that fits two pages is used. The
    // size is settled before anything is painted, as painted text could not be taken back.
    for (int derivationSize = 10; derivationSize >= 5; --derivationSize) {
        const QFont font = PageFont(derivationSize);
        // An empty line of the derivation separates its steps and takes half a line's height.
        const qreal blank = QFontMetricsF(font).height() / 2;
        const auto height
            = [&](const QString& line) { return line.isEmpty() ? blank : WrappedText(nullptr, 0, line, font); };
        // A dry run first: does the whole fit on two pages at this size?
        qreal at = pageOneTop + 20;
        int page = 0;
        bool fits = true;
        for (const QString& line : lines) {
            const qreal h = height(line);
            // A line of the derivation moves to the next page whole, with all the rows it wraps
            // into; it is never split. `page` counts from zero, so 1 is the second page.
            if (at + h > PageBottom) {
                if (page == 1) {
                    fits = false;
                    break;
                }
                page = 1;
                at = PageMargin;
            }
            at += h;
        }
        // The smallest size is laid out even when it does not fit, so the loop always ends with a
        // layout and a page count.
        if (!fits && derivationSize > 5)
            continue;
        // Then the real run.
        at = pageOneTop;
        page = 0;
        QPainter* target = first;
        if (target)
            PaintHeading(*target, at, QCoreApplication::translate("Report", "Вывод"));
        at += 20;
        for (const QString& line : lines) {
            const qreal h = height(line);
            // Breaks where the dry run did, but only once: there is no third page, so whatever
            // follows stays on the second.
            if (at + h > PageBottom && page == 0) {
                page = 1;
                at = PageMargin;
                // Null unless the second page was asked for. When it was, this is where painting
                // begins, since `first` was null up to here.
                target = second;
                if (target)
                    target->setPen(Qt::black);
            }
            // An empty line is passed without a painter and only moves the position.
            WrappedText(line.isEmpty() ? nullptr : target, at, line, font);
            at += h;
        }
        pages = page + 1;
        break;
    }
    return pages;
}

} // namespace

int ReportAtNPageCount(const ReportAtN& report)
{
    // No painter and a page number that matches neither page: a pure measuring run, which returns
    // 1 or 2.
    return LayOutReportAtN(nullptr, report, -1);
}

// `index` counts from zero and should be below ReportAtNPageCount; index 1 of a report that fits
// one page paints nothing. Each call lays out the whole report again and paints only its own page.
void PaintReportAtN(QPainter& painter, const QRectF& page, const ReportAtN& report, int index)
{
    painter.save();
    ScaleToPage(painter, page);
    LayOutReportAtN(&painter, report, index);
    painter.restore();
}

void SaveReportAtNWithDialog(
    QWidget* parent, const WindowServices& services, const StudiedGame& game, const Rational& n)
{
    Exporter(services).SaveReportAtN(parent, MakeReportAtN(game, n, QDate::currentDate()));
}

QRectF ReportTextArea()
{
    // In page points: x and y are 48, the width is 499 and the height 794 - 48 = 746.
    return {PageMargin, PageMargin, TextWidth, PageBottom - PageMargin};
}

QFont ReportFont(qreal size, bool bold)
{
    return PageFont(size, bold);
}

int ReportFittingSize(const QStringList& lines, qreal width, int largest, int smallest)
{
    // Measures in the regular weight, so bold text set at this size may come out wider than
    // `width`.
    return FittingSize(lines, width, largest, smallest);
}

// The caller saves the painter first and restores it afterwards, as the scale and the origin stay
// in force.
void ScaleToReportPage(QPainter& painter, const QRectF& page)
{
    ScaleToPage(painter, page);
}

qreal ReportWrappedText(QPainter* painter, qreal y, const QString& text, const QFont& font, qreal width)
{
    // With a null painter this only measures. The text starts at the page's left margin whatever
    // the width.
    return WrappedText(painter, y, text, font, width);
}

qreal PaintPayoffTable(QPainter& painter, QPointF top, const std::array<QString, 4>& cells, qreal width)
{
    return PaintTable(painter, top, PayoffCells(cells), width);
}

// Written for every game, seven payoffs included, unlike the expressions in MakeReportAtN, whose
// emptiness carries a meaning.
std::array<QString, 4> PayoffExpressionCells(const StudiedGame& game)
{
    return PayoffPairs([&](std::size_t i) { return AffineQString(game.Payoffs()[i]); });
}

} // namespace nash2x2
