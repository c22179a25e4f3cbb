// SPDX-License-Identifier: MIT
#include "explorer/explorewindow.h"
#include "tests/window/explorefixture.h"

#include "analysis/affine.h"
#include "analysis/errors.h"
#include "analysis/texts.h"
#include "documents/gametypetext.h"
#include "explorer/diagramview.h"
#include "explorer/rangemap.h"
#include "graphs/responsediagram.h"
#include "tests/analysis/definition.h"
#include "tests/support/game.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"
#include "window/application.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

// Failures show texts, not arrays of 16-bit units.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace nash2x2 {
namespace {

using testsupport::SevenPayoffsOf;

const SevenPayoffs MatchingPennies = SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1});

Rational N(const char* text)
{
    return ParseN(text);
}

std::string Str(const QString& text)
{
    return text.toStdString();
}

// A fresh explorer on matching pennies, shown and active, with settings of
// the tests' own.
class ExploreWindowTest : public testsupport::ExploreFixture {
protected:
    void SetUp() override
    {
        ExploreFixture::SetUp();
        window_->SetGame(Game(MatchingPennies));
    }

    QLineEdit* Field() const { return Find<QLineEdit>("exploreN"); }
    QSlider* Slider() const { return Find<QSlider>("exploreSlider"); }
    QTableWidget* Table() const { return Find<QTableWidget>("exploreEquilibria"); }
    QString Derivation() const { return Find<QPlainTextEdit>("exploreDerivation")->toPlainText(); }
    QString Error() const { return Find<QLabel>("exploreNError")->text(); }

    // Replaces the field's text in one edit, as pasting does: typed key by
    // key, a bad text's good beginning ("2" of "2.") would count on its own.
    void Type(const char* text) const
    {
        Field()->setFocus();
        Field()->selectAll();
        if (*text == '\0') {
            QTest::keyClick(Field(), Qt::Key_Backspace);
            return;
        }
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::keySequence(Field(), QKeySequence::Paste);
    }

    // The message for a text of the n field that is no value.
    static QString NError(const char* text)
    {
        return testsupport::Tr("nash2x2::ExploreWindow",
            "«%1» — недопустимое значение n: нужно целое число, десятичная дробь или дробь вида 7/3, не длиннее "
            "200 знаков.")
            .arg(Shown(QString::fromLatin1(text)));
    }
    // A long text is quoted cut short, as the payoffs' messages quote theirs.
    static QString Shown(const QString& text) { return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text; }

    // What the rows say, as the command line's line writes it.
    QString RowsAsLine() const
    {
        QString line = QStringLiteral("E=  ");
        for (int row = 0; row < Table()->rowCount(); ++row)
            line += Table()->item(row, 0)->text() + QStringLiteral(",  ");
        return line + QStringLiteral("n=") + QString::fromStdString(RationalText(window_->N()));
    }
};

TEST_F(ExploreWindowTest, OpensAtOneBelowB21WithItsNamesAndTitle)
{
    EXPECT_EQ(window_->objectName(), QStringLiteral("ExploreWindow"));
    EXPECT_EQ(window_->windowTitle(), testsupport::Tr("nash2x2::ExploreWindow", "Исследование игры"));
    EXPECT_TRUE(window_->isWindow());
    EXPECT_EQ(window_->N(), 0);
    EXPECT_EQ(Field()->text(), QStringLiteral("0"));
    EXPECT_EQ(Slider()->value(), -1);
    EXPECT_TRUE(Error().isEmpty());

    // A new game starts again one below its own B21.
    window_->SetN(N("7/3"));
    window_->SetGame(Game(SevenPayoffsOf({3, 2, 0, 0, 0, 5, 2})));
    EXPECT_EQ(window_->N(), 4);
    EXPECT_EQ(Field()->text(), QStringLiteral("4"));
}

// A bad value shows the command line's message in red beside the field, and
// nothing else moves: n, the slider, the rows, the derivation, the line. A
// text that typing on may still make a value of shows no message until
// Enter; one that cannot become a value is named after a short pause, or at
// once on Enter.
TEST_F(ExploreWindowTest, BadValueShowsTheMessageInRedAndChangesNothingElse)
{
    window_->SetN(N("5/2"));
    const Rational n = window_->N();
    const int slider = Slider()->value();
    const QString rows = RowsAsLine();
    const QString derivation = Derivation();
    const QString line = window_->LineText();
    const std::string tooLong(201, '1');
    for (const char* bad : {"abc", "2.", "1e3", "--1", "1/", "0x10", "", "-", "+", "2 .5", "1/ ", tooLong.c_str()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseN(bad), NValueError); // the command line's rule
        const QString message = NError(bad);
        const auto unchanged = [&] {
            EXPECT_EQ(window_->N(), n);
            EXPECT_EQ(window_->AtCurrentN().n, n); // the diagram's
            EXPECT_EQ(Slider()->value(), slider);
            EXPECT_EQ(RowsAsLine(), rows);
            EXPECT_EQ(Derivation(), derivation);
            EXPECT_EQ(window_->LineText(), line);
        };
        Type(bad);
        EXPECT_TRUE(Error().isEmpty()) << Str(Error()); // not while typing
        unchanged();
        // Enter names any text that is not a value, at once.
        Type(bad);
        QTest::keyClick(Field(), Qt::Key_Return);
        EXPECT_EQ(Str(Error()), Str(message));
        unchanged();
    }
    const QColor shown = Find<QLabel>("exploreNError")->palette().color(QPalette::WindowText);
    EXPECT_GT(shown.red(), 2 * std::max(shown.green(), shown.blue()));

    // A zero denominator is named as a payoff's is.
    Type("1/0");
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_EQ(Str(Error()), Str(testsupport::Tr("nash2x2::ExploreWindow", "«%1» делит на ноль.").arg("1/0")));
    EXPECT_EQ(Str(Error()),
        testsupport::RunLanguage() == Language::English ? "“1/0” divides by zero." : "«1/0» делит на ноль.");
    EXPECT_EQ(window_->N(), n);

    // A long text is cut short between characters, never inside one: an
    // emoji across the cut goes whole.
    Field()->setText(
        QString(39, QLatin1Char('1')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(9, QLatin1Char('1')));
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_TRUE(Error().contains(QString(39, QLatin1Char('1')) + QStringLiteral("…"))) << Str(Error());
    for (const QChar c : Error())
        EXPECT_FALSE(c.isSurrogate()) << Str(Error());

    // A good value clears the message.
    Type("7/3");
    EXPECT_TRUE(Error().isEmpty());
    EXPECT_EQ(window_->N(), N("7/3"));
}

// The field takes what --n takes: any size, exactly, blanks around; the
// Russian window takes a decimal comma too, under any locale (the C locale
// included, where it speaks Russian), and the English one the point alone.
TEST_F(ExploreWindowTest, FieldTakesExactValuesAndTheLanguagesDecimalSeparator)
{
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // a point, whatever the run's
    const bool russian = testsupport::RunLanguage() == Language::Russian;
    const struct {
        const char* text;
        const char* n; // nullptr: refused
    } cases[] = {
        {"-1.25", "-5/4"},
        {" 3 ", "3"},
        {"- 7 / 2", "-7/2"},
        {"0.3333333333333333333", "3333333333333333333/10000000000000000000"},
        {"-123456789012345678901234567890/7", "-123456789012345678901234567890/7"},
        {"2,5", russian ? "5/2" : nullptr},
        {" -0,125", russian ? "-1/8" : nullptr},
        {"2,5,", nullptr},
        {"1,2.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        window_->SetN(N("1/2"));
        Type(c.text);
        QTest::keyClick(Field(), Qt::Key_Return);
        if (c.n == nullptr) {
            EXPECT_EQ(Str(Error()), Str(NError(c.text)));
            EXPECT_EQ(window_->N(), N("1/2"));
            continue;
        }
        EXPECT_TRUE(Error().isEmpty()) << Str(Error());
        EXPECT_EQ(window_->N(), N(c.n));
        EXPECT_EQ(window_->AtCurrentN().n, N(c.n));
        EXPECT_EQ(RowsAsLine(), QString::fromStdString(LineAtN(EvaluateAt(MatchingPennies, N(c.n)))));
    }
    QLocale::setDefault(locale);
}

// A value past the slider's reach is taken as it is: the handle stands at
// its end, and the field, the rows, the derivation and the diagram keep the
// exact n.
TEST_F(ExploreWindowTest, ValuesPastTheSliderKeepTheirExactN)
{
    for (const char* text : {"1000000000000000000000000", "-18446744073709551617/3", "9223372036854775808"}) {
        SCOPED_TRACE(text);
        window_->SetN(N("0"));
        Type(text);
        const Rational n = N(text);
        EXPECT_TRUE(Error().isEmpty()) << Str(Error());
        EXPECT_EQ(window_->N(), n);
        EXPECT_EQ(window_->AtCurrentN().n, n);
        EXPECT_EQ(Slider()->value(), n > 0 ? Slider()->maximum() : Slider()->minimum());
        EXPECT_EQ(Field()->text(), QString::fromLatin1(text));
        EXPECT_EQ(RowsAsLine(), QString::fromStdString(LineAtN(EvaluateAt(MatchingPennies, n))));
        EXPECT_TRUE(Derivation().contains(QString::fromStdString(RationalText(abs(n))))) << Str(Derivation());
        // A step moves the exact n, and the handle stays at its end.
        QTest::keyClick(Field(), n > 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(window_->N(), n + (n > 0 ? -1 : 1));
        EXPECT_EQ(Slider()->value(), n > 0 ? Slider()->maximum() : Slider()->minimum());
    }
}

// Typed key by key, n follows every text that is a value in full and waits
// through the ones that are not yet: "-1/" leaves n at -1, never at -1/1.
TEST_F(ExploreWindowTest, TypingKeyByKeyShowsOnlyWholeValues)
{
    window_->SetN(N("5"));
    Field()->setFocus();
    Field()->selectAll();
    QTest::keyClick(Field(), Qt::Key_Backspace);
    const struct {
        char key;
        const char* n; // what n is after the key
    } keys[] = {{'-', "5"}, {'1', "-1"}, {'2', "-12"}, {'/', "-12"}, {'5', "-12/5"}, {'0', "-6/25"}};
    for (const auto& k : keys) {
        QTest::keyClick(Field(), k.key);
        SCOPED_TRACE(Str(Field()->text()));
        EXPECT_EQ(window_->N(), N(k.n));
        EXPECT_EQ(window_->AtCurrentN().n, N(k.n));
        EXPECT_TRUE(Error().isEmpty()) << Str(Error());
    }
    // A key that spoils it: n stays, the message follows the pause.
    QTest::keyClick(Field(), 'x');
    EXPECT_EQ(window_->N(), N("-6/25"));
    EXPECT_TRUE(Error().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Error().isEmpty(); }, 3000));
    EXPECT_EQ(Str(Error()), Str(NError("-12/50x")));
    // Mending it before the pause ends leaves no message behind.
    QTest::keyClick(Field(), Qt::Key_Backspace);
    QTest::keyClick(Field(), 'x');
    QTest::keyClick(Field(), Qt::Key_Backspace);
    EXPECT_TRUE(Error().isEmpty());
    QTest::qWait(800);
    EXPECT_TRUE(Error().isEmpty()) << Str(Error());
    EXPECT_EQ(window_->N(), N("-6/25"));
    // An unfinished text waits for as long as the user likes.
    Field()->selectAll();
    QTest::keyClicks(Field(), "4.");
    QTest::qWait(800);
    EXPECT_TRUE(Error().isEmpty()) << Str(Error());
    EXPECT_EQ(window_->N(), N("4"));
    QTest::keyClick(Field(), Qt::Key_Enter);
    EXPECT_EQ(Str(Error()), Str(NError("4.")));
}

// Up and Down in the field, the slider's arrows and its wheel step n by
// one, fractions included; dragging takes whole numbers around B21.
TEST_F(ExploreWindowTest, KeysAndWheelStepNByOne)
{
    window_->SetN(N("5/2"));
    QTest::keyClick(Field(), Qt::Key_Up);
    EXPECT_EQ(window_->N(), N("7/2"));
    EXPECT_EQ(Field()->text(), QStringLiteral("7/2"));
    QTest::keyClick(Field(), Qt::Key_Down);
    QTest::keyClick(Field(), Qt::Key_Down);
    EXPECT_EQ(window_->N(), N("3/2"));

    Slider()->setFocus();
    QTest::keyClick(Slider(), Qt::Key_Right);
    EXPECT_EQ(window_->N(), N("5/2"));
    QTest::keyClick(Slider(), Qt::Key_Up);
    EXPECT_EQ(window_->N(), N("7/2"));
    QTest::keyClick(Slider(), Qt::Key_Left);
    EXPECT_EQ(window_->N(), N("5/2"));
    EXPECT_EQ(Slider()->value(), 2); // the value nearest 5/2 - B21 = 3/2, halves up

    const QPointF at = QPointF(Slider()->rect().center());
    const auto wheel = [&](int angle) {
        QWheelEvent event(
            at, Slider()->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Slider(), &event);
    };
    wheel(120);
    EXPECT_EQ(window_->N(), N("7/2"));
    wheel(-60); // half a notch: no step yet
    EXPECT_EQ(window_->N(), N("7/2"));
    wheel(-60);
    EXPECT_EQ(window_->N(), N("5/2"));

    Slider()->setValue(4);
    EXPECT_EQ(window_->N(), 5); // B21 + 4
    EXPECT_EQ(Field()->text(), QStringLiteral("5"));
}

// Steps go past 64 bits and stop only where the command line would no
// longer take n back, so the line copied from the explorer always goes back
// into --n.
TEST_F(ExploreWindowTest, StepsStopAtTheEndsOfTheAcceptedValues)
{
    const std::string nines(200, '9');
    const std::string belowNines = nines.substr(0, 199) + "7";
    const std::string minusNines = "-" + nines.substr(1);
    const struct {
        std::string from;
        Qt::Key key;
        int presses;
        std::string to;
    } cases[] = {
        {"9223372036854775806", Qt::Key_Up, 3, "9223372036854775809"},
        {"-9223372036854775807", Qt::Key_Down, 3, "-9223372036854775810"},
        {"9223372036854775807/2", Qt::Key_Up, 1, "9223372036854775809/2"},
        {belowNines, Qt::Key_Up, 5, nines}, // 10^200 would take 201 digits
        {minusNines, Qt::Key_Down, 1, minusNines},
    };
    for (const auto& c : cases) {
        window_->SetN(ParseN(c.from));
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(Field(), c.key);
        EXPECT_EQ(window_->N(), ParseN(c.to)) << c.from;
        EXPECT_NO_THROW(ParseN(window_->LineText().section(QStringLiteral("n="), -1).toStdString())) << c.from;
    }
}

// QSlider counts in int: the slider holds offsets from B21, so B21 at either
// end of the 32-bit range still gets a slider around it, and p* gets room
// to move away from 0 (it passes 1/2 at n = B21 - d).
TEST_F(ExploreWindowTest, SliderMapsAroundAnyB21)
{
    struct Case {
        std::array<std::int32_t, 7> payoffs;
        std::int64_t reach;
    };
    for (const Case& c : {Case{{1, -1, -1, 1, -1, INT32_MAX, 1}, 10}, Case{{1, -1, -1, 1, -1, INT32_MIN, 1}, 10},
             Case{{0, 40, 0, -60, 0, 0, 0}, 100}, Case{{0, INT32_MAX, 0, INT32_MIN, 0, INT32_MAX, 0}, 1 << 30},
             // A reach of 2^30 each way: 2^31 steps in all, one more than an int holds.
             Case{{0, 600000000, 0, 0, 0, 0, 0}, 1 << 30}}) {
        const SevenPayoffs state = SevenPayoffsOf(c.payoffs);
        window_->SetGame(Game(state));
        const Rational b21(state.B21);
        EXPECT_EQ(window_->N(), b21 - 1);
        EXPECT_EQ(Slider()->value(), -1);
        EXPECT_GE(Slider()->maximum(), c.reach);
        EXPECT_LE(Slider()->minimum(), -c.reach);
        Slider()->setValue(Slider()->maximum());
        EXPECT_EQ(window_->N(), b21 + Slider()->maximum());
        Slider()->setValue(Slider()->minimum());
        EXPECT_EQ(window_->N(), b21 + Slider()->minimum());
        // Beyond the slider's ends n is kept and the slider waits at the end.
        window_->SetN(b21 + Rational(mpz_class("1000000000000")));
        EXPECT_EQ(Slider()->value(), Slider()->maximum());
        EXPECT_EQ(window_->N(), b21 + Rational(mpz_class("1000000000000")));
        QTest::keyClick(Field(), Qt::Key_Up);
        EXPECT_EQ(window_->N(), b21 + Rational(mpz_class("1000000000001")));
        // A twentieth of the span, however wide, for the ticks and a page.
        const std::int64_t span = std::int64_t{Slider()->maximum()} - Slider()->minimum();
        EXPECT_EQ(Slider()->pageStep(), std::max<std::int64_t>(1, span / 20));
        EXPECT_EQ(Slider()->tickInterval(), std::max<std::int64_t>(1, span / 20));
    }
}

// Ctrl+Shift+C anywhere puts the command for this game and n on the
// clipboard, then the command line's line for it, each with its newline;
// the rows say the same.
TEST_F(ExploreWindowTest, CopyKeyGivesTheCommandLinesLine)
{
    const char* controls[]
        = {"exploreN", "exploreSlider", "exploreRanges", "exploreDiagram", "exploreEquilibria", "exploreDerivation"};
    const struct {
        std::array<std::int32_t, 7> payoffs;
        const char* n;
    } cases[] = {{{1, -1, -1, 1, -1, 1, 1}, "0"}, {{1, -1, -1, 1, -1, 1, 1}, "3"}, {{3, 2, 0, 0, 0, 0, 2}, "0"},
        {{3, 2, 0, 0, 0, 0, 2}, "5/2"}, {{0, 0, -1, 1, 1, -1, -10}, "-10"}, {{0, 0, 0, 0, 0, 0, 0}, "0"},
        {{1, 2, 3, 4, 5, 6, 7}, "-6/7"}};
    std::size_t focus = 0;
    for (const auto& c : cases) {
        const SevenPayoffs state = SevenPayoffsOf(c.payoffs);
        window_->SetGame(Game(state));
        Type(c.n);
        QWidget* control = Find<QWidget>(controls[focus++ % std::size(controls)]);
        control->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const std::string expected = LineAtN(EvaluateAt(state, N(c.n)));
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << Str(control->objectName());
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("nash2x2 --n "))) << Str(lines[0]);
        EXPECT_EQ(Str(lines[1]), expected) << Str(control->objectName());
        EXPECT_EQ(lines[2], QString());
        EXPECT_EQ(Str(RowsAsLine()), expected);
    }
}

// Each row: the piece, then each player's payoff, exact, one value or a range.
TEST_F(ExploreWindowTest, RowsCarryTheExactPayoffs)
{
    const SevenPayoffs state = SevenPayoffsOf({3, 2, 0, 0, 0, 0, 2});
    window_->SetGame(Game(state));
    window_->SetN(N("0"));
    const GameAtN game = EvaluateAt(state, N("0"));
    ASSERT_EQ(Table()->rowCount(), 2);
    EXPECT_EQ(Table()->item(0, 0)->text(), QStringLiteral("(s11;s21)"));
    EXPECT_EQ(Table()->item(0, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(Table()->item(0, 2)->text(), QStringLiteral("2"));
    // Player 1 plays S12 against q in [0, 2/5]: 2 (1 - q) runs from 6/5 to 2.
    EXPECT_EQ(Table()->item(1, 0)->text(), QStringLiteral("(s12;q*s21+(1-q)*s22, q[0;2/5])"));
    EXPECT_EQ(Table()->item(1, 1)->text(), testsupport::InRunLanguage("от 6/5 до 2", "from 6/5 to 2"));
    EXPECT_EQ(Table()->item(1, 2)->text(), QStringLiteral("0"));
}

// Hovering over the mixed equilibrium tells its exact point and payoffs.
TEST_F(ExploreWindowTest, HoverOverAnEquilibriumTellsItsValues)
{
    window_->SetN(N("-1"));
    auto* diagram = Find<DiagramView>("exploreDiagram");
    const DiagramGeometry geometry(QRectF(diagram->rect()), window_->AtCurrentN(), DiagramView::Legend());
    const QString tip = diagram->ToolTipAt(geometry.ToPoint(0.5, 0.5));
    EXPECT_TRUE(tip.contains(QStringLiteral("p = 1/2, q = 1/2"))) << Str(tip);
    EXPECT_TRUE(tip.contains(testsupport::InRunLanguage("выигрыш игрока 1: 0", "player 1's payoff: 0"))) << Str(tip);
    EXPECT_TRUE(tip.contains(testsupport::InRunLanguage("выигрыш игрока 2: 0", "player 2's payoff: 0"))) << Str(tip);
    EXPECT_EQ(diagram->ToolTipAt(geometry.ToPoint(0.9, 0.1)), diagram->toolTip());
}

TEST_F(ExploreWindowTest, EscapeCloses)
{
    Field()->setFocus();
    QTest::keyClick(Field(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(ExploreWindowTest, RemembersItsPlaceAndSize)
{
    const QRect available = window_->screen()->availableGeometry();
    const QRect placed = available.adjusted(
        available.width() / 20, available.height() / 20, -available.width() / 40, -available.height() / 40);
    window_->setGeometry(placed);
    window_->close();
    window_ = Open();
    EXPECT_EQ(window_->geometry(), placed);
}

// Every control is named and explained for screen readers and on hover, the
// tab order follows the reading order, and all text reads at 4.5:1 or more.
TEST_F(ExploreWindowTest, AccessibleInReadingOrder)
{
    const char* order[] = {"exploreN", "exploreSlider", "exploreRanges", "exploreDiagram", "exploreA11", "exploreB11",
        "exploreA12", "exploreB12", "exploreA21", "exploreB21", "exploreA22", "exploreB22", "exploreEquilibria",
        "exploreDerivation"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        QWidget* control = Find<QWidget>(name);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(control->accessibleDescription().isEmpty()) << name;
        // The same words, read and shown; the diagram first says what it
        // shows.
        const QString words = testsupport::ToolTipWords(control->toolTip());
        if (QString::fromLatin1(name) == QStringLiteral("exploreDiagram"))
            EXPECT_TRUE(control->accessibleDescription().endsWith(QLatin1Char('\n') + words)) << name;
        else
            EXPECT_EQ(words, control->accessibleDescription()) << name;
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << name;
        if (previous) {
            QWidget* next = previous->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(window_.get()))
                next = next->nextInFocusChain();
            EXPECT_EQ(next, control) << name;
        }
        previous = control;
    }
    EXPECT_FALSE(Find<QLabel>("exploreNError")->accessibleName().isEmpty());

    const auto luminance = [](QColor color) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const auto contrast = [&](QColor a, QColor b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        const QPalette& palette = control->palette();
        EXPECT_GE(contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 4.5)
            << Str(control->objectName());
        EXPECT_GE(contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)), 4.5)
            << Str(control->objectName());
    }
    EXPECT_GE(contrast(QColor::fromRgba(DiagramTextColor), QColor::fromRgba(DiagramGround)), 4.5);
}

// The derivation's words for the classic games: the numbers of both
// indifference conditions, the range and why, and the dominance.
struct DerivationCase {
    const char* name;
    std::array<std::int32_t, 7> payoffs;
    const char* n;
    std::vector<const char*> phrases;
    const char* summary; // the ranges' map for n's range
    std::vector<const char*> phrasesInEnglish;
    const char* summaryInEnglish;
};

void PrintTo(const DerivationCase& c, std::ostream* out)
{
    *out << c.name;
}

class DerivationTextTest : public ExploreWindowTest, public ::testing::WithParamInterface<DerivationCase> { };

TEST_P(DerivationTextTest, SaysWhyWithTheGamesNumbers)
{
    const DerivationCase& c = GetParam();
    window_->SetGame(Game(SevenPayoffsOf(c.payoffs)));
    window_->SetN(N(c.n));
    const QString text = Derivation();
    const bool english = testsupport::RunLanguage() == Language::English;
    for (const char* phrase : english ? c.phrasesInEnglish : c.phrases)
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\nin\n" << Str(text);
    EXPECT_EQ(Str(Find<RangeMap>("exploreRanges")->Summary(window_->AtCurrentN().rangeIndex)),
        english ? c.summaryInEnglish : c.summary);
}

INSTANTIATE_TEST_SUITE_P(NamedGames, DerivationTextTest,
    ::testing::Values(
        DerivationCase{"MatchingPennies", {1, -1, -1, 1, -1, 1, 1}, "-1",
            {"q* = c/(a + c) = 2/4 = 1/2", "При q < q* = 1/2 разность отрицательна: наилучший ответ — S12 (p = 0).",
                "p* = e/(e − d) = 2/4 = 1/2", "При p > p* = 1/2 разность отрицательна: наилучший ответ — S22 (q = 0).",
                "Игрок 1: ни одна стратегия не доминирует другую", "Тип игры при n = −1: циклическая."},
            "1 смешанное",
            {"q* = c/(a + c) = 2/4 = 1/2",
                "For q < q* = 1/2 the difference is negative: the best response is S12 (p = 0).",
                "p* = e/(e − d) = 2/4 = 1/2",
                "For p > p* = 1/2 the difference is negative: the best response is S22 (q = 0).",
                "Player 1: neither strategy dominates the other", "Type of the game at n = −1: cyclic."},
            "1 mixed"},
        DerivationCase{"PrisonersDilemma", {3, 3, 0, 5, 5, 0, 1}, "1",
            {"При любом q от 0 до 1 разность отрицательна: наилучший ответ — S12 (p = 0).",
                "При любом p от 0 до 1 разность отрицательна: наилучший ответ — S22 (q = 0).",
                "Игрок 1: S12 строго доминирует S11", "Игрок 2: S22 строго доминирует S21", "«дилемма заключенного»"},
            "1 чистое",
            {"For every q from 0 to 1 the difference is negative: the best response is S12 (p = 0).",
                "For every p from 0 to 1 the difference is negative: the best response is S22 (q = 0).",
                "Player 1: S12 strictly dominates S11", "Player 2: S22 strictly dominates S21", "prisoner's dilemma"},
            "1 pure"},
        DerivationCase{"Chicken", {0, 0, -1, 1, 1, -1, -10}, "-10",
            {"q* = c/(a + c) = −9/(−10) = 9/10",
                "При q < q* = 9/10 разность положительна: наилучший ответ — S11 (p = 1).", "p* = e/(e − d) = 9/10",
                "Тип игры при n = −10: антикоординация."},
            "3 равновесия",
            {"q* = c/(a + c) = −9/(−10) = 9/10",
                "For q < q* = 9/10 the difference is positive: the best response is S11 (p = 1).",
                "p* = e/(e − d) = 9/10", "Type of the game at n = −10: anti-coordination."},
            "3 equilibria"},
        DerivationCase{"BattleOfTheSexesAtB21", {3, 2, 0, 0, 0, 0, 2}, "0",
            {"q* = c/(a + c) = 2/5.", "При p > p* = 0 разность положительна: наилучший ответ — S21 (q = 1).",
                "Игрок 2: S21 слабо доминирует S22", "Тип игры при n = 0: вырожденная."},
            "1 чистое + отрезок",
            {"q* = c/(a + c) = 2/5.", "For p > p* = 0 the difference is positive: the best response is S21 (q = 1).",
                "Player 2: S21 weakly dominates S22", "Type of the game at n = 0: degenerate."},
            "1 pure + segment"},
        DerivationCase{"AllZeros", {0, 0, 0, 0, 0, 0, 0}, "0",
            {"При любом q игроку 1 все равно, и наилучший ответ — любое p от 0 до 1.",
                "При любом p игроку 2 все равно, и наилучший ответ — любое q от 0 до 1.",
                "Тип игры при n = 0: вырожденная."},
            "весь квадрат",
            {"For every q player 1 is indifferent, and every p from 0 to 1 is a best response.",
                "For every p player 2 is indifferent, and every q from 0 to 1 is a best response.",
                "Type of the game at n = 0: degenerate."},
            "whole square"}),
    [](const ::testing::TestParamInfo<DerivationCase>& info) { return std::string(info.param.name); });

// Games of eight payoffs, each k n + m, written for the fields and worked
// out for the model apart from the program's parser.
struct Linear {
    const char* k;
    const char* m;
};
using Eight = std::array<Linear, 8>; // A11 B11 A12 B12 A21 B21 A22 B22

QString TextOf(const Linear& payoff)
{
    return QStringLiteral("(%1)*n+(%2)").arg(QString::fromLatin1(payoff.k), QString::fromLatin1(payoff.m));
}

Game Studied(const Eight& payoffs)
{
    AffinePayoffs affine;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        affine[i] = ParseAffine(TextOf(payoffs[i]).toStdString());
    return Game(std::move(affine));
}

testmodel::Values ValuesAt(const Eight& payoffs, const Rational& n)
{
    testmodel::Values values;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        values[i] = Rational(payoffs[i].k) * n + Rational(payoffs[i].m);
    return values;
}

// Hawk and dove with the value of the prize n and the cost of a fight 4:
// breakpoints 0 and 4.
const Eight HawkDove
    = {{{"1/2", "-2"}, {"1/2", "-2"}, {"1", "0"}, {"0", "0"}, {"0", "0"}, {"1", "0"}, {"1/2", "0"}, {"1/2", "0"}}};
// Every difference changes sign somewhere: breakpoints -2, 0, 1 and 5/2,
// and nine ranges, no two alike.
const Eight NineRanges
    = {{{"2", "-2"}, {"2", "-3"}, {"0", "-2"}, {"0", "2"}, {"0", "0"}, {"3", "2"}, {"1", "0"}, {"0", "2"}}};
// Breakpoints -7/2, 1/3, 5/2 and 2^64 + 1, the last beyond the slider's
// reach.
const Eight FarBreakpoint = {{{"1", "0"}, {"1", "0"}, {"1", "0"}, {"0", "18446744073709551617"}, {"0", "1/3"},
    {"2", "7"}, {"0", "5/2"}, {"0", "0"}}};
// Breakpoints 2^31 + 1/2 and -2^31 - 1/2: a slider span wider than an int.
const Eight Wide = {{{"1", "0"}, {"0", "1"}, {"0", "0"}, {"0", "0"}, {"0", "4294967297/2"}, {"1", "0"}, {"0", "1"},
    {"0", "-4294967297/2"}}};

// Whether a range as the listing writes it ("n<0", "1<n<5/2", "n=4",
// "-2<=n<0", "n>=5/2") holds n.
bool Holds(const QString& text, const Rational& n)
{
    const QStringList sides = text.split(QLatin1Char('n'));
    if (sides.size() != 2)
        return false;
    const auto value = [](QString number) { return Rational(number.toStdString()); };
    bool holds = true;
    const QString left = sides[0];
    if (left.endsWith(QStringLiteral("<=")))
        holds = holds && value(left.chopped(2)) <= n;
    else if (left.endsWith(QLatin1Char('<')))
        holds = holds && value(left.chopped(1)) < n;
    const QString right = sides[1];
    if (right.startsWith(QStringLiteral("<=")))
        holds = holds && n <= value(right.mid(2));
    else if (right.startsWith(QStringLiteral(">=")))
        holds = holds && n >= value(right.mid(2));
    else if (right.startsWith(QLatin1Char('<')))
        holds = holds && n < value(right.mid(1));
    else if (right.startsWith(QLatin1Char('>')))
        holds = holds && n > value(right.mid(1));
    else if (right.startsWith(QLatin1Char('=')))
        holds = holds && n == value(right.mid(1));
    return holds;
}

// What the strip should say of a strict game at n, from the equilibria the
// definition finds there: their count, pure or mixed, and the game's type.
struct Expected {
    QString summary;
    QString type;
};

Expected ModelAt(const Eight& payoffs, const Rational& n)
{
    const auto found = testmodel::GridEquilibria(ValuesAt(payoffs, n));
    const auto is = [&](int p, int q) {
        return std::find(found.begin(), found.end(), std::pair<testmodel::Q, testmodel::Q>(p, q)) != found.end();
    };
    const auto words = [](const char* text, int count = -1) {
        return QCoreApplication::translate("nash2x2::RangeMap", text, nullptr, count);
    };
    if (found.size() == 1) {
        const bool pure
            = (found[0].first == 0 || found[0].first == 1) && (found[0].second == 0 || found[0].second == 1);
        return {words(pure ? "1 чистое" : "1 смешанное"), GameTypeText(pure ? GameType::Dominance : GameType::Cyclic)};
    }
    EXPECT_EQ(found.size(), 3U);
    return {words("%n равновесий", 3),
        GameTypeText(is(1, 1) && is(0, 0) ? GameType::Coordination : GameType::AntiCoordination)};
}

// The strip holds every range of the game, in order, and for each n says
// what the definition of equilibrium finds there.
TEST_F(ExploreWindowTest, StripShowsEveryRangeOfAnyGame)
{
    const struct {
        const char* name;
        Eight payoffs;
        std::vector<const char*> ranges; // by hand, from the roots of a, c, d and e
    } cases[] = {
        {"HawkDove", HawkDove, {"n<0", "n=0", "0<n<4", "n=4", "n>4"}},
        {"NineRanges", NineRanges, {"n<-2", "n=-2", "-2<n<0", "n=0", "0<n<1", "n=1", "1<n<5/2", "n=5/2", "n>5/2"}},
    };
    auto* strip = Find<RangeMap>("exploreRanges");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window_->SetGame(Studied(c.payoffs), std::nullopt);
        ASSERT_EQ(strip->RangeCount(), c.ranges.size());
        std::vector<Rational> breakpoints;
        for (std::size_t i = 0; i < c.ranges.size(); ++i) {
            EXPECT_EQ(Str(strip->NIntervalText(i)), c.ranges[i]);
            if (i % 2 == 1)
                breakpoints.push_back(Rational(QString::fromLatin1(c.ranges[i]).mid(2).toStdString()));
        }
        // Each open range at its middle and near its ends, each breakpoint.
        std::vector<Rational> samples = {breakpoints.front() - 1000, breakpoints.front() - Rational(1, 1000)};
        for (std::size_t i = 0; i < breakpoints.size(); ++i) {
            samples.push_back(breakpoints[i]);
            samples.push_back(breakpoints[i] + Rational(1, 1000));
            if (i + 1 < breakpoints.size())
                samples.push_back((breakpoints[i] + breakpoints[i + 1]) / 2);
        }
        samples.push_back(breakpoints.back() + 1000);
        std::size_t previous = 0;
        for (const Rational& n : samples) {
            SCOPED_TRACE(RationalText(n));
            window_->SetN(n);
            const std::size_t index = strip->Current();
            EXPECT_TRUE(Holds(strip->NIntervalText(index), n)) << Str(strip->NIntervalText(index));
            EXPECT_GE(index, previous);
            previous = index;
            if (std::find(breakpoints.begin(), breakpoints.end(), n) != breakpoints.end())
                continue; // the model finds isolated equilibria only
            const Expected expected = ModelAt(c.payoffs, n);
            EXPECT_EQ(Str(strip->Summary(index)), Str(expected.summary));
            EXPECT_EQ(Str(strip->TypeText(index)), Str(expected.type));
            // The same words when hovering over the range's cell.
            EXPECT_TRUE(strip->ToolTipAt(strip->CellRect(index).center()).contains(expected.summary));
        }
    }
}

// Page Up and Page Down go to the next breakpoint above and below, exact
// fractions included, from the field and from the slider; one beyond the
// slider's reach too, where the strip draws it at its end.
TEST_F(ExploreWindowTest, PageKeysGoFromBreakpointToBreakpoint)
{
    window_->SetGame(Studied(FarBreakpoint), Rational(0));
    const struct {
        Qt::Key key;
        const char* n;
    } presses[] = {{Qt::Key_PageUp, "1/3"}, {Qt::Key_PageUp, "5/2"}, {Qt::Key_PageUp, "18446744073709551617"},
        {Qt::Key_PageUp, "18446744073709551617"}, {Qt::Key_PageDown, "5/2"}, {Qt::Key_PageDown, "1/3"},
        {Qt::Key_PageDown, "-7/2"}, {Qt::Key_PageDown, "-7/2"}, {Qt::Key_PageUp, "1/3"}};
    for (QWidget* control : {static_cast<QWidget*>(Field()), static_cast<QWidget*>(Slider())}) {
        SCOPED_TRACE(Str(control->objectName()));
        window_->SetN(N("0"));
        control->setFocus();
        for (const auto& press : presses) {
            QTest::keyClick(control, press.key);
            EXPECT_EQ(window_->N(), N(press.n));
            EXPECT_EQ(Field()->text(), QString::fromLatin1(press.n));
            EXPECT_EQ(window_->AtCurrentN().n, N(press.n));
        }
    }
    auto* strip = Find<RangeMap>("exploreRanges");
    const Rational far(mpz_class("18446744073709551617"));
    EXPECT_EQ(strip->XOf(far), strip->XOf(window_->NOfSlider(Slider()->maximum())));
    EXPECT_LT(strip->XOf(N("5/2")), strip->XOf(far));
    EXPECT_LT(window_->NOfSlider(Slider()->minimum()), N("-7/2"));
    EXPECT_GT(window_->NOfSlider(Slider()->maximum()), N("5/2"));
}

// Handle, strip marker and field tell the same n, wherever the slider
// stands, for spans far wider than an int, and for games at either end of
// the 32-bit payoffs.
TEST_F(ExploreWindowTest, HandleMarkerAndFieldAgreeAtTheEdges)
{
    auto* strip = Find<RangeMap>("exploreRanges");
    const std::vector<Game> games = {Studied(Wide), Game(SevenPayoffsOf({1, -1, -1, 1, -1, INT32_MAX, 1})),
        Game(SevenPayoffsOf({1, -1, -1, 1, -1, INT32_MIN, 1})), Studied(FarBreakpoint)};
    for (const Game& game : games) {
        window_->SetGame(game, std::nullopt);
        const int low = Slider()->minimum();
        const int high = Slider()->maximum();
        const Rational lowN = window_->NOfSlider(low);
        const Rational highN = window_->NOfSlider(high);
        const Rational reach(mpz_class("9223372036854775807")); // the slider's, both ways
        for (const Rational& breakpoint : game.Analysis().Breakpoints()) {
            if (abs(breakpoint) <= reach) {
                EXPECT_LT(lowN, breakpoint);
                EXPECT_GT(highN, breakpoint);
            }
        }
        std::optional<Rational> before;
        for (const int value : {low, low + 1, -1, 0, 1, high - 1, high}) {
            SCOPED_TRACE(value);
            Slider()->setValue(value);
            const Rational n = window_->N();
            EXPECT_TRUE(IsAcceptedN(n));
            EXPECT_EQ(Slider()->value(), value);
            EXPECT_EQ(Field()->text(), QString::fromStdString(RationalText(n)));
            EXPECT_EQ(window_->AtCurrentN().n, n);
            if (before) {
                EXPECT_GT(n, *before);
            }
            before = n;
            // The marker stands as far along the strip as the handle along
            // the slider.
            const double along = (strip->XOf(n) - strip->XOf(lowN)) / (strip->XOf(highN) - strip->XOf(lowN));
            EXPECT_NEAR(along, double(value - low) / double(high - low), 1e-9);
        }
        // At a breakpoint the handle stands at the value nearest it, or at
        // its end for one beyond; a step moves n by exactly 1.
        const Rational scale = window_->NOfSlider(1) - window_->NOfSlider(0);
        for (const Rational& breakpoint : game.Analysis().Breakpoints()) {
            window_->SetN(breakpoint);
            if (breakpoint > highN)
                EXPECT_EQ(Slider()->value(), high);
            else
                EXPECT_LE(abs(window_->NOfSlider(Slider()->value()) - breakpoint), scale / 2);
            QTest::keyClick(Field(), Qt::Key_Up);
            EXPECT_EQ(window_->N(), breakpoint + 1);
        }
    }
}

// The payoff fields show the game, n in B22 for the main window's game, and
// take an expression in n each: Enter or leaving a changed field analyses
// the new game at the same n. A field that does not read is marked and
// named; the last good game stays.
TEST_F(ExploreWindowTest, PayoffFieldsTakeExpressionsInN)
{
    const char* names[] = {
        "exploreA11", "exploreB11", "exploreA12", "exploreB12", "exploreA21", "exploreB21", "exploreA22", "exploreB22"};
    const char* accessibleNames[] = {"S11, S21: выигрыш игрока 1", "S11, S21: выигрыш игрока 2",
        "S11, S22: выигрыш игрока 1", "S11, S22: выигрыш игрока 2", "S12, S21: выигрыш игрока 1",
        "S12, S21: выигрыш игрока 2", "S12, S22: выигрыш игрока 1", "S12, S22: выигрыш игрока 2"};
    const char* pennies[] = {"1", "-1", "-1", "1", "-1", "1", "1", "n"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(Find<QLineEdit>(names[i])->text(), QString::fromLatin1(pennies[i])) << names[i];
        EXPECT_EQ(Find<QLineEdit>(names[i])->accessibleName(), testsupport::Tr("Layout", accessibleNames[i]));
    }
    EXPECT_EQ(window_->windowTitle(), testsupport::Tr("nash2x2::ExploreWindow", "Исследование игры"));
    const auto field = [&](std::size_t i) { return Find<QLineEdit>(names[i]); };
    const auto enter = [&](std::size_t i, const char* text) {
        field(i)->setFocus();
        field(i)->setText(QString::fromLatin1(text));
        QTest::keyClick(field(i), Qt::Key_Return);
    };
    auto* message = Find<QLabel>("explorePayoffError");

    // Hawk and dove, typed over matching pennies at n = 3.
    window_->SetN(N("3"));
    const char* hawkDove[] = {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"};
    for (std::size_t i = 0; i < std::size(hawkDove); ++i)
        enter(i, hawkDove[i]);
    EXPECT_EQ(window_->N(), 3);
    EXPECT_FALSE(window_->Studied().Seven().has_value());
    EXPECT_EQ(window_->Studied().Payoffs()[0], (Affine{Rational(1, 2), -2}));
    EXPECT_EQ(window_->Studied().Payoffs()[6], (Affine{Rational(1, 2), 0}));
    EXPECT_EQ(window_->LineText(),
        QStringLiteral("E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4),  n=3"));
    EXPECT_FALSE(message->isVisible());

    // Bad texts: marked, named in the window's language, nothing else moves.
    const QString line = window_->LineText();
    const QString rows = RowsAsLine();
    const struct {
        const char* text;
        const char* why;
    } bad[] = {
        {"n*n", "«%1» не линейно по n: n нельзя умножать на выражение с n и делить на него."},
        {"3/(n-2)", "«%1» не линейно по n: n нельзя умножать на выражение с n и делить на него."},
        {"1/(n-n)", "«%1» делит на ноль."},
        {"abc",
            "«%1» — не число и не выражение от n: нужны числа, n, знаки + - * / и скобки, например 2n-1 или "
            "(n-4)/2."},
        {"",
            "«%1» — не число и не выражение от n: нужны числа, n, знаки + - * / и скобки, например 2n-1 или "
            "(n-4)/2."},
    };
    const QColor ground = field(0)->palette().color(QPalette::Base);
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        enter(5, b.text);
        EXPECT_TRUE(message->isVisible());
        const QString expected = testsupport::Tr("Layout", accessibleNames[5]) + QStringLiteral(" — ")
            + testsupport::Tr("nash2x2::ExploreWindow", b.why).arg(QString::fromLatin1(b.text));
        EXPECT_TRUE(message->text().startsWith(expected)) << Str(message->text());
        EXPECT_NE(field(5)->palette().color(QPalette::Base), ground);
        EXPECT_EQ(field(4)->palette().color(QPalette::Base), ground);
        EXPECT_EQ(window_->LineText(), line);
        EXPECT_EQ(RowsAsLine(), rows);
        EXPECT_EQ(window_->N(), 3);
        EXPECT_EQ(window_->Studied().Payoffs()[5], (Affine{1, 0}));
    }
    // Another good field while one is bad changes nothing either.
    enter(0, "n");
    EXPECT_EQ(window_->Studied().Payoffs()[0], (Affine{Rational(1, 2), -2}));

    // Mended, and left for another field rather than entered: the new game
    // at the same n, the marks and the message gone.
    field(5)->setFocus();
    field(5)->setText(QStringLiteral("2n"));
    field(6)->setFocus();
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(field(5)->palette().color(QPalette::Base), ground);
    EXPECT_EQ(window_->Studied().Payoffs()[5], (Affine{2, 0}));
    EXPECT_EQ(window_->Studied().Payoffs()[0], (Affine{1, 0}));
    EXPECT_EQ(window_->N(), 3);
    EXPECT_EQ(window_->AtCurrentN().n, 3);
}

// Hidden answers leave the game and the ranges' texts, and nothing that
// tells the equilibria: no rows, no derivation, no words on the strip, no
// mark to hover, nothing to copy.
TEST_F(ExploreWindowTest, HiddenAnswersShowNoEquilibria)
{
    window_->SetGame(Studied(HawkDove), Rational(2));
    auto* strip = Find<RangeMap>("exploreRanges");
    auto* diagram = Find<DiagramView>("exploreDiagram");
    const DiagramGeometry geometry(QRectF(diagram->rect()), window_->AtCurrentN(), DiagramView::Legend());
    const QPointF mixed = geometry.ToPoint(Rational(1, 2), Rational(1, 2)); // p* = q* = n/4
    ASSERT_NE(diagram->ToolTipAt(mixed), diagram->toolTip());

    window_->SetAnswersHidden(true);
    window_->SetN(N("3"));
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_TRUE(Derivation().isEmpty());
    const DiagramGeometry atThree(QRectF(diagram->rect()), window_->AtCurrentN(), DiagramView::Legend());
    EXPECT_EQ(diagram->ToolTipAt(atThree.ToPoint(Rational(3, 4), Rational(3, 4))), diagram->toolTip());
    for (std::size_t i = 0; i < strip->RangeCount(); ++i) {
        EXPECT_FALSE(strip->NIntervalText(i).isEmpty());
        EXPECT_TRUE(strip->Summary(i).isEmpty());
        EXPECT_TRUE(strip->TypeText(i).isEmpty());
        EXPECT_FALSE(strip->accessibleDescription().contains(
            QCoreApplication::translate("nash2x2::RangeMap", "%n равновесий", nullptr, 3)));
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(Field(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    window_->SetAnswersHidden(false);
    EXPECT_EQ(Table()->rowCount(), 3);
    EXPECT_FALSE(Derivation().isEmpty());
    EXPECT_FALSE(strip->Summary(strip->Current()).isEmpty());
}

// An exercise's game and n stay as they are until its solution is shown:
// no key, slider or strip moves n, and the answers stay hidden.
TEST_F(ExploreWindowTest, AnExerciseKeepsItsGameAndN)
{
    window_->StartExercise(7);
    const Rational n = window_->N();
    const AffinePayoffs payoffs = window_->Studied().Payoffs();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(Field(), key);
        QTest::keyClick(Slider(), key);
    }
    QTest::keyClick(Field(), Qt::Key_Backspace);
    QTest::keyClick(Field(), Qt::Key_5);
    QTest::keyClick(Field(), Qt::Key_Return);
    auto* strip = Find<RangeMap>("exploreRanges");
    for (std::size_t i = 0; i < strip->RangeCount(); ++i)
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->CellRect(i).center().toPoint());
    EXPECT_EQ(window_->N(), n);
    EXPECT_EQ(window_->Studied().Payoffs(), payoffs);
    EXPECT_TRUE(window_->AnswersHidden());
    EXPECT_EQ(Table()->rowCount(), 0);

    Find<QPushButton>("solutionButton")->click();
    EXPECT_FALSE(window_->AnswersHidden());
    EXPECT_GT(Table()->rowCount(), 0);
    QTest::keyClick(Field(), Qt::Key_Up);
    EXPECT_EQ(window_->N(), n + 1);
}

// A remembered place that no longer fits (a larger screen then, or one
// that has gone) is moved and shrunk onto the screen there is.
TEST_F(ExploreWindowTest, RememberedPlaceIsFittedToTheScreen)
{
    const QRect available = window_->screen()->availableGeometry();
    window_->close();
    const QRect saved[] = {
        available.adjusted(-300, -200, 900, 700), // larger than the screen
        QRect(available.right() + 3000, available.bottom() + 2000, 700, 500), // on a screen gone
        QRect(-5000, available.top() + 10, available.width() + 50, 300),
    };
    for (const QRect& place : saved) {
        SCOPED_TRACE(place.x());
        QWidget remembered;
        remembered.setGeometry(place);
        QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2"))
            .setValue(QStringLiteral("explorer/geometry"), remembered.saveGeometry());
        window_ = Open();
        EXPECT_TRUE(available.contains(window_->frameGeometry()))
            << window_->frameGeometry().x() << "," << window_->frameGeometry().y() << " "
            << window_->frameGeometry().width() << "x" << window_->frameGeometry().height();
        EXPECT_GT(window_->width(), available.width() / 2);
        window_->close();
    }
}

} // namespace
} // namespace nash2x2
