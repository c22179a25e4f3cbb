// SPDX-License-Identifier: MIT
#include "documents/windowservices.h"
#include "window/application.h"

#include <gtest/gtest.h>

namespace nash2x2 {
namespace {

// The last character decides: it gets a full stop after it only if its code is above that of '.',
// U+002E.
TEST(ErrorDisplayTest, FullStopAfterACharacterThatSortsAfterIt)
{
    EXPECT_EQ(ErrorMessageText(QStringLiteral("'abc' is not a valid integer value")),
        QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("done.")), QStringLiteral("done."));
    // '-' is U+002D, one below '.', so the text stays as it is; '/' in the next case is U+002F,
    // one above, and gets the stop.
    EXPECT_EQ(ErrorMessageText(QStringLiteral("a-")), QStringLiteral("a-"));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("x/")), QStringLiteral("x/."));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("7")), QStringLiteral("7."));
    // An empty text has no last character to compare and stays empty.
    EXPECT_EQ(ErrorMessageText(QString()), QString());
}

TEST(ErrorDisplayTest, CaptionFromTheProgramFileName)
{
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/usr/bin/nash2x2")), QStringLiteral("Nash2x2"));
    // Letters after the first are lowered, so NASH2X2 gives Nash2x2.
    EXPECT_EQ(ApplicationTitle(QStringLiteral("C:/Games/NASH2X2.EXE")), QStringLiteral("Nash2x2"));
    // The name is cut at its first dot, not its last: my.tool.bin gives My, not My.tool.
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/opt/my.tool.bin")), QStringLiteral("My"));
}

// The caption is the program's title and the message ends with its full
// stop, whatever shows them; each set of services shows its own errors only.
TEST(ErrorDisplayTest, ShowsThroughTheServicesDisplay)
{
    // Both lists are captured by reference, so they are declared before the services whose
    // handlers fill them.
    std::vector<std::pair<QString, QString>> shown;
    std::vector<std::pair<QString, QString>> other;
    WindowServices services;
    services.displayError
        = [&](const QString& caption, const QString& message) { shown.emplace_back(caption, message); };
    WindowServices elsewhere;
    elsewhere.displayError
        = [&](const QString& caption, const QString& message) { other.emplace_back(caption, message); };
    services.ShowError(QStringLiteral("'x' is not a valid integer value"));
    // Stops the test here on a wrong count, since shown[0] is read next.
    ASSERT_EQ(shown.size(), 1u);
    // The caption comes from the test program's own file name, so renaming that program changes
    // it.
    EXPECT_EQ(shown[0].first, QStringLiteral("Window_tests"));
    EXPECT_EQ(shown[0].second, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_TRUE(other.empty());
}

} // namespace
} // namespace nash2x2
