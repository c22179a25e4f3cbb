// SPDX-License-Identifier: MIT
#include "documents/filetargets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nash2x2 {

namespace {

// Links followed in one resolution before it gives up, as the system does.
constexpr int MaxLinks = 40;

// A path whose file cannot be told: known by its text alone.
FileIdentity Unknown(const QString& rest)
{
    // Device and inode stay 0 here, so two such identities compare equal exactly when their texts
    // do.
    return {0, 0, rest, false};
}

#ifndef _WIN32

// The folder part of a path as the system reads it: "." for a bare name.
QByteArray FolderOf(const QByteArray& name)
{
    // "pics/a.svg" gives "pics"; "a.svg" has no slash and gives "."; "/a.svg" has its slash at 0
    // and gives "/", since cutting there would leave an empty name.
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

// Where the link `name` points, relative to the link's folder as the system
// reads it; empty when `name` is not a link.
QByteArray LinkTarget(const QByteArray& name)
{
    struct stat status { };
    // lstat looks at the link itself where stat would follow it. A name that cannot be read gives
    // the same empty answer as an ordinary file.
    if (lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return {};
    // The reported size is a first guess, and some links, such as those in /proc, report 0, hence
    // 256. The extra byte leaves room to spare when the guess is right, which the test in the loop
    // relies on.
    QByteArray target(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : 256) + 1, '\0');
    for (;;) {
        // readlink adds no terminating zero and cuts a long target without an error, so the
        // returned length is the one sign of what was read.
        const ssize_t length = readlink(name.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (length < 0)
            return {};
        // A completely filled buffer may hold a cut target, so only a shorter result is accepted.
        if (length < target.size()) {
            target.truncate(length);
            break;
        }
        target.resize(target.size() * 2); // the link changed meanwhile
    }
    if (target.isEmpty() || target.startsWith('/'))
        return target;
    // A link "a/b" that points to "../c" gives "a/../c", which can be resolved from the current
    // folder.
    return FolderOf(name) + '/' + target;
}

// Tries the file itself, then the target of a dangling link, then the folder above with the last
// name added to `rest`. `links` grows only when a link is followed; the climb through folders ends
// at "/" or ".", which are their own folders.
FileIdentity Resolve(QByteArray name, int links)
{
    if (name.isEmpty())
        return Unknown({});
    struct stat status { };
    // stat follows links, so a link and its existing target get the same device and inode.
    if (stat(name.constData(), &status) == 0)
        return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), {}, true};
    // A link to a file not yet there: the file it would make.
    const QByteArray target = LinkTarget(name);
    // Links that point at each other would recurse without end; after 40 the name is known by its
    // text instead.
    if (!target.isEmpty())
        return links >= MaxLinks ? Unknown(QFile::decodeName(name)) : Resolve(target, links + 1);
    // Not there: the folder above it, then the name below that folder.
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    // With no slash this is -1, so the base below starts at 0 and is the whole name.
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = FolderOf(name);
    const QString base = QFile::decodeName(name.mid(slash + 1));
    // "/" has an empty base and "." is its own folder: when stat failed even there, nothing is
    // left to climb to.
    if (base.isEmpty() || folder == name)
        return Unknown(QFile::decodeName(name));
    // For "pictures/range1.svg" with no "pictures" yet, this call resolves "pictures" to the
    // current folder with rest "pictures"; the name is then added to give "pictures/range1.svg".
    FileIdentity identity = Resolve(folder, links);
    if (base == QLatin1String("."))
        return identity;
    if (base == QLatin1String("..")) {
        // Only a folder the run would make is missing and has a "..": the
        // one above it in the rest of the path.
        const qsizetype last = identity.rest.lastIndexOf(QLatin1Char('/'));
        // The folder itself is there but its ".." could not be read, so there is no missing name
        // to take off.
        if (identity.rest.isEmpty())
            return Unknown(QFile::decodeName(name));
        // A rest of "new/sub" becomes "new"; a rest of "new" has no slash and becomes empty, which
        // is the existing folder itself.
        identity.rest.truncate(last < 0 ? 0 : last);
        return identity;
    }
    identity.rest = identity.rest.isEmpty() ? base : identity.rest + QLatin1Char('/') + base;
    return identity;
}

#endif

} // namespace

FileIdentity IdentityOf(const QString& path)
{
#ifdef _WIN32
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // Here identities are compared by path text alone. The canonical path is empty for a file not
    // yet there, and the absolute path takes its place.
    return Unknown(path == QLatin1String("-") ? path : canonical.isEmpty() ? info.absoluteFilePath() : canonical);
#else
    if (path == QLatin1String("-")) {
        struct stat status { };
        // The descriptor tells which file output was redirected to, so "-" equals that file's own
        // path. If it cannot be read, "-" equals only another "-".
        if (fstat(STDOUT_FILENO, &status) != 0)
            return {0, 0, path, false};
        return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), {}, true};
    }
    return Resolve(QFile::encodeName(path), 0);
#endif
}

bool SameFile(const QString& first, const QString& second)
{
    return IdentityOf(first) == IdentityOf(second);
}

QString WrittenPath(const QString& path)
{
#ifdef _WIN32
    return path;
#else
    if (path == QLatin1String("-"))
        return path;
    QByteArray name = QFile::encodeName(path);
    // The bound ends a circle of links: the result is then the name reached after 40 steps, with
    // no error reported.
    for (int links = 0; links < MaxLinks; ++links) {
        QByteArray target = LinkTarget(name);
        // Empty means the name is no link, whether or not a file is there. Only the last part of
        // the path is tested, so linked folders above it stay as written.
        if (target.isEmpty())
            break;
        name = std::move(target);
    }
    return QFile::decodeName(name);
#endif
}

QString FailureReason(int error)
{
    struct Reason {
        int error;
        const char* text;
    };
    // QT_TRANSLATE_NOOP only marks a text for the translators, so the table can be constexpr and
    // the translation waits until a reason is asked for. The guarded codes are not defined on
    // every platform.
    static constexpr Reason reasons[] = {
        {ENOENT, QT_TRANSLATE_NOOP("SaveFiles", "нет такого файла или папки")},
        {EACCES, QT_TRANSLATE_NOOP("SaveFiles", "доступ запрещён")},
        {EPERM, QT_TRANSLATE_NOOP("SaveFiles", "операция не разрешена")},
        {ENOSPC, QT_TRANSLATE_NOOP("SaveFiles", "на устройстве не осталось места")},
#ifdef EDQUOT
        {EDQUOT, QT_TRANSLATE_NOOP("SaveFiles", "превышена дисковая квота")},
#endif
        {EROFS, QT_TRANSLATE_NOOP("SaveFiles", "файловая система только для чтения")},
        {ENXIO, QT_TRANSLATE_NOOP("SaveFiles", "нет такого устройства или адреса")},
        {ENODEV, QT_TRANSLATE_NOOP("SaveFiles", "нет такого устройства")},
        {EISDIR, QT_TRANSLATE_NOOP("SaveFiles", "это папка")},
        {ENOTDIR, QT_TRANSLATE_NOOP("SaveFiles", "часть пути — не папка")},
        {EEXIST, QT_TRANSLATE_NOOP("SaveFiles", "файл уже существует")},
        {EFBIG, QT_TRANSLATE_NOOP("SaveFiles", "файл слишком велик")},
        {EIO, QT_TRANSLATE_NOOP("SaveFiles", "ошибка ввода-вывода")},
        {ELOOP, QT_TRANSLATE_NOOP("SaveFiles", "слишком много уровней символических ссылок")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("SaveFiles", "слишком длинное имя файла")},
        {EMFILE, QT_TRANSLATE_NOOP("SaveFiles", "открыто слишком много файлов")},
        {ENFILE, QT_TRANSLATE_NOOP("SaveFiles", "в системе открыто слишком много файлов")},
        {EBUSY, QT_TRANSLATE_NOOP("SaveFiles", "устройство или ресурс заняты")},
#ifdef ETXTBSY
        {ETXTBSY, QT_TRANSLATE_NOOP("SaveFiles", "файл занят: это выполняемая программа")},
#endif
        {EPIPE, QT_TRANSLATE_NOOP("SaveFiles", "читающая сторона канала закрыта")},
        {EAGAIN, QT_TRANSLATE_NOOP("SaveFiles", "ресурс временно недоступен")},
        {EINTR, QT_TRANSLATE_NOOP("SaveFiles", "прервано сигналом")},
        {EINVAL, QT_TRANSLATE_NOOP("SaveFiles", "недопустимый аргумент")},
        {EBADF, QT_TRANSLATE_NOOP("SaveFiles", "неверный дескриптор файла")},
        {ENOMEM, QT_TRANSLATE_NOOP("SaveFiles", "не хватает памяти")},
        {EXDEV, QT_TRANSLATE_NOOP("SaveFiles", "ссылка между разными файловыми системами")},
        {EMLINK, QT_TRANSLATE_NOOP("SaveFiles", "слишком много ссылок")},
#ifdef ENOTSUP
        {ENOTSUP, QT_TRANSLATE_NOOP("SaveFiles", "операция не поддерживается")},
#endif
#ifdef ESTALE
        {ESTALE, QT_TRANSLATE_NOOP("SaveFiles", "устаревший дескриптор сетевого файла")},
#endif
    };
    // A search rather than a switch allows two codes with one value, which some systems have; the
    // first entry then wins.
    for (const Reason& reason : reasons) {
        if (reason.error == error)
            return QCoreApplication::translate("SaveFiles", reason.text);
    }
    return QCoreApplication::translate("SaveFiles", "системная ошибка %1").arg(error);
}

} // namespace nash2x2
