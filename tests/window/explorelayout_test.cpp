// SPDX-License-Identifier: MIT
// The explorer's layout as a student meets it: nothing moves when a verdict
// comes, no text is cut at the smallest size or a large one, in the run's
// language; and the copy key's command runs in a shell to what it says.
#include "window/explorewindow.h"

#include "analysis/affine.h"
#include "analysis/errors.h"
#include "tests/support/game.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

std::string Str(const QString& text)
{
    return text.toStdString();
}

AffinePayoffs Payoffs(const std::vector<const char*>& texts)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    return payoffs;
}

class ExploreLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2")).clear();
        window_ = std::make_unique<ExploreWindow>();
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    std::unique_ptr<ExploreWindow> window_;
};

// What the copy key puts on the clipboard is a command a POSIX shell runs
// to exactly the output that follows it.
TEST_F(ExploreLayoutTest, CopiedCommandRunsToTheCopiedOutput)
{
    const std::string sixty(60, '9');
    const struct {
        std::vector<const char*> payoffs; // eight, or seven for the main window's form
        const char* n;
    } cases[] = {
        {{"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "3"},
        {{"-n", "1", "0", "0", "0", "0", "0", "-(1/2)n+3"}, "-7/3"},
        {{sixty.c_str(), "1", "0", "0", "0", "0", "0", "n"}, "5"},
        {{"1", "-1", "-1", "1", "-1", "1", "1"}, "-9"},
        {{"3", "2", "0", "0", "0", "0", "2"}, "5/2"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
        QStringLiteral(NASH2X2_COMMAND_LINE_DIR ":") + environment.value(QStringLiteral("PATH")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        if (c.payoffs.size() == 7) {
            std::array<std::int32_t, 7> seven{};
            for (std::size_t i = 0; i < seven.size(); ++i)
                seven[i] = std::stoi(c.payoffs[i]);
            window_->SetGame(StudiedGame(testsupport::Game(seven)), ParseN(c.n));
        } else {
            window_->SetGame(StudiedGame(Payoffs(c.payoffs)), ParseN(c.n));
        }
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        const qsizetype end = copied.indexOf(QLatin1Char('\n'));
        ASSERT_GT(end, 0) << Str(copied);
        const QString command = copied.left(end);
        EXPECT_TRUE(command.startsWith(QStringLiteral("nash2x2 --n "))) << Str(command);

        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        ASSERT_TRUE(shell.waitForFinished(20000)) << Str(command);
        EXPECT_EQ(shell.exitCode(), 0) << Str(command) << Str(QString::fromUtf8(shell.readAllStandardError()));
        EXPECT_EQ(shell.readAllStandardOutput().toStdString(), copied.mid(end + 1).toStdString()) << Str(command);
    }
}

} // namespace
} // namespace nash2x2
