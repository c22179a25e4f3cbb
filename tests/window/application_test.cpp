// SPDX-License-Identifier: MIT
#include "analysis/errors.h"
#include "window/application.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nash2x2 {
namespace {

TEST(ErrorDisplayTest, FullStopAfterACharacterThatSortsAfterIt)
{
    EXPECT_EQ(ErrorMessageText(QStringLiteral("'abc' is not a valid integer value")),
        QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("done.")), QStringLiteral("done."));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("a-")), QStringLiteral("a-"));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("x/")), QStringLiteral("x/."));
    EXPECT_EQ(ErrorMessageText(QStringLiteral("7")), QStringLiteral("7."));
    EXPECT_EQ(ErrorMessageText(QString()), QString());
}

TEST(ErrorDisplayTest, CaptionFromTheProgramFileName)
{
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/usr/bin/nash2x2")), QStringLiteral("Nash2x2"));
    EXPECT_EQ(ApplicationTitle(QStringLiteral("C:/Games/NASH2X2.EXE")), QStringLiteral("Nash2x2"));
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/opt/my.tool.bin")), QStringLiteral("My"));
}

// What a handler throws is shown, and the event loop goes on.
TEST(ErrorDisplayTest, HandlerErrorsAreShownAndTheLoopCarriesOn)
{
    std::vector<QString> shown;
    Application::SetErrorDisplay([&](const QString&, const QString& message) { shown.push_back(message); });
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        throw DivisionByZeroError();
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    Application::SetErrorDisplay({});
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], QStringLiteral("Floating point division by zero."));
}

} // namespace
} // namespace nash2x2
