// SPDX-License-Identifier: MIT
// The safe writing on its own, built with Qt Core alone: which file a path
// names, against a folder of links, hard links and folders not yet made
// whose answers are known by construction; a replaced file keeping its
// permissions; a set whose content fails leaving nothing behind.
#include "documents/filetargets.h"
#include "documents/safewriting.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace nash2x2 {
namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

mode_t ModeOf(const QString& path)
{
    struct stat status { };
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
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

TEST(SafeWriting, ReplacedFileKeepsItsPermissionsAndANewOneTakesTheUmask)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    const QString kept = dir.filePath(QStringLiteral("private.tex"));
    Write(kept, "old");
    ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0600), 0);
    ASSERT_EQ(SaveBytes(kept, "new").toStdString(), "");
    EXPECT_EQ(Read(kept), "new");
    EXPECT_EQ(ModeOf(kept), mode_t{0600});

    const mode_t mask = umask(022);
    umask(mask);
    const QString made = dir.filePath(QStringLiteral("made.tex"));
    ASSERT_EQ(SaveBytes(made, "x").toStdString(), "");
    EXPECT_EQ(ModeOf(made), mode_t{0666 & ~mask});
    // No temporary file stays beside them.
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{QStringLiteral("made.tex"), QStringLiteral("private.tex")}));
}

TEST(SafeWriting, SetWhoseContentFailsWritesNothingAndMakesNoFolder)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    Write(dir.filePath(QStringLiteral("a.svg")), "old");
    const auto good = [](QIODevice& device) { return device.write("good") == 4; };
    const auto bad = [](QIODevice&) { return false; };
    for (const QString& folder : {scratch.path(), dir.filePath(QStringLiteral("new/deeper"))}) {
        const QString error = SaveFileSet(folder, {{QStringLiteral("a.svg"), good}, {QStringLiteral("b.svg"), bad}});
        EXPECT_TRUE(error.contains(QStringLiteral("b.svg"))) << error.toStdString();
        EXPECT_EQ(
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("a.svg")})
            << folder.toStdString();
        EXPECT_EQ(Read(dir.filePath(QStringLiteral("a.svg"))), "old");
    }
    // A planted link among the set's names refuses the whole set.
    ASSERT_EQ(symlink("/etc/passwd", QFile::encodeName(dir.filePath(QStringLiteral("b.svg"))).constData()), 0);
    EXPECT_FALSE(
        SaveFileSet(scratch.path(), {{QStringLiteral("a.svg"), good}, {QStringLiteral("b.svg"), good}}).isEmpty());
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("a.svg"))), "old");
}

} // namespace
} // namespace nash2x2
