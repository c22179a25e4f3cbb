// SPDX-License-Identifier: MIT
#include "window/report.h"

#include "analysis/texts.h"
#include "graphs/fonts.h"
#include "graphs/vectordiagrams.h"
#include "window/controltexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace nash2x2 {

namespace {

// A4 in points: the page is laid out in these units, then scaled.
constexpr qreal PageWidth = 595;
constexpr qreal PageHeight = 842;
constexpr qreal PageMargin = 48;

// The window's family at a size in page points. Pixel sizes follow the
// painter's scale, whatever the device's resolution.
QFont PageFont(int size, bool bold = false)
{
    QFont font(WindowFont().family());
    font.setPixelSize(size);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QString Payoff(const GameState& state, std::int32_t GameState::*field)
{
    return QString::number(state.*field);
}

// Draws the 2x2 payoff table with its top-left at `top`; returns the y below it.
qreal PaintPayoffTable(QPainter& painter, QPointF top, const GameState& state)
{
    const QString cells[3][3] = {
        {QString(), QStringLiteral("S21"), QStringLiteral("S22")},
        {QStringLiteral("S11"), Payoff(state, &GameState::A11) + QStringLiteral("; ") + Payoff(state, &GameState::B11),
            Payoff(state, &GameState::A12) + QStringLiteral("; ") + Payoff(state, &GameState::B12)},
        {QStringLiteral("S12"), Payoff(state, &GameState::A21) + QStringLiteral("; ") + Payoff(state, &GameState::B21),
            Payoff(state, &GameState::A22) + QStringLiteral("; n")},
    };
    const QFont font = PageFont(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    qreal valueWidth = 60;
    for (const auto& row : cells)
        for (const QString& cell : row)
            valueWidth = std::max(valueWidth, metrics.horizontalAdvance(cell) + 16);
    const qreal widths[3] = {40, valueWidth, valueWidth};
    const qreal rowHeight = 20;
    qreal y = top.y();
    for (int row = 0; row < 3; ++row) {
        qreal x = top.x();
        for (int column = 0; column < 3; ++column) {
            const QRectF cell(x, y, widths[column], rowHeight);
            if (row > 0 && column > 0)
                painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, cells[row][column]);
            x += widths[column];
        }
        y += rowHeight;
    }
    return y;
}

} // namespace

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
    Report report{game, date, ListingOf(game, decimalSeparator), {}, {}, {}};
    report.captions[0] = QCoreApplication::translate("Report", "Показать p(q)"); // the first view button's caption
    const std::array<Range, 3> ranges = ViewRanges(state);
    for (std::size_t view = 0; view < ranges.size(); ++view)
        report.captions[view + 1] = RangeCaption(state, ranges[view]);
    report.qStar = game.Analysis().QStar()
        ? QStringLiteral("q* = ") + QString::fromStdString(DisplayedQ(state, decimalSeparator.toStdString()))
        : QCoreApplication::translate("Report", "q* не определено: a + c = 0");
    report.pStar = QStringLiteral("p*(n) = ") + QString::fromStdString(PStarText(state));
    return report;
}

void PaintReport(QPainter& painter, const QRectF& page, const Report& report)
{
    painter.save();
    const qreal scale = std::min(page.width() / PageWidth, page.height() / PageHeight);
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    const qreal left = PageMargin;
    const qreal right = PageWidth - PageMargin;
    const qreal width = right - left;
    qreal y = PageMargin;

    painter.setFont(PageFont(20, true));
    painter.drawText(QRectF(left, y, width, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nash2x2"));
    painter.setFont(PageFont(10));
    painter.drawText(QRectF(left, y, width, 26), Qt::AlignRight | Qt::AlignVCenter,
        // The date in the page's language, whatever the system's locale.
        QLocale(QCoreApplication::translate("Report", "ru_RU", "the locale the report's date is written in"))
            .toString(report.date, QLocale::LongFormat));
    y += 30;
    painter.setFont(PageFont(11));
    painter.drawText(QRectF(left, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("Report", "Равновесия по Нэшу в игре 2×2 в смешанных стратегиях"));
    y += 26;

    painter.setFont(PageFont(11, true));
    painter.drawText(QRectF(left, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("Report", "Выигрыши (игрок 1; игрок 2)"));
    y += 20;
    y = PaintPayoffTable(painter, QPointF(left, y), report.game.State()) + 14;

    painter.setFont(PageFont(11, true));
    painter.drawText(QRectF(left, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("Report", "Равновесие по Нэшу"));
    y += 20;
    // Every line whole on one line, as the listing keeps them: a long listing
    // takes a smaller size rather than wrap.
    int size = 10;
    for (; size > 5; --size) {
        const QFontMetricsF metrics(PageFont(size));
        const bool fits = std::all_of(report.listing.begin(), report.listing.end(),
            [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; });
        if (fits)
            break;
    }
    const QFont listingFont = PageFont(size);
    painter.setFont(listingFont);
    const qreal lineHeight = QFontMetricsF(listingFont).height() + 2;
    for (const QString& line : report.listing) {
        painter.drawText(QRectF(left, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    y += 8;

    painter.setFont(PageFont(10));
    painter.drawText(QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter, report.qStar);
    y += 16;
    painter.drawText(QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter, report.pStar);
    y += 24;

    // The four diagrams two by two, as large as the rest of the page allows.
    const qreal captionHeight = 16;
    const qreal gap = 14;
    const qreal bottom = PageHeight - PageMargin;
    const qreal side = std::min({220.0, (width - gap) / 2, (bottom - y) / 2 - captionHeight - gap});
    const qreal gridLeft = left + (width - (2 * side + gap)) / 2;
    painter.setFont(PageFont(10));
    for (std::size_t diagram = 0; diagram < SmallDiagramCount; ++diagram) {
        const std::size_t row = diagram / 2; // two diagrams a row
        const std::size_t column = diagram % 2;
        const qreal x = gridLeft + static_cast<qreal>(column) * (side + gap);
        const qreal top = y + static_cast<qreal>(row) * (captionHeight + side + gap);
        painter.setPen(Qt::black);
        painter.setFont(PageFont(10));
        painter.drawText(
            QRectF(x, top, side, captionHeight), Qt::AlignHCenter | Qt::AlignTop, report.captions.at(diagram));
        const QRectF target(x, top + captionHeight, side, side);
        DrawSmallDiagram(painter, target, &report.game, diagram);
        painter.setPen(QPen(Qt::gray, 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
    }
    painter.restore();
}

} // namespace nash2x2
