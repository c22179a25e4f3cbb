// SPDX-License-Identifier: MIT
// An SVG set written all or none when a write fails in its middle
// (RLIMIT_FSIZE, a file size the system refuses, as a disk that fills up
// would).
#include "analysis/affine.h"
#include "analysis/game.h"
#include "documents/filetargets.h" // FailureReason
#include "documents/savefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace nash2x2 {
namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every entry under `folder`, recursively, with its content (empty for a
// folder).
std::map<QString, QByteArray> Contents(const QString& folder)
{
    std::map<QString, QByteArray> entries;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            entries[info.fileName() + QLatin1Char('/')] = {};
            for (const auto& [name, bytes] : Contents(info.filePath()))
                entries[info.fileName() + QLatin1Char('/') + name] = bytes;
            continue;
        }
        QFile file(info.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << info.filePath().toStdString();
        entries[info.fileName()] = file.readAll();
    }
    return entries;
}

// Hawk-Dove with value n and cost 4: five ranges of n, whose diagrams
// differ in size.
Game HawkDove()
{
    const char* payoffs[] = {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"};
    AffinePayoffs parsed;
    for (std::size_t i = 0; i < parsed.size(); ++i)
        parsed[i] = ParseAffine(payoffs[i]);
    return Game(parsed);
}

// Files longer than `limit` bytes refused while it stands (EFBIG instead of
// the signal that would end the program).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(SvgSet, AllOrNoneWhenAWriteFailsMidway)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    const Game game = HawkDove();
    const QString probe = dir.filePath(QStringLiteral("probe"));
    ASSERT_EQ(SaveRangeSvgs(probe, game).toStdString(), "");
    std::vector<qint64> sizes;
    for (int i = 1; i <= 5; ++i)
        sizes.push_back(QFileInfo(QDir(probe).filePath(QStringLiteral("range%1.svg").arg(i))).size());
    // range1 fits under the limit, a later one does not.
    const qint64 limit = sizes.front();
    ASSERT_GT(*std::max_element(sizes.begin() + 1, sizes.end()), limit);

    const QString work = dir.filePath(QStringLiteral("work"));
    const QString old = QDir(work).filePath(QStringLiteral("old"));
    ASSERT_TRUE(QDir().mkpath(old));
    for (int i = 1; i <= 5; ++i)
        Write(QDir(old).filePath(QStringLiteral("range%1.svg").arg(i)), "old");
    const std::map<QString, QByteArray> before = Contents(work);
    for (const QString& folder : {QDir(work).filePath(QStringLiteral("new/deeper")), old}) {
        QString error;
        {
            const FileSizeLimit limited(static_cast<rlim_t>(limit));
            error = SaveRangeSvgs(folder, game);
        }
        EXPECT_TRUE(error.contains(FailureReason(EFBIG))) << error.toStdString();
        EXPECT_EQ(Contents(work), before) << folder.toStdString();
    }
    // Unlimited, the whole set replaces the old files, and nothing else stays.
    ASSERT_EQ(SaveRangeSvgs(old, game).toStdString(), "");
    std::map<QString, QByteArray> written = Contents(old);
    EXPECT_EQ(written, Contents(probe));
}

} // namespace
} // namespace nash2x2
