// SPDX-License-Identifier: MIT
// The window as a student uses it: the keyboard alone, explanations on
// hover, long numbers and readable greys.
#include "explorer/controltexts.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"
#include "tests/window/windowfixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <cmath>

namespace nash2x2 {
namespace {

class KeyboardTest : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
};

using HoverTest = KeyboardTest;
using testsupport::Hover;
using testsupport::ToolTipWords;
using ContrastTest = KeyboardTest;

TEST_F(KeyboardTest, EnterInAPayoffFieldCalculates)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Click(c_.changeDataButton);
        QLineEdit* edit = c_.payoffEdits[3];
        edit->setFocus();
        QTest::keyClick(edit, key);
        EXPECT_TRUE(InResultMode());
        // The next Enter draws the first diagram; changing the data goes
        // back to the first field.
        EXPECT_EQ(QApplication::focusWidget(), c_.playerOneViewButton);
        QTest::keyClick(c_.playerOneViewButton, key);
        EXPECT_NE(c_.diagrams[0]->Drawing().Image(), c_.diagrams[1]->Drawing().Image());
    }
    Click(c_.changeDataButton);
    EXPECT_EQ(QApplication::focusWidget(), c_.payoffEdits[0]);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(KeyboardTest, EnterOrSpaceOnAFocusedButtonClicksIt)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        c_.calculateButton->setFocus();
        QTest::keyClick(c_.calculateButton, key);
        EXPECT_TRUE(InResultMode()) << key;
        c_.changeDataButton->setFocus();
        QTest::keyClick(c_.changeDataButton, key);
        EXPECT_FALSE(InResultMode()) << key;
    }
    c_.aboutButton->setFocus();
    QTest::keyClick(c_.aboutButton, Qt::Key_Return);
    EXPECT_TRUE(Shown(c_.aboutPanel));
}

// Alt+X quits whatever the keyboard layout: a Russian layout reports the
// key as Ч, and a Greek one as Χ, with the same place on the keyboard. With
// a Russian layout Alt+Х, the letter "Выход" underlines, quits as well.
TEST_F(KeyboardTest, AltXQuitsUnderAnyLayout)
{
    struct Press {
        const char* layout;
        int key;
        QString text;
        quint32 scanCode; // where X sits, as X11 numbers keys; the test platform goes by it too
    };
    const Press presses[] = {
        {"Latin", Qt::Key_X, QStringLiteral("x"), 0},
        {"Russian", 0x0427, QStringLiteral("ч"), 0},
        {"Russian Х", 0x0425, QStringLiteral("х"), 0},
        {"Greek", 0x03A7, QStringLiteral("χ"), 53},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.layout);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QLineEdit* edit = c_.payoffEdits[0];
        edit->setFocus();
        const QString before = edit->text();
        if (press.scanCode == 0) {
            // Through the platform window, where shortcuts are matched first.
            const auto key = static_cast<Qt::Key>(press.key);
            QTest::sendKeyEvent(QTest::Press, window_->windowHandle(), key, press.text, Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, window_->windowHandle(), key, press.text, Qt::AltModifier);
        } else {
            // Testing can give a key its place only by sending it straight to
            // the field, after the shortcuts (none of which matches).
            QKeyEvent event(QEvent::KeyPress, press.key, Qt::AltModifier, press.scanCode, 0, 0, press.text);
            QApplication::sendEvent(edit, &event);
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->isVisible(); }, 2000));
        EXPECT_EQ(edit->text(), before); // nothing typed into the field
    }
    // Another letter with Alt is left to the field.
    window_->show();
    c_.payoffEdits[0]->setFocus();
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Y, Qt::AltModifier, 29, 0, 0, QStringLiteral("y"));
    QApplication::sendEvent(c_.payoffEdits[0], &other);
    QApplication::processEvents();
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(HoverTest, LongNumbersShowTheirSignAndTheirWholeTextOnHover)
{
    QLineEdit* edit = c_.payoffEdits[0];
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "-2147483648");
    EXPECT_EQ(edit->cursorPosition(), 11);
    // A menu of the field's own, or another window, leaves the cursor and the
    // selection as they are, so the menu's Copy copies what was selected.
    edit->setSelection(1, 3);
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &away);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("214")) << reason;
    }
    c_.payoffEdits[1]->setFocus(); // leaving the field for another shows its beginning
    EXPECT_EQ(edit->cursorPosition(), 0);
    const QString shown = Hover(edit).text;
    EXPECT_TRUE(ToolTipWords(shown).startsWith(QStringLiteral("-2147483648\n"))) << shown.toStdString();
    EXPECT_TRUE(ToolTipWords(shown).contains(edit->accessibleDescription()));
    // A number that fits keeps just the explanation.
    EXPECT_EQ(ToolTipWords(Hover(c_.payoffEdits[1]).text), c_.payoffEdits[1]->accessibleDescription());

    c_.payoffEdits[5]->setText(QStringLiteral("-2147483648"));
    Click(c_.calculateButton);
    for (QPushButton* button : c_.responseViewButtons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(ToolTipWords(Hover(button).text).startsWith(button->text() + QLatin1Char('\n')));
    }
}

TEST_F(HoverTest, EveryFieldDiagramAndViewButtonExplainsItself)
{
    using testsupport::InRunLanguage;
    using testsupport::Tr;
    EXPECT_EQ(ToolTipWords(c_.payoffEdits[0]->toolTip()), Tr("Layout", "Выигрыш игрока 1 при (S11, S21)"));
    EXPECT_EQ(ToolTipWords(c_.payoffEdits[3]->toolTip()), Tr("Layout", "Выигрыш игрока 2 при (S11, S22)"));
    EXPECT_EQ(ToolTipWords(c_.payoffEdits[6]->toolTip()), Tr("Layout", "Выигрыш игрока 1 при (S12, S22)"));
    EXPECT_TRUE(ToolTipWords(c_.parameterEdit->toolTip()).contains(QStringLiteral("(S12, S22)")));
    for (QLineEdit* edit : c_.payoffEdits)
        EXPECT_EQ(ToolTipWords(edit->toolTip()), edit->accessibleDescription());
    for (ImageBox* diagram : c_.diagrams) {
        const QString tip = ToolTipWords(diagram->toolTip());
        EXPECT_TRUE(tip.contains(InRunLanguage("Синяя линия", "blue"))) << tip.toStdString();
        EXPECT_TRUE(tip.contains(InRunLanguage("вероятность стратегии S11", "probability of player 1's strategy S11")));
        // Hovering explains the colours; a screen reader hears what is drawn.
        EXPECT_NE(tip, diagram->accessibleDescription());
    }
    for (std::size_t i = 1; i < c_.diagrams.size(); ++i)
        EXPECT_TRUE(ToolTipWords(c_.diagrams[i]->toolTip()).contains(InRunLanguage("красная линия", "red line")));
    for (QPushButton* button : c_.ViewButtons())
        EXPECT_TRUE(ToolTipWords(button->toolTip()).startsWith(InRunLanguage("Рисует", "Draws")))
            << button->objectName().toStdString();
}

// A long hint reads as a paragraph: Qt lays its tooltip out in lines of a
// readable width, never one line across the screen, whatever the language;
// a short one keeps its one line. Every word of the hint is shown. The hint
// of n alone would run about 1000 pixels on one line.
TEST_F(HoverTest, LongHintsWrapAtAReadableWidth)
{
    Click(c_.calculateButton); // the view buttons' hints too
    const QFontMetrics metrics(QToolTip::font());
    const int readable = 400; // pixels: about 65 characters of the tooltip's font
    int wrapped = 0;
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        const QString hint = HintOf(control);
        if (hint.isEmpty() || !TextFits(control))
            continue; // a clipped text leads its tooltip
        SCOPED_TRACE(control->objectName().toStdString());
        const testsupport::ShownToolTip shown = Hover(control);
        EXPECT_EQ(ToolTipWords(shown.text), hint);
        EXPECT_LE(shown.size.width(), readable);
        const int lines = shown.size.height() / metrics.lineSpacing();
        if (metrics.horizontalAdvance(hint) > readable) {
            EXPECT_GE(lines, 2);
            ++wrapped;
        } else if (metrics.horizontalAdvance(hint) < readable / 2) {
            EXPECT_EQ(lines, 1);
        }
    }
    EXPECT_GE(Hover(c_.parameterEdit).size.height() / metrics.lineSpacing(), 3);
    EXPECT_GE(wrapped, 5);
}

// Escape closes the about panel as its Ok does, wherever the focus is.
TEST_F(KeyboardTest, EscapeClosesTheAboutPanel)
{
    for (QWidget* focus : {static_cast<QWidget*>(c_.aboutOkButton), static_cast<QWidget*>(c_.payoffEdits[2])}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        Click(c_.aboutButton);
        ASSERT_TRUE(Shown(c_.aboutPanel));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(Shown(c_.aboutPanel));
    }
    // With the panel closed, Escape changes nothing.
    QTest::keyClick(c_.payoffEdits[2], Qt::Key_Escape);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(InResultMode());
}

// WCAG 2.1 relative luminance and contrast ratio.
double Luminance(QColor colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ContrastTest, GreyedTextIsReadable)
{
    Click(c_.calculateButton); // greys the payoff fields
    std::vector<QWidget*> greyed(c_.payoffEdits.begin(), c_.payoffEdits.end());
    greyed.push_back(c_.parameterEdit);
    greyed.push_back(c_.creditMemo);
    for (QWidget* control : greyed) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_FALSE(control->isEnabled());
        const QPalette& palette = control->palette();
        const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
        const QColor background = palette.color(QPalette::Disabled, control->backgroundRole());
        EXPECT_GE(Contrast(text, background), 4.5)
            << text.name().toStdString() << " on " << background.name().toStdString();
        // Rendered, the text really is that dark (glyph edges are blended).
        const QImage shown = control->grab(control->contentsRect().adjusted(2, 2, -2, -2)).toImage();
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        EXPECT_LE(darkest, qGray(text.rgb()) + 40);
    }
}

} // namespace
} // namespace nash2x2
