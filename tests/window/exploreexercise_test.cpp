// SPDX-License-Identifier: MIT
// The explorer's exercises as a course asks them: a point of a set counts
// nothing while the set written whole does, a written answer for every n
// graded line by line, the best-response curves hidden until the hint, and
// the same game as the command line's --grade --exercise grades.
#include "explorer/explorewindow.h"
#include "tests/window/explorefixture.h"

#include "analysis/answer.h"
#include "analysis/exercise.h"
#include "analysis/gameanalysis.h"
#include "analysis/texts.h"
#include "explorer/diagramview.h"
#include "explorer/rangemap.h"
#include "graphs/rationaltext.h"
#include "graphs/responsediagram.h"
#include "tests/analysis/definition.h"
#include "tests/support/language.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

using testsupport::InRunLanguage;

std::string Str(const QString& text)
{
    return text.toStdString();
}

class ExploreExerciseTest : public testsupport::ExploreFixture {
protected:
    QStringList GradeTyped(const QString& answer) const
    {
        Find<QPlainTextEdit>("answerEdit")->setPlainText(answer);
        QPushButton* grade = Find<QPushButton>("gradeButton");
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Return); // Enter presses it
        return Find<QPlainTextEdit>("answerVerdicts")->toPlainText().split(QLatin1Char('\n'));
    }

    QString Count() const { return Find<QLabel>("exerciseFound")->text(); }

    // The exercise's payoffs at its n, for the definition.
    testmodel::Values ValuesAtN() const
    {
        testmodel::Values values;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = window_->Studied().Payoffs()[i].At(window_->N());
        return values;
    }
};

// Seed 6 at one n: the only set is the segment p = 1, q in [0, 1/3]. Its
// corner (S11;S22) is an equilibrium but part of the segment and counts
// nothing; the segment with other ends counts nothing; with its own, it
// counts.
TEST_F(ExploreExerciseTest, APointOfASegmentCountsNothing)
{
    window_->StartExercise(6, ExerciseKind::AtN);
    EXPECT_FALSE(Find("exploreRanges")->isHidden());
    const testmodel::Values values = ValuesAtN();
    // The segment by the definition: its ends are equilibria, beyond it not.
    EXPECT_TRUE(testmodel::IsEquilibrium(values, 1, 0));
    EXPECT_TRUE(testmodel::IsEquilibrium(values, 1, testmodel::Q(1, 3)));
    EXPECT_FALSE(testmodel::IsEquilibrium(values, 1, testmodel::Q(1, 2)));
    EXPECT_FALSE(testmodel::IsEquilibrium(values, 0, 0));

    const QString none = InRunLanguage("Найдено 0 из 1 множества равновесий", "Found 0 of 1 set of equilibria");
    const QString all
        = InRunLanguage("Найдены все множества равновесий: 1 из 1.", "All sets of equilibria found: 1 of 1.");
    EXPECT_EQ(Str(Count()), Str(none));
    QPushButton* corner = Find<QPushButton>("checkS11S22");
    corner->setFocus();
    QTest::keyClick(corner, Qt::Key_Return);
    const QString verdict = Find<QLabel>("checkVerdict")->text();
    EXPECT_TRUE(verdict.contains(InRunLanguage(
        "часть множества (s11;q*s21+(1-q)*s22, q[0;1/3])", "part of the set (s11;q*s21+(1-q)*s22, q[0;1/3])")))
        << Str(verdict);
    EXPECT_EQ(Str(Count()), Str(none));
    // The verdict is said where the user is.
    EXPECT_TRUE(corner->accessibleDescription().startsWith(verdict)) << Str(corner->accessibleDescription());

    const QStringList wrongEnds = GradeTyped(QStringLiteral("(s11;q*s21+(1-q)*s22, q[0;1/2])"));
    EXPECT_TRUE(wrongEnds.front().startsWith(InRunLanguage("неверно: ", "wrong: "))) << Str(wrongEnds.front());
    EXPECT_EQ(Str(Count()), Str(none));
    EXPECT_EQ(GradeTyped(QStringLiteral("\n(s11 ; q*s21 + (1-q)*s22 , q ∈ [0; 1/3])")),
        (QStringList{QString(), InRunLanguage("верно", "right")}));
    EXPECT_EQ(Str(Count()), Str(all));
}

// For every n: the game's own listing grades right line by line; the same
// listing with one set dropped names that line's reason and range, and the
// count says how many ranges are right.
TEST_F(ExploreExerciseTest, AWrittenAnswerForEveryNIsGradedLineByLine)
{
    window_->StartExercise(3, ExerciseKind::Ranges);
    // The strip's ranges are the answer: hidden, in their place.
    EXPECT_TRUE(Find("exploreRanges")->isHidden());
    const std::vector<std::string> listing = ListingLines(GameAnalysis(window_->Studied().Payoffs()));
    ASSERT_GE(listing.size(), 3U);
    QStringList lines;
    for (const std::string& line : listing)
        lines << QString::fromStdString(line);
    const QString right = InRunLanguage("верно", "right");
    EXPECT_EQ(GradeTyped(lines.join(QLatin1Char('\n'))), QStringList(lines.size(), right));
    const QString total = QString::number(lines.size());
    EXPECT_TRUE(Count().startsWith(InRunLanguage("Верных диапазонов: %1 из %1.", "Ranges right: %1 of %1.").arg(total)))
        << Str(Count());

    // A line that names two sets or more loses its first one.
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        at = lines[i].count(QStringLiteral("),  ")) >= 2 ? i : -1;
    ASSERT_GE(at, 0) << Str(lines.join(QLatin1Char('\n')));
    QStringList wrong = lines;
    const QString range = wrong[at].section(QStringLiteral(",  "), -1);
    wrong[at] = QStringLiteral("E=  ") + wrong[at].section(QStringLiteral(",  "), 1);
    const QStringList verdicts = GradeTyped(wrong.join(QLatin1Char('\n')));
    ASSERT_EQ(verdicts.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i != at) {
            EXPECT_EQ(verdicts[i], right) << i;
        }
    }
    EXPECT_EQ(Str(verdicts[at]),
        Str(InRunLanguage("неверно: не хватает одного множества при %1", "wrong: one set is missing for %1")
                .arg(range)));
    EXPECT_TRUE(Count().startsWith(InRunLanguage("Верных диапазонов: %1 из %2.", "Ranges right: %1 of %2.")
                                       .arg(QString::number(lines.size() - 1), total)))
        << Str(Count());
}

// Player 1's blue curve in the diagram's pixels.
int BluePixels(const DiagramView& diagram)
{
    const QImage image = diagram.Image().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == PlayerOneColor ? 1 : 0;
    }
    return count;
}

// The empty answer box shows the notation its kind asks for, in the run's
// language; the sample is one the answer reader takes: a line with a
// range of n for every n, sets alone at one n.
TEST_F(ExploreExerciseTest, TheEmptyAnswerShowsASampleTheReaderTakes)
{
    for (const ExerciseKind kind : {ExerciseKind::Ranges, ExerciseKind::AtN}) {
        window_->StartExercise(5, kind, std::nullopt);
        const QString placeholder = Find<QPlainTextEdit>("answerEdit")->placeholderText();
        SCOPED_TRACE(Str(placeholder));
        EXPECT_TRUE(placeholder.startsWith(InRunLanguage("Например:\n", "For example:\n")));
        const AnswerReading reading = ReadAnswerLine(Str(placeholder.section(QLatin1Char('\n'), 1)));
        ASSERT_TRUE(std::holds_alternative<AnswerLine>(reading));
        EXPECT_EQ(std::get<AnswerLine>(reading).range.has_value(), kind == ExerciseKind::Ranges);
    }
}

// In an exercise the curves and their q*, p* labels are hidden, in the
// pixels and in what a screen reader hears, until "Показать кривые", which
// the count records; with --curves they show from the start.
TEST_F(ExploreExerciseTest, CurvesAreHiddenUntilTheHint)
{
    auto* diagram = Find<DiagramView>("exploreDiagram");
    auto* hint = Find<QPushButton>("curvesButton");
    window_->StartExercise(5, ExerciseKind::AtN, GameType::Cyclic);
    ASSERT_TRUE(window_->CurvesHidden());
    EXPECT_EQ(BluePixels(*diagram), 0);
    EXPECT_FALSE(diagram->AtCurrentN().qStar);
    EXPECT_FALSE(diagram->AtCurrentN().pStar);
    const GameAtN game = window_->AtCurrentN();
    ASSERT_TRUE(game.qStar && game.pStar); // a cyclic game's mixed equilibrium
    const QString description = diagram->accessibleDescription();
    EXPECT_FALSE(description.contains(QStringLiteral("q* ="))) << Str(description);
    EXPECT_FALSE(description.contains(RationalQString(*game.qStar))) << Str(description);
    EXPECT_FALSE(hint->isHidden());

    hint->setFocus();
    QTest::keyClick(hint, Qt::Key_Return);
    EXPECT_FALSE(window_->CurvesHidden());
    EXPECT_GT(BluePixels(*diagram), 50);
    EXPECT_EQ(diagram->AtCurrentN().qStar, game.qStar);
    EXPECT_TRUE(hint->isHidden());
    EXPECT_TRUE(Count().endsWith(InRunLanguage("(кривые показаны)", "(curves shown)"))) << Str(Count());
    EXPECT_TRUE(window_->AnswersHidden()); // the equilibria stay hidden

    window_->StartExercise(5, ExerciseKind::AtN, GameType::Cyclic, true);
    EXPECT_FALSE(window_->CurvesHidden());
    EXPECT_GT(BluePixels(*diagram), 50);
    EXPECT_TRUE(hint->isHidden());
    EXPECT_FALSE(Count().contains(InRunLanguage("кривые", "curves")));
}

// A new exercise started while one is under way takes the place of the
// old: its own curves hidden, its answers hidden, its count from none, and
// the game's controls still locked. (The old exercise's end once showed the
// curves of the new one.)
TEST_F(ExploreExerciseTest, ANewExerciseReplacesOneUnderWay)
{
    auto* diagram = Find<DiagramView>("exploreDiagram");
    auto* hint = Find<QPushButton>("curvesButton");
    auto* slider = Find<QSlider>("exploreSlider");
    window_->StartExercise(5, ExerciseKind::AtN, GameType::Cyclic);
    const AffinePayoffs first = window_->Studied().Payoffs();
    window_->StartExercise(9, ExerciseKind::AtN, GameType::Cyclic);
    ASSERT_NE(window_->Studied().Payoffs(), first);
    EXPECT_TRUE(window_->CurvesHidden());
    EXPECT_EQ(BluePixels(*diagram), 0);
    EXPECT_FALSE(diagram->AtCurrentN().qStar);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(window_->AnswersHidden());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_TRUE(Count().startsWith(InRunLanguage("Найдено 0 из", "Found 0 of"))) << Str(Count());

    // Then the curves as a hint, and a third exercise of the other kind.
    hint->click();
    window_->StartExercise(5, ExerciseKind::Ranges, GameType::Cyclic);
    EXPECT_TRUE(window_->CurvesHidden());
    EXPECT_EQ(BluePixels(*diagram), 0);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_FALSE(Count().contains(InRunLanguage("кривые", "curves"))) << Str(Count());
    EXPECT_FALSE(Find<RangeMap>("exploreRanges")->isVisibleTo(window_.get()));
}

// The explorer's exercise and --grade --exercise's are one game for the
// same seed, kind and type, the kind ranges when none is given: the
// command line grades the explorer's game's own answer right.
TEST_F(ExploreExerciseTest, TheCommandLineGradesTheSameGame)
{
    struct Case {
        std::uint64_t seed;
        std::optional<ExerciseKind> kind;
        std::optional<GameType> type;
        QStringList arguments;
    };
    const Case cases[] = {
        {6, std::nullopt, std::nullopt, {}},
        {6, ExerciseKind::AtN, std::nullopt, {QStringLiteral("--kind"), QStringLiteral("at-n")}},
        {11, ExerciseKind::Ranges, GameType::AntiCoordination,
            {QStringLiteral("--kind"), QStringLiteral("ranges"), QStringLiteral("--type"),
                QStringLiteral("anti-coordination")}},
        {12, ExerciseKind::AtN, GameType::Dominance,
            {QStringLiteral("--type"), QStringLiteral("dominance"), QStringLiteral("--kind=at-n")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        if (c.kind)
            window_->StartExercise(c.seed, *c.kind, c.type);
        else
            window_->StartExercise(c.seed);
        std::string answer;
        if (c.kind == ExerciseKind::AtN) {
            answer = LineAtN(window_->AtCurrentN()) + "\n";
        } else {
            for (const std::string& line : ListingLines(GameAnalysis(window_->Studied().Payoffs())))
                answer += line + "\n";
        }
        QProcess grade;
        grade.start(QStringLiteral(NASH2X2_COMMAND_LINE_DIR "/nash2x2"),
            QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--grade"), QStringLiteral("-"),
                QStringLiteral("--exercise"), QStringLiteral("--seed"), QString::number(c.seed)}
                + c.arguments);
        grade.write(answer.c_str());
        grade.closeWriteChannel();
        ASSERT_TRUE(grade.waitForFinished(20000));
        EXPECT_EQ(grade.exitCode(), 0) << answer << grade.readAllStandardOutput().toStdString();
    }
}

} // namespace
} // namespace nash2x2
