// SPDX-License-Identifier: MIT
// Writing pictures and the report to files. Every file is written to a
// temporary file beside it and renamed over the target only when whole, so a
// failed write (a missing folder, no permission, a full disk) leaves no
// half-written file behind. Each function returns an empty text on success,
// or the message to show the user.
#pragma once

#include "analysis/gamestate.h"
#include "analysis/views.h"
#include "window/report.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace nash2x2 {

// A drawing into a rectangle, as the diagrams draw.
using Drawing = std::function<void(QPainter& painter, const QRectF& bounds)>;

QString SavePng(const QString& path, const QImage& image);

// The drawing as SVG vectors, `size` user units wide and high.
QString SaveSvg(const QString& path, QSize size, const Drawing& drawing);

// Small diagram `diagram` (see DrawSmallDiagram) of `game` as SVG; no game
// for the empty frame.
QString SaveSmallDiagramSvg(const QString& path, const AnalysedGame* game, std::size_t diagram);

// The report as a one-page A4 PDF with its fonts embedded.
QString SaveReportPdf(const QString& path, const Report& report);

// player1.svg, below.svg, at.svg and above.svg in `folder`, made when
// missing, after RefusalOfSvgFolder found nothing wrong: player 1's best response and both best responses for n below,
// at and above B21.
QString SaveViewSvgs(const QString& folder, const AnalysedGame& game);

// Whether `path` may be written: empty when it may, else the message. A
// regular file (or none) is replaced whole, a device or a FIFO is written
// directly, "-" is standard output; a folder or a socket is refused.
QString RefusalToWrite(const QString& path);

// Whether SaveViewSvgs may write into `folder`: empty when it may, else the
// message. Any of the four files that stands there must be a regular file,
// not a symbolic link, a folder or a device; and the folder, or the nearest
// one above it that exists, must be a folder.
QString RefusalOfSvgFolder(const QString& folder);

// Prints the page on a printer already set up; empty when it printed, else
// the message.
QString PrintPage(QPrinter& printer, const Drawing& page);

// "Не удалось записать файл «…»: …": the message of a write that failed.
QString WriteFailedText(const QString& path, const QString& reason);

} // namespace nash2x2
