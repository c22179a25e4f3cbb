// SPDX-License-Identifier: MIT
// What a desktop program owes its users beyond the layout: names for screen
// readers, the keyboard, copying a diagram, the icon.
#include "graphs/appicon.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegion>

#include <cmath>

namespace nash2x2 {
namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

using testsupport::HasCyrillic;
using testsupport::InRunLanguage;
using testsupport::RunLanguage;
using testsupport::Tr;

using AccessibilityTest = testsupport::WindowFixture;

// Russian, or English in the English run.
TEST_F(AccessibilityTest, EveryControlHasANameInTheWindowsLanguageOrItsText)
{
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!name.contains(QRegularExpression(QStringLiteral("^(Label|Edit|Button|Panel|Image|Memo)\\d+$"))))
            continue; // the toolkit's own parts of a control
        SCOPED_TRACE(name.toStdString());
        const QString spoken = AccessibleName(control);
        const auto* label = qobject_cast<QLabel*>(control);
        if (label) {
            EXPECT_EQ(spoken, label->text() == QStringLiteral("____") ? Tr("Layout", "дробная черта") : label->text());
            continue;
        }
        EXPECT_FALSE(spoken.isEmpty());
        if (qobject_cast<QPushButton*>(control)) {
            EXPECT_FALSE(spoken.contains(QLatin1Char('&')));
            continue;
        }
        EXPECT_EQ(HasCyrillic(spoken), RunLanguage() == Language::Russian) << spoken.toStdString();
    }
    EXPECT_EQ(AccessibleName(c_.payoffEdits[0]), Tr("Layout", "S11, S21: выигрыш игрока 1"));
    EXPECT_EQ(AccessibleName(c_.parameterEdit), Tr("Layout", "S12, S22: выигрыш игрока 2, параметр n"));
    EXPECT_EQ(AccessibleName(c_.exitButton), Tr("Layout", "Выход"));
    EXPECT_EQ(AccessibleName(c_.calculateButton), Tr("Layout", "Расчет"));
    for (ImageBox* image : c_.diagrams) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(image);
        ASSERT_NE(accessible, nullptr);
        // The description says what the diagram shows (see accessibility_test.cpp).
        EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith(InRunLanguage("Наилучш", "Best response")));
    }
}

// Tab from the first field reaches every control the user can use, in the
// layout's order, and comes back round.
TEST_F(AccessibilityTest, TabReachesEveryControlInOrder)
{
    const auto walk = [this] {
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QWidget* first = window_->isEnabled() && c_.payoffEdits[0]->isEnabled()
            ? static_cast<QWidget*>(c_.payoffEdits[0])
            : c_.playerOneViewButton;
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
    Click(c_.aboutButton); // the about panel's button joins in
    const std::vector<QString> input = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button5",
        "Button6", "Button7", "Button8", "Button9"};
    EXPECT_EQ(walk(), input);
    Click(c_.calculateButton);
    const std::vector<QString> result = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
        "exploreButton", "Button7", "Button8", "Button9", "Memo2"};
    EXPECT_EQ(walk(), result);
    // Each diagram joins in, after the view buttons, once it shows a view.
    Click(c_.responseViewButtons[1]);
    Click(c_.playerOneViewButton);
    const std::vector<QString> drawn = {"Button1", "Button2", "Button3", "Button4", "Image1", "Image3", "Button5",
        "Button6", "exploreButton", "Button7", "Button8", "Button9", "Memo2"};
    EXPECT_EQ(walk(), drawn);
    Click(c_.changeDataButton);
    EXPECT_EQ(walk(), input);
}

using CopyTest = testsupport::WindowFixture;

TEST_F(CopyTest, ContextMenuCopiesTheDiagramAsSeen)
{
    Click(c_.calculateButton);
    Click(c_.responseViewButtons[2]);
    ImageBox* diagram = c_.diagrams[3];
    EXPECT_EQ(diagram->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> actions = diagram->actions();
    ASSERT_EQ(actions.size(), 2); // copy, then save (tested with saving)
    EXPECT_EQ(actions[0]->text(), Tr("ImageBox", "Копировать рисунок"));
    EXPECT_EQ(actions[1]->text(), Tr("ImageBox", "Сохранить рисунок…"));
    actions[0]->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(198, 198) * diagram->devicePixelRatio());
    // The raster, with the range label and p*'s fraction over it as on
    // screen.
    QRegion labels;
    for (QLabel* label : diagram->parentWidget()->findChildren<QLabel*>()) {
        if (label->isVisible())
            labels += label->geometry().translated(-diagram->pos());
    }
    for (int y = 0; y < copied.height(); ++y) {
        for (int x = 0; x < copied.width(); ++x) {
            if (!labels.contains(QPoint(x, y))) {
                ASSERT_EQ(copied.pixel(x, y), diagram->Drawing().Image().pixel(x, y)) << x << "," << y;
            }
        }
    }
    for (QLabel* label : {c_.rangeLabels[2], c_.pStarNumerator, c_.pStarDenominator}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QRect area = label->geometry().translated(-diagram->pos());
        const QImage text = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(copied.copy(area), text);
        int dark = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                dark += qGray(text.pixel(x, y)) < 128;
        EXPECT_GT(dark, 5); // the text's own pixels
    }
    // Another diagram copies itself, not this one.
    c_.diagrams[0]->actions()[0]->trigger();
    EXPECT_EQ(
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), c_.diagrams[0]->Drawing().Image());
}

TEST_F(CopyTest, WindowHasTheProgramsIcon)
{
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
    // Each size drawn once and kept: asked again, in any order, a size is
    // still its own picture, never one drawn for another size.
    for (const int side : {32, 16, 128, 16, 32, 64}) {
        SCOPED_TRACE(side);
        const QImage shown = QApplication::windowIcon().pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), AppIcon(side).convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
} // namespace nash2x2
