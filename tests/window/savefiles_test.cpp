// SPDX-License-Identifier: MIT
// Which file a path names, against a folder of links, hard links and
// folders not yet made whose answers are known by construction; and an SVG
// set written all or none when a write fails in its middle (RLIMIT_FSIZE,
// a file size the system refuses, as a disk that fills up would).
#include "analysis/affine.h"
#include "analysis/game.h"
#include "documents/filetargets.h"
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

TEST(FileIdentity, NamesOfOneFile)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("d")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("other/sub")));
    Write(dir.filePath(QStringLiteral("x")), "x");
    ASSERT_EQ(symlink("other/sub", QFile::encodeName(dir.filePath(QStringLiteral("lnk"))).constData()), 0);
    ASSERT_EQ(symlink("a.pdf", QFile::encodeName(dir.filePath(QStringLiteral("alink.tex"))).constData()), 0);
    ASSERT_EQ(symlink("alink.tex", QFile::encodeName(dir.filePath(QStringLiteral("chain.tex"))).constData()), 0);
    ASSERT_EQ(symlink("loop2", QFile::encodeName(dir.filePath(QStringLiteral("loop1"))).constData()), 0);
    ASSERT_EQ(symlink("loop1", QFile::encodeName(dir.filePath(QStringLiteral("loop2"))).constData()), 0);
    ASSERT_EQ(link(QFile::encodeName(dir.filePath(QStringLiteral("x"))).constData(),
                  QFile::encodeName(dir.filePath(QStringLiteral("hard"))).constData()),
        0);

    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"x", "x", true},
        {"x", "./x", true},
        {"x", "d/../x", true},
        {"x", "d//..//x", true},
        {"x", "hard", true}, // two names of one inode
        {"x", "d/x", false},
        // lnk/.. is the folder above lnk's target, other/, not this one.
        {"lnk/../n3.pdf", "n3.pdf", false},
        {"lnk/../n3.pdf", "other/n3.pdf", true},
        {"lnk/f.svg", "other/sub/f.svg", true},
        {"lnk", "other/sub/", true},
        // Links to a file not yet there: the file they would make.
        {"alink.tex", "a.pdf", true},
        {"chain.tex", "a.pdf", true},
        {"chain.tex", "alink.tex", true},
        {"alink.tex", "b.pdf", false},
        // Folders not yet made, as the run would make them.
        {"new/a.svg", "new/./a.svg", true},
        {"new/sub/../a.svg", "new/a.svg", true},
        {"new/a.svg", "new/b.svg", false},
        {"new/a.svg", "a.svg", false},
        {"lnk/new/a.svg", "other/sub/new/a.svg", true},
        // A loop of links names no file, and ends.
        {"loop1", "x", false},
        {"loop1", "loop2", false},
    };
    for (const Case& c : cases) {
        const QString first = dir.filePath(QString::fromUtf8(c.first));
        const QString second = dir.filePath(QString::fromUtf8(c.second));
        EXPECT_EQ(SameFile(first, second), c.same) << c.first << " and " << c.second;
        EXPECT_EQ(SameFile(second, first), c.same) << c.second << " and " << c.first;
    }
    // Nothing was made by asking.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("new"))));
}

TEST(FileIdentity, StandardOutputByAnyName)
{
    // Whatever standard output is open on here (a pipe, a file, a
    // terminal): "-", /dev/stdout and /proc/self/fd/1 are it.
    EXPECT_TRUE(SameFile(QStringLiteral("-"), QStringLiteral("/dev/stdout")));
    EXPECT_TRUE(SameFile(QStringLiteral("-"), QStringLiteral("/proc/self/fd/1")));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    EXPECT_FALSE(SameFile(QStringLiteral("-"), QDir(scratch.path()).filePath(QStringLiteral("out.tex"))));
}

TEST(FileIdentity, RefusalNamesTheFirstTwoThatAreOneFile)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    const QString report = dir.filePath(QStringLiteral("r.pdf"));
    const QString svg = dir.filePath(QStringLiteral("s/range1.svg"));
    EXPECT_TRUE(RefusalOfOneFileTwice({report, svg, dir.filePath(QStringLiteral("r.tex"))}).isEmpty());
    const QString twice = RefusalOfOneFileTwice({report, svg, dir.filePath(QStringLiteral("s/x/../range1.svg"))});
    EXPECT_TRUE(twice.contains(svg) && twice.contains(QStringLiteral("s/x/../range1.svg")) && !twice.contains(report))
        << twice.toStdString();
    EXPECT_FALSE(RefusalOfOneFileTwice({report, report}).isEmpty());
    // A file not yet there as the folder of another, by any spelling.
    const QString folder = RefusalOfOneFileTwice({dir.filePath(QStringLiteral("s/./x/..")), svg});
    EXPECT_TRUE(folder.contains(QStringLiteral("s/./x/..")) && folder.contains(svg)) << folder.toStdString();
    EXPECT_TRUE(RefusalOfOneFileTwice({dir.filePath(QStringLiteral("s/range")), svg}).isEmpty());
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
