// SPDX-License-Identifier: MIT
// A fresh window per test, shown offscreen, with services of the test's own:
// errors recorded instead of shown in a modal box, a save or print dialog
// that fails the test unless the test answers it, and a screen reader that
// listens only when the test says so. Nothing is changed for other tests.
#pragma once

#include "documents/windowservices.h"
#include "tests/support/controls.h"
#include "window/mainwindow.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nash2x2::testsupport {

struct ShownError {
    QString caption;
    QString message;
};

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture()
    {
        services_.displayError = [this](const QString& caption, const QString& message) {
            errors_.push_back({caption, message});
        };
        services_.saveFile = [](QWidget*, const QString& caption, const QString&, const QStringList&, QString*) {
            ADD_FAILURE() << "a save dialog opened: " << caption.toStdString();
            return QString();
        };
        services_.choosePrinter = [](QPrinter&, QWidget*) {
            ADD_FAILURE() << "a print dialog opened";
            return false;
        };
        services_.assistiveTechnologyActive = [this] { return screenReader_; };
    }

    // A test that answers a dialog sets services_ before this runs.
    void SetUp() override
    {
        window_ = std::make_unique<MainWindow>(services_);
        c_ = FindControls(*window_);
        ASSERT_TRUE(AllFound(c_)) << "a control is missing its name";
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void TearDown() override { window_.reset(); }

    // Clicks like a user: through the event loop.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void SetPayoffs(const std::array<const char*, 7>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            c_.payoffEdits[i]->setText(QString::fromUtf8(texts[i]));
    }

    [[nodiscard]] bool Shown(const QWidget* control) const { return control->isVisibleTo(window_.get()); }

    // Input mode or result mode, as the controls' states say; fails the test
    // when they say neither.
    [[nodiscard]] bool InResultMode() const
    {
        const WindowControls& w = c_;
        const bool result = Shown(w.listingPanel);
        for (QLineEdit* edit : w.payoffEdits)
            EXPECT_EQ(edit->isEnabled(), !result) << edit->objectName().toStdString();
        EXPECT_FALSE(w.parameterEdit->isEnabled());
        for (QPushButton* button : {w.playerOneViewButton, w.responseViewButtons[0], w.responseViewButtons[1],
                 w.responseViewButtons[2], w.exploreButton}) {
            EXPECT_EQ(Shown(button), result) << button->objectName().toStdString();
            if (result) {
                EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
            }
        }
        for (QPushButton* button : {w.aboutButton, w.exitButton, w.calculateButton, w.changeDataButton})
            EXPECT_TRUE(Shown(button) && button->isEnabled()) << button->objectName().toStdString();
        if (!result) {
            for (QLabel* label : w.PStarLabels())
                EXPECT_FALSE(Shown(label)) << label->objectName().toStdString();
        }
        return result;
    }

    // The decimal separator the listing uses here.
    static QString Separator() { return QLocale::system().decimalPoint(); }

    WindowServices services_;
    bool screenReader_ = false; // what the services answer when asked
    std::unique_ptr<MainWindow> window_;
    WindowControls c_; // the window's controls, found by their names
    std::vector<ShownError> errors_;
};

} // namespace nash2x2::testsupport
