// SPDX-License-Identifier: MIT
// What a desktop program owes its users beyond the layout: names for screen
// readers, the keyboard, sharp diagrams on high-resolution screens, copying
// a diagram.
#include "tests/window/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

namespace nash2x2 {
namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

using AccessibilityTest = testsupport::WindowFixture;

TEST_F(AccessibilityTest, EveryControlHasARussianNameOrItsText)
{
    for (QWidget* control : form_->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!name.contains(QRegularExpression(QStringLiteral("^(Label|Edit|Button|Panel|Image|Memo)\\d+$"))))
            continue; // the toolkit's own parts of a control
        SCOPED_TRACE(name.toStdString());
        const QString spoken = AccessibleName(control);
        const auto* label = qobject_cast<QLabel*>(control);
        if (label) {
            EXPECT_EQ(
                spoken, label->text() == QStringLiteral("____") ? QStringLiteral("дробная черта") : label->text());
            continue;
        }
        EXPECT_FALSE(spoken.isEmpty());
        if (qobject_cast<QPushButton*>(control)) {
            EXPECT_FALSE(spoken.contains(QLatin1Char('&')));
            continue;
        }
        EXPECT_TRUE(HasCyrillic(spoken)) << spoken.toStdString();
    }
    EXPECT_EQ(AccessibleName(form_->Edit1), QStringLiteral("S11, S21: выигрыш игрока 1"));
    EXPECT_EQ(AccessibleName(form_->Edit8), QStringLiteral("S12, S22: выигрыш игрока 2, параметр n"));
    EXPECT_EQ(AccessibleName(form_->Button6), QStringLiteral("Выход"));
    EXPECT_EQ(AccessibleName(form_->Button7), QStringLiteral("Расчет"));
    for (ImageBox* image : {form_->Image1, form_->Image2, form_->Image3, form_->Image4}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(image);
        ASSERT_NE(accessible, nullptr);
        EXPECT_TRUE(accessible->text(QAccessible::Description).contains(QStringLiteral("наилучший ответ")));
    }
}

// Tab from the first field reaches every control the user can use, in the
// layout's order, and comes back round.
TEST_F(AccessibilityTest, TabReachesEveryControlInOrder)
{
    const auto walk = [this] {
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        QWidget* first
            = form_->isEnabled() && form_->Edit1->isEnabled() ? static_cast<QWidget*>(form_->Edit1) : form_->Button1;
        first->setFocus(Qt::TabFocusReason);
        std::vector<QString> visited = {QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first)
                break;
            visited.push_back(QApplication::focusWidget()->objectName());
        }
        return visited;
    };
    Click(form_->Button5); // the about panel's button joins in
    const std::vector<QString> input = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button5",
        "Button6", "Button7", "Button8", "Button9"};
    EXPECT_EQ(walk(), input);
    Click(form_->Button7);
    const std::vector<QString> result
        = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9", "Memo2"};
    EXPECT_EQ(walk(), result);
}

using HighDpiTest = testsupport::WindowFixture;

// Run with QT_SCALE_FACTOR=2 and 1.5 too. At a whole factor each raster
// pixel must be a block of one colour on the screen; at any factor every
// screen pixel must take the colour of a raster pixel it covers, never a
// blend of neighbours.
TEST_F(HighDpiTest, DiagramsStaySharp)
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    const double ratio = form_->devicePixelRatioF();
    if (!factor.isEmpty()) {
        EXPECT_EQ(ratio, factor.toDouble());
    }
    Click(form_->Button7);
    Click(form_->Button4);
    const QImage raster = form_->Image4->Drawing().Image();
    const QImage shown = form_->Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(qRound(198 * ratio), qRound(198 * ratio)));
    const bool whole = ratio == std::floor(ratio);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const int sx = std::min(197, int(x / ratio));
            const int sy = std::min(197, int(y / ratio));
            if (whole) {
                ASSERT_EQ(shown.pixel(x, y), raster.pixel(sx, sy)) << x << "," << y;
                continue;
            }
            bool covered = false;
            for (int dy = -1; dy <= 1 && !covered; ++dy)
                for (int dx = -1; dx <= 1 && !covered; ++dx)
                    covered = raster.valid(sx + dx, sy + dy) && shown.pixel(x, y) == raster.pixel(sx + dx, sy + dy);
            ASSERT_TRUE(covered) << x << "," << y;
        }
    }
    // The layout scales with the screen, in logical pixels.
    EXPECT_EQ(form_->Panel4->geometry(), QRect(240, 392, 200, 200));
}

using CopyTest = testsupport::WindowFixture;

TEST_F(CopyTest, ContextMenuCopiesTheDiagram)
{
    Click(form_->Button7);
    Click(form_->Button3);
    EXPECT_EQ(form_->Image3->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> actions = form_->Image3->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Копировать рисунок"));
    actions[0]->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, form_->Image3->Drawing().Image());
    EXPECT_NE(copied, form_->Image1->Drawing().Image()); // this diagram, not another
}

TEST_F(CopyTest, WindowHasTheProgramsIcon)
{
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
}

} // namespace
} // namespace nash2x2
