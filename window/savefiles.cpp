// SPDX-License-Identifier: MIT
#include "window/savefiles.h"

#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "graphs/canvas.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"
#include "graphs/responsediagram.h"
#include "graphs/vectordiagrams.h"
#include "window/diagramview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtMath>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#else
// Windows has no unistd.h to define this; 1 is the descriptor of standard output, used when the
// path is "-".
#define STDOUT_FILENO 1
#endif

namespace nash2x2 {

namespace {

// What stands at a path, following symbolic links unless asked not to.
enum class TargetKind { Missing, Regular, Stream, Directory, SymbolicLink, Other };

// On Windows the link flag has no effect, and the answer is one of Missing, Directory and Regular.
// Elsewhere the mode bits decide, and SymbolicLink can come back only when links are not followed,
// since stat reports what the link leads to.
TargetKind KindOf(const QString& path, bool followLinks)
{
#ifdef _WIN32
    Q_UNUSED(followLinks);
    const QFileInfo info(path);
    if (!info.exists())
        return TargetKind::Missing;
    return info.isDir() ? TargetKind::Directory : TargetKind::Regular;
#else
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    // stat follows a link and lstat describes the link itself. A link to nothing is therefore
    // Missing when followed and SymbolicLink when not. Any other failure of the call, such as a
    // folder that may not be searched, counts as Missing too.
    if ((followLinks ? stat(name.constData(), &status) : lstat(name.constData(), &status)) != 0)
        return TargetKind::Missing; // writing will say why, if it cannot
    if (S_ISREG(status.st_mode))
        return TargetKind::Regular;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode))
        return TargetKind::Stream;
    if (S_ISDIR(status.st_mode))
        return TargetKind::Directory;
    if (S_ISLNK(status.st_mode))
        return TargetKind::SymbolicLink;
    // What is left is neither file, device, FIFO, folder nor link: a socket, for instance.
    return TargetKind::Other;
#endif
}

QString FolderReason()
{
    return QCoreApplication::translate("SaveFiles", "это папка");
}

QString NotFolderReason()
{
    return QCoreApplication::translate("SaveFiles", "это не папка");
}

// Writes the whole of `bytes` to an open file. Unbuffered, so a failure is
// seen at the write that failed, with the system's reason.
// A write cut short (the disk filled up midway) is tried again for the
// rest, so that the failing call gives its reason.
bool WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    // Empty content skips the loop, and the result then rests on the file's error state alone.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure as well: going on with no progress would loop for ever.
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return file.error() == QFileDevice::NoError;
}

// Makes the file's bytes in memory, then writes them. A regular file (or a
// new one) is written to a temporary file beside it and renamed over the
// target when whole; a device or a FIFO, which a rename would replace, is
// written directly (a FIFO with no reader waits for one, as the shell's
// ">" does); "-" is standard output.
QString SaveThrough(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // Asked before any content is made, so a target that cannot be written costs no drawing and is
    // never opened.
    QString refusal = RefusalToWrite(path);
    if (!refusal.isEmpty())
        return refusal;
    // The whole content is ready in memory before the target is touched. If making it fails, what
    // stood at the path stays as it was.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer))
            return WriteFailedText(path, QCoreApplication::translate("SaveFiles", "не удалось составить содержимое"));
    }
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    // The test of the path comes first because "-" is a name for standard output here, not a file
    // to look up. Links are followed, so a link to a device is written as the device.
    if (path == QLatin1String("-") || KindOf(path, true) == TargetKind::Stream) {
        // For "-" the descriptor is opened instead of the name. DontCloseHandle leaves standard
        // output open for the rest of the program when this object goes.
        QFile file(path);
        const bool opened = path == QLatin1String("-") ? file.open(STDOUT_FILENO, mode, QFileDevice::DontCloseHandle)
                                                       : file.open(mode);
        if (!opened || !WriteAll(file, bytes))
            return WriteFailedText(path, file.errorString());
        return {};
    }
    // Until commit() the bytes go to the temporary file; every return before it leaves the old
    // target in place.
    QSaveFile file(path);
    if (!file.open(mode))
        return WriteFailedText(path, file.errorString());
    if (!WriteAll(file, bytes)) {
        // Taken before cancelling, so that the message carries the reason of the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteFailedText(path, reason);
    }
    // The rename happens here and can fail by itself, even though every byte was written.
    if (!file.commit())
        return WriteFailedText(path, file.errorString());
    return {};
}

} // namespace

// The bytes pass through the same buffer as drawn content, so they get the same refusals and the
// same replacement of the target in one step.
QString SaveBytes(const QString& path, const QByteArray& bytes)
{
    return SaveThrough(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

// Compares two targets before either is written. The answer is empty when they differ. "-" given
// twice is refused by the plain comparison of the texts.
QString RefusalOfOneTargetTwice(const QString& first, const QString& second)
{
    const QFileInfo one(first);
    const QFileInfo two(second);
    // The three tests catch the same text, a relative and an absolute spelling of one path, and
    // two paths that meet through a link. The canonical path of a missing file is empty, so
    // without the exists() checks any two new files would look the same.
    const bool same = first == second || one.absoluteFilePath() == two.absoluteFilePath()
        || (one.exists() && two.exists() && one.canonicalFilePath() == two.canonicalFilePath());
    if (!same)
        return {};
    return QCoreApplication::translate(
        "SaveFiles", "«%1» назван для двух файлов сразу: один записал бы поверх другого.")
        .arg(first);
}

// An empty answer means that writing may be tried, not that it will succeed: a missing file in a
// missing folder passes here and fails at opening, with the system's reason.
QString RefusalToWrite(const QString& path)
{
    if (path == QLatin1String("-"))
        return {};
    switch (KindOf(path, true)) {
    case TargetKind::Missing:
    case TargetKind::Regular:
    case TargetKind::Stream:
    // Links are followed above, so this case is not met; it stands here so that the switch names
    // every kind.
    case TargetKind::SymbolicLink:
        return {};
    case TargetKind::Directory:
        return WriteFailedText(path, FolderReason());
    case TargetKind::Other:
        break;
    }
    return WriteFailedText(
        path, QCoreApplication::translate("SaveFiles", "это не обычный файл, не устройство и не канал"));
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    // Both arguments go into one arg() call, so a "%2" inside the path itself is not taken for the
    // place of the reason.
    return QCoreApplication::translate("SaveFiles", "Не удалось записать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// A false from save() becomes the message that the content could not be made, and the target is
// not touched.
QString SavePng(const QString& path, const QImage& image)
{
    return SaveThrough(path, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

// Draws into a vector file through SaveThrough. The callback runs before this function returns, so
// `drawing` may be held by reference.
QString SaveSvg(const QString& path, QSize size, const Drawing& drawing)
{
    return SaveThrough(path, [&](QIODevice& device) {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(size);
        // The view box equals the size, so one unit of the drawing is one unit of the SVG, and the
        // picture can be scaled by whoever shows it.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // Ending the painter finishes the SVG text, so its result decides whether the content is
        // whole.
        return painter.end();
    });
}

QString SaveSmallDiagramSvg(const QString& path, const AnalysedGame* game, std::size_t diagram)
{
    return SaveSvg(path, QSize(Canvas::Width, Canvas::Height),
        [&](QPainter& painter, const QRectF& bounds) { DrawSmallDiagram(painter, bounds, game, diagram); });
}

namespace {

// A PDF of A4 pages, each painted by `paint` into the whole page.
QString SavePagesPdf(const QString& path, int pages, const std::function<void(QPainter&, const QRectF&, int)>& paint)
{
    return SaveThrough(path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        // Empty margins make the writer's width and height those of the full sheet; the painters
        // lay out their own margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Set before painting begins, because the page's size in dots follows from it: A4 is 210
        // by 297 mm, which at 300 dots to the inch is about 2480 by 3508.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Nash2x2"));
        writer.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (int page = 0; page < pages; ++page) {
            // begin() has already opened the first page, so a new one is asked for only from the
            // second on: three pages take two calls.
            if (page > 0 && !writer.newPage())
                return false;
            paint(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())), page);
        }
        return painter.end();
    });
}

// The box of what `drawing` paints into `size`, in its coordinates: the
// pixels that differ from the white ground, at one pixel to the unit.
QRectF DrawnBox(QSize size, const Drawing& drawing)
{
    // RGB32 pixels are opaque, so an untouched pixel equals the opaque white below exactly.
    // Anything painted in pure white does not count as drawn.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The bounds start inside out, so the first drawn pixel sets all four, and a negative bottom
    // at the end means that nothing was drawn.
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == white)
                continue;
            top = std::min(top, y);
            // Rows are scanned downwards, so the latest one with a drawn pixel is the lowest and
            // needs no max().
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // A blank drawing has no box of its own; the whole area is given, so that the caller never
    // gets an inverted one.
    if (bottom < 0)
        return QRectF(QPointF(0, 0), QSizeF(size));
    // A pixel covers the unit from its index to the next, hence the added one: drawn columns 10 to
    // 19 give a box from 10 to 20, 10 wide.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

} // namespace

// Trims the drawing to what it paints and sets the caption above. `drawing` runs once here to be
// measured and again at each painting, so it must paint the same both times. The returned drawing
// holds copies of its values, but whatever `drawing` itself refers to must live as long as the
// picture.
Picture CaptionedPicture(const QString& caption, QSize size, const Drawing& drawing)
{
    constexpr qreal pad = 8;
    // Eight units of air are left around the box, but not beyond the drawing's own area: a box
    // from 3 to 300 across becomes 0 to 308.
    const QRectF box
        = DrawnBox(size, drawing).adjusted(-pad, -pad, pad, pad).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    QFont font = WindowFont();
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetricsF metrics(font);
    const qreal captionWidth = caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption) + 2 * pad;
    // One pad is enough: the text starts at 8 and ends at this height, and the box below brings
    // its own air at the top.
    const qreal captionHeight = caption.isEmpty() ? 0 : metrics.height() + pad;
    const qreal width = std::max(box.width(), captionWidth);
    // Rounded up so that nothing is cut. A box of 400 by 300 under a caption 120 wide and 16 high
    // needs max(400, 136) by 24 + 300, that is 400 by 324.
    const QSize whole(qCeil(width), qCeil(captionHeight + box.height()));
    return {whole, [=](QPainter& painter, const QRectF& bounds) {
                painter.save();
                painter.translate(bounds.topLeft());
                // From here on the units are those of `whole`, whatever the size of the bounds.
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
                // The clip is set before the shift, while coordinates are still the picture's own.
                // It keeps the parts of the drawing outside its box from painting over the
                // caption.
                painter.setClipRect(target);
                painter.translate(target.topLeft() - box.topLeft());
                // The drawing gets the full size it was measured at, not the box's, since another
                // size could change its layout and the box would no longer fit.
                drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
                painter.restore();
            }};
}

// Cuts away the width or the height that the diagram's square does not use. At most one of the two
// shrinks, and the width is tried first.
QSize FittedDiagramSize(QSize size, const GameAtN& game)
{
    const auto side = [&game](int width, int height) {
        return DiagramGeometry(QRectF(0, 0, width, height), game).Square().width();
    };
    const qreal full = side(size.width(), size.height());
    // The least width (or height) that keeps the square: the side grows
    // with either, so halving the interval finds it.
    const auto least = [&](int high, const std::function<qreal(int)>& sideAt) {
        // `high` keeps a length known to be enough, and everything below `low` is known to be too
        // short. With 8 to start from and 6 the least that serves, the middles are 4 (short), 6
        // (enough) and 5 (short), and 6 is returned.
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
    // If one unit less costs the square half a unit or more, the width is what limits it and must
    // stay. The half unit also absorbs rounding in the geometry.
    if (side(size.width() - 1, size.height()) >= full - 0.5)
        return {least(size.width(), [&](int width) { return side(width, size.height()); }), size.height()};
    if (side(size.width(), size.height() - 1) >= full - 0.5)
        return {size.width(), least(size.height(), [&](int height) { return side(size.width(), height); })};
    return size;
}

// `size` is in the drawing's units, and `ratio` is the number of pixels to one unit: 640 by 560 at
// ratio 2 makes an image of 1280 by 1120 pixels.
QImage RenderedPicture(QSize size, const Drawing& drawing, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32);
    // Set before the painter begins, so that the painter works in units of `size` and the drawing
    // need not know the ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QString SaveReportPdf(const QString& path, const Report& report)
{
    return SavePagesPdf(
        path, 1, [&report](QPainter& painter, const QRectF& page, int) { PaintReport(painter, page, report); });
}

QString SaveReportPdf(const QString& path, const RangesReport& report)
{
    return SavePagesPdf(
        path, 1, [&report](QPainter& painter, const QRectF& page, int) { PaintRangesReport(painter, page, report); });
}

// The page count is worked out from the report first; each page is then painted by its index, from
// 0.
QString SaveReportAtNPdf(const QString& path, const ReportAtN& report)
{
    return SavePagesPdf(path, ReportAtNPageCount(report),
        [&report](QPainter& painter, const QRectF& page, int index) { PaintReportAtN(painter, page, report, index); });
}

QString SavePdfPages(const QString& path, int pages, const PagePainter& paint)
{
    return SavePagesPdf(path, pages, paint);
}

namespace {

// The four files of SaveViewSvgs, each with the small diagram it shows.
std::array<std::pair<QString, std::size_t>, 4> ViewSvgFiles(const GameState& state)
{
    // The q(p) diagrams stand in button order; the files are named by range.
    const std::array<Range, 3> ranges = ViewRanges(state);
    // The first file is fixed to diagram 0. The other three start empty and are filled below,
    // which relies on ViewRanges naming each of the three ranges.
    std::array<std::pair<QString, std::size_t>, 4> files = {std::pair{QStringLiteral("player1.svg"), std::size_t{0}}};
    const std::array<std::pair<Range, QString>, 3> names = {std::pair{Range::Below, QStringLiteral("below.svg")},
        std::pair{Range::At, QStringLiteral("at.svg")}, std::pair{Range::Above, QStringLiteral("above.svg")}};
    // Finds at which button each range stands. Were the buttons At, Below, Above, then below.svg
    // would show diagram 2, at.svg diagram 1 and above.svg diagram 3; the one added skips the
    // first diagram.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t view = 0; view < ranges.size(); ++view) {
            if (ranges[view] == names[i].first)
                files[i + 1] = {names[i].second, view + 1};
        }
    }
    return files;
}

QString FolderFailedText(const QString& folder, const QString& reason)
{
    return QCoreApplication::translate("SaveFiles", "Не удалось создать папку «%1»: %2")
        .arg(QDir::toNativeSeparators(folder), reason);
}

// A large diagram's size in the SVG files, the explorer's own.
constexpr QSize LargeDiagramSize(640, 560);

// Makes the folder, missing folders above it included.
QString MakeFolder(const QString& folder)
{
    // With an error code passed in, a failure of the file system is reported instead of thrown.
    // The returned bool is not used, because it is false also when the folder already exists,
    // which is no failure.
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
    if (made)
        return FolderFailedText(folder, QString::fromLocal8Bit(made.message()));
    return {};
}

// The picture refers to `game` and is used up before this returns, so the reference holds. The
// file takes the size of the captioned picture, not of the large diagram.
QString SaveLargeDiagramSvg(const QString& path, const QString& caption, const GameAtN& game)
{
    const Picture picture
        = CaptionedPicture(caption, LargeDiagramSize, [&game](QPainter& painter, const QRectF& bounds) {
              DrawResponseDiagram(painter, bounds, game, DiagramView::Legend());
          });
    return SaveSvg(path, picture.size, picture.drawing);
}

} // namespace

QStringList ViewSvgNames()
{
    QStringList names;
    for (const auto& file : ViewSvgFiles(GameState{})) // the same names for every game
        names << file.first;
    return names;
}

// Files are numbered from 1 while ranges are indexed from 0, so name i of the list belongs to
// range i, and the first is range1.svg.
QStringList RangeSvgNames(const GameAnalysis& analysis)
{
    QStringList names;
    for (std::size_t i = 1; i <= analysis.Ranges().size(); ++i)
        names << QStringLiteral("range%1.svg").arg(i);
    return names;
}

// The one source of the name, so that the file checked for refusal is the file then written.
QString DiagramSvgName()
{
    return QStringLiteral("diagram.svg");
}

// Checks everything without making or writing anything; an empty answer lets the caller go on to
// MakeFolder.
QString RefusalOfSvgFolder(const QString& folder, const QStringList& names)
{
    // The folder, or the nearest folder above it that exists, must be one.
    QString existing = folder;
    // Climbs one folder at a time: for "out/svg/new" with only "out" there, it stops at "out". A
    // root or "." is its own parent, and that ends the climb if nothing was found.
    while (KindOf(existing, true) == TargetKind::Missing) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    const TargetKind kind = KindOf(existing, true);
    // Still Missing after the climb means that no folder was found at all; making the folder will
    // then give the reason.
    if (kind != TargetKind::Directory && kind != TargetKind::Missing)
        return FolderFailedText(folder, NotFolderReason());
    // The climb moved, so the folder is yet to be made and holds no files to check.
    if (existing != folder)
        return {};
    // In a folder others can write to, a planted link would send the
    // picture anywhere, and a rename would replace a device: only regular
    // files are replaced.
    const QDir dir(folder);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        // Links are not followed here: a link must be seen as a link, even when it leads to a
        // regular file or to nothing.
        switch (KindOf(path, false)) {
        case TargetKind::Missing:
        case TargetKind::Regular:
            break;
        case TargetKind::SymbolicLink:
            return WriteFailedText(path, QCoreApplication::translate("SaveFiles", "это символическая ссылка"));
        case TargetKind::Directory:
            return WriteFailedText(path, FolderReason());
        case TargetKind::Stream:
        case TargetKind::Other:
            return WriteFailedText(path, QCoreApplication::translate("SaveFiles", "это не обычный файл"));
        }
    }
    return {};
}

QString SaveViewSvgs(const QString& folder, const AnalysedGame& game)
{
    QString error = RefusalOfSvgFolder(folder);
    if (error.isEmpty())
        error = MakeFolder(folder);
    if (!error.isEmpty())
        return error;
    const QDir dir(folder);
    // The first failure ends the saving; the files already written stay.
    for (const auto& [name, diagram] : ViewSvgFiles(game.State())) {
        error = SaveSmallDiagramSvg(dir.filePath(name), &game, diagram);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString SaveRangeSvgs(const QString& folder, const StudiedGame& game)
{
    const GameAnalysis& analysis = game.Analysis();
    const QStringList names = RangeSvgNames(analysis);
    // All the names are checked before the first is written, so one bad target refuses the whole
    // set.
    QString error = RefusalOfSvgFolder(folder, names);
    if (error.isEmpty())
        error = MakeFolder(folder);
    const QDir dir(folder);
    // An error from the checks or from making the folder skips the loop, and one from saving ends
    // it; either way it is the error returned below.
    for (std::size_t i = 0; error.isEmpty() && i < analysis.Ranges().size(); ++i) {
        // One n stands for the whole range: the diagram is drawn at it, and the caption gives both
        // the range and that n.
        const Rational n = analysis.PointIn(i);
        const QString range = QString::fromStdString(RangeText(analysis.Ranges()[i]));
        error = SaveLargeDiagramSvg(dir.filePath(names.at(static_cast<qsizetype>(i))),
            GameCaption(game) + QStringLiteral(", ") + range + QStringLiteral(" (n = ") + RationalQString(n)
                + QLatin1Char(')'),
            game.At(n));
    }
    return error;
}

// The same order as for the ranges, for a single file at the n asked for: refusal, folder, then
// the picture, each step only if the one before gave no error.
QString SaveDiagramSvg(const QString& folder, const StudiedGame& game, const Rational& n)
{
    QString error = RefusalOfSvgFolder(folder, {DiagramSvgName()});
    if (error.isEmpty())
        error = MakeFolder(folder);
    if (error.isEmpty())
        error = SaveLargeDiagramSvg(QDir(folder).filePath(DiagramSvgName()), GameCaption(game, n), game.At(n));
    return error;
}

// Paints one page straight to the printer, with no buffer between. `page` gets the printer's
// paintable size in its dots and must scale itself to it.
QString PrintPage(QPrinter& printer, const Drawing& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("SaveFiles", "Не удалось начать печать");
    page(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    // The job is closed here, so a failure may show only now, after the page was painted.
    if (!painter.end())
        return QCoreApplication::translate("SaveFiles", "Не удалось закончить печать");
    return {};
}

} // namespace nash2x2
