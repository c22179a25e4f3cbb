// SPDX-License-Identifier: MIT
#include "documents/savefiles.h"

#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "documents/diagramlegend.h"
#include "documents/filetargets.h"
#include "graphs/canvas.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"
#include "graphs/responsediagram.h"
#include "graphs/vectordiagrams.h"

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

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio> // _fileno
#endif

namespace nash2x2 {

namespace {

// What stands at a path, following symbolic links unless asked not to.
enum class TargetKind { Missing, Regular, Stream, Directory, SymbolicLink, Other };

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

// The bytes `write` makes in memory; nothing when it failed.
std::optional<QByteArray> MadeBytes(const std::function<bool(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        return std::nullopt;
    return bytes;
}

QString ContentFailedText(const QString& path)
{
    return WriteFailedText(path, QCoreApplication::translate("SaveFiles", "не удалось составить содержимое"));
}

#ifndef _WIN32

// Writes the whole of `bytes` to descriptor `descriptor`; 0, or the errno
// of the write that failed. A write cut short (the disk filled up midway)
// is tried again for the rest, so that the failing call gives its reason.
int WriteAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote
            = write(descriptor, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += wrote;
    }
    return 0;
}

#endif

// One file written beside its target under a temporary name in the same
// folder, and renamed over the target by Commit; a file never committed is
// removed. `shown` is the path the messages name.
class PendingFile {
public:
    PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() { Discard(); }

    QString Write(const QString& shown, const QString& target, const QByteArray& bytes);
    QString Commit();
    void Discard();

private:
    QString shown_;
    QString target_;
#ifdef _WIN32
    std::unique_ptr<QSaveFile> file_;
#else
    QByteArray temporary_; // empty when none stands
#endif
};

#ifdef _WIN32

QString PendingFile::Write(const QString& shown, const QString& target, const QByteArray& bytes)
{
    shown_ = shown;
    target_ = target;
    file_ = std::make_unique<QSaveFile>(target);
    if (!file_->open(QIODevice::WriteOnly) || file_->write(bytes) != bytes.size() || !file_->flush()) {
        const QString reason = file_->errorString();
        Discard();
        return WriteFailedText(shown, reason);
    }
    return {};
}

QString PendingFile::Commit()
{
    if (file_ && !file_->commit()) {
        const QString reason = file_->errorString();
        file_.reset();
        return WriteFailedText(shown_, reason);
    }
    file_.reset();
    return {};
}

void PendingFile::Discard()
{
    if (file_)
        file_->cancelWriting();
    file_.reset();
}

#else

QString PendingFile::Write(const QString& shown, const QString& target, const QByteArray& bytes)
{
    Discard();
    shown_ = shown;
    target_ = target;
    const QFileInfo info(target);
    const QByteArray base = QFile::encodeName(info.path()) + "/." + QFile::encodeName(info.fileName()) + '.';
    // A replaced file keeps its permissions; a new one takes the umask's.
    struct stat old { };
    const bool replaces = stat(QFile::encodeName(target).constData(), &old) == 0;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0; ++attempt) {
        QByteArray name = base + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        descriptor = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            temporary_ = std::move(name);
        else if (errno != EEXIST || attempt > 100)
            return WriteFailedText(shown, FailureReason(errno));
    }
    int error = 0;
    if (replaces && fchmod(descriptor, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = WriteAll(descriptor, bytes);
    // The file is on the disk before it takes the target's place.
    if (error == 0 && fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    if (close(descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        Discard();
        return WriteFailedText(shown, FailureReason(error));
    }
    return {};
}

QString PendingFile::Commit()
{
    if (temporary_.isEmpty())
        return {};
    if (rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0) {
        const int error = errno;
        Discard();
        return WriteFailedText(shown_, FailureReason(error));
    }
    temporary_.clear();
    return {};
}

void PendingFile::Discard()
{
    if (!temporary_.isEmpty())
        unlink(temporary_.constData());
    temporary_.clear();
}

#endif

// `bytes` as the file at `path`. A regular file (or a new one) is written
// to a temporary file beside it and renamed over the target when whole; a
// device or a FIFO, which a rename would replace, is written directly (a
// FIFO with no reader waits for one, as the shell's ">" does); "-" is
// standard output. A link is written through, also to a file not yet there.
QString WriteBytes(const QString& path, const QByteArray& bytes)
{
#ifdef _WIN32
    if (path == QLatin1String("-")) {
        QFile file;
        // The C runtime's descriptor of standard output, written through
        // unbuffered, so a failed write is known here.
        if (!file.open(_fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
            || file.write(bytes) != bytes.size())
            return WriteFailedText(path, file.errorString());
        return {};
    }
#else
    const QString target = WrittenPath(path);
    if (path == QLatin1String("-") || KindOf(target, true) == TargetKind::Stream) {
        const int descriptor = path == QLatin1String("-")
            ? STDOUT_FILENO
            : open(QFile::encodeName(target).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0)
            return WriteFailedText(path, FailureReason(errno));
        int error = WriteAll(descriptor, bytes);
        if (descriptor != STDOUT_FILENO && close(descriptor) != 0 && error == 0 && errno != EINTR)
            error = errno;
        if (error != 0)
            return WriteFailedText(path, FailureReason(error));
        return {};
    }
#endif
    PendingFile file;
    QString error = file.Write(path, WrittenPath(path), bytes);
    if (error.isEmpty())
        error = file.Commit();
    return error;
}

// Makes the file's bytes in memory, then writes them as WriteBytes does.
QString SaveThrough(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QString refusal = RefusalToWrite(path);
    if (!refusal.isEmpty())
        return refusal;
    const std::optional<QByteArray> bytes = MadeBytes(write);
    if (!bytes)
        return ContentFailedText(path);
    return WriteBytes(path, *bytes);
}

} // namespace

QString SaveBytes(const QString& path, const QByteArray& bytes)
{
    return SaveThrough(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

QString RefusalOfOneFileTwice(const QStringList& paths)
{
    std::vector<FileIdentity> identities;
    identities.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        identities.push_back(IdentityOf(path));
    // A file not yet there that another target's path would need as its
    // folder.
    const auto folderOf = [](const FileIdentity& folder, const FileIdentity& file) {
        return !folder.rest.isEmpty() && folder.known == file.known && folder.device == file.device
            && folder.inode == file.inode && file.rest.startsWith(folder.rest + QLatin1Char('/'));
    };
    for (qsizetype second = 1; second < paths.size(); ++second) {
        for (qsizetype first = 0; first < second; ++first) {
            const FileIdentity& firstIdentity = identities[static_cast<std::size_t>(first)];
            const FileIdentity& secondIdentity = identities[static_cast<std::size_t>(second)];
            const QString& one = paths.at(first);
            const QString& two = paths.at(second);
            if (folderOf(firstIdentity, secondIdentity) || folderOf(secondIdentity, firstIdentity)) {
                const bool firstIsFolder = folderOf(firstIdentity, secondIdentity);
                return QCoreApplication::translate("SaveFiles", "«%1» не может быть и файлом, и папкой для «%2».")
                    .arg(QDir::toNativeSeparators(firstIsFolder ? one : two),
                        QDir::toNativeSeparators(firstIsFolder ? two : one));
            }
            if (firstIdentity != secondIdentity)
                continue;
            if (one == two)
                return QCoreApplication::translate(
                    "SaveFiles", "«%1» назван для двух файлов сразу: один записал бы поверх другого.")
                    .arg(QDir::toNativeSeparators(one));
            return QCoreApplication::translate(
                "SaveFiles", "«%1» и «%2» — один и тот же файл: один записал бы поверх другого.")
                .arg(QDir::toNativeSeparators(one), QDir::toNativeSeparators(two));
        }
    }
    return {};
}

QString RefusalToWrite(const QString& path)
{
    if (path == QLatin1String("-"))
        return {};
    switch (KindOf(path, true)) {
    case TargetKind::Missing: {
#ifndef _WIN32
        // Links that lead to one another end nowhere: the write would
        // replace the last link it reached.
        struct stat status { };
        if (stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ELOOP)
            return WriteFailedText(path, FailureReason(ELOOP));
#endif
        return {};
    }
    case TargetKind::Regular:
    case TargetKind::Stream:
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
    return QCoreApplication::translate("SaveFiles", "Не удалось записать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString SavePng(const QString& path, const QImage& image)
{
    return SaveThrough(path, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

namespace {

// Writes the drawing as SVG vectors, `size` user units wide and high.
std::function<bool(QIODevice&)> SvgWriter(QSize size, const Drawing& drawing)
{
    return [size, drawing](QIODevice& device) {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return painter.end();
    };
}

} // namespace

QString SaveSvg(const QString& path, QSize size, const Drawing& drawing)
{
    return SaveThrough(path, SvgWriter(size, drawing));
}

QString SaveSmallDiagramSvg(const QString& path, const Game* game, std::size_t diagram)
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
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Nash2x2"));
        writer.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (int page = 0; page < pages; ++page) {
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
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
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
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0)
        return QRectF(QPointF(0, 0), QSizeF(size));
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

} // namespace

Picture CaptionedPicture(const QString& caption, QSize size, const Drawing& drawing)
{
    constexpr qreal pad = 8;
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
    if (side(size.width() - 1, size.height()) >= full - 0.5)
        return {least(size.width(), [&](int width) { return side(width, size.height()); }), size.height()};
    if (side(size.width(), size.height() - 1) >= full - 0.5)
        return {size.width(), least(size.height(), [&](int height) { return side(size.width(), height); })};
    return size;
}

QImage RenderedPicture(QSize size, const Drawing& drawing, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32);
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
        path, RangesReportPageCount(report), [&report](QPainter& painter, const QRectF& page, int index) {
            PaintRangesReport(painter, page, report, index);
        });
}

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
std::array<std::pair<QString, std::size_t>, 4> ViewSvgFiles(const SevenPayoffs& state)
{
    // The q(p) diagrams stand in button order; the files are named by range.
    const std::array<SideOfB21, 3> ranges = ViewRanges(state);
    std::array<std::pair<QString, std::size_t>, 4> files = {std::pair{QStringLiteral("player1.svg"), std::size_t{0}}};
    const std::array<std::pair<SideOfB21, QString>, 3> names
        = {std::pair{SideOfB21::Below, QStringLiteral("below.svg")}, std::pair{SideOfB21::At, QStringLiteral("at.svg")},
            std::pair{SideOfB21::Above, QStringLiteral("above.svg")}};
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

// The folders MadeFolders::Make made, removed again when the files meant for them
// could not be written.
class MadeFolders {
public:
    MadeFolders() = default;
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;
    ~MadeFolders() { Remove(); }

    // Makes `folder`, missing folders above it included; empty on success,
    // else the message.
    QString Make(const QString& folder);
    // Keeps them: the files are in place.
    void Keep() { made_.clear(); }

private:
    void Remove();
    std::vector<std::filesystem::path> made_; // the outermost first
};

QString MadeFolders::Make(const QString& folder)
{
    std::vector<QString> missing;
    for (QString path = folder; KindOf(path, true) == TargetKind::Missing;) {
        missing.push_back(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    std::reverse(missing.begin(), missing.end()); // the outermost first
    for (const QString& path : missing) {
        const std::filesystem::path name(QFile::encodeName(path).toStdString());
        std::error_code error;
        if (std::filesystem::create_directory(name, error)) {
            made_.push_back(name);
            continue;
        }
        if (!error)
            continue; // "dir/.." and the like: a folder already there
#ifdef _WIN32
        const QString reason = QString::fromLocal8Bit(error.message());
#else
        // A link that leads nowhere (to a folder not there, or round to
        // itself) "exists" for mkdir: the reason is the link's.
        struct stat status { };
        const int why = error.value() == EEXIST && stat(name.c_str(), &status) != 0 ? errno : error.value();
        const QString reason = FailureReason(why);
#endif
        Remove();
        return FolderFailedText(folder, reason);
    }
    return {};
}

void MadeFolders::Remove()
{
    // The innermost first: each removed only while empty.
    for (; !made_.empty(); made_.pop_back()) {
        std::error_code ignored;
        std::filesystem::remove(made_.back(), ignored);
    }
}

// One file of an SVG set: its name in the folder and what writes it.
struct SetFile {
    QString name;
    std::function<bool(QIODevice&)> write;
};

// The files in `folder`, all or none: each written under a temporary name
// beside its target, and all renamed into place only when every one is
// written; on a failure the temporary files go, and so does a folder made
// for them.
QString SaveSvgSet(const QString& folder, const std::vector<SetFile>& files)
{
    QStringList names;
    for (const SetFile& file : files)
        names << file.name;
    QString error = RefusalOfSvgFolder(folder, names);
    if (!error.isEmpty())
        return error;
    const QDir dir(folder);
    std::vector<QByteArray> contents;
    for (const SetFile& file : files) {
        std::optional<QByteArray> bytes = MadeBytes(file.write);
        if (!bytes)
            return ContentFailedText(dir.filePath(file.name));
        contents.push_back(std::move(*bytes));
    }
    MadeFolders made;
    error = made.Make(folder);
    if (!error.isEmpty())
        return error;
    std::vector<std::unique_ptr<PendingFile>> pending;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = dir.filePath(files[i].name);
        pending.push_back(std::make_unique<PendingFile>());
        error = pending.back()->Write(path, path, contents[i]);
        if (!error.isEmpty())
            return error; // the temporary files first, then the folders
    }
    made.Keep();
    for (const auto& file : pending) {
        error = file->Commit();
        if (!error.isEmpty())
            return error;
    }
    return {};
}

// A large diagram's size in the SVG files, the explorer's own.
constexpr QSize LargeDiagramSize(640, 560);

std::function<bool(QIODevice&)> LargeDiagramSvg(const QString& caption, const GameAtN& game)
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

QString RefusalOfSvgFolder(const QString& folder, const QStringList& names)
{
    // The folder, or the nearest folder above it that exists, must be one.
    QString existing = folder;
    while (KindOf(existing, true) == TargetKind::Missing) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    const TargetKind kind = KindOf(existing, true);
    if (kind != TargetKind::Directory && kind != TargetKind::Missing)
        return FolderFailedText(folder, NotFolderReason());
    if (existing != folder)
        return {};
    // In a folder others can write to, a planted link would send the
    // picture anywhere, and a rename would replace a device: only regular
    // files are replaced.
    const QDir dir(folder);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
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

QString SaveViewSvgs(const QString& folder, const Game& game)
{
    std::vector<SetFile> files;
    for (const auto& file : ViewSvgFiles(game.Seven().value())) {
        const std::size_t diagram = file.second;
        files.push_back({file.first,
            SvgWriter(QSize(Canvas::Width, Canvas::Height), [&game, diagram](QPainter& painter, const QRectF& bounds) {
                DrawSmallDiagram(painter, bounds, &game, diagram);
            })});
    }
    return SaveSvgSet(folder, files);
}

QString SaveRangeSvgs(const QString& folder, const Game& game)
{
    const GameAnalysis& analysis = game.Analysis();
    const QStringList names = RangeSvgNames(analysis);
    std::vector<SetFile> files;
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
        const Rational n = analysis.PointIn(i);
        const QString range = QString::fromStdString(NIntervalText(analysis.Ranges()[i]));
        files.push_back({names.at(static_cast<qsizetype>(i)),
            LargeDiagramSvg(GameCaption(game) + QStringLiteral(", ") + range + QStringLiteral(" (n = ")
                    + RationalQString(n) + QLatin1Char(')'),
                game.At(n))});
    }
    return SaveSvgSet(folder, files);
}

QString SaveDiagramSvg(const QString& folder, const Game& game, const Rational& n)
{
    return SaveSvgSet(folder, {{DiagramSvgName(), LargeDiagramSvg(GameCaption(game, n), game.At(n))}});
}

QString PrintPage(QPrinter& printer, const Drawing& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("SaveFiles", "Не удалось начать печать");
    page(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    if (!painter.end())
        return QCoreApplication::translate("SaveFiles", "Не удалось закончить печать");
    return {};
}

} // namespace nash2x2
