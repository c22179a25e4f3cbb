// SPDX-License-Identifier: MIT
// Saving the LaTeX document from a window: the file asked for, the suffix
// added, and a refusal shown rather than written.
#include "documents/latexexport.h"

#include "tests/support/game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace nash2x2 {
namespace {

struct Asked {
    QString path; // what the dialog answers
    QStringList filters;
    QStringList errors;
};

WindowServices Services(Asked& asked)
{
    WindowServices services;
    services.saveFile = [&asked](QWidget*, const QString&, const QString&, const QStringList& filters, QString*) {
        asked.filters = filters;
        return asked.path;
    };
    services.displayError = [&asked](const QString&, const QString& message) { asked.errors << message; };
    return services;
}

const Game Pennies(testsupport::SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1}));

TEST(SaveTikzWithDialog, WritesTheDocumentWithItsSuffix)
{
    const QTemporaryDir folder;
    Asked asked{QDir(folder.path()).filePath(QStringLiteral("pennies")), {}, {}};
    SaveTikzWithDialog(nullptr, Services(asked), Pennies, Rational(0));
    EXPECT_EQ(asked.filters, QStringList{QStringLiteral("LaTeX (*.tex)")});
    EXPECT_TRUE(asked.errors.isEmpty()) << asked.errors.join(QLatin1Char('\n')).toStdString();
    QFile file(asked.path + QStringLiteral(".tex"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    EXPECT_TRUE(document.startsWith("\\documentclass{article}\n"));
    // Matching pennies at n = 0 mixes at p = 1/3, q = 1/2.
    EXPECT_TRUE(document.contains("$p=\\frac{1}{3}$, $q=\\frac{1}{2}$")) << document.toStdString();
    EXPECT_EQ(document.count("% begin\n"), 1);
}

TEST(SaveTikzWithDialog, CancelledWritesNothing)
{
    Asked asked;
    SaveTikzWithDialog(nullptr, Services(asked), Pennies, Rational(0));
    EXPECT_TRUE(asked.errors.isEmpty());
}

TEST(SaveTikz, RefusesAFolderAndKeepsWhatStands)
{
    const QTemporaryDir folder;
    Asked asked{folder.path(), {}, {}};
    // A folder named like a .tex file is refused, not replaced.
    const QString named = QDir(folder.path()).filePath(QStringLiteral("game.tex"));
    ASSERT_TRUE(QDir().mkdir(named));
    asked.path = named;
    SaveTikzWithDialog(nullptr, Services(asked), Pennies, Rational(0));
    ASSERT_EQ(asked.errors.size(), 1);
    EXPECT_TRUE(asked.errors.front().contains(QDir::toNativeSeparators(named)));
    EXPECT_TRUE(QFileInfo(named).isDir());
    // A missing folder: the system's reason, and no file.
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("no/such/game.tex"));
    EXPECT_FALSE(SaveTikz(missing, Pennies, std::nullopt).isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(SaveTikz, WritesEveryRangeWithoutN)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("all.tex"));
    ASSERT_TRUE(SaveTikz(path, Pennies, std::nullopt).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("% begin\n"), static_cast<qsizetype>(Pennies.Analysis().Ranges().size()));
}

} // namespace
} // namespace nash2x2
