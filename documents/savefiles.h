// SPDX-License-Identifier: MIT
// Pictures, reports and printed pages made into files: PNG, SVG and PDF
// drawn here, and written through the safe writing (safewriting.h), as every
// file is. Each function returns an empty text on success, or the message
// to show the user.
#pragma once

#include "analysis/game.h"
#include "analysis/sevenpayoffs.h"
#include "documents/report.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;

namespace nash2x2 {

// A drawing into a rectangle, as the diagrams draw.
using Drawing = std::function<void(QPainter& painter, const QRectF& bounds)>;

[[nodiscard]] QString SavePng(const QString& path, const QImage& image);

// The drawing as SVG vectors, `size` user units wide and high.
[[nodiscard]] QString SaveSvg(const QString& path, QSize size, const Drawing& drawing);

// Small diagram `diagram` (see DrawSmallDiagram) of `game` as SVG; no game
// for the empty frame.
[[nodiscard]] QString SaveSmallDiagramSvg(const QString& path, const Game* game, std::size_t diagram);

// A drawing with a caption line over it, cropped to what it draws: no
// blank band around it. `size` is the box the drawing is made for.
struct Picture {
    QSize size;
    Drawing drawing;
};
Picture CaptionedPicture(const QString& caption, QSize size, const Drawing& drawing);

// The box within `size` that the large diagram of `game` fills (see
// DrawResponseDiagram): as narrow, or as low, as it can be with the square
// as large as in `size`, so that no band is left beside or below it.
QSize FittedDiagramSize(QSize size, const GameAtN& game);

// The drawing as a PNG at `ratio` times `size` (vectors drawn at that size,
// not a raster scaled up).
QImage RenderedPicture(QSize size, const Drawing& drawing, qreal ratio);

// The reports as A4 PDF with their fonts embedded: one page, or the two of
// a solution at n whose derivation needs them.
[[nodiscard]] QString SaveReportPdf(const QString& path, const Report& report);
[[nodiscard]] QString SaveReportPdf(const QString& path, const RangesReport& report);
[[nodiscard]] QString SaveReportAtNPdf(const QString& path, const ReportAtN& report);

// Any document of `pages` A4 pages as PDF, page `index` (from 0) painted by
// `paint` into the whole page, as the reports are.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page, int index)>;
[[nodiscard]] QString SavePdfPages(const QString& path, int pages, const PagePainter& paint);

// The files `--svg` writes for a game given as seven payoffs (ViewSvgNames),
// as eight payoffs in n (RangeSvgNames: one per range, in increasing n), or
// at one n (DiagramSvgName).
QStringList ViewSvgNames();
QStringList RangeSvgNames(const GameAnalysis& analysis);
QString DiagramSvgName();

// The SVG sets below are written all or none, by SaveFileSet; its
// RefusalOfFileSet, with the set's names above, is asked first.

// player1.svg, below.svg, at.svg and above.svg in `folder`, made when
// missing: player 1's best response and both best responses for n below,
// at and above B21.
[[nodiscard]] QString SaveViewSvgs(const QString& folder, const Game& game);

// range1.svg … rangeK.svg in `folder`, made when missing: the large
// diagram of each range of n in increasing order, drawn at
// GameAnalysis::PointIn, under the range's caption.
[[nodiscard]] QString SaveRangeSvgs(const QString& folder, const Game& game);

// diagram.svg in `folder`, made when missing: the explorer's diagram of the
// game at n, under GameCaption.
[[nodiscard]] QString SaveDiagramSvg(const QString& folder, const Game& game, const Rational& n);

// Prints the page on a printer already set up; empty when it printed, else
// the message.
[[nodiscard]] QString PrintPage(QPrinter& printer, const Drawing& page);

} // namespace nash2x2
