// SPDX-License-Identifier: MIT
// The reports of a game, each on A4 with real text and its diagrams as
// vectors, made from the one analysed game:
// - Report: a seven-payoff game on one page: the program's name and the
//   date, the payoffs with n, the listing as the window shows it, q* and
//   p*(n), and the four small diagrams, each under what it shows. The same
//   page goes to the PDF, to the printer and to `--report`.
// - RangesReport: a game of eight payoffs in n: the payoffs, the listing by
//   ranges, q* and p* in n, and one small diagram per range under one
//   legend, on further pages when the diagrams need them.
// - ReportAtN: any game at one n, a worked solution on one page (two when
//   the derivation needs them): the payoffs at n, each equilibrium with both
//   payoffs, the derivation and the large diagram.
#pragma once

#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "graphs/responsediagram.h"

#include <QDate>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

class QPainter;

namespace nash2x2 {

struct Report {
    Game game; // the payoffs' table and the diagrams
    QDate date;
    QStringList listing; // line by line, as the listing shows it
    // The small diagrams (DrawSmallDiagram's numbers) in the page's order:
    // player 1's best response, then both best responses with n increasing.
    std::array<std::size_t, 4> diagrams{};
    std::array<QString, 4> captions; // what each of them shows, in the page's order
    QString qStar; // "q* = 0.5", q* written as the listing writes it, or why there is none
    QString pStar; // "p*(n) = (n-1)/(n+3)"

    // The same page: the game is its payoffs' analysis.
    friend bool operator==(const Report& x, const Report& y)
    {
        return x.game.Seven().value() == y.game.Seven().value() && x.date == y.date && x.listing == y.listing
            && x.diagrams == y.diagrams && x.captions == y.captions && x.qStar == y.qStar && x.pStar == y.pStar;
    }
};

// The report of a calculated game, with `decimalSeparator` in q* on a page
// in Russian; a page in English always writes a point. The one maker of the
// page, for the window's saving and printing and for `--report`.
Report MakeReport(const Game& game, const QString& decimalSeparator, QDate date);

// The listing of a game as the window shows it, line by line.
QStringList ListingOf(const Game& game, const QString& decimalSeparator);

// Paints the page into `page` (device coordinates), laid out on A4 in points
// and scaled to fit: any paged device takes it whole.
void PaintReport(QPainter& painter, const QRectF& page, const Report& report);

// One range of n drawn: its caption and the game at a value inside it.
struct RangeDiagram {
    QString caption; // "0<n<4 (n = 2)"
    GameAtN game;
};

struct RangesReport {
    QDate date;
    QString caption; // GameCaption without n
    std::array<QString, 4> payoffs; // the table's cells "A; B", expressions in n
    QStringList listing; // ListingLines(analysis)
    QStringList roots; // q* and p* in n, or why there is none, with a, c, d and e defined
    std::vector<RangeDiagram> diagrams; // in increasing n
    DiagramLegend legend;
};

// The report of any game over all n: every range of GameAnalysis::Ranges()
// listed and drawn at GameAnalysis::PointIn.
RangesReport MakeRangesReport(const Game& game, QDate date);
// How many pages it takes: the diagrams' text is never smaller than 7.5 pt
// on paper, and the diagrams as large as the fewest pages allow.
int RangesReportPageCount(const RangesReport& report);
// Paints page `index` (from 0) into `page`, as PaintReport does.
void PaintRangesReport(QPainter& painter, const QRectF& page, const RangesReport& report, int index);

// An equilibrium at n with each player's expected payoff, as the explorer
// writes them: "3/8", or "от -1/2 до 3" over a set.
struct EquilibriumRow {
    QString equilibrium; // as `nash2x2 --n` writes the piece
    QString playerOne;
    QString playerTwo;
};

struct ReportAtN {
    QDate date;
    QString caption; // GameCaption
    QString type; // the game's type at n, and its name when it has one
    QString n; // "3", "7/3"
    std::array<QString, 4> payoffsAtN; // the cells "A; B" at n
    std::array<QString, 4> expressions; // the same as expressions in n; empty for a seven-payoff game
    std::vector<EquilibriumRow> equilibria;
    QString line; // LineAtN: the line `nash2x2 --n` prints
    QString derivation; // paragraphs, as the explorer writes them
    GameAtN game; // for the diagram
    DiagramLegend legend;
};

// The worked solution of `game` at n, in the window's language.
ReportAtN MakeReportAtN(const Game& game, const Rational& n, QDate date);

// How many pages the solution takes: 1, or 2 when the derivation does not
// fit under the rest.
int ReportAtNPageCount(const ReportAtN& report);

// Paints page `index` (from 0) into `page`, as PaintReport does.
void PaintReportAtN(QPainter& painter, const QRectF& page, const ReportAtN& report, int index);

// "Игра (A11…B22) = (1, -1, -1, 1, -1, 1, 1, n), n = 3": the game's eight
// payoffs as expressions in n, and n, for a caption under a picture.
QString GameCaption(const Game& game, const Rational& n);

// The same without n: "Игра (A11…B22) = (…)".
QString GameCaption(const Game& game);

// The report's page for other documents laid out as it is, on A4 in
// points (the problem sheets and their keys), so that they keep its font,
// margins and table.
// The text's box on the page: A4 within the report's margins.
QRectF ReportTextArea();
// The report's family at `size` points.
QFont ReportFont(qreal size, bool bold = false);
// The largest size from `largest` down to `smallest` at which each line fits `width`.
int ReportFittingSize(const QStringList& lines, qreal width, int largest, int smallest);
// A4 in points scaled into `page` (device coordinates), as the report's pages are.
void ScaleToReportPage(QPainter& painter, const QRectF& page);
// Text from the left margin at `y`, broken into lines at `width`; its
// height, painted when a painter is given.
qreal ReportWrappedText(QPainter* painter, qreal y, const QString& text, const QFont& font, qreal width);
// The payoffs' table with its top-left at `top`, at most `width` wide,
// `cells` the four "A; B" row by row; returns the y below it.
qreal PaintPayoffTable(QPainter& painter, QPointF top, const std::array<QString, 4>& cells, qreal width);
// The four cells "A; B" of the game's payoffs as expressions in n.
std::array<QString, 4> PayoffExpressionCells(const Game& game);

} // namespace nash2x2
