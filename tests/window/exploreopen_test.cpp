// SPDX-License-Identifier: MIT
// The explorer as the main window opens it: after "Расчет", following new
// calculations, and closing with the main window.
#include "analysis/gameatn.h"
#include "analysis/texts.h"
#include "graphs/responsediagram.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"
#include "tests/window/windowfixture.h"
#include "window/explorewindow.h"
#include "window/report.h"

#include <QGuiApplication>

namespace nash2x2 {
namespace {

using ExploreOpenTest = testsupport::WindowFixture;

ExploreWindow* OnlyExplorer(const QWidget& window)
{
    const auto all = window.findChildren<ExploreWindow*>();
    return all.size() == 1 ? all.front() : nullptr;
}

TEST_F(ExploreOpenTest, OpensForTheGameJustCalculatedAndIsRaisedNotDuplicated)
{
    EXPECT_FALSE(Shown(c_.exploreButton));
    EXPECT_TRUE(window_->findChildren<ExploreWindow*>().isEmpty()); // start-up does not pay for it
    Click(c_.calculateButton);
    ASSERT_TRUE(Shown(c_.exploreButton));
    EXPECT_EQ(c_.exploreButton->text(), testsupport::Tr("Layout", "Исследовать n…"));
    Click(c_.exploreButton);
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_TRUE(explorer->isWindow());
    EXPECT_EQ(explorer->objectName(), QStringLiteral("ExploreWindow"));
    EXPECT_EQ(explorer->windowTitle(), testsupport::Tr("nash2x2::ExploreWindow", "Исследование игры"));
    EXPECT_EQ(explorer->State(), window_->State());
    EXPECT_EQ(explorer->N(), Rational(18)); // B21 - 1

    explorer->SetN(Rational(5, 2));
    explorer->close();
    Click(c_.exploreButton);
    EXPECT_EQ(OnlyExplorer(*window_), explorer);
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_EQ(explorer->N(), Rational(5, 2)); // raised as it was
}

TEST_F(ExploreOpenTest, KeepsTheLastGameUntilTheNextCalculation)
{
    Click(c_.calculateButton);
    Click(c_.exploreButton);
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    const GameState first = explorer->State();

    Click(c_.changeDataButton);
    EXPECT_FALSE(Shown(c_.exploreButton));
    EXPECT_TRUE(explorer->isVisible());
    c_.payoffEdits[5]->setText(QStringLiteral("-2"));
    EXPECT_EQ(explorer->State(), first);

    Click(c_.calculateButton);
    EXPECT_EQ(explorer->State().B21, -2);
    EXPECT_EQ(explorer->N(), Rational(-3));
    EXPECT_EQ(explorer->LineText(), QString::fromStdString(LineAtN(EvaluateAt(window_->State(), Rational(-3)))));
}

TEST_F(ExploreOpenTest, ClosingTheMainWindowClosesTheExplorer)
{
    Click(c_.calculateButton);
    Click(c_.exploreButton);
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    Click(c_.exitButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(explorer->isVisible());
}

TEST_F(ExploreOpenTest, StraightFromTheCommandLine)
{
    ASSERT_TRUE(
        window_->ExploreGame({QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("1"),
                                 QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1")},
            Rational(0)));
    EXPECT_TRUE(InResultMode());
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_EQ(explorer->LineText(), QStringLiteral("E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/3, q=1/2),  n=0"));
}

// Payoffs that fail to convert in result mode leave the result shown, the
// explorer and the report on the game last calculated: only the fields'
// texts and the payoffs read before the failing one change.
TEST_F(ExploreOpenTest, AFailedCalculationKeepsTheLastGame)
{
    Click(c_.calculateButton);
    Click(c_.exploreButton);
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    explorer->SetN(Rational(7, 2));
    const GameState initial{10, 20, 0, 0, 10, 19, 15};
    const QString listing = c_.listingMemo->toPlainText();

    EXPECT_FALSE(
        window_->ExploreGame({QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("x"), QStringLiteral("1"),
                                 QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1")},
            Rational(0)));
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_EQ(window_->State().A11, 1); // read before the failing field
    EXPECT_TRUE(InResultMode());
    EXPECT_EQ(c_.listingMemo->toPlainText(), listing);
    ASSERT_TRUE(window_->Result().has_value());
    EXPECT_EQ(window_->Result()->State(), initial);
    EXPECT_EQ(window_->CurrentReport()->game.State(), initial);
    EXPECT_EQ(explorer->State(), initial);
    EXPECT_EQ(explorer->N(), Rational(7, 2));
    EXPECT_EQ(explorer->LineText(), QStringLiteral("E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n=7/2"));

    // The next game that converts is the one shown everywhere.
    ASSERT_TRUE(
        window_->ExploreGame({QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("1"),
                                 QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1")},
            Rational(0)));
    const GameState pennies{1, -1, -1, 1, -1, 1, 1};
    EXPECT_EQ(window_->Result()->State(), pennies);
    EXPECT_EQ(window_->CurrentReport()->game.State(), pennies);
    EXPECT_EQ(OnlyExplorer(*window_), explorer);
    EXPECT_EQ(explorer->State(), pennies);
}

// "--explore --n 2 2 1 0 0 0 0 1": resting the pointer on the mixed
// equilibrium's dot shows its point and both payoffs, and away from the
// marks the diagram's hint; the program's other tooltips do not stand in
// the way. By hand: a = 2 - 0, c = 1 - 0, so q* = c/(a + c) = 1/3; d = 1 - 0,
// e = 0 - 2, so p* = e/(e - d) = 2/3. Player 1 gets 2pq + (1 - p)(1 - q) =
// 4/9 + 2/9 = 2/3; player 2 gets pq + 2(1 - p)(1 - q) = 2/9 + 4/9 = 2/3.
TEST_F(ExploreOpenTest, HoveringAnEquilibriumShowsItsPointAndPayoffs)
{
    ASSERT_TRUE(
        window_->ExploreGame({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")},
            Rational(2)));
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    auto* diagram = explorer->findChild<QWidget*>(QStringLiteral("exploreDiagram"));
    ASSERT_NE(diagram, nullptr);
    const DiagramGeometry geometry(QRectF(diagram->rect()), explorer->Game());
    const QPoint dot = geometry.ToPoint(Rational(2, 3), Rational(1, 3)).toPoint();

    const QString shown = testsupport::Hover(diagram, dot).text;
    EXPECT_EQ(shown.toStdString(),
        testsupport::InRunLanguage("Равновесие: p = 2/3, q = 1/3\nвыигрыш игрока 1: 2/3\nвыигрыш игрока 2: 2/3",
            "Equilibrium: p = 2/3, q = 1/3\nplayer 1's payoff: 2/3\nplayer 2's payoff: 2/3")
            .toStdString());

    const QPoint away = geometry.ToPoint(0.1, 0.9).toPoint(); // no equilibrium there
    EXPECT_EQ(testsupport::ToolTipWords(testsupport::Hover(diagram, away).text), diagram->accessibleDescription());
}

} // namespace
} // namespace nash2x2
