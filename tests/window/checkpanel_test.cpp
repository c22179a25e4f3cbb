// SPDX-License-Identifier: MIT
// The explorer's answer check as a student uses it: verdicts on typed and
// pure profiles against the definition of equilibrium worked out here from
// the payoffs, the messages for what is not a probability, an exercise's
// count of the sets found, the panel's signals, and what the diagram's
// tooltips tell about the check's mark, hidden equilibria and a player
// indifferent everywhere.
#include "explorer/checkpanel.h"

#include "analysis/game.h"
#include "explorer/diagramview.h"
#include "tests/analysis/definition.h"
#include "tests/support/game.h"
#include "tests/support/language.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;
using testsupport::InRunLanguage;
using testsupport::SevenPayoffsOf;

std::string Str(const QString& text)
{
    return text.toStdString();
}

struct TestGame {
    const char* name;
    std::array<std::int32_t, 7> payoffs; // A11, B11, A12, B12, A21, B21, A22
    const char* n;
};

// Matching pennies at n = 0: one mixed equilibrium, (1/3, 1/2).
constexpr TestGame MatchingPennies{"matching pennies", {1, -1, -1, 1, -1, 1, 1}, "0"};
// A coordination game: (S11;S21), (S12;S22) and a mixed one.
constexpr TestGame Coordination{"coordination", {2, 1, 0, 0, 0, 0, 1}, "2"};
// Player 2 indifferent where p = 0: (S11;S21) and the segment p = 0,
// q in [0, 2/5].
constexpr TestGame WithSegment{"segment", {3, 2, 0, 0, 0, 0, 2}, "0"};
// Player 1 indifferent everywhere, player 2 always for S22: the segment
// q = 0, p in [0, 1].
constexpr TestGame Indifferent{"indifferent", {0, 0, 0, 0, 0, 0, 0}, "1"};

Values ValuesOf(const TestGame& game)
{
    Values v;
    for (std::size_t i = 0; i < game.payoffs.size(); ++i)
        v[i] = game.payoffs[i];
    v[7] = Q(game.n);
    return v;
}

QString Text(const Q& value)
{
    return QString::fromStdString(value.get_str());
}

Q Rat(const char* text)
{
    return Q(text);
}

// The verdict on (p, q), from the definition: who gains by playing a pure
// strategy, which one, and from what payoff to what.
QString ExpectedVerdict(const Values& v, const Q& p, const Q& q)
{
    if (testmodel::IsEquilibrium(v, p, q)) {
        return InRunLanguage("Это равновесие: p = %1, q = %2, выигрыши %3 и %4.",
            "This is an equilibrium: p = %1, q = %2, payoffs %3 and %4.")
            .arg(Text(p), Text(q), Text(testmodel::Payoff(v, 1, p, q)), Text(testmodel::Payoff(v, 2, p, q)));
    }
    QStringList gains;
    for (const int player : {1, 2}) {
        const Q payoff = testmodel::Payoff(v, player, p, q);
        const Q first = testmodel::PurePayoff(v, player, true, p, q);
        const Q second = testmodel::PurePayoff(v, player, false, p, q);
        const Q& best = first >= second ? first : second;
        if (best <= payoff)
            continue;
        const char* strategy = player == 1 ? (first >= second ? "S11" : "S12") : (first >= second ? "S21" : "S22");
        gains << InRunLanguage("игроку %1 выгодно перейти на %2, его выигрыш вырастет с %3 до %4",
            "player %1 gains by switching to %2, their payoff rising from %3 to %4")
                     .arg(QString::number(player), QLatin1String(strategy), Text(payoff), Text(best));
    }
    return InRunLanguage("Это не равновесие: %1.", "This is not an equilibrium: %1.")
        .arg(gains.join(QStringLiteral("; ")));
}

// A panel on one game at its n, its controls by object name and every mark
// and signal it sends.
class CheckPanelTest : public ::testing::Test {
protected:
    void SetGame(const TestGame& game)
    {
        const Game studied(SevenPayoffsOf(game.payoffs));
        panel.SetGame(studied, studied.At(ParseN(game.n)));
    }

    void Type(const QString& p, const QString& q)
    {
        pField->setText(p);
        qField->setText(q);
        checkButton->click();
    }

    QString Verdict() const { return verdict->text(); }

    CheckPanel panel;
    QLineEdit* pField = panel.findChild<QLineEdit*>(QStringLiteral("checkP"));
    QLineEdit* qField = panel.findChild<QLineEdit*>(QStringLiteral("checkQ"));
    QPushButton* checkButton = panel.findChild<QPushButton*>(QStringLiteral("checkButton"));
    QLabel* verdict = panel.findChild<QLabel*>(QStringLiteral("checkVerdict"));
    QPushButton* exerciseButton = panel.findChild<QPushButton*>(QStringLiteral("exerciseButton"));
    QPushButton* solutionButton = panel.findChild<QPushButton*>(QStringLiteral("solutionButton"));
    QLabel* found = panel.findChild<QLabel*>(QStringLiteral("exerciseFound"));

    std::vector<std::optional<CheckMark>> marks;
    int exerciseRequests = 0;
    int solutionRequests = 0;
    std::vector<bool> exerciseChanges;

    void SetUp() override
    {
        ASSERT_TRUE(pField && qField && checkButton && verdict && exerciseButton && solutionButton && found);
        QObject::connect(&panel, &CheckPanel::markChanged,
            [this](std::optional<CheckMark> mark) { marks.push_back(std::move(mark)); });
        QObject::connect(&panel, &CheckPanel::exerciseRequested, [this] { ++exerciseRequests; });
        QObject::connect(&panel, &CheckPanel::solutionRequested, [this] { ++solutionRequests; });
        QObject::connect(
            &panel, &CheckPanel::exerciseChanged, [this](bool inExercise) { exerciseChanges.push_back(inExercise); });
    }
};

// Every profile of a grid through 0, 1 and the games' points of
// indifference, typed into p and q: the verdict and the mark say what the
// definition says.
TEST_F(CheckPanelTest, VerdictsAndMarksFollowTheDefinition)
{
    const std::vector<Q> grid = {Rat("0"), Rat("1/4"), Rat("1/3"), Rat("2/5"), Rat("1/2"), Rat("2/3"), Rat("1")};
    for (const TestGame& game : {MatchingPennies, Coordination, WithSegment, Indifferent}) {
        SCOPED_TRACE(game.name);
        SetGame(game);
        const Values v = ValuesOf(game);
        for (const Q& p : grid) {
            for (const Q& q : grid) {
                SCOPED_TRACE(p.get_str() + ", " + q.get_str());
                marks.clear();
                Type(Text(p), Text(q));
                EXPECT_EQ(Str(Verdict()), Str(ExpectedVerdict(v, p, q)));
                ASSERT_EQ(marks.size(), 1U);
                ASSERT_TRUE(marks.back());
                const CheckMark& mark = *marks.back();
                EXPECT_EQ(mark.p, p);
                EXPECT_EQ(mark.q, q);
                EXPECT_EQ(mark.equilibrium, testmodel::IsEquilibrium(v, p, q));
                EXPECT_EQ(mark.u1, testmodel::Payoff(v, 1, p, q));
                EXPECT_EQ(mark.u2, testmodel::Payoff(v, 2, p, q));
                // Each gaining player's arrow points at the pure strategy
                // that pays more than the mixture.
                const auto target = [&](int player) -> std::optional<Q> {
                    const Q first = testmodel::PurePayoff(v, player, true, p, q);
                    const Q second = testmodel::PurePayoff(v, player, false, p, q);
                    if (std::max(first, second) <= testmodel::Payoff(v, player, p, q))
                        return std::nullopt;
                    return Q(first > second ? 1 : 0);
                };
                EXPECT_EQ(mark.targetP, target(1));
                EXPECT_EQ(mark.targetQ, target(2));
            }
        }
    }
}

TEST_F(CheckPanelTest, TheExamplesReadAsTheStudentSeesThem)
{
    SetGame(MatchingPennies);
    Type(QStringLiteral("1/3"), QStringLiteral("0.5"));
    EXPECT_EQ(Str(Verdict()),
        Str(InRunLanguage("Это равновесие: p = 1/3, q = 1/2, выигрыши 0 и 1/3.",
            "This is an equilibrium: p = 1/3, q = 1/2, payoffs 0 and 1/3.")));
    // Both gain: both are named, player 1 first.
    Type(QStringLiteral("1/2"), QStringLiteral("1"));
    EXPECT_EQ(Str(Verdict()),
        Str(InRunLanguage("Это не равновесие: игроку 1 выгодно перейти на S11, его выигрыш вырастет с 0 до 1; игроку 2 "
                          "выгодно перейти на S22, его выигрыш вырастет с 0 до 1/2.",
            "This is not an equilibrium: player 1 gains by switching to S11, their payoff rising from 0 to 1; "
            "player 2 gains by switching to S22, their payoff rising from 0 to 1/2.")));
}

// The pure profiles' buttons fill in p and q and check at once, each the
// corner it names.
TEST_F(CheckPanelTest, PureProfileButtonsCheckTheirCorner)
{
    struct Corner {
        const char* button;
        const char* p;
        const char* q;
    };
    const Corner corners[]
        = {{"checkS11S21", "1", "1"}, {"checkS11S22", "1", "0"}, {"checkS12S21", "0", "1"}, {"checkS12S22", "0", "0"}};
    for (const TestGame& game : {MatchingPennies, Coordination, WithSegment}) {
        SCOPED_TRACE(game.name);
        SetGame(game);
        for (const Corner& corner : corners) {
            SCOPED_TRACE(corner.button);
            auto* button = panel.findChild<QPushButton*>(QLatin1String(corner.button));
            ASSERT_NE(button, nullptr);
            pField->setText(QStringLiteral("1/7"));
            qField->setText(QStringLiteral("nonsense"));
            marks.clear();
            button->click();
            EXPECT_EQ(pField->text(), QLatin1String(corner.p));
            EXPECT_EQ(qField->text(), QLatin1String(corner.q));
            EXPECT_EQ(Str(Verdict()), Str(ExpectedVerdict(ValuesOf(game), Rat(corner.p), Rat(corner.q))));
            ASSERT_EQ(marks.size(), 1U);
            ASSERT_TRUE(marks.back());
            EXPECT_EQ(marks.back()->p, Rat(corner.p));
            EXPECT_EQ(marks.back()->q, Rat(corner.q));
        }
    }
}

// What is not a probability gets a message naming it, no verdict, and
// takes the mark away; spellings of a probability are all accepted.
TEST_F(CheckPanelTest, ValuesThatAreNotProbabilitiesGetAMessage)
{
    SetGame(MatchingPennies);
    struct Bad {
        const char* p;
        const char* q;
        const char* russian;
        const char* english;
    };
    const Bad cases[] = {
        {"", "1/2", "Введите p: вероятность от 0 до 1, например 1/3.",
            "Enter p: a probability from 0 to 1, such as 1/3."},
        {"1/2", "  ", "Введите q: вероятность от 0 до 1, например 1/3.",
            "Enter q: a probability from 0 to 1, such as 1/3."},
        {"abc", "1/2", "p = «abc» — не вероятность: введите число от 0 до 1, например 1/3.",
            "p = “abc” is not a probability: enter a number from 0 to 1, such as 1/3."},
        {"-1/3", "1/2", "p = «-1/3» — не вероятность: введите число от 0 до 1, например 1/3.",
            "p = “-1/3” is not a probability: enter a number from 0 to 1, such as 1/3."},
        {"1/2", "4/3", "q = «4/3» — не вероятность: введите число от 0 до 1, например 1/3.",
            "q = “4/3” is not a probability: enter a number from 0 to 1, such as 1/3."},
        {"1/2", "1.0001", "q = «1.0001» — не вероятность: введите число от 0 до 1, например 1/3.",
            "q = “1.0001” is not a probability: enter a number from 0 to 1, such as 1/3."},
        {"1/0", "0", "p = «1/0» — не вероятность: введите число от 0 до 1, например 1/3.",
            "p = “1/0” is not a probability: enter a number from 0 to 1, such as 1/3."},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(std::string(c.p) + " " + c.q);
        Type(QStringLiteral("1/3"), QStringLiteral("1/2")); // a mark to take away
        marks.clear();
        pField->setText(QString::fromUtf8(c.p));
        qField->setText(QString::fromUtf8(c.q));
        EXPECT_FALSE(panel.Check());
        EXPECT_EQ(Str(Verdict()), Str(InRunLanguage(c.russian, c.english)));
        ASSERT_EQ(marks.size(), 1U);
        EXPECT_FALSE(marks.back());
        EXPECT_FALSE(panel.Mark());
    }
    // The same probability however it is written, a decimal comma too in
    // the Russian window whatever the locale; in the English one it is none.
    const Values v = ValuesOf(MatchingPennies);
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool russian = testsupport::RunLanguage() == Language::Russian;
    for (const char* half : {"0.5", "2/4", "+1/2", "0.50", " 1 / 2 ", "0.500000000000000000000000", "0,5"}) {
        SCOPED_TRACE(half);
        Type(QStringLiteral("1/3"), QLatin1String(half));
        if (!russian && std::string_view(half) == "0,5")
            EXPECT_EQ(Str(Verdict()), "q = “0,5” is not a probability: enter a number from 0 to 1, such as 1/3.");
        else
            EXPECT_EQ(Str(Verdict()), Str(ExpectedVerdict(v, Rat("1/3"), Rat("1/2"))));
    }
    QLocale::setDefault(locale);
}

TEST_F(CheckPanelTest, NothingIsCheckedBeforeAGame)
{
    EXPECT_FALSE(checkButton->isEnabled());
    EXPECT_FALSE(panel.Check());
    EXPECT_TRUE(marks.empty());
    SetGame(MatchingPennies);
    EXPECT_TRUE(checkButton->isEnabled());
}

// A new n or a new game clears the verdict and the mark and ends an
// exercise; the same game at the same n again keeps them.
TEST_F(CheckPanelTest, ANewGameOrNClearsTheCheck)
{
    SetGame(Coordination);
    Type(QStringLiteral("1"), QStringLiteral("1"));
    SetGame(Coordination);
    EXPECT_FALSE(Verdict().isEmpty());
    EXPECT_TRUE(panel.Mark());

    marks.clear();
    SetGame({"coordination at another n", Coordination.payoffs, "3"});
    EXPECT_TRUE(Verdict().isEmpty());
    EXPECT_FALSE(panel.Mark());
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_FALSE(marks.back());

    panel.StartExercise();
    Type(QStringLiteral("1"), QStringLiteral("1"));
    marks.clear();
    SetGame(MatchingPennies);
    EXPECT_FALSE(panel.InExercise());
    EXPECT_TRUE(Verdict().isEmpty());
    EXPECT_EQ(exerciseChanges, (std::vector<bool>{true, false}));
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_FALSE(marks.back());
}

QString FoundText(int found, int total)
{
    if (found == total) {
        return InRunLanguage("Найдены все множества равновесий: %1 из %1.", "All sets of equilibria found: %1 of %1.")
            .arg(total);
    }
    const bool one = total % 10 == 1 && total % 100 != 11;
    return InRunLanguage(one ? "Найдено %1 из %2 множества равновесий" : "Найдено %1 из %2 множеств равновесий",
        total == 1 ? "Found %1 of %2 set of equilibria" : "Found %1 of %2 sets of equilibria")
        .arg(found)
        .arg(total);
}

// During an exercise each listed set counts once, and only as the set it
// is: a point of the segment is an equilibrium but part of a set and counts
// nothing; the segment written whole counts. The solution button shows
// only then.
TEST_F(CheckPanelTest, AnExerciseCountsEachSetOnlyWhole)
{
    SetGame(WithSegment);
    EXPECT_TRUE(solutionButton->isHidden());
    EXPECT_TRUE(found->isHidden());
    exerciseButton->click();
    EXPECT_EQ(exerciseRequests, 1);
    EXPECT_FALSE(panel.InExercise()); // the explorer starts it, with its game

    panel.StartExercise();
    EXPECT_TRUE(panel.InExercise());
    EXPECT_FALSE(solutionButton->isHidden());
    EXPECT_FALSE(found->isHidden());
    EXPECT_EQ(Str(found->text()), Str(FoundText(0, 2)));

    const QString part = InRunLanguage(
        "часть множества (s12;q*s21+(1-q)*s22, q[0;2/5])", "part of the set (s12;q*s21+(1-q)*s22, q[0;2/5])");
    for (const char* q : {"1/5", "0", "2/5"}) { // inside the segment, and its ends
        Type(QStringLiteral("0"), QLatin1String(q));
        EXPECT_TRUE(Verdict().contains(part)) << q << " " << Str(Verdict());
        EXPECT_EQ(Str(found->text()), Str(FoundText(0, 2))) << q;
    }
    Type(QStringLiteral("1/2"), QStringLiteral("1/2")); // not an equilibrium
    Type(QStringLiteral("0"), QStringLiteral("1/2")); // just beyond the segment
    EXPECT_EQ(Str(found->text()), Str(FoundText(0, 2)));
    panel.CheckPure(true, true); // the pure equilibrium, a set of one point
    EXPECT_FALSE(Verdict().contains(part));
    EXPECT_EQ(Str(found->text()), Str(FoundText(1, 2)));
    const QString already = InRunLanguage(
        "Оно лежит в уже найденном множестве равновесий.", "It lies in a set of equilibria you have already found.");
    EXPECT_FALSE(Verdict().endsWith(already));
    panel.CheckPure(true, true);
    EXPECT_TRUE(Verdict().endsWith(already));
    EXPECT_EQ(Str(found->text()), Str(FoundText(1, 2)));

    // The segment with wrong ends counts nothing; with its own, it counts.
    auto* answer = panel.findChild<QPlainTextEdit*>(QStringLiteral("answerEdit"));
    auto* grade = panel.findChild<QPushButton*>(QStringLiteral("gradeButton"));
    ASSERT_TRUE(answer && grade);
    answer->setPlainText(QStringLiteral("(s12;q*s21+(1-q)*s22, q[0;1/2])"));
    grade->click();
    EXPECT_EQ(Str(found->text()), Str(FoundText(1, 2)));
    EXPECT_TRUE(panel.AnswerVerdicts().front().startsWith(InRunLanguage("неверно: ", "wrong: ")))
        << Str(panel.AnswerVerdicts().front());
    answer->setPlainText(QStringLiteral("(s12 ; q*s21+(1-q)*s22, q[0;0.4])"));
    grade->click();
    EXPECT_EQ(panel.AnswerVerdicts(), QStringList{InRunLanguage("верно", "right")});
    EXPECT_EQ(Str(found->text()), Str(FoundText(2, 2)));

    solutionButton->click();
    EXPECT_EQ(solutionRequests, 1);
    EXPECT_FALSE(panel.InExercise());
    EXPECT_TRUE(solutionButton->isHidden());
    EXPECT_TRUE(found->isHidden());
    EXPECT_EQ(exerciseChanges, (std::vector<bool>{true, false}));
}

TEST_F(CheckPanelTest, ACountNamesItsSetsInTheirPluralForm)
{
    for (const auto& [game, total] :
        {std::pair{MatchingPennies, 1}, std::pair{WithSegment, 2}, std::pair{Coordination, 3}}) {
        SCOPED_TRACE(game.name);
        SetGame(game);
        panel.StartExercise();
        EXPECT_EQ(Str(found->text()), Str(FoundText(0, total)));
    }
    // A new exercise on the same game starts the count again.
    Type(QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(Str(found->text()), Str(FoundText(1, 3)));
    panel.StartExercise();
    EXPECT_EQ(Str(found->text()), Str(FoundText(0, 3)));
}

// The diagram's tooltips: the check's mark with its exact profile and
// payoffs, no equilibrium while they are hidden, and the player whose best
// response is the whole square.
TEST(DiagramViewMarksTest, ToolTipsTellTheMarksAndKeepHiddenEquilibriaHidden)
{
    const auto at = [](const TestGame& game) { return Game(SevenPayoffsOf(game.payoffs)).At(ParseN(game.n)); };
    DiagramView view;
    view.resize(640, 560);
    const QRectF bounds(view.rect());

    const GameAtN pennies = at(MatchingPennies);
    view.SetGame(pennies);
    view.SetHint(QStringLiteral("hint"));
    const DiagramGeometry geometry(bounds, pennies, DiagramView::Legend());
    const QPointF equilibrium = geometry.ToPoint(Rat("1/3"), Rat("1/2"));
    EXPECT_TRUE(view.ToolTipAt(equilibrium).contains(QStringLiteral("p = 1/3, q = 1/2")));
    view.SetEquilibriaHidden(true);
    EXPECT_FALSE(view.ToolTipAt(equilibrium).contains(QStringLiteral("1/3")));
    EXPECT_EQ(view.ToolTipAt(equilibrium), view.toolTip());

    // A checked profile, hidden equilibria or not.
    const Values v = ValuesOf(MatchingPennies);
    const Q p = Rat("1/2");
    const Q q = Rat("1/4");
    CheckMark mark;
    mark.p = p;
    mark.q = q;
    mark.u1 = testmodel::Payoff(v, 1, p, q);
    mark.u2 = testmodel::Payoff(v, 2, p, q);
    mark.targetP = Q(0);
    view.SetCheckMark(mark);
    const QString onMark = view.ToolTipAt(geometry.ToPoint(p, q) + QPointF(2, -2));
    EXPECT_TRUE(onMark.contains(QStringLiteral("p = 1/2, q = 1/4"))) << onMark.toStdString();
    EXPECT_TRUE(onMark.contains(Text(mark.u1))) << onMark.toStdString();
    EXPECT_TRUE(onMark.contains(Text(mark.u2))) << onMark.toStdString();
    EXPECT_EQ(view.ToolTipAt(geometry.ToPoint(Rat("3/4"), Rat("3/4"))), view.toolTip());
    view.SetCheckMark(std::nullopt);
    EXPECT_EQ(view.ToolTipAt(geometry.ToPoint(p, q)), view.toolTip());

    // Player 1 indifferent everywhere: said inside the square, and on the
    // segment of equilibria beside its exact values; player 2 is not.
    view.SetEquilibriaHidden(false);
    const GameAtN indifferent = at(Indifferent);
    view.SetGame(indifferent);
    const DiagramGeometry flat(bounds, indifferent, DiagramView::Legend());
    const QString one = InRunLanguage("Игроку 1 безразлично", "Player 1 is indifferent");
    const QString two = InRunLanguage("Игроку 2 безразлично", "Player 2 is indifferent");
    const QString inside = view.ToolTipAt(flat.ToPoint(0.5, 0.6));
    EXPECT_TRUE(inside.contains(one)) << inside.toStdString();
    EXPECT_FALSE(inside.contains(two)) << inside.toStdString();
    const QString onSegment = view.ToolTipAt(flat.ToPoint(0.5, 0.0) + QPointF(0, -2));
    EXPECT_TRUE(onSegment.contains(QStringLiteral("p = [0; 1], q = 0"))) << onSegment.toStdString();
    EXPECT_TRUE(onSegment.contains(one)) << onSegment.toStdString();
    EXPECT_EQ(view.ToolTipAt(flat.ToPoint(0.5, 0.6) + QPointF(0, -flat.Square().height())), view.toolTip());
    view.SetGame(pennies);
    EXPECT_FALSE(view.ToolTipAt(geometry.ToPoint(0.2, 0.8)).contains(one));
}

} // namespace
} // namespace nash2x2
