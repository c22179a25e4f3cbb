// SPDX-License-Identifier: MIT
// Written answers read back and graded: the program's own listings of
// random games grade right in every form, a table of typical mistakes
// grades wrong with the reason expected, and what the grader says of a
// single profile agrees with the definition of an equilibrium.
#include "analysis/answer.h"
#include "analysis/exercise.h"
#include "analysis/gameanalysis.h"
#include "analysis/grading.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/texts.h"
#include "tests/analysis/definition.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using Kind = GradeReason::Kind;

// The loop runs over the eight payoffs and not over the texts, so the list must hold at least
// eight entries; further ones would be ignored. Texts are in cell order, two payoffs to a cell,
// player 1's first.
AffinePayoffs Payoffs(const std::vector<std::string>& texts)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    return payoffs;
}

// Works out slope times n plus constant directly in Q, giving the definition in testmodel plain
// numbers to judge by, apart from what the grader computes. For hawk and dove at n = 2, the first
// payoff (n-4)/2 has slope 1/2 and constant -2, so its value is -1.
testmodel::Values ValuesAt(const AffinePayoffs& payoffs, const Q& n)
{
    testmodel::Values values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = payoffs[i].a * n + payoffs[i].b;
    return values;
}

std::vector<NumberedAnswerLine> Answer(const std::vector<std::string>& lines)
{
    std::vector<NumberedAnswerLine> answer;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsBlankLine(lines[i]))
            answer.push_back({i + 1, ReadAnswerLine(lines[i])});
    }
    return answer;
}

// Text for failure messages. Verdicts and reasons are printed as the integers of their enums, so
// read them against the order of the enumerators.
std::string Describe(const Grade& grade)
{
    std::ostringstream text;
    for (const LineGrade& line : grade.lines)
        text << "line " << line.number << ": " << static_cast<int>(line.verdict) << " reason "
             << static_cast<int>(line.reason.kind) << " set " << line.reason.set << " truth " << line.reason.truth
             << " range " << line.reason.range << " column " << line.reason.error.column << '\n';
    text << grade.right << " of " << grade.total << ", missing " << grade.missing << ", uncovered";
    for (const std::string& gap : grade.uncovered)
        text << ' ' << gap;
    return text.str();
}

// Hawk and dove, value n, cost 4: five ranges, a mixed equilibrium n/4.
const std::vector<std::string> hawkDove = {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"};
const std::vector<std::string> hawkDoveListing = {
    "E=  (s12;s22),  n<0",
    "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0",
    "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4",
    "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4",
    "E=  (s11;s21),  n>4",
};

// Compares the strings exactly, so the blanks, the order of the sets and the way ratios are
// written count here, though they do not count in grading.
TEST(GradingTest, HawkDoveListingIsTheProgramsOwn)
{
    // The fixture the mistakes below perturb.
    EXPECT_EQ(ListingLines(GameAnalysis(Payoffs(hawkDove))), hawkDoveListing);
}

// A round trip: each game is listed, the listing is read back as an answer, and the grade must be
// all right, first for every n and then at one n inside each range.
TEST(GradingTest, ProgramsOwnListingsGradeRight)
{
    // A fixed seed repeats the engine's sequence on every run, so a failing round can be met again
    // with the same standard library.
    std::mt19937_64 random(35);
    // Small ranges make equal payoffs frequent, so games with ties and whole segments of
    // equilibria turn up among the rounds.
    std::uniform_int_distribution<int> constant(-4, 4);
    std::uniform_int_distribution<int> slope(-2, 2);
    std::bernoulli_distribution holdsN(0.3);
    for (int round = 0; round < 1000; ++round) {
        AffinePayoffs payoffs;
        // The braces fix the order of the draws from left to right: whether n occurs, then the
        // slope if it does, then the constant. Another order would give other games from the same
        // seed. A drawn slope may still be 0.
        for (Affine& payoff : payoffs)
            payoff = {holdsN(random) ? slope(random) : 0, constant(random)};
        const GameAnalysis analysis(payoffs);
        const std::vector<std::string> listing = ListingLines(analysis);
        const Grade grade = GradeForEveryN(analysis, Answer(listing), Disclosure::Full);
        ASSERT_TRUE(grade.AllRight()) << listing.front() << '\n' << Describe(grade);
        // Graded for every n, the total counts ranges; graded at one n, as below, it counts sets.
        EXPECT_EQ(grade.total, analysis.Ranges().size());

        // At each breakpoint and inside each range: the line at n, and its
        // sets one per line.
        for (std::size_t r = 0; r < analysis.Ranges().size(); ++r) {
            const Rational n = analysis.PointIn(r);
            const GameAtN game = analysis.At(n);
            const std::string line = LineAtN(game);
            // One answer is graded with Hidden and the other with Full, so a right answer must
            // pass under both kinds of disclosure.
            const Grade atN = GradeAtN(analysis, n, Answer({line}), Disclosure::Hidden);
            ASSERT_TRUE(atN.AllRight()) << line << '\n' << Describe(atN);
            const Grade apart = GradeAtN(analysis, n, Answer(PieceTextsAtN(game)), Disclosure::Full);
            ASSERT_TRUE(apart.AllRight()) << line << '\n' << Describe(apart);
            // The count follows the sets and not the lines. Hawk and dove at n = 2 has three
            // pieces, so three lines of one set each must give 3 right.
            EXPECT_EQ(apart.right, game.pieces.size());
        }
    }
}

// A seven-payoff game at n, as the command line writes it with --n.
TEST(GradingTest, SevenPayoffLinesAtNGradeRight)
{
    std::mt19937_64 random(3);
    std::uniform_int_distribution<int> payoff(-4, 4);
    for (int round = 0; round < 300; ++round) {
        SevenPayoffs state;
        for (const auto field : PayoffFields)
            state.*field = payoff(random);
        const GameAnalysis analysis(state);
        for (int n = -5; n <= 5; ++n) {
            // The line comes from EvaluateAt on the payoffs themselves, while the grader works
            // from the analysis built once for all eleven values of n. The two ways to the game at
            // n must therefore agree.
            const std::string line = LineAtN(EvaluateAt(state, n));
            const Grade grade = GradeAtN(analysis, n, Answer({line}), Disclosure::Full);
            ASSERT_TRUE(grade.AllRight()) << line << '\n' << Describe(grade);
        }
    }
}

TEST(GradingTest, EquivalentWritingsGradeRight)
{
    const GameAnalysis analysis(Payoffs(hawkDove));
    // Equality is by value at the n concerned. In the first answer q[(n-4)/4;4/n] at n = 4 runs
    // from 0 to 1, and p[1;0] is the same segment with its ends turned round. In the second, s11
    // with weight p = 0 is just s12, so that mixture stands for (s12;s21).
    const std::vector<std::vector<std::string>> answers = {
        // Numbers and ratios written otherwise, Unicode signs, capitals, blanks.
        {"E = ( S12 ; S22 ) , n < 0", "(s12,q*s21+(1-q)*s22,q∈[0,1]); (p*s11+(1-p)*s12, s22, p ∈ [0 ; 1]), n=0",
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(1/4)n, q=0.25n), (s12;s21), (s11;s22), 0<n<4",
            "(p*s11+(1-p)*s12;s21, p[1;0]), (s11;q*s21+(1-q)*s22, q[(n-4)/4;4/n]), n=4",
            "E=  (s11;s21),  n≥4.0000001."},
        // Ranges split and merged otherwise; the mixed point as (2n)/8 and
        // n/(8/2); the last range as an interval; pure strategies written
        // as mixtures.
        {"(s12;s22), n<−1", "(s12;s22), −1<=n<0", "(s12;q*s21+(1-q)*s22, q[0;1]), (p*s11+(1-p)*s12;s22, p[0;1]), n=0",
            "(s11;s22), (s12;s21), (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(2n)/8, q=n/(8/2)), 0<n<=2",
            "(s11;s22), (p*s11+(1-p)*s12;s21, p=0), (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=(n)/(4)), 2<n<4",
            "(s11;q*s21+(1-q)*s22, q[0;1]), (p*s11+(1-p)*s12;s21, p[0;1]), n=4", "(s11;s21), n∈(4;+5]",
            "(s11;s21), n>5,"},
    };
    // Taken by value, because the first answer has its last line replaced and is graded again.
    for (std::vector<std::string> answer : answers) {
        // The fifth line of the first answer is not quite n>4: n between 4
        // and 4.0000001 is missing.
        Grade grade = GradeForEveryN(analysis, Answer(answer), Disclosure::Full);
        if (answer.back().find("4.0000001") != std::string::npos) {
            // The gap is open at both ends: n = 4 is covered by the line before, and 4.0000001,
            // which is 40000001/10000000, by the line's own closed bound.
            EXPECT_EQ(grade.uncovered, std::vector<std::string>{"4<n<40000001/10000000"}) << Describe(grade);
            answer.back() = "E=  (s11;s21),  n>4";
            grade = GradeForEveryN(analysis, Answer(answer), Disclosure::Full);
        }
        EXPECT_TRUE(grade.AllRight()) << answer.front() << '\n' << Describe(grade);
    }
}

// One change to the hawk and dove listing and the grade it must lead to. Strings and lists left at
// their defaults are expectations too: the grader must then report them empty.
struct Mistake {
    const char* name;
    std::size_t line; // which line of the listing to change, from 0
    std::string replacement; // empty: the line is left out
    std::size_t wrongLine; // the line number that turns wrong; 0: none, the summary tells
    // Compared only on the line named by wrongLine, so with wrongLine 0 the None given here is not
    // looked at.
    Kind kind;
    std::string set = {};
    std::string truth = {};
    std::string range = {};
    std::vector<std::string> uncovered = {};
    std::vector<std::string> extra = {}; // lines added at the end
};

TEST(GradingTest, MistakesGradeWrongWithTheirReason)
{
    const AffinePayoffs payoffs = Payoffs(hawkDove);
    const GameAnalysis analysis(payoffs);
    // A line with wrong sets still covers its range, so uncovered stays empty for those cases.
    // Gaps arise where a line is left out, stops too early or has no range at all, as (s11;s21)
    // alone leaves n>4 open.
    const Mistake mistakes[] = {
        {"a piece dropped", 2, "E=  (s11;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4", 3,
            Kind::SetMissing, "", "(s12;s21)", "0<n<4"},
        {"a mixed piece dropped", 2, "E=  (s11;s22),  (s12;s21),  0<n<4", 3, Kind::SetMissing, "",
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4)", "0<n<4"},
        {"a piece that is no equilibrium", 4, "E=  (s11;s21),  (s11;s22),  n>4", 5, Kind::NotEquilibrium, "(s11;s22)",
            "", "n>4"},
        {"a line left out", 3, "", 0, Kind::None, "", "", "", {"n=4"}},
        {"an end moved past the next range", 2,
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<=5", 3, Kind::RangeEnd},
        {"an end moved short of the next range", 4, "E=  (s11;s21),  n>3", 5, Kind::RangeStart},
        {"a range split leaving a gap", 2,
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<2", 0, Kind::None, "",
            "", "", {"2<=n<4"}},
        {"a range split overlapping", 2,
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<=2", 6, Kind::RangeStart,
            "", "", "", {}, {"E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  2<=n<4"}},
        {"a point given for a segment", 1, "E=  (s12;s21),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0", 2, Kind::PartOfSet,
            "(s12;s21)", "(s12;q*s21+(1-q)*s22, q[0;1])", "n=0"},
        {"a segment with a wrong end", 3, "E=  (s11;q*s21+(1-q)*s22, q[0;1/2]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4",
            4, Kind::PartOfSet, "(s11;q*s21+(1-q)*s22, q[0;1/2])", "(s11;q*s21+(1-q)*s22, q[0;1])", "n=4"},
        {"a ratio changed", 2, "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/3, q=n/4),  0<n<4", 3,
            Kind::NotEquilibrium, "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/3, q=n/4)", "", "0<n<4"},
        // (n+2)/8 is n/4 at n = 2, the middle of 0<n<4: equal there, but
        // not as functions.
        {"a ratio equal at one n only", 2,
            "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n+2)/8, q=n/4),  0<n<4", 3,
            Kind::WrongEnds, "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n+2)/8, q=n/4)",
            "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4)", "0<n<4"},
        {"a set given twice", 4, "E=  (s11;s21),  (p*s11+(1-p)*s12;s21, p=1),  n>4", 5, Kind::SetTwice,
            "(p*s11+(1-p)*s12;s21, p=1)", "", "n>4"},
        {"no range", 4, "E=  (s11;s21)", 5, Kind::NoRange, "", "", "", {"n>4"}},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.name);
        std::vector<std::string> answer = hawkDoveListing;
        // Clearing the entry and not erasing it keeps the numbers of the lines after it, which
        // wrongLine relies on.
        if (mistake.replacement.empty())
            answer[mistake.line].clear(); // a blank line: nothing
        else
            answer[mistake.line] = mistake.replacement;
        answer.insert(answer.end(), mistake.extra.begin(), mistake.extra.end());
        const Grade grade = GradeForEveryN(analysis, Answer(answer), Disclosure::Full);
        EXPECT_FALSE(grade.AllRight()) << Describe(grade);
        // A gap alone must keep the grade below full. With 0<n<2 in place of 0<n<4 each line is
        // graded Right, yet 2<=n<4 is uncovered.
        EXPECT_LT(grade.right, grade.total);
        EXPECT_EQ(grade.uncovered, mistake.uncovered) << Describe(grade);
        for (const LineGrade& line : grade.lines) {
            // Every other line must stay right, so one mistake may not spread to its neighbours,
            // even where a changed range runs into the next one.
            if (line.number != mistake.wrongLine) {
                EXPECT_EQ(line.verdict, Verdict::Right) << Describe(grade);
                continue;
            }
            EXPECT_EQ(line.verdict, Verdict::Wrong) << Describe(grade);
            EXPECT_EQ(line.reason.kind, mistake.kind) << Describe(grade);
            EXPECT_EQ(line.reason.set, mistake.set);
            EXPECT_EQ(line.reason.truth, mistake.truth);
            EXPECT_EQ(line.reason.range, mistake.range);
        }
    }

    // Each claim of a mistake above checked with the definition.
    const auto equilibrium = [&payoffs](const Q& n, const Q& p, const Q& q) {
        // p is the weight of s11 and q that of s21, so p = 0, q = 1 is (s12;s21) and p = 1, q = 0
        // is (s11;s22).
        return testmodel::IsEquilibrium(ValuesAt(payoffs, n), p, q);
    };
    EXPECT_TRUE(equilibrium(2, 0, 1)); // (s12;s21) for 0<n<4
    EXPECT_FALSE(equilibrium(5, 1, 0)); // (s11;s22) for n>4
    EXPECT_TRUE(equilibrium(0, 0, 1) && equilibrium(0, 0, Q(1, 2))); // a segment at n=0, not a point
    // The answer's segment stopped at q = 1/2; an equilibrium at q = 3/4 shows that it was only a
    // part of the true one.
    EXPECT_TRUE(equilibrium(4, 1, Q(3, 4))); // q beyond 1/2 at n=4
    EXPECT_FALSE(equilibrium(2, Q(2, 3), Q(1, 2))); // p=n/3 at n=2
    // Tried at n = 1, where (n+2)/8 is 3/8 but n/4 is 1/4. At n = 2 both are 1/2, and the wrong
    // formula would pass.
    EXPECT_FALSE(equilibrium(1, Q(3, 8), Q(1, 4))); // p=(n+2)/8 at n=1
}

// Checks the bounds carried by the reason: the expected one comes from the true range, the found
// one from the answer, each with whether it is closed.
TEST(GradingTest, RangeEndsNameTheRightBound)
{
    const GameAnalysis analysis(Payoffs(hawkDove));
    std::vector<std::string> answer = hawkDoveListing;
    answer[4] = "E=  (s11;s21),  n>3";
    Grade grade = GradeForEveryN(analysis, Answer(answer), Disclosure::Full);
    // This reference points into grade, so its checks have to come before grade is assigned again
    // below.
    const GradeReason& start = grade.lines[4].reason;
    EXPECT_EQ(start.expected, 4);
    EXPECT_FALSE(start.expectedClosed);
    EXPECT_EQ(start.found, Rational(3));

    answer = hawkDoveListing;
    answer[2] = "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<=5";
    grade = GradeForEveryN(analysis, Answer(answer), Disclosure::Full);
    const GradeReason& end = grade.lines[2].reason;
    // The true range 0<n<4 ends at an open 4, while the answer's 0<n<=5 ends at a closed 5, so the
    // value and the kind of bound both differ.
    EXPECT_EQ(end.expected, 4);
    EXPECT_FALSE(end.expectedClosed);
    EXPECT_EQ(end.found, Rational(5));
    EXPECT_TRUE(end.foundClosed);
}

// With Hidden the grade tells how many sets are missing but not which, in the reason of a line as
// well as in the summary.
TEST(GradingTest, ExerciseHidesMissingSets)
{
    const GameAnalysis analysis(Payoffs(hawkDove));
    std::vector<std::string> answer = hawkDoveListing;
    answer[2] = "E=  (s11;s22),  0<n<4";
    const Grade grade = GradeForEveryN(analysis, Answer(answer), Disclosure::Hidden);
    EXPECT_EQ(grade.lines[2].reason.kind, Kind::SetMissing);
    EXPECT_EQ(grade.lines[2].reason.truth, "");
    // (s12;s21) and the mixed point are the two left out.
    EXPECT_EQ(grade.lines[2].reason.count, 2U);
    EXPECT_EQ(grade.missing, 2U);

    // At a single n a missing set is not held against the line: the line itself is right, and the
    // two missing sets appear only in the summary, 1 right of 3. Graded for every n, the same
    // omission makes the line wrong.
    const Grade atN = GradeAtN(analysis, 2, Answer({"(s11;s22)"}), Disclosure::Hidden);
    EXPECT_EQ(atN.right, 1U);
    EXPECT_EQ(atN.total, 3U);
    EXPECT_EQ(atN.missing, 2U);
    EXPECT_TRUE(atN.missingSets.empty());
    EXPECT_EQ(atN.lines[0].verdict, Verdict::Right);
    EXPECT_FALSE(atN.AllRight());
}

// The exercise with seed 6 as a teacher met it: one segment, p = 1 and
// q from 0 to 1/3.
TEST(GradingTest, PointOfASegmentCountsNothing)
{
    const Exercise exercise = MakeExercise(6);
    const AffinePayoffs& payoffs = exercise.payoffs;
    const GameAnalysis analysis(payoffs);
    const Rational& n = exercise.n;
    const testmodel::Values values = ValuesAt(payoffs, n);
    // These checks pin down the game the seed gives. Should the exercise for seed 6 change, the
    // test stops here and not at a puzzling grade further down.
    ASSERT_TRUE(testmodel::IsEquilibrium(values, 1, 0));
    ASSERT_TRUE(testmodel::IsEquilibrium(values, 1, Q(1, 3)));
    ASSERT_FALSE(testmodel::IsEquilibrium(values, 1, Q(1, 2)));
    ASSERT_EQ(PieceTextsAtN(analysis.At(n)), std::vector<std::string>{"(s11;q*s21+(1-q)*s22, q[0;1/3])"});

    // (s11;s22) is the end q = 0 of the segment, a true equilibrium, but it earns nothing because
    // the whole set is asked for. The reason names the full set even with Hidden.
    const Grade point = GradeAtN(analysis, n, Answer({"(s11;s22)"}), Disclosure::Hidden);
    EXPECT_EQ(point.right, 0U);
    EXPECT_EQ(point.lines[0].reason.kind, Kind::PartOfSet);
    EXPECT_EQ(point.lines[0].reason.truth, "(s11;q*s21+(1-q)*s22, q[0;1/3])");
    const Grade wide = GradeAtN(analysis, n, Answer({"(s11;q*s21+(1-q)*s22, q[0;1/2])"}), Disclosure::Hidden);
    // Reaching past the true end at 1/3 gives WrongEnds, whereas a segment lying inside the true
    // one, such as q[0;1/2] within q[0;1] in the table of mistakes, gives PartOfSet.
    EXPECT_EQ(wide.lines[0].reason.kind, Kind::WrongEnds);
    EXPECT_EQ(wide.lines[0].reason.truth, ""); // an exercise keeps the ends to itself
    // 2/6 equals 1/3, so an unreduced fraction is accepted as the same end.
    const Grade segment = GradeAtN(analysis, n, Answer({"(s11;q*s21+(1-q)*s22, q∈[0;2/6])"}), Disclosure::Hidden);
    EXPECT_TRUE(segment.AllRight()) << Describe(segment);
}

// Every profile of the definition's grid, claimed as a set of one point:
// the grader's word agrees with the definition.
TEST(GradingTest, PointsAgreeWithTheDefinition)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> payoff(-3, 3);
    for (int round = 0; round < 300; ++round) {
        AffinePayoffs payoffs;
        // With slope 0 everywhere the game is the same at every n, so evaluating and grading at n
        // = 0 loses nothing.
        for (Affine& value : payoffs)
            value = {0, payoff(random)};
        const GameAnalysis analysis(payoffs);
        const testmodel::Values values = ValuesAt(payoffs, 0);
        for (const Q& p : testmodel::Grid(testmodel::PIndifference(values))) {
            for (const Q& q : testmodel::Grid(testmodel::QIndifference(values))) {
                // Pure profiles are written as mixtures as well, for instance p=1, q=0 for
                // (s11;s22), so one form serves the whole grid.
                const std::string set
                    = "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=" + RationalText(p) + ", q=" + RationalText(q) + ")";
                const Grade grade = GradeAtN(analysis, 0, Answer({set}), Disclosure::Full);
                const LineGrade& line = grade.lines.at(0);
                if (!testmodel::IsEquilibrium(values, p, q)) {
                    EXPECT_EQ(line.reason.kind, Kind::NotEquilibrium) << set;
                    continue;
                }
                // An equilibrium standing alone is graded Right, while one that lies on a larger
                // set is PartOfSet. Both admit that the point is an equilibrium, which is all the
                // definition can say of a single profile.
                EXPECT_TRUE(line.verdict == Verdict::Right || line.reason.kind == Kind::PartOfSet) << set;
            }
        }
    }
}

// The column counts characters from 1, not bytes. The found text is the piece that could not be
// read as a number or value, and stays empty for the other kinds of error in the table.
struct ReadCase {
    std::string line;
    AnswerError::Kind kind;
    std::size_t column;
    std::string found = {};
};

TEST(AnswerReaderTest, UnreadableLinesNameTheirColumn)
{
    using K = AnswerError::Kind;
    // An unfinished line is reported one past its end: "(s11;s21" has 8 characters and the error
    // is at 9. A bad mixture is reported where the strategy starts, so the s23 in the fourth case
    // gives column 6. An empty range such as 4<n<3 is reported where the range starts, at 12.
    const ReadCase cases[] = {
        {"(s11;s21", K::ExpectedClose, 9},
        {"E=  (s13;s21)", K::ExpectedPlayer1, 6},
        {"(s11 s21)", K::ExpectedSeparator, 6},
        {"(s11;q*s21+(1-q)*s23)", K::ExpectedPlayer2, 6},
        {"(s11;s21;  n>4", K::ExpectedClose, 9},
        {"(p*s11+(1-p)*s12;s21, p[0;x])", K::NotAValue, 27, "x"},
        {"(p*s11+(1-p)*s12;s21, p[0;1)", K::ExpectedBracket, 28},
        {"(p*s11+(1-p)*s12;s21, p<1)", K::ExpectedInterval, 23},
        {"(s11;s21, p=1)", K::IntervalOfPure, 11},
        {"(p*s11+(1-p)*s12;s21, p=1, p=0)", K::IntervalTwice, 28},
        {"(s11;s21) (s12;s22)", K::ExpectedComma, 11},
        {"(s11;s21), n<m", K::NotANumber, 14, "m"},
        {"(s11;s21), 4<n<3", K::EmptyRange, 12},
        {"(s11;s21), 3<n<3", K::EmptyRange, 12},
        {"(s11;s21), n<3)", K::NotANumber, 14, "3)"},
        {"(s11;s21), n≤x", K::NotANumber, 14, "x"}, // "≤" is one column
        {"(s11;s21), n≥1, n<3", K::NotANumber, 14, "1, n<3"},
        {"(s11;s21), 2<n>3", K::ExpectedRange, 15},
        {"(s11;s21), hello", K::ExpectedRange, 12},
        {"hello", K::ExpectedSet, 1},
        {"Привет, (s11;s21)", K::ExpectedSet, 1},
        {"(s11;s21), n∈(0;4", K::ExpectedBracket, 18},
    };
    for (const ReadCase& c : cases) {
        const AnswerReading reading = ReadAnswerLine(c.line);
        const auto* error = std::get_if<AnswerError>(&reading);
        // The pointer is null when the line was read without error, so this must stop the test
        // before the pointer is used.
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_EQ(error->kind, c.kind) << c.line;
        EXPECT_EQ(error->column, c.column) << c.line;
        EXPECT_EQ(error->found, c.found) << c.line;
    }
}

TEST(AnswerReaderTest, ReadsSetsAndRanges)
{
    const AnswerReading reading
        = ReadAnswerLine("E=  (s11;s22) ,  (P*S11+(1-P)*S12 ; Q*S21+(1-Q)*S22 , p=n/(2n+1)),  −1/2≤n<3");
    const auto* line = std::get_if<AnswerLine>(&reading);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->sets.size(), 2U);
    EXPECT_EQ(line->sets[0].text, "(s11;s22)");
    // Columns count in the line as typed, leading "E=" and blanks included: the first set fills 5
    // to 13, the comma is at 15 and the second set opens at 18.
    EXPECT_EQ(line->sets[1].column, 18U);
    // Each pair is a slope and a constant, so this is (1n+0)/(2n+1), the value written after p=.
    EXPECT_EQ(line->sets[1].pLow, *MakeRatio({1, 0}, {2, 1}));
    // The line says nothing about q, and its upper end is then read as the constant 1.
    EXPECT_EQ(line->sets[1].qHigh, *MakeRatio({0, 1}, {0, 1}));
    ASSERT_TRUE(line->range);
    EXPECT_EQ(line->range->low, Rational(-1, 2));
    EXPECT_TRUE(line->range->lowClosed);
    EXPECT_EQ(line->range->high, Rational(3));
    EXPECT_FALSE(line->range->highClosed);
    // The range is parsed into numbers, but its text stays as typed, with the Unicode minus and
    // comparison sign.
    EXPECT_EQ(line->rangeText, "−1/2≤n<3");
}

} // namespace
} // namespace nash2x2
