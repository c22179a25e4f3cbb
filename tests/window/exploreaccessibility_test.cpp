// SPDX-License-Identifier: MIT
// The explorer as a screen reader gets it, read through Qt's own
// accessibility interfaces as the AT-SPI bridge reads them (the events it
// passes on are heard in tests/atspi, on the real bus): what each control is and says before and after each change,
// errors tied to their fields, summaries and verdicts said on the focused control, the slider's value n, the strip as a
// list of ranges, and the keys and focus frames a keyboard user needs.
//
// The game is matching pennies with B22 = n: at n < 1 one mixed equilibrium,
// p = 1/3 (player 2 indifferent: 1 - 2p = p) and q = 1/2 (player 1
// indifferent: 2q - 1 = 1 - 2q), payoffs 0 and 1/3; at n > 1 the pure
// (S12;S22), payoffs 1 and n, as player 2 prefers n to 1 in row S12 and
// player 1 prefers 1 to -1 in column S22.
#include "analysis/texts.h"
#include "explorer/accessibility.h"
#include "explorer/explorewindow.h"
#include "explorer/rangemap.h"
#include "graphs/rationaltext.h"
#include "tests/support/game.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"
#include "tests/window/explorefixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

using testsupport::InRunLanguage;

std::string Str(const QString& text)
{
    return text.toStdString();
}

// The texts a label had each time it appeared, which is when a screen
// reader learns that it shows.
class Appearances : public QObject {
public:
    explicit Appearances(QLabel* label)
        : label_(label)
    {
        label->installEventFilter(this);
    }

    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Show)
            texts << label_->text();
        return false;
    }

private:
    QLabel* label_;
};

double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor color) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ExploreAccessibilityTest : public testsupport::ExploreFixture {
protected:
    // The game and n set before the window shows.
    void SetUp() override
    {
        ClearSettings();
        window_ = std::make_unique<ExploreWindow>();
        window_->SetGame(Game(testsupport::SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1})));
        window_->SetN(3);
        ShowActive(*window_);
    }

    static QAccessibleInterface* Accessible(QObject* object)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(accessible, nullptr);
        return accessible;
    }

    static QString Description(QWidget* control) { return Accessible(control)->text(QAccessible::Description); }

    static void Focus(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus()) << Str(control->objectName());
    }

    // Replaces a field's text as typing does, then Enter.
    static void Enter(QLineEdit* field, const char* text)
    {
        Focus(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromUtf8(text));
        QTest::keyClick(field, Qt::Key_Return);
    }

    [[nodiscard]] QString Verdict() const { return Find<QLabel>("checkVerdict")->text(); }
};

// Each change said on the control that has the focus, in a line with n, the
// range and the equilibria; the control gets its own words back when the
// focus leaves it.
TEST_F(ExploreAccessibilityTest, EachChangeIsSaidWhereTheFocusIs)
{
    struct Case {
        const char* control;
        std::function<void(QWidget*)> act;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"exploreSlider", [](QWidget* slider) { QTest::keyClick(slider, Qt::Key_Up); }, {"n = 4, n>1", "(s12;s22)"}},
        {"exploreSlider", [](QWidget* slider) { QTest::keyClick(slider, Qt::Key_PageDown); },
            {"n = 1, n=1"}}, // the breakpoint below
        {"exploreRanges", [](QWidget* strip) { QTest::keyClick(strip, Qt::Key_Home); }, {"n<1: ", "p=1/3, q=1/2"}},
        {"exploreN", [](QWidget* field) { Enter(static_cast<QLineEdit*>(field), "0"); },
            {"n = 0, n<1: ", "p=1/3, q=1/2"}},
        // B22 = -n: player 2 is indifferent where 1 - 2p = p (-1) + (1 - p) (-3)
        // at n = 3, that is at p = 2/3.
        {"exploreB22", [](QWidget* field) { Enter(static_cast<QLineEdit*>(field), "-n"); },
            {"n = 3, n>-1: ", "p=2/3, q=1/2"}},
        // Player 2 gains 2 by leaving S21 for S22 in row S11: -1 becomes 1.
        {"checkS11S21", [](QWidget* button) { QTest::keyClick(button, Qt::Key_Return); }, {"S22", "-1", " 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control);
        SetUp();
        QWidget* control = Find(test.control);
        const QString own = Description(control);
        Focus(control);
        test.act(control);
        const QString said = Description(control);
        for (const char* words : test.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(words))) << Str(said) << " / " << words;
        EXPECT_EQ(testsupport::HasCyrillic(said), testsupport::RunLanguage() == Language::Russian) << Str(said);
        Find("exploreDiagram")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Description(control), own);
    }
}

// The diagram says what it shows: both best responses and the equilibria
// with their payoffs, the checked profile with the verdict's words, and in
// an exercise nothing of the equilibria.
TEST_F(ExploreAccessibilityTest, TheDiagramSaysWhatItShows)
{
    QWidget* diagram = Find("exploreDiagram");
    EXPECT_EQ(Accessible(diagram)->role(), QAccessible::Graphic);
    window_->SetN(0);
    QString text = Description(diagram);
    EXPECT_TRUE(text.startsWith(InRunLanguage("Наилучшие ответы при n = 0. Игрок 1: S12 — при q < 1/2",
        "Best responses at n = 0. Player 1: S12 when q < 1/2")))
        << Str(text);
    EXPECT_TRUE(text.contains(InRunLanguage("S21 — при p < 1/3", "S21 when p < 1/3"))) << Str(text);
    EXPECT_TRUE(text.contains(InRunLanguage("p=1/3, q=1/2), выигрыши 0 и 1/3.", "p=1/3, q=1/2), payoffs 0 and 1/3.")))
        << Str(text);

    Find<QPushButton>("checkS11S21")->click();
    text = Description(diagram);
    EXPECT_TRUE(text.contains(QStringLiteral("p = 1, q = 1. ") + Verdict())) << Str(text);
    EXPECT_TRUE(Verdict().contains(QStringLiteral("S22")));

    window_->StartExercise(7);
    text = Description(diagram);
    EXPECT_FALSE(text.left(text.indexOf(QLatin1Char('\n'))).contains(InRunLanguage("Равновеси", "Equilibri")))
        << Str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("n = ") + RationalQString(window_->N()))) << Str(text);
}

// The slider's value is n, whatever its own steps are, and its ends are
// the values of n it reaches.
TEST_F(ExploreAccessibilityTest, TheSlidersValueIsN)
{
    auto* slider = Find<QSlider>("exploreSlider");
    QAccessibleValueInterface* value = Accessible(slider)->valueInterface();
    ASSERT_NE(value, nullptr);
    for (const Rational& n : {Rational(3), Rational(7, 3), Rational(-12)}) {
        window_->SetN(n);
        EXPECT_EQ(value->currentValue().toDouble(), n.get_d());
        EXPECT_EQ(Accessible(slider)->text(QAccessible::Value), RationalQString(n));
    }
    EXPECT_EQ(value->minimumValue().toDouble(), window_->NOfSlider(slider->minimum()).get_d());
    EXPECT_EQ(value->maximumValue().toDouble(), window_->NOfSlider(slider->maximum()).get_d());
    EXPECT_LT(value->minimumValue().toDouble(), 1);
    EXPECT_GT(value->maximumValue().toDouble(), 1);
    value->setCurrentValue(5);
    EXPECT_EQ(window_->N(), 5);

    // An exercise's n, however far from the slider's middle.
    for (std::uint64_t seed : {1, 2, 3}) {
        window_->StartExercise(seed);
        EXPECT_EQ(value->currentValue().toDouble(), window_->N().get_d()) << seed;
    }
}

// The strip is a list of its ranges, the current one selected, and focused
// while the strip has the focus: keys are heard range by range.
TEST_F(ExploreAccessibilityTest, TheStripIsAListOfRanges)
{
    QWidget* strip = Find("exploreRanges");
    QAccessibleInterface* list = Accessible(strip);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    const auto expect = [&](int current, bool focused) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QAccessibleInterface* item = list->child(i);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), list);
            EXPECT_EQ(list->indexOfChild(item), i);
            EXPECT_EQ(item->state().selected, i == current);
            EXPECT_EQ(item->state().focused, focused && i == current);
        }
        EXPECT_EQ(list->focusChild(), focused ? list->child(current) : nullptr);
    };
    const char* names[] = {"n<1", "n=1", "n>1"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->child(i)->text(QAccessible::Name), QString::fromLatin1(names[i]));
    EXPECT_EQ(
        list->child(2)->text(QAccessible::Description), InRunLanguage("1 чистое; доминирование", "1 pure; dominance"));
    expect(2, false);

    Focus(strip);
    expect(2, true);
    struct Step {
        Qt::Key key;
        int current;
    };
    for (const Step& step : {Step{Qt::Key_Left, 1}, Step{Qt::Key_Home, 0}, Step{Qt::Key_End, 2}}) {
        SCOPED_TRACE(step.key);
        QTest::keyClick(strip, step.key);
        expect(step.current, true);
    }
    // Pressing an item goes to its range.
    list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_LT(window_->N(), 1);

    // In an exercise the items keep their ranges but say nothing of them.
    window_->StartExercise(7);
    EXPECT_EQ(list->child(0)->text(QAccessible::Description), QString());
}

// An invalid n or payoff marks its field and says why there, in the
// message's own words, which a label tied to the field holds whole.
TEST_F(ExploreAccessibilityTest, ErrorsAreTiedToTheirFieldsAndSaid)
{
    struct Case {
        const char* field;
        const char* text;
        const char* label;
    };
    for (const Case& test : {Case{"exploreN", "abc", "exploreNError"}, Case{"exploreA11", "2x+", "explorePayoffError"},
             Case{"exploreB21", "n*n", "explorePayoffError"}}) {
        SCOPED_TRACE(test.field);
        SetUp();
        auto* field = Find<QLineEdit>(test.field);
        auto* label = Find<QLabel>(test.label);
        const QString hint = Description(field);
        Enter(field, test.text);
        const QString message = Accessible(label)->text(QAccessible::Name);
        EXPECT_TRUE(message.contains(QString::fromUtf8(test.text))) << Str(message);
        EXPECT_EQ(QString(label->text()).replace(QStringLiteral("&&"), QStringLiteral("&")), message);
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(field->property("invalid").toBool());
        // The field says why, first thing.
        const QString first = message.section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(Description(field).startsWith(first)) << Str(Description(field));
        bool tied = false;
        for (const auto& [other, relation] : Accessible(field)->relations(QAccessible::Label))
            tied = tied || other->object() == label;
        EXPECT_TRUE(tied);

        // A good value again: the field's own words, no message.
        Enter(field, test.field == std::string("exploreN") ? "2" : "1");
        EXPECT_FALSE(field->property("invalid").toBool());
        EXPECT_FALSE(Description(field).contains(first));
        Focus(Find("exploreDiagram"));
        EXPECT_EQ(Description(field), hint);
    }

    // A bad field while the focus is on a good one: the message is said
    // there.
    SetUp();
    Find<QLineEdit>("exploreA11")->setText(QStringLiteral("("));
    Enter(Find<QLineEdit>("exploreB11"), "2");
    EXPECT_TRUE(
        Description(Find("exploreB11")).startsWith(Accessible(Find("explorePayoffError"))->text(QAccessible::Name)));

    // A bad field's ground stands out from a good one's, and its text reads.
    const QPalette bad = Find<QLineEdit>("exploreA11")->palette();
    const QPalette good = Find<QLineEdit>("exploreA12")->palette();
    EXPECT_GE(Contrast(bad.color(QPalette::Base), good.color(QPalette::Base)), 3);
    EXPECT_GE(Contrast(bad.color(QPalette::Text), bad.color(QPalette::Base)), 4.5);
}

// An exercise: its start says the game and n, a check says its verdict and
// the count, the empty parts leave the tab order, and "Показать решение"
// keeps the focus beside it and says the solution.
TEST_F(ExploreAccessibilityTest, AnExerciseIsSaid)
{
    EXPECT_EQ(Accessible(window_.get())->role(), QAccessible::Window);
    auto* start = Find<QPushButton>("exerciseButton");
    auto* count = Find<QLabel>("exerciseFound");
    const Appearances appearances(count);
    Focus(start);
    QTest::keyClick(start, Qt::Key_Return); // Enter presses a focused button
    const QString said = Description(start);
    EXPECT_TRUE(said.contains(QStringLiteral("n = ") + RationalQString(window_->N()))) << Str(said);
    EXPECT_TRUE(said.contains(QStringLiteral("(A11…B22) = ("))) << Str(said);
    EXPECT_TRUE(said.endsWith(count->text())) << Str(said);
    // The count appears with its own text.
    EXPECT_EQ(appearances.texts, QStringList{count->text()});
    for (const char* part : {"exploreEquilibria", "exploreDerivation"})
        EXPECT_EQ(Find(part)->focusPolicy(), Qt::NoFocus) << part;

    auto* check = Find<QPushButton>("checkS12S22");
    Focus(check);
    QTest::keyClick(check, Qt::Key_Enter);
    EXPECT_EQ(Description(check), Verdict() + QLatin1Char(' ') + count->text());

    auto* solution = Find<QPushButton>("solutionButton");
    Focus(solution);
    QTest::keyClick(solution, Qt::Key_Return);
    EXPECT_FALSE(solution->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), start);
    const QStringList pieces = [this] {
        QStringList texts;
        for (const std::string& piece : PieceTextsAtN(window_->AtCurrentN()))
            texts << QString::fromStdString(piece);
        return texts;
    }();
    EXPECT_TRUE(Description(start).startsWith(InRunLanguage("Решение: n = ", "Solution: n = ")))
        << Str(Description(start));
    EXPECT_TRUE(Description(start).contains(pieces.join(QStringLiteral(", ")))) << Str(Description(start));
    for (const char* part : {"exploreEquilibria", "exploreDerivation"})
        EXPECT_NE(Find(part)->focusPolicy(), Qt::NoFocus) << part;
}

// The table's current cell is focused only while the table is; coming back
// finds the same row.
TEST_F(ExploreAccessibilityTest, TheTablesCellLosesTheFocusWithTheTable)
{
    window_->SetN(0);
    auto* table = Find<QTableWidget>("exploreEquilibria");
    const auto focusedCells = [&] {
        int focused = 0;
        QAccessibleTableInterface* cells = Accessible(table)->tableInterface();
        for (int row = 0; row < cells->rowCount(); ++row)
            for (int column = 0; column < cells->columnCount(); ++column)
                focused += cells->cellAt(row, column)->state().focused ? 1 : 0;
        return focused;
    };
    Focus(table);
    EXPECT_EQ(focusedCells(), 1);
    EXPECT_EQ(table->currentRow(), 0);
    Focus(Find("exploreDerivation"));
    EXPECT_EQ(focusedCells(), 0);
    Focus(table);
    EXPECT_EQ(table->currentRow(), 0);
}

// A focused strip or diagram draws a frame at 3:1 or more against the
// ground beside it, and the current range an outline that tells it from
// the rest at 3:1 too.
TEST_F(ExploreAccessibilityTest, FocusAndTheCurrentRangeShowAt3To1)
{
    for (const char* name : {"exploreRanges", "exploreDiagram"}) {
        SCOPED_TRACE(name);
        QWidget* control = Find(name);
        Focus(control);
        const QImage image = control->grab().toImage();
        // The frame's darkest pixel along the top edge, dashes and gaps.
        QColor frame = Qt::white;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, 1).lightness() < frame.lightness())
                frame = image.pixelColor(x, 1);
        EXPECT_GE(Contrast(frame, window_->palette().color(QPalette::Window)), 3);
    }
    auto* strip = Find<RangeMap>("exploreRanges");
    const QImage image = strip->grab().toImage();
    const QRectF cell = strip->CellRect(strip->Current());
    const QColor outline = image.pixelColor(static_cast<int>(cell.center().x()), static_cast<int>(cell.bottom()) - 2);
    const QColor other = image.pixelColor(
        static_cast<int>(strip->CellRect(0).center().x()), static_cast<int>(strip->CellRect(0).bottom()) - 4);
    EXPECT_GE(Contrast(outline, other), 3);
}

} // namespace
} // namespace nash2x2
