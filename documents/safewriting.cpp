// SPDX-License-Identifier: MIT
#include "documents/safewriting.h"

#include "documents/filetargets.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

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
std::optional<QByteArray> MadeBytes(const ContentWriter& write)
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

// `bytes` as the file at `path`, as SaveMade promises (safewriting.h).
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

} // namespace

QString SaveBytes(const QString& path, const QByteArray& bytes)
{
    return SaveMade(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

QString SaveMade(const QString& path, const ContentWriter& write)
{
    QString refusal = RefusalToWrite(path);
    if (!refusal.isEmpty())
        return refusal;
    const std::optional<QByteArray> bytes = MadeBytes(write);
    if (!bytes)
        return ContentFailedText(path);
    return WriteBytes(path, *bytes);
}

QString SaveFileSet(const QString& folder, const std::vector<FileOfSet>& files)
{
    QStringList names;
    for (const FileOfSet& file : files)
        names << file.name;
    QString error = RefusalOfFileSet(folder, names);
    if (!error.isEmpty())
        return error;
    const QDir dir(folder);
    std::vector<QByteArray> contents;
    for (const FileOfSet& file : files) {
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

QString RefusalOfFileSet(const QString& folder, const QStringList& names)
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
    // file anywhere, and a rename would replace a device: only regular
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

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("SaveFiles", "Не удалось записать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace nash2x2
