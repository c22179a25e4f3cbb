// SPDX-License-Identifier: MIT
// A fresh window per test, shown offscreen, with the error display replaced
// by a recorder so that an error never opens a modal box.
#pragma once

#include "window/application.h"
#include "window/tform1.h"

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
    void SetUp() override
    {
        errors_.clear();
        Application::SetErrorDisplay([this](const QString& caption, const QString& message) {
            errors_.push_back({caption, message});
        });
        form_ = std::make_unique<TForm1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void TearDown() override
    {
        form_.reset();
        Application::SetErrorDisplay({});
    }

    // Clicks like a user: through the event loop, where errors are caught.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void SetPayoffs(const std::array<const char*, 7>& texts)
    {
        QLineEdit* edits[]
            = {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5, form_->Edit6, form_->Edit7};
        for (std::size_t i = 0; i < texts.size(); ++i)
            edits[i]->setText(QString::fromUtf8(texts[i]));
    }

    // Input mode or result mode, as the controls' states say; fails the test
    // when they say neither.
    [[nodiscard]] bool InResultMode() const
    {
        const TForm1& f = *form_;
        const bool result = f.Panel6->isVisibleTo(form_.get());
        QLineEdit* edits[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7};
        for (QLineEdit* edit : edits)
            EXPECT_EQ(edit->isEnabled(), !result) << edit->objectName().toStdString();
        EXPECT_FALSE(f.Edit8->isEnabled());
        for (QPushButton* button : {f.Button1, f.Button2, f.Button3, f.Button4}) {
            EXPECT_EQ(button->isVisibleTo(form_.get()), result) << button->objectName().toStdString();
            if (result) {
                EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
            }
        }
        for (QPushButton* button : {f.Button5, f.Button6, f.Button7, f.Button8})
            EXPECT_TRUE(button->isVisibleTo(form_.get()) && button->isEnabled()) << button->objectName().toStdString();
        if (!result) {
            for (QLabel* label : {f.Label8, f.Label9, f.Label10, f.Label11})
                EXPECT_FALSE(label->isVisibleTo(form_.get())) << label->objectName().toStdString();
        }
        return result;
    }

    std::unique_ptr<TForm1> form_;
    std::vector<ShownError> errors_;
};

} // namespace nash2x2::testsupport
