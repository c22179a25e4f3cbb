// SPDX-License-Identifier: MIT
#include "window/explorewindow.h"

#include "analysis/errors.h"
#include "analysis/texts.h"
#include "graphs/responsediagram.h"
#include "tests/support/game.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"
#include "window/application.h"
#include "window/diagramview.h"
#include "window/rangemap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

using testsupport::Game;

const GameState MatchingPennies = Game({1, -1, -1, 1, -1, 1, 1});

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
class ExploreWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override
    {
        QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2")).clear();
        window_ = Open();
        window_->SetGame(AnalysedGame(MatchingPennies));
    }

    static std::unique_ptr<ExploreWindow> Open()
    {
        auto window = std::make_unique<ExploreWindow>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    template <typename Control> Control* Find(const char* name) const
    {
        auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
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

    // What the rows say, as the command line's line writes it.
    QString RowsAsLine() const
    {
        QString line = QStringLiteral("E=  ");
        for (int row = 0; row < Table()->rowCount(); ++row)
            line += Table()->item(row, 0)->text() + QStringLiteral(",  ");
        return line + QStringLiteral("n=") + QString::fromStdString(RationalText(window_->N()));
    }

    std::unique_ptr<ExploreWindow> window_;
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
    window_->SetGame(AnalysedGame(Game({3, 2, 0, 0, 0, 5, 2})));
    EXPECT_EQ(window_->N(), 4);
    EXPECT_EQ(Field()->text(), QStringLiteral("4"));
}

// A bad value shows the command line's message in red beside the field, and
// nothing else moves: n, the slider, the rows, the derivation, the line.
TEST_F(ExploreWindowTest, BadValueShowsTheMessageInRedAndChangesNothingElse)
{
    window_->SetN(N("5/2"));
    const Rational n = window_->N();
    const int slider = Slider()->value();
    const QString rows = RowsAsLine();
    const QString derivation = Derivation();
    const QString line = window_->LineText();
    for (const char* bad : {"abc", "1/0", "2.", "1e3", "--1", "1/", "0x10", "", "9223372036854775808",
             "-9223372036854775809", "1/9223372036854775808"}) {
        Type(bad);
        EXPECT_THROW(ParseN(bad), NValueError) << bad; // the command line's rule
        const QString message = testsupport::Tr("nash2x2::ExploreWindow",
            "«%1» — недопустимое значение n: нужно целое число, десятичная дробь или дробь вида 7/3, числитель и "
            "знаменатель которой умещаются в 64 бита.")
                                    .arg(QString::fromLatin1(bad));
        EXPECT_EQ(Str(Error()), Str(message)) << bad;
        EXPECT_EQ(window_->N(), n) << bad;
        EXPECT_EQ(Slider()->value(), slider) << bad;
        EXPECT_EQ(RowsAsLine(), rows) << bad;
        EXPECT_EQ(Derivation(), derivation) << bad;
        EXPECT_EQ(window_->LineText(), line) << bad;
    }
    const QColor shown = Find<QLabel>("exploreNError")->palette().color(QPalette::WindowText);
    EXPECT_GT(shown.red(), 2 * std::max(shown.green(), shown.blue()));

    // A good value clears the message; the locale's separator is taken too.
    Type("7/3");
    EXPECT_TRUE(Error().isEmpty());
    EXPECT_EQ(window_->N(), N("7/3"));
    const QString point = QLocale().decimalPoint();
    Type(("-1" + point + "25").toLatin1().constData());
    EXPECT_TRUE(Error().isEmpty()) << Str(Error());
    EXPECT_EQ(window_->N(), N("-5/4"));
    EXPECT_EQ(RowsAsLine(), QString::fromStdString(LineAtN(EvaluateAt(MatchingPennies, N("-5/4")))));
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
    EXPECT_EQ(Slider()->value(), 1); // floor(5/2) - B21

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

// Steps stop at the ends of what the command line accepts, so the line
// copied from the explorer always goes back into --n.
TEST_F(ExploreWindowTest, StepsStopAtTheEndsOfTheAcceptedValues)
{
    const struct {
        const char* from;
        Qt::Key key;
        int presses;
        const char* to;
    } cases[] = {
        {"9223372036854775806", Qt::Key_Up, 3, "9223372036854775807"},
        {"-9223372036854775807", Qt::Key_Down, 3, "-9223372036854775808"},
        {"9223372036854775800", Qt::Key_Up, 10, "9223372036854775807"},
        // A fraction whose numerator would overflow stays where it is.
        {"9223372036854775807/2", Qt::Key_Up, 1, "9223372036854775807/2"},
    };
    for (const auto& c : cases) {
        window_->SetN(N(c.from));
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(Field(), c.key);
        EXPECT_EQ(window_->N(), N(c.to)) << c.from;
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
             Case{{0, 40, 0, -60, 0, 0, 0}, 100}, Case{{0, INT32_MAX, 0, INT32_MIN, 0, INT32_MAX, 0}, 1 << 30}}) {
        const GameState state = Game(c.payoffs);
        window_->SetGame(AnalysedGame(state));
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
    }
}

// Ctrl+Shift+C anywhere puts the command line's line for this game and n on
// the clipboard, without a newline; the rows say the same.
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
        const GameState state = Game(c.payoffs);
        window_->SetGame(AnalysedGame(state));
        Type(c.n);
        QWidget* control = Find<QWidget>(controls[focus++ % std::size(controls)]);
        control->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const std::string expected = LineAtN(EvaluateAt(state, N(c.n)));
        EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), expected) << Str(control->objectName());
        EXPECT_EQ(Str(RowsAsLine()), expected);
    }
}

// Each row: the piece, then each player's payoff, exact, one value or a range.
TEST_F(ExploreWindowTest, RowsCarryTheExactPayoffs)
{
    const GameState state = Game({3, 2, 0, 0, 0, 0, 2});
    window_->SetGame(AnalysedGame(state));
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
    const DiagramGeometry geometry(QRectF(diagram->rect()), window_->Game());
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
    const QRect placed(130, 90, 980, 700);
    window_->setGeometry(placed);
    window_->close();
    window_ = Open();
    EXPECT_EQ(window_->geometry(), placed);
}

// Every control is named and explained for screen readers and on hover, the
// tab order follows the reading order, and all text reads at 4.5:1 or more.
TEST_F(ExploreWindowTest, AccessibleInReadingOrder)
{
    const char* order[]
        = {"exploreN", "exploreSlider", "exploreRanges", "exploreDiagram", "exploreEquilibria", "exploreDerivation"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        QWidget* control = Find<QWidget>(name);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(control->accessibleDescription().isEmpty()) << name;
        // The same words, read and shown.
        EXPECT_EQ(testsupport::ToolTipWords(control->toolTip()), control->accessibleDescription()) << name;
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
    window_->SetGame(AnalysedGame(Game(c.payoffs)));
    window_->SetN(N(c.n));
    const QString text = Derivation();
    const bool english = testsupport::RunLanguage() == Language::English;
    for (const char* phrase : english ? c.phrasesInEnglish : c.phrases)
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\nin\n" << Str(text);
    EXPECT_EQ(
        Str(Find<RangeMap>("exploreRanges")->Summary(window_->Game().range)), english ? c.summaryInEnglish : c.summary);
}

INSTANTIATE_TEST_SUITE_P(NamedGames, DerivationTextTest,
    ::testing::Values(
        DerivationCase{"MatchingPennies", {1, -1, -1, 1, -1, 1, 1}, "-1",
            {"a = A11 - A21 = 1 - (-1) = 2", "c = A22 - A12 = 1 - (-1) = 2", "q* = c/(a + c) = 2/4 = 1/2",
                "e = B21 - n = 1 - (-1) = 2", "p* = e/(e - d) = (n-1)/(n-3)", "При n = -1: p* = 1/2",
                "n < B21 (-1 < 1), поэтому e > 0; d < 0", "Знаки e и d противоположны",
                "Игрок 1: ни одна стратегия не доминирует другую.", "Игрок 2: ни одна стратегия не доминирует другую."},
            "1 смешанное",
            {"a = A11 - A21 = 1 - (-1) = 2", "c = A22 - A12 = 1 - (-1) = 2", "q* = c/(a + c) = 2/4 = 1/2",
                "e = B21 - n = 1 - (-1) = 2", "p* = e/(e - d) = (n-1)/(n-3)", "At n = -1: p* = 1/2",
                "n < B21 (-1 < 1), so e > 0; d < 0", "e and d have opposite signs",
                "Player 1: neither strategy dominates the other.", "Player 2: neither strategy dominates the other."},
            "1 mixed"},
        DerivationCase{"PrisonersDilemma", {3, 3, 0, 5, 5, 0, 1}, "1",
            {"q* = c/(a + c) = 1/(-1) = -1", "q* не лежит строго между 0 и 1", "n > B21 (1 > 0), поэтому e < 0; d < 0",
                "e и d не больше нуля", "Игрок 1: S12 строго доминирует S11.", "Игрок 2: S22 строго доминирует S21."},
            "1 чистое",
            {"q* = c/(a + c) = 1/(-1) = -1", "q* is not strictly between 0 and 1", "n > B21 (1 > 0), so e < 0; d < 0",
                "e and d are not above zero", "Player 1: S12 strictly dominates S11.",
                "Player 2: S22 strictly dominates S21."},
            "1 pure"},
        DerivationCase{"Chicken", {0, 0, -1, 1, 1, -1, -10}, "-10",
            {"q* = c/(a + c) = -9/(-10) = 9/10", "p* = e/(e - d) = (n+1)/(n)", "При n = -10: p* = 9/10",
                "Игрок 1: ни одна стратегия не доминирует другую."},
            "3 равновесия",
            {"q* = c/(a + c) = -9/(-10) = 9/10", "p* = e/(e - d) = (n+1)/(n)", "At n = -10: p* = 9/10",
                "Player 1: neither strategy dominates the other."},
            "3 equilibria"},
        DerivationCase{"BattleOfTheSexesAtB21", {3, 2, 0, 0, 0, 0, 2}, "0",
            {"q* = c/(a + c) = 2/5 = 2/5", "n = B21 (0 = 0), поэтому e = 0; d > 0",
                "Игрок 2: S21 слабо доминирует S22."},
            "1 чистое + отрезок",
            {"q* = c/(a + c) = 2/5 = 2/5", "n = B21 (0 = 0), so e = 0; d > 0", "Player 2: S21 weakly dominates S22."},
            "1 pure + segment"},
        DerivationCase{"AllZeros", {0, 0, 0, 0, 0, 0, 0}, "0",
            // (n - B21) / (n + K) is 0/0 here, though the reduced p* is 1.
            {"a = c = 0: игроку 1 все равно при любом q.", "e = d = 0: игроку 2 все равно при любом p.",
                "При n = 0 d = e = 0: игроку 2 все равно при любом p.", "Игрок 1: S11 и S12 дают одно и то же",
                "Игрок 2: S21 и S22 дают одно и то же"},
            "весь квадрат",
            {"a = c = 0: player 1 is indifferent at every q.", "e = d = 0: player 2 is indifferent at every p.",
                "At n = 0, d = e = 0: player 2 is indifferent at every p.", "Player 1: S11 and S12 pay the same",
                "Player 2: S21 and S22 pay the same"},
            "whole square"}),
    [](const ::testing::TestParamInfo<DerivationCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace nash2x2
