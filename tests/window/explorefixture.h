// SPDX-License-Identifier: MIT
// A fresh explorer per test, shown and active, with settings of the tests'
// own, and its controls found by object name.
#pragma once

#include "explorer/explorewindow.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nash2x2::testsupport {

class ExploreFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override
    {
        ClearSettings();
        window_ = Open();
    }

    static void ClearSettings()
    {
        QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2")).clear();
    }

    // Shows `window` and waits until it is the active window.
    static void ShowActive(ExploreWindow& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static std::unique_ptr<ExploreWindow> Open()
    {
        auto window = std::make_unique<ExploreWindow>();
        ShowActive(*window);
        return window;
    }

    template <typename Control = QWidget> Control* Find(const char* name) const
    {
        auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    std::unique_ptr<ExploreWindow> window_;
};

} // namespace nash2x2::testsupport
