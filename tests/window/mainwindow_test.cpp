// SPDX-License-Identifier: MIT
#include "analysis/sevenpayoffs.h"
#include "graphs/diagrams.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"

#include <ostream>

#include <QFontInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>

#include <memory>
#include <set>
#include <vector>

namespace nash2x2 {
namespace {

using testsupport::RunLanguage;
using testsupport::Tr;
using testsupport::WindowFixture;

// A view button's caption for a range, as this run's window writes it.
QString Caption(const char* range)
{
    return Tr("ControlTexts", "Показать q(p) %1").arg(QString::fromUtf8(range));
}

using LayoutTest = WindowFixture;

TEST_F(LayoutTest, EveryNamedControlHasOneRole)
{
    // Each role found by its name is a different control, and no named
    // control is left without a role.
    const std::vector<QWidget*> roles = testsupport::AllControls(c_);
    const std::set<QWidget*> distinct(roles.begin(), roles.end());
    EXPECT_EQ(distinct.size(), roles.size());
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        if (testsupport::ControlNamePattern().match(control->objectName()).hasMatch()) {
            EXPECT_TRUE(distinct.count(control)) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(window_->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Form1"));
}

// Every control the window has, found by its form name, as users and tools
// see them.
std::vector<QWidget*> NamedControls(const MainWindow& w)
{
    std::vector<QWidget*> all;
    for (QWidget* control : w.findChildren<QWidget*>()) {
        if (testsupport::ControlNamePattern().match(control->objectName()).hasMatch())
            all.push_back(control);
    }
    return all;
}

// Siblings do not overlap, except the labels written over a diagram; every
// control lies inside its parent and shows its whole text.
TEST_F(LayoutTest, NoOverlapEverythingInsideEveryTextFits)
{
    const std::vector<QWidget*> controls = NamedControls(*window_);
    EXPECT_EQ(controls.size(), testsupport::AllControls(c_).size()); // each one has its role
    const auto overDiagram = [this](const QWidget* control) {
        return qobject_cast<const QLabel*>(control)
            && std::count(c_.diagramPanels.begin(), c_.diagramPanels.end(), control->parentWidget());
    };
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        QWidget* parent = control->parentWidget();
        EXPECT_TRUE(parent->rect().contains(control->geometry()));
        for (QWidget* other : controls) {
            if (other == control || other->parentWidget() != parent || overDiagram(control) || overDiagram(other))
                continue;
            EXPECT_FALSE(control->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }
        if (qobject_cast<QLabel*>(control)) {
            EXPECT_GE(control->width(), control->sizeHint().width());
        }
        if (const auto* button = qobject_cast<QPushButton*>(control)) {
            const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
            EXPECT_LE(text + 8, button->width());
        }
    }
    // Labels over a diagram lie on top of it.
    for (QLabel* label : c_.rangeLabels)
        EXPECT_TRUE(label->parentWidget()->children().indexOf(label)
            > label->parentWidget()->children().indexOf(label->parentWidget()->findChild<ImageBox*>()));
}

TEST_F(LayoutTest, FontsAndPanels)
{
    // The families or their stand-ins on this system.
    EXPECT_EQ(window_->font().family(), QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family());
    EXPECT_EQ(window_->font().pixelSize(), 11);
    EXPECT_EQ(c_.heading->font().family(), QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
    EXPECT_EQ(c_.heading->font().pixelSize(), 19);
    for (QFrame* panel : c_.diagramPanels) {
        EXPECT_EQ(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
        EXPECT_EQ(panel->lineWidth(), 1);
        EXPECT_EQ(panel->size(), QSize(200, 200));
    }
    for (ImageBox* diagram : c_.diagrams)
        EXPECT_EQ(diagram->geometry(), QRect(1, 1, 198, 198));
}

TEST_F(LayoutTest, TabOrderFollowsTheRoles)
{
    // Disabled and hidden controls are skipped by the keyboard, so read the
    // chain itself. The diagrams take the focus once they show a view.
    Click(c_.calculateButton);
    for (QPushButton* button : c_.ViewButtons())
        Click(button);
    std::vector<QWidget*> chain;
    QWidget* w = c_.payoffEdits[0];
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != c_.payoffEdits[0]);
    const WindowControls& m = c_;
    std::vector<QWidget*> expected(m.payoffEdits.begin(), m.payoffEdits.end());
    expected.push_back(m.parameterEdit);
    for (QPushButton* button : m.ViewButtons())
        expected.push_back(button);
    expected.insert(expected.end(), m.diagrams.begin(), m.diagrams.end());
    for (QWidget* control : std::initializer_list<QWidget*>{m.aboutButton, m.exitButton, m.exploreButton,
             m.calculateButton, m.changeDataButton, m.creditMemo, m.aboutOkButton, m.listingMemo})
        expected.push_back(control);
    EXPECT_EQ(chain, expected);
}

using StartUpTest = WindowFixture;

TEST_F(StartUpTest, InputModeWithTheInitialGameAndEmptyFrames)
{
    EXPECT_FALSE(InResultMode());
    EXPECT_FALSE(Shown(c_.aboutPanel));
    EXPECT_EQ(c_.parameterEdit->text(), QStringLiteral("n"));
    Canvas empty;
    DrawFrames(empty);
    for (ImageBox* diagram : c_.diagrams) {
        EXPECT_EQ(diagram->Drawing().Image(), empty.Image());
        // Shown unscaled at the top-left.
        EXPECT_EQ(diagram->grab().toImage().convertToFormat(QImage::Format_RGB32), empty.Image());
    }
    // Empty range labels paint nothing over their diagrams.
    for (QLabel* label : c_.rangeLabels) {
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_FALSE(label->autoFillBackground());
    }
}

TEST_F(StartUpTest, AboutTextAndMemos)
{
    const QStringList lines = c_.creditMemo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    // The fixed lines as written, around the maker's name and address.
    const QStringList credit
        = Tr("Layout", "Программу разработал\n%1\nДля заказа разработки \nпрограмм обращайтесь\n         на почту \n%2")
              .split(QLatin1Char('\n'));
    ASSERT_EQ(credit.size(), 6);
    if (RunLanguage() == Language::Russian) {
        EXPECT_EQ(credit[0], QStringLiteral("Программу разработал"));
    }
    EXPECT_EQ(lines[0], credit[0]);
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], credit[2]);
    EXPECT_EQ(lines[3], credit[3]);
    EXPECT_EQ(lines[4], credit[4]);
    EXPECT_TRUE(lines[5].contains(QLatin1Char('@')));
    EXPECT_FALSE(c_.creditMemo->isEnabled());
    for (QPlainTextEdit* memo : {c_.creditMemo, c_.listingMemo}) {
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    // The whole credit shows: no line is wrapped away or scrolled out.
    Click(c_.aboutButton);
    QApplication::processEvents();
    EXPECT_EQ(c_.creditMemo->document()->lineCount(), 6);
    EXPECT_EQ(c_.creditMemo->verticalScrollBar()->maximum(), 0);
}

using CalculateTest = WindowFixture;

TEST_F(CalculateTest, InitialTextsGiveTheListingAndResultMode)
{
    Click(c_.calculateButton);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(InResultMode());
    EXPECT_EQ(c_.listingMemo->toPlainText(),
        QStringLiteral("E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<19\n"
                       "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=19\n"
                       "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [(n-19)/(n+1);1]),           n>19"));
    EXPECT_EQ(c_.responseViewButtons[0]->text(), Caption("n<19"));
    EXPECT_EQ(c_.responseViewButtons[1]->text(), Caption("n=19"));
    EXPECT_EQ(c_.responseViewButtons[2]->text(), Caption("n>19"));
    const SevenPayoffs expected{10, 20, 0, 0, 10, 19, 15};
    EXPECT_EQ(window_->State(), expected);

    // Again in result mode: same texts, same listing, still result mode.
    c_.listingMemo->setPlainText(QStringLiteral("edited"));
    Click(c_.calculateButton);
    EXPECT_TRUE(InResultMode());
    EXPECT_TRUE(c_.listingMemo->toPlainText().startsWith(QStringLiteral("E=  (p*s11")));
}

TEST_F(CalculateTest, ListingIsReadOnlySelectableAndScrollsWhenLong)
{
    QPlainTextEdit* memo = c_.listingMemo;
    Click(c_.calculateButton);
    QApplication::processEvents();
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible()); // three short lines fit
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    // A listing with long fractions: its end is out of sight until scrolled to.
    Click(c_.changeDataButton);
    SetPayoffs({"2147483647", "-1", "-1000000000", "0", "2147483647", "-2147483647", "-1000000000"});
    Click(c_.calculateButton);
    QApplication::processEvents();
    QScrollBar* bar = memo->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    bar->setValue(bar->minimum());
    EXPECT_FALSE(memo->viewport()->rect().contains(memo->cursorRect(end)));
    bar->setValue(bar->maximum());
    EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect(end)));
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("n>-2147483647")));
}

TEST_F(CalculateTest, QStarInTheUsersLocale)
{
    const QString separator = Separator();
    SetPayoffs({"8", "5", "0", "2", "1", "4", "3"}); // in the family, q* = 3/10
    Click(c_.calculateButton);
    EXPECT_TRUE(c_.listingMemo->toPlainText().contains(QStringLiteral("q [0;0") + separator + QStringLiteral("3]")))
        << c_.listingMemo->toPlainText().toStdString();
    Click(c_.changeDataButton);
    SetPayoffs({"1", "-1", "-1", "1", "-1", "1", "1"}); // matching pennies
    Click(c_.calculateButton);
    EXPECT_TRUE(c_.listingMemo->toPlainText().contains(QStringLiteral("q=0") + separator + QStringLiteral("5)")));
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("ru")) {
        EXPECT_EQ(separator, QStringLiteral(","));
    }
    if (locale.isEmpty() || locale == "C" || locale.startsWith("en")) {
        EXPECT_EQ(separator, QStringLiteral("."));
    }
}

// Games whose q* has no value used to stop with an arithmetic error; every
// set of seven whole numbers now gets its listing.
TEST_F(CalculateTest, EveryWholeNumberGameIsCalculated)
{
    const std::array<const char*, 7> games[] = {
        {"0", "2", "0", "1", "1", "0", "1"}, // in the family, a + c = 0: block L
        {"10", "20", "5", "0", "5", "19", "0"}, // a = -c
        {"4", "20", "3", "0", "4", "19", "3"}, // a = c = 0
        {"0", "0", "0", "0", "0", "0", "0"},
        {"-2147483648", "2147483647", "2147483647", "-2147483648", "2147483647", "-2147483648", "-2147483648"},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game[0]);
        Click(c_.changeDataButton);
        SetPayoffs(game);
        Click(c_.calculateButton);
        EXPECT_TRUE(errors_.empty());
        EXPECT_TRUE(InResultMode());
        EXPECT_EQ(c_.listingMemo->toPlainText().count(QLatin1Char('\n')), 2);
    }
    SetPayoffs({"0", "2", "0", "1", "1", "0", "1"});
    Click(c_.changeDataButton);
    Click(c_.calculateButton);
    EXPECT_TRUE(c_.listingMemo->toPlainText().startsWith(QStringLiteral("E=  (s12; s21),")));
}

struct FailureCase {
    const char* name;
    std::array<const char*, 7> texts;
    const char* message;
    std::size_t field; // the one that failed
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class CalculateFailureTest : public WindowFixture, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(CalculateFailureTest, ShowsTheMessageAndPointsAtTheField)
{
    const FailureCase& c = GetParam();
    SetPayoffs(c.texts);
    c_.listingMemo->setPlainText(QStringLiteral("before"));
    Click(c_.calculateButton);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].message, QString::fromUtf8(c.message));
    EXPECT_EQ(errors_[0].caption, QStringLiteral("Window_tests"));
    EXPECT_FALSE(InResultMode());
    EXPECT_EQ(c_.listingMemo->toPlainText(), QStringLiteral("before"));
    EXPECT_EQ(c_.responseViewButtons[0]->text(), QStringLiteral("Button2"));
    // The field that failed has the focus, its whole text selected for
    // retyping.
    QLineEdit* failed = c_.payoffEdits[c.field];
    EXPECT_EQ(window_->focusWidget(), failed);
    EXPECT_EQ(failed->selectedText(), failed->text());
    // Payoffs before the failing field are read, the rest keep their values.
    const SevenPayoffs& s = window_->State();
    for (std::size_t i = 0; i < PayoffFields.size(); ++i) {
        const std::int32_t expected = i < c.field ? c_.payoffEdits[i]->text().toInt() : 0;
        EXPECT_EQ(s.*PayoffFields[i], expected) << "field " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, CalculateFailureTest,
    ::testing::Values(FailureCase{"LettersInTheThirdField", {"10", "20", "abc", "0", "10", "19", "15"},
                          "'abc' is not a valid integer value.", 2},
        FailureCase{"CyrillicInTheFifthField", {"10", "20", "0", "0", "десять", "19", "15"},
            "'десять' is not a valid integer value.", 4},
        FailureCase{"EmptyFirstField", {"", "2", "3", "4", "5", "19", "15"}, "'' is not a valid integer value.", 0},
        FailureCase{"TooLargeLastField", {"1", "2", "3", "4", "5", "6", "2147483648"},
            "'2147483648' is not a valid integer value.", 6}),
    [](const auto& info) { return std::string(info.param.name); });

using ChangeDataTest = WindowFixture;

TEST_F(ChangeDataTest, AfterAllViewsGivesEmptyFramesAndInputMode)
{
    Click(c_.calculateButton);
    for (QPushButton* button : c_.ViewButtons())
        Click(button);
    ASSERT_TRUE(Shown(c_.pStarNumerator));
    ASSERT_EQ(c_.rangeLabels[0]->text(), QStringLiteral("n<19"));
    Click(c_.changeDataButton);

    EXPECT_FALSE(InResultMode());
    Canvas empty;
    DrawFrames(empty);
    for (ImageBox* diagram : c_.diagrams)
        EXPECT_EQ(diagram->Drawing().Image(), empty.Image());
    // Nothing on screen describes the game just left: the range labels are
    // empty and paint nothing over the empty frames.
    for (QLabel* label : c_.rangeLabels) {
        EXPECT_TRUE(label->text().isEmpty());
        const QRect area = label->geometry().intersected(c_.diagrams[0]->geometry());
        const QImage shown = label->parentWidget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, empty.Image().copy(area.translated(-1, -1))) << label->objectName().toStdString();
    }
    EXPECT_FALSE(c_.listingMemo->toPlainText().isEmpty()); // kept, only hidden
    EXPECT_EQ(c_.responseViewButtons[0]->text(), Caption("n<19"));

    // A new calculation with other payoffs shows the new listing and
    // captions, and no old label.
    c_.payoffEdits[5]->setText(QStringLiteral("-2"));
    Click(c_.calculateButton);
    EXPECT_TRUE(InResultMode());
    EXPECT_TRUE(c_.listingMemo->toPlainText().endsWith(QStringLiteral("n>-2")));
    EXPECT_EQ(c_.responseViewButtons[0]->text(), Caption("n<-2"));
    EXPECT_TRUE(c_.rangeLabels[0]->text().isEmpty());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(ChangeDataTest, InInputModeOnlyRedraws)
{
    // Every diagram is painted again with the empty frame; the typed payoffs
    // and everything else stay as they were.
    c_.payoffEdits[2]->setText(QStringLiteral("abc"));
    QCoreApplication::processEvents();
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (ImageBox* diagram : c_.diagrams) {
        counters.push_back(std::make_unique<PaintCounter>());
        diagram->installEventFilter(counters.back().get());
    }
    Click(c_.changeDataButton);
    QCoreApplication::processEvents();

    EXPECT_FALSE(InResultMode());
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(c_.payoffEdits[2]->text(), QStringLiteral("abc"));
    Canvas empty;
    DrawFrames(empty);
    for (std::size_t i = 0; i < c_.diagrams.size(); ++i) {
        EXPECT_GE(counters[i]->count, 1) << "not redrawn: " << i;
        const QImage shown = c_.diagrams[i]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, empty.Image().convertToFormat(QImage::Format_RGB32)) << i;
    }
}

using AboutTest = WindowFixture;

TEST_F(AboutTest, ShowsAndHidesThePanelWhateverTheMode)
{
    for (const bool calculate : {false, true}) {
        if (calculate)
            Click(c_.calculateButton);
        Click(c_.aboutButton);
        EXPECT_TRUE(Shown(c_.aboutPanel));
        EXPECT_EQ(InResultMode(), calculate);
        Click(c_.aboutOkButton);
        EXPECT_FALSE(Shown(c_.aboutPanel));
        EXPECT_EQ(InResultMode(), calculate);
    }
}

using ExitTest = WindowFixture;

TEST_F(ExitTest, ExitButtonClosesTheWindow)
{
    EXPECT_EQ(c_.exitButton->text(), Tr("Layout", "Вы&xод"));
    Click(c_.exitButton);
    EXPECT_FALSE(window_->isVisible());
}

} // namespace
} // namespace nash2x2
