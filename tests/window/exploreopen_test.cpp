// SPDX-License-Identifier: MIT
// The explorer as the main window opens it: after "Расчет", following new
// calculations, and closing with the main window.
#include "analysis/affine.h"
#include "analysis/gameatn.h"
#include "analysis/texts.h"
#include "documents/report.h"
#include "explorer/diagramview.h"
#include "explorer/explorewindow.h"
#include "graphs/responsediagram.h"
#include "tests/support/language.h"
#include "tests/support/tooltips.h"
#include "tests/window/windowfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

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
    EXPECT_EQ(explorer->Studied().Seven(), window_->State());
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
    const SevenPayoffs first = *explorer->Studied().Seven();

    Click(c_.changeDataButton);
    EXPECT_FALSE(Shown(c_.exploreButton));
    EXPECT_TRUE(explorer->isVisible());
    c_.payoffEdits[5]->setText(QStringLiteral("-2"));
    EXPECT_EQ(explorer->Studied().Seven(), first);

    Click(c_.calculateButton);
    EXPECT_EQ(explorer->Studied().Seven()->B21, -2);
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
    const SevenPayoffs initial{10, 20, 0, 0, 10, 19, 15};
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
    EXPECT_EQ(window_->Result()->Seven().value(), initial);
    EXPECT_EQ(window_->CurrentReport()->game.Seven().value(), initial);
    EXPECT_EQ(explorer->Studied().Seven(), initial);
    EXPECT_EQ(explorer->N(), Rational(7, 2));
    EXPECT_EQ(explorer->LineText(), QStringLiteral("E=  (p*s11+(1-p)*s12;s21, p[0;1]),  n=7/2"));

    // The next game that converts is the one shown everywhere.
    ASSERT_TRUE(
        window_->ExploreGame({QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("1"),
                                 QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1")},
            Rational(0)));
    const SevenPayoffs pennies{1, -1, -1, 1, -1, 1, 1};
    EXPECT_EQ(window_->Result()->Seven().value(), pennies);
    EXPECT_EQ(window_->CurrentReport()->game.Seven().value(), pennies);
    EXPECT_EQ(OnlyExplorer(*window_), explorer);
    EXPECT_EQ(explorer->Studied().Seven(), pennies);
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
    const DiagramGeometry geometry(QRectF(diagram->rect()), explorer->AtCurrentN(), DiagramView::Legend());
    const QPoint dot = geometry.ToPoint(Rational(2, 3), Rational(1, 3)).toPoint();

    const QString shown = testsupport::Hover(diagram, dot).text;
    EXPECT_EQ(shown.toStdString(),
        testsupport::InRunLanguage("Равновесие: p = 2/3, q = 1/3\nвыигрыш игрока 1: 2/3\nвыигрыш игрока 2: 2/3",
            "Equilibrium: p = 2/3, q = 1/3\nplayer 1's payoff: 2/3\nplayer 2's payoff: 2/3")
            .toStdString());

    const QPoint away = geometry.ToPoint(0.1, 0.9).toPoint(); // no equilibrium there
    // The hint, which the description ends with after what the diagram shows.
    EXPECT_TRUE(diagram->accessibleDescription().endsWith(
        QLatin1Char('\n') + testsupport::ToolTipWords(testsupport::Hover(diagram, away).text)));
}

std::vector<QString> Texts(std::initializer_list<const char*> texts)
{
    std::vector<QString> out;
    for (const char* text : texts)
        out.push_back(QString::fromUtf8(text));
    return out;
}

// "--explore --n 3 '(n-4)/2' '(n-4)/2' n 0 0 n n/2 n/2": the explorer
// alone holds the game of eight payoffs; the main window stays as it
// opened, uncalculated. The copy key gives the line "nash2x2 --n 3" prints
// for the same payoffs.
TEST_F(ExploreOpenTest, EightPayoffsFromTheCommandLine)
{
    std::vector<QString> fields;
    for (QLineEdit* edit : c_.payoffEdits)
        fields.push_back(edit->text());
    const SevenPayoffs before = window_->State();
    const auto hawkDove = Texts({"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"});
    ASSERT_TRUE(window_->ExploreGame(hawkDove, Rational(3)));
    EXPECT_FALSE(InResultMode());
    EXPECT_FALSE(window_->Result().has_value());
    EXPECT_EQ(window_->State(), before);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(c_.payoffEdits[i]->text(), fields[i]);
    EXPECT_TRUE(errors_.empty());

    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_FALSE(explorer->Studied().Seven().has_value());
    EXPECT_EQ(explorer->N(), Rational(3));
    const QString line
        = QStringLiteral("E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4),  n=3");
    EXPECT_EQ(explorer->LineText(), line);
    explorer->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == explorer; }));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(
        explorer->findChild<QWidget*>(QStringLiteral("exploreN")), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The command that asks for the same game and n, then the line it prints.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("nash2x2 --n 3 '(1/2)n-2' '(1/2)n-2' n 0 0 n '(1/2)n' '(1/2)n'\n") + line + QLatin1Char('\n'));
    const char* shown[] = {
        "exploreA11", "exploreB11", "exploreA12", "exploreB12", "exploreA21", "exploreB21", "exploreA22", "exploreB22"};
    const char* canonical[] = {"(1/2)n-2", "(1/2)n-2", "n", "0", "0", "n", "(1/2)n", "(1/2)n"};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        auto* field = explorer->findChild<QLineEdit*>(QString::fromLatin1(shown[i]));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), QString::fromLatin1(canonical[i]));
    }

    // With no --n: a whole number inside the first bounded range, 0 < n < 4.
    ASSERT_TRUE(window_->ExploreGame(hawkDove, std::nullopt));
    EXPECT_EQ(OnlyExplorer(*window_), explorer);
    EXPECT_EQ(explorer->N(), Rational(2));

    // A payoff that does not read: its message, and nothing opens or moves.
    EXPECT_FALSE(window_->ExploreGame(Texts({"n*n", "0", "0", "0", "0", "0", "0", "n"}), std::nullopt));
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_EQ(errors_[0].message.toStdString(), "'n*n' is not linear in n.");
    EXPECT_EQ(explorer->N(), Rational(2));
    EXPECT_FALSE(explorer->Studied().Seven().has_value());
}

// The explorer's payoff fields are its own: the main window keeps its game,
// and its next "Расчет" replaces the explorer's game and n.
TEST_F(ExploreOpenTest, EditingTheExplorersGameLeavesTheMainWindow)
{
    Click(c_.calculateButton);
    Click(c_.exploreButton);
    ExploreWindow* explorer = OnlyExplorer(*window_);
    ASSERT_NE(explorer, nullptr);
    const SevenPayoffs calculated = window_->State();
    const QString listing = c_.listingMemo->toPlainText();
    explorer->SetN(Rational(7));
    auto* a11 = explorer->findChild<QLineEdit*>(QStringLiteral("exploreA11"));
    ASSERT_NE(a11, nullptr);
    EXPECT_EQ(a11->text(), c_.payoffEdits[0]->text());
    a11->setFocus();
    a11->setText(QStringLiteral("2n+1"));
    QTest::keyClick(a11, Qt::Key_Return);
    EXPECT_EQ(explorer->Studied().Payoffs()[0], (Affine{2, 1}));
    EXPECT_FALSE(explorer->Studied().Seven().has_value());
    EXPECT_EQ(explorer->N(), Rational(7));
    EXPECT_EQ(window_->State(), calculated);
    EXPECT_EQ(window_->Result()->Seven().value(), calculated);
    EXPECT_EQ(c_.payoffEdits[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(c_.listingMemo->toPlainText(), listing);

    Click(c_.changeDataButton);
    c_.payoffEdits[0]->setText(QStringLiteral("3"));
    Click(c_.calculateButton);
    ASSERT_TRUE(explorer->Studied().Seven().has_value());
    EXPECT_EQ(explorer->Studied().Seven()->A11, 3);
    EXPECT_EQ(explorer->N(), Rational(18)); // B21 - 1
    EXPECT_EQ(a11->text(), QStringLiteral("3"));
    EXPECT_EQ(explorer->findChild<QLineEdit*>(QStringLiteral("exploreB22"))->text(), QStringLiteral("n"));
}

} // namespace
} // namespace nash2x2
