// SPDX-License-Identifier: MIT
#include "documents/savefiles.h"

#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "documents/diagramlegend.h"
#include "documents/safewriting.h"
#include "graphs/canvas.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"
#include "graphs/responsediagram.h"
#include "graphs/vectordiagrams.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QtMath>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace nash2x2 {

// Turns images, drawings and reports into PNG, SVG and PDF files, and paints a page for a printer.
// Each saver wraps its drawing in a callback that fills a device, then hands it to SaveMade for
// one file or SaveFileSet for a folder's set. The large diagrams pass through CaptionedPicture
// first, which draws once on a raster to measure and returns a drawing that paints again as
// vectors. Whatever a callback captures by reference must live until the save call returns.
QString SavePng(const QString& path, const QImage& image)
{
    return SaveMade(path, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

namespace {

// Writes the drawing as SVG vectors, `size` user units wide and high.
ContentWriter SvgWriter(QSize size, const Drawing& drawing)
{
    // Size and drawing are copied into the callback, because it can outlive the caller's objects:
    // LargeDiagramSvg passes the parts of a local Picture and returns before the set is saved.
    return [size, drawing](QIODevice& device) {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(size);
        // The view box equals the size, so a drawing's coordinates are the file's user units: 640
        // by 560 gives the box 0 0 640 560.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // Ending the painter completes the SVG document, so it comes while generator and device
        // still exist, and its result decides whether the content counts as made.
        return painter.end();
    };
}

} // namespace

QString SaveSvg(const QString& path, QSize size, const Drawing& drawing)
{
    return SaveMade(path, SvgWriter(size, drawing));
}

QString SaveSmallDiagramSvg(const QString& path, const Game* game, std::size_t diagram)
{
    return SaveSvg(path, QSize(Canvas::Width, Canvas::Height),
        [&](QPainter& painter, const QRectF& bounds) { DrawSmallDiagram(painter, bounds, game, diagram); });
}

QString SavePdfPages(const QString& path, int pages, const PagePainter& paint)
{
    return SaveMade(path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        // Layout and resolution are set before the painter begins, as the first page opens with
        // them. With no margins the writer's width and height span the whole sheet: A4 is 210 mm
        // wide, about 2480 units at 300 dots per inch.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Nash2x2"));
        writer.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (int page = 0; page < pages; ++page) {
            // Beginning the painter has already opened the first page, so three pages ask for a
            // new one only twice.
            if (page > 0 && !writer.newPage())
                return false;
            paint(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())), page);
        }
        return painter.end();
    });
}

namespace {

// The box of what `drawing` paints into `size`, in its coordinates: the
// pixels that differ from the white ground, at one pixel to the unit.
QRectF DrawnBox(QSize size, const Drawing& drawing)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has a block of its own so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The bounds start inverted, so the first painted pixel sets all four, and a bottom still at
    // -1 means nothing was painted.
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 keeps each pixel in 32 bits with an opaque alpha, so a row reads as QRgb and
        // compares directly with white. Faint antialiased edges differ from white and count as
        // drawn.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == white)
                continue;
            top = std::min(top, y);
            // Rows run from the top down, so the latest painted row is the lowest; columns start
            // again on each row and need the maximum.
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0)
        return QRectF(QPointF(0, 0), QSizeF(size));
    // The far edges lie one past the last pixel: columns 10 to 19 give a box from 10 to 20, width
    // 10.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

} // namespace

Picture CaptionedPicture(const QString& caption, QSize size, const Drawing& drawing)
{
    constexpr qreal pad = 8;
    // The margin is cut off at the drawing's own box: content starting at x = 3 would begin at -5
    // and is held at 0.
    const QRectF box
        = DrawnBox(size, drawing).adjusted(-pad, -pad, pad, pad).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    QFont font = WindowFont();
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetricsF metrics(font);
    const qreal captionWidth = caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption) + 2 * pad;
    const qreal captionHeight = caption.isEmpty() ? 0 : metrics.height() + pad;
    const qreal width = std::max(box.width(), captionWidth);
    const QSize whole(qCeil(width), qCeil(captionHeight + box.height()));
    // Captured by value, as the picture outlives this call. It paints in its own units, scaled to
    // the bounds it is given.
    return {whole, [=](QPainter& painter, const QRectF& bounds) {
                painter.save();
                painter.translate(bounds.topLeft());
                painter.scale(bounds.width() / whole.width(), bounds.height() / whole.height());
                painter.fillRect(QRectF(QPointF(0, 0), QSizeF(whole)), Qt::white);
                if (!caption.isEmpty()) {
                    painter.setFont(font);
                    painter.setPen(Qt::black);
                    painter.drawText(QRectF(pad, pad, width - 2 * pad, metrics.height()),
                        Qt::AlignHCenter | Qt::AlignVCenter, caption);
                }
                // The drawing's own box, moved under the caption and centred.
                const QRectF target(QPointF((width - box.width()) / 2, captionHeight), box.size());
                // The clip is set before the shift, in the picture's coordinates, and keeps the
                // drawing off the caption. Then the box's corner moves onto the target's: from
                // (20, 30) to (0, 25) is a shift of (-20, -5).
                painter.setClipRect(target);
                painter.translate(target.topLeft() - box.topLeft());
                drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
                painter.restore();
            }};
}

QSize FittedDiagramSize(QSize size, const GameAtN& game)
{
    const auto side = [&game](int width, int height) {
        return DiagramGeometry(QRectF(0, 0, width, height), game, ResponseDiagramLegend()).Square().width();
    };
    const qreal full = side(size.width(), size.height());
    // The least width (or height) that keeps the square: the side grows
    // with either, so halving the interval finds it.
    const auto least = [&](int high, const std::function<qreal(int)>& sideAt) {
        int low = 1;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (sideAt(middle) >= full - 0.5)
                high = middle;
            else
                low = middle + 1;
        }
        return high;
    };
    // A square at most half a unit smaller counts as kept. If one unit less width keeps it, width
    // is to spare and is searched; otherwise height is tried, and when neither can shrink the size
    // stays.
    if (side(size.width() - 1, size.height()) >= full - 0.5)
        return {least(size.width(), [&](int width) { return side(width, size.height()); }), size.height()};
    if (side(size.width(), size.height() - 1) >= full - 0.5)
        return {size.width(), least(size.height(), [&](int height) { return side(size.width(), height); })};
    return size;
}

QImage RenderedPicture(QSize size, const Drawing& drawing, qreal ratio)
{
    // At ratio 2, 640 by 560 units become 1280 by 1120 pixels, while the device pixel ratio lets
    // the drawing keep its coordinates in units.
    QImage image(size * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QString SaveReportPdf(const QString& path, const Report& report)
{
    return SavePdfPages(
        path, 1, [&report](QPainter& painter, const QRectF& page, int) { PaintReport(painter, page, report); });
}

QString SaveReportPdf(const QString& path, const RangesReport& report)
{
    return SavePdfPages(
        path, RangesReportPageCount(report), [&report](QPainter& painter, const QRectF& page, int index) {
            PaintRangesReport(painter, page, report, index);
        });
}

QString SaveReportAtNPdf(const QString& path, const ReportAtN& report)
{
    return SavePdfPages(path, ReportAtNPageCount(report),
        [&report](QPainter& painter, const QRectF& page, int index) { PaintReportAtN(painter, page, report, index); });
}

namespace {

// The four files of SaveViewSvgs, each with the small diagram it shows.
std::array<std::pair<QString, std::size_t>, 4> ViewSvgFiles(const SevenPayoffs& state)
{
    // The q(p) diagrams stand in button order; the files are named by range.
    const std::array<SideOfB21, 3> ranges = ViewRanges(state);
    std::array<std::pair<QString, std::size_t>, 4> files = {std::pair{QStringLiteral("player1.svg"), std::size_t{0}}};
    const std::array<std::pair<SideOfB21, QString>, 3> names
        = {std::pair{SideOfB21::Below, QStringLiteral("below.svg")}, std::pair{SideOfB21::At, QStringLiteral("at.svg")},
            std::pair{SideOfB21::Above, QStringLiteral("above.svg")}};
    // Diagram 0 is player 1's, so view v is diagram v + 1. If the first view is the range above
    // B21, above.svg shows diagram 1. A range absent from the views would leave its slot with an
    // empty name.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t view = 0; view < ranges.size(); ++view) {
            if (ranges[view] == names[i].first)
                files[i + 1] = {names[i].second, view + 1};
        }
    }
    return files;
}

// A large diagram's size in the SVG files, the explorer's own.
constexpr QSize LargeDiagramSize(640, 560);

ContentWriter LargeDiagramSvg(const QString& caption, const GameAtN& game)
{
    const Picture picture
        = CaptionedPicture(caption, LargeDiagramSize, [game](QPainter& painter, const QRectF& bounds) {
              DrawResponseDiagram(painter, bounds, game, ResponseDiagramLegend());
          });
    return SvgWriter(picture.size, picture.drawing);
}

} // namespace

QStringList ViewSvgNames()
{
    QStringList names;
    for (const auto& file : ViewSvgFiles(SevenPayoffs{})) // the same names for every game
        names << file.first;
    return names;
}

QStringList RangeSvgNames(const GameAnalysis& analysis)
{
    QStringList names;
    for (std::size_t i = 1; i <= analysis.Ranges().size(); ++i)
        names << QStringLiteral("range%1.svg").arg(i);
    return names;
}

QString DiagramSvgName()
{
    return QStringLiteral("diagram.svg");
}

QString SaveViewSvgs(const QString& folder, const Game& game)
{
    std::vector<FileOfSet> files;
    for (const auto& file : ViewSvgFiles(game.Seven().value())) {
        const std::size_t diagram = file.second;
        // The game is held by reference, since the set is saved before this function returns; the
        // diagram number is copied, since it ends with each pass of the loop.
        files.push_back({file.first,
            SvgWriter(QSize(Canvas::Width, Canvas::Height), [&game, diagram](QPainter& painter, const QRectF& bounds) {
                DrawSmallDiagram(painter, bounds, &game, diagram);
            })});
    }
    return SaveFileSet(folder, files);
}

QString SaveRangeSvgs(const QString& folder, const Game& game)
{
    const GameAnalysis& analysis = game.Analysis();
    const QStringList names = RangeSvgNames(analysis);
    std::vector<FileOfSet> files;
    // Names and ranges come from the same analysis, so one index fits both: range 0 goes to
    // range1.svg. Each picture is measured here, before the set is saved.
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
        const Rational n = analysis.PointIn(i);
        const QString range = QString::fromStdString(NIntervalText(analysis.Ranges()[i]));
        files.push_back({names.at(static_cast<qsizetype>(i)),
            LargeDiagramSvg(GameCaption(game) + QStringLiteral(", ") + range + QStringLiteral(" (n = ")
                    + RationalQString(n) + QLatin1Char(')'),
                game.At(n))});
    }
    return SaveFileSet(folder, files);
}

QString SaveDiagramSvg(const QString& folder, const Game& game, const Rational& n)
{
    return SaveFileSet(folder, {{DiagramSvgName(), LargeDiagramSvg(GameCaption(game, n), game.At(n))}});
}

QString PrintPage(QPrinter& printer, const Drawing& page)
{
    QPainter painter;
    // Beginning explicitly, not in the painter's constructor, gives a result to test, so a printer
    // that cannot start yields a message before anything is painted.
    if (!painter.begin(&printer))
        return QCoreApplication::translate("SaveFiles", "Не удалось начать печать");
    page(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    if (!painter.end())
        return QCoreApplication::translate("SaveFiles", "Не удалось закончить печать");
    return {};
}

} // namespace nash2x2
