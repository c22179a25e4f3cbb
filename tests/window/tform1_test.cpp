// SPDX-License-Identifier: MIT
#include "graphs/diagrams.h"
#include "tests/window/windowfixture.h"

#include <ostream>

#include <QFontInfo>
#include <QKeySequence>
#include <QLocale>

namespace nash2x2 {
namespace {

using testsupport::WindowFixture;

// Pins down the window from its start-up look to its closing. The start-up tests compare the
// controls with a table and check fonts, tab order and the empty diagrams. Later tests click
// Button7 to calculate, Button8 to return to input, Button5 and Button9 to open and close the
// about panel, and Button6 or Alt+X to exit. They read the outcome back from form_, from
// InResultMode and from errors_, which collects the reported messages.
struct ControlCase {
    const char* name;
    const char* className;
    // Object name of the direct parent; the position in geometry is relative to it.
    const char* parent;
    QRect geometry; // for labels, which fit their text, only the position counts
    // A null pointer skips the comparison, while "" demands an empty text.
    const char* text;
    // The control's own flag, not whether it can be seen on screen: Button9 is true here although
    // its parent Panel5 starts hidden.
    bool visible;
    bool enabled;
};

// An image sits inside its panel's one-pixel frame: 1 + 198 + 1 makes the panel's 200, in line
// with the lineWidth of 1 checked below.
const ControlCase controls[] = {
    {"Label1", "QLabel", "Form1", {40, 24, 241, 21}, "Введите  параметры для игры", true, true},
    {"Label2", "QLabel", "Form1", {24, 88, 19, 13}, "S11", true, true},
    {"Label3", "QLabel", "Form1", {24, 120, 19, 13}, "S12", true, true},
    {"Label4", "QLabel", "Form1", {112, 56, 19, 13}, "S21", true, true},
    {"Label5", "QLabel", "Form1", {232, 56, 19, 13}, "S22", true, true},
    {"Edit1", "QLineEdit", "Form1", {72, 80, 40, 21}, "10", true, true},
    {"Edit2", "QLineEdit", "Form1", {128, 80, 40, 21}, "20", true, true},
    {"Edit3", "QLineEdit", "Form1", {200, 80, 40, 21}, "0", true, true},
    {"Edit4", "QLineEdit", "Form1", {256, 80, 40, 21}, "0", true, true},
    {"Edit5", "QLineEdit", "Form1", {72, 119, 40, 21}, "10", true, true},
    {"Edit6", "QLineEdit", "Form1", {128, 119, 40, 21}, "19", true, true},
    {"Edit7", "QLineEdit", "Form1", {200, 117, 40, 21}, "15", true, true},
    {"Edit8", "QLineEdit", "Form1", {256, 117, 40, 21}, "n", true, false},
    {"Button1", "QPushButton", "Form1", {464, 184, 150, 25}, "Показать p(q)", false, true},
    {"Button2", "QPushButton", "Form1", {464, 216, 150, 25}, "Button2", false, false},
    {"Button3", "QPushButton", "Form1", {464, 248, 150, 25}, "Button3", false, false},
    {"Button4", "QPushButton", "Form1", {464, 280, 150, 25}, "Показать q(p)", false, false},
    {"Panel1", "QFrame", "Form1", {24, 184, 200, 200}, nullptr, true, true},
    {"Image1", "QWidget", "Panel1", {1, 1, 198, 198}, nullptr, true, true},
    {"Panel2", "QFrame", "Form1", {240, 184, 200, 200}, nullptr, true, true},
    {"Image2", "QWidget", "Panel2", {1, 1, 198, 198}, nullptr, true, true},
    {"Label6", "QLabel", "Panel2", {48, 16, 3, 13}, "", true, true},
    {"Panel3", "QFrame", "Form1", {24, 392, 200, 200}, nullptr, true, true},
    {"Image3", "QWidget", "Panel3", {1, 1, 198, 198}, nullptr, true, true},
    {"Label7", "QLabel", "Panel3", {48, 16, 3, 13}, "", true, true},
    {"Panel4", "QFrame", "Form1", {240, 392, 200, 200}, nullptr, true, true},
    {"Image4", "QWidget", "Panel4", {1, 1, 198, 198}, nullptr, true, true},
    {"Label8", "QLabel", "Panel4", {69, 51, 12, 13}, "p=", false, true},
    {"Label9", "QLabel", "Panel4", {87, 45, 24, 13}, "____", false, true},
    {"Label10", "QLabel", "Panel4", {87, 42, 38, 13}, "Label10", false, true},
    {"Label11", "QLabel", "Panel4", {88, 59, 38, 13}, "Label11", false, true},
    {"Label12", "QLabel", "Panel4", {64, 16, 3, 13}, "", true, true},
    {"Button5", "QPushButton", "Form1", {464, 312, 150, 25}, "О программе", true, true},
    {"Button6", "QPushButton", "Form1", {464, 344, 150, 25}, "Вы&xод", true, true},
    {"Button7", "QPushButton", "Form1", {24, 152, 129, 25}, "Расчет", true, true},
    {"Button8", "QPushButton", "Form1", {160, 152, 137, 25}, "Изменить данные", true, true},
    {"Panel5", "QFrame", "Form1", {456, 408, 161, 185}, nullptr, false, true},
    {"Memo1", "QPlainTextEdit", "Panel5", {8, 13, 133, 129}, nullptr, true, false},
    {"Button9", "QPushButton", "Panel5", {48, 144, 75, 25}, "Ok", true, true},
    {"Panel6", "QFrame", "Form1", {304, 16, 313, 161}, nullptr, false, true},
    {"Label13", "QLabel", "Panel6", {72, 0, 106, 13}, "Равновесие по Нэшу", true, true},
    {"Memo2", "QPlainTextEdit", "Panel6", {0, 24, 305, 97}, "", true, true},
};

// Each qobject_cast gives null for a control of another class, so the first match decides which
// text property is read.
QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    // Frames and image boxes carry no text. Their rows hold a null text, so the table test does
    // not ask for it.
    return {};
}

using StartUpTest = WindowFixture;

TEST_F(StartUpTest, EveryControlAsLaidOut)
{
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.name);
        auto* control = form_->findChild<QWidget*>(QString::fromLatin1(c.name));
        // Ends the test at a missing control, because the lines below dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->inherits(c.className));
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(control->pos(), c.geometry.topLeft());
        if (!control->inherits("QLabel")) {
            EXPECT_EQ(control->size(), c.geometry.size());
        } else {
            // A label grows with its text and with the font the system supplies, so the table
            // gives a lower bound for its width.
            EXPECT_GE(control->width(), c.geometry.width());
        }
        if (c.text) {
            EXPECT_EQ(TextOf(control), QString::fromUtf8(c.text));
        }
        // isHidden reads the control's own flag. isVisible would also depend on the parents and
        // would fail for the children of Panel5 and Panel6.
        EXPECT_EQ(!control->isHidden(), c.visible);
        EXPECT_EQ(control->isEnabled(), c.enabled);
    }
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Form1"));
    // The families or their stand-ins on this system.
    EXPECT_EQ(form_->font().family(), QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family());
    // Qt reports -1 here for a font sized in points, so this also proves that the size was set in
    // pixels.
    EXPECT_EQ(form_->font().pixelSize(), 11);
    EXPECT_EQ(form_->Label1->font().family(), QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
    EXPECT_EQ(form_->Label1->font().pixelSize(), 19);
    EXPECT_EQ(form_->Panel1->frameStyle(), QFrame::Panel | QFrame::Raised);
    EXPECT_EQ(form_->Panel1->lineWidth(), 1);
    EXPECT_FALSE(InResultMode());
}

TEST_F(StartUpTest, AboutTextAndMemos)
{
    const QStringList lines = form_->Memo1->toPlainText().split(QLatin1Char('\n'));
    // Guards the indexing below, which reaches lines[5].
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Программу разработал"));
    EXPECT_FALSE(lines[1].isEmpty());
    // The trailing space belongs to the expected text.
    EXPECT_EQ(lines[2], QStringLiteral("Для заказа разработки "));
    EXPECT_EQ(lines[3], QStringLiteral("программ обращайтесь"));
    EXPECT_EQ(lines[4], QStringLiteral("         на почту "));
    EXPECT_TRUE(lines[5].contains(QLatin1Char('@')));
    for (QPlainTextEdit* memo : {form_->Memo1, form_->Memo2}) {
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

TEST_F(StartUpTest, TabOrderFollowsTheLayout)
{
    // Disabled and hidden controls are skipped by the keyboard, so read the
    // chain itself.
    std::vector<QString> chain;
    // The focus chain is a ring, so the walk starts at Edit1 and stops on coming back to it. A
    // do-while is needed because the stop condition already holds at the start.
    QWidget* w = form_->Edit1;
    do {
        // Leaves out labels, panels and other widgets in the ring that the Tab key does not stop
        // at.
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != form_->Edit1);
    const std::vector<QString> expected
        = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Button1", "Button2", "Button3",
            "Button4", "Button5", "Button6", "Button7", "Button8", "Memo1", "Button9", "Memo2"};
    EXPECT_EQ(chain, expected);
}

// Checks both the stored drawing and what the widget paints. The grabbed image is converted to
// RGB32 because QImage equality also compares the pixel format.
TEST_F(StartUpTest, FourIdenticalEmptyFrames)
{
    Canvas empty;
    DrawFrames(empty);
    EXPECT_EQ(Margin, 25);
    for (ImageBox* image : {form_->Image1, form_->Image2, form_->Image3, form_->Image4}) {
        EXPECT_EQ(image->Drawing().Image(), empty.Image());
        // Shown unscaled at the top-left.
        EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32), empty.Image());
    }
}

using CalculateTest = WindowFixture;

// Edit6 holds 19, which is the n where the three ranges meet. The bound (n-19)/(n+1) agrees with
// (n-19)/(20-0-19+n), taken from Edit2, Edit4, Edit6 and n.
TEST_F(CalculateTest, InitialTextsGiveTheListingAndResultMode)
{
    Click(form_->Button7);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(InResultMode());
    EXPECT_EQ(form_->Memo2->toPlainText(),
        QStringLiteral("E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<19\n"
                       "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=19\n"
                       "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-19)/(n+1);1]),           n>19"));
    EXPECT_EQ(form_->Button2->text(), QStringLiteral("Показать q(p) n<19"));
    EXPECT_EQ(form_->Button3->text(), QStringLiteral("Показать q(p) n=19"));
    EXPECT_EQ(form_->Button4->text(), QStringLiteral("Показать q(p) n>19"));
    // Agrees with (A22-A12)/(A11-A12-A21+A22): 15/(10-0-10+15) = 1.
    EXPECT_EQ(form_->State().Q, 1.0);

    // Again in result mode: same texts, same listing, still result mode.
    form_->Memo2->setPlainText(QStringLiteral("edited by the user"));
    // The edited memo shows that a second click writes the listing afresh, even though the window
    // is already in result mode.
    Click(form_->Button7);
    EXPECT_TRUE(InResultMode());
    EXPECT_TRUE(form_->Memo2->toPlainText().startsWith(QStringLiteral("E=  (p*s11")));
}

TEST_F(CalculateTest, QStarInTheUsersLocale)
{
    // By the same formula, (3-0)/(8-0-1+3) = 3/10, a value that needs a decimal separator in the
    // listing.
    SetPayoffs({"8", "5", "0", "2", "1", "4", "3"}); // q* = 3/10
    Click(form_->Button7);
    const QString separator = QLocale::system().decimalPoint();
    EXPECT_TRUE(form_->Memo2->toPlainText().contains(QStringLiteral("q [0;0") + separator + QStringLiteral("3]")))
        << form_->Memo2->toPlainText().toStdString();
    // The check above takes its separator from the same locale call, so these branches tie it to a
    // known character where LC_ALL names the language. With other values neither branch applies.
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("ru")) {
        EXPECT_EQ(separator, QStringLiteral(","));
    }
    if (locale == "C" || locale.startsWith("en")) {
        EXPECT_EQ(separator, QStringLiteral("."));
    }
}

// One failing calculation. The expected state shows how far reading got: payoffs before the first
// bad text are stored, and those from it onwards keep their 0.
struct FailureCase {
    const char* name;
    // Texts for Edit1 to Edit7, in that order.
    std::array<const char*, 7> texts;
    const char* message;
    // Payoffs afterwards; the window started with 0 everywhere.
    std::array<std::int32_t, 7> state;

    // GoogleTest finds this by argument lookup and uses it to print the parameter; otherwise it
    // would dump the struct's raw bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

// WindowFixture is already a test fixture, so the parameter comes from WithParamInterface instead
// of a second test base class.
class CalculateFailureTest : public WindowFixture, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(CalculateFailureTest, ShowsTheMessageAndStaysInInputMode)
{
    const FailureCase& c = GetParam();
    SetPayoffs(c.texts);
    // A marker text: if it survives the click, the failed calculation did not touch the listing.
    form_->Memo2->setPlainText(QStringLiteral("before"));
    Click(form_->Button7);
    // Must stop the test when no error arrived, since errors_[0] is read next.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].message, QString::fromUtf8(c.message));
    EXPECT_EQ(errors_[0].caption, QStringLiteral("Window_tests"));
    EXPECT_FALSE(InResultMode());
    EXPECT_EQ(form_->Memo2->toPlainText(), QStringLiteral("before"));
    EXPECT_EQ(form_->Button2->text(), QStringLiteral("Button2"));
    const GameState& s = form_->State();
    // Same order as the edit fields, so the array lines up with the texts of the case.
    const std::array<std::int32_t, 7> got = {s.A11, s.B11, s.A12, s.B12, s.A21, s.B21, s.A22};
    EXPECT_EQ(got, c.state);
    // Holds for the arithmetic failures too: all seven payoffs are stored by then, but no quotient
    // is.
    EXPECT_EQ(s.Q, 0.0);
}

// The first three cases stop at a text that is no integer. The last two parse fully and fail in
// the division: (0-5)/(10-5-5+0) is -5/0, and (3-3)/(4-3-4+3) is 0/0, which have different
// messages. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Failures, CalculateFailureTest,
    ::testing::Values(FailureCase{"LettersInEdit3", {"10", "20", "abc", "0", "10", "19", "15"},
                          "'abc' is not a valid integer value.", {10, 20, 0, 0, 0, 0, 0}},
        FailureCase{"CyrillicInEdit5", {"10", "20", "0", "0", "десять", "19", "15"},
            "'десять' is not a valid integer value.", {10, 20, 0, 0, 0, 0, 0}},
        FailureCase{"EmptyEdit5", {"1", "2", "3", "4", "", "19", "15"}, "'' is not a valid integer value.",
            {1, 2, 3, 4, 0, 0, 0}},
        FailureCase{"ZeroDenominator", {"10", "20", "5", "0", "5", "19", "0"}, "Floating point division by zero.",
            {10, 20, 5, 0, 5, 19, 0}},
        FailureCase{"ZeroOverZero", {"4", "20", "3", "0", "4", "19", "3"}, "Invalid floating point operation.",
            {4, 20, 3, 0, 4, 19, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

using ChangeDataTest = WindowFixture;

TEST_F(ChangeDataTest, AfterAllViewsGivesEmptyFramesAndInputMode)
{
    Click(form_->Button7);
    for (QPushButton* button : {form_->Button1, form_->Button2, form_->Button3, form_->Button4})
        Click(button);
    // Makes sure the views really ran: Label10 starts hidden, and without this the checks after
    // Button8 could pass on a window that never drew anything.
    ASSERT_TRUE(form_->Label10->isVisibleTo(form_.get()));
    Click(form_->Button8);

    EXPECT_FALSE(InResultMode());
    Canvas empty;
    DrawFrames(empty);
    for (ImageBox* image : {form_->Image1, form_->Image2, form_->Image3, form_->Image4})
        EXPECT_EQ(image->Drawing().Image(), empty.Image());
    // The range texts set by the three views are expected to outlast the return to input mode,
    // unlike the drawings.
    EXPECT_EQ(form_->Label6->text(), QStringLiteral("n<19"));
    EXPECT_EQ(form_->Label7->text(), QStringLiteral("n=19"));
    EXPECT_EQ(form_->Label12->text(), QStringLiteral("n>19"));
    for (QLabel* label : {form_->Label6, form_->Label7, form_->Label12})
        EXPECT_TRUE(label->isVisibleTo(form_.get()));
    EXPECT_FALSE(form_->Memo2->toPlainText().isEmpty()); // kept, only hidden
    EXPECT_EQ(form_->Button2->text(), QStringLiteral("Показать q(p) n<19"));
    EXPECT_TRUE(form_->Button2->isEnabled());

    // A new calculation with other payoffs shows the new listing.
    form_->Edit6->setText(QStringLiteral("-2"));
    Click(form_->Button7);
    EXPECT_TRUE(InResultMode());
    // Edit6 moved from 19 to -2, and the boundary between the ranges moves with it.
    EXPECT_TRUE(form_->Memo2->toPlainText().endsWith(QStringLiteral("n>-2")));
    EXPECT_EQ(form_->Label6->text(), QStringLiteral("n<19")); // until the view sets it
}

// Button8 is visible and enabled from the start, so it can be clicked before any calculation.
TEST_F(ChangeDataTest, InInputModeOnlyRedraws)
{
    Click(form_->Button8);
    EXPECT_FALSE(InResultMode());
    EXPECT_TRUE(errors_.empty());
}

using AboutTest = WindowFixture;

TEST_F(AboutTest, ShowsAndHidesThePanelWhateverTheMode)
{
    // Both passes share one window, so the input-mode pass has to come first; the second
    // calculates and then runs in result mode.
    for (const bool calculate : {false, true}) {
        if (calculate)
            Click(form_->Button7);
        Click(form_->Button5);
        EXPECT_TRUE(form_->Panel5->isVisibleTo(form_.get()));
        EXPECT_EQ(InResultMode(), calculate);
        Click(form_->Button9);
        EXPECT_FALSE(form_->Panel5->isVisibleTo(form_.get()));
        EXPECT_EQ(InResultMode(), calculate);
    }
}

using ExitTest = WindowFixture;

TEST_F(ExitTest, AltXClosesTheWindow)
{
    // The & in the button's text marks the letter after it as the mnemonic, which Qt turns into an
    // Alt shortcut.
    EXPECT_EQ(form_->Button6->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    form_->activateWindow();
    // Shortcuts are matched for the active window, so the key press has to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // Through the platform window, where shortcuts are matched.
    QTest::keyClick(form_->windowHandle(), Qt::Key_X, Qt::AltModifier);
    // A button's shortcut presses it visibly first, then clicks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form_->isVisible(); }, 2000));
}

TEST_F(ExitTest, ExitButtonClosesTheWindow)
{
    Click(form_->Button6);
    // A direct click acts at once, so no waiting is needed here as it is for the shortcut.
    EXPECT_FALSE(form_->isVisible());
}

} // namespace
} // namespace nash2x2
