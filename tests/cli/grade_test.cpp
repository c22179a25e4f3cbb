// SPDX-License-Identifier: MIT
// --grade through the command line's core: which arguments make the run,
// the verdicts and the summary in both languages, JSON, the exit statuses,
// and answers refused for their size without being read whole.
#include "analysis/exercise.h"
#include "analysis/gameanalysis.h"
#include "analysis/texts.h"
#include "cli/commandline.h"
#include "cli/grade.h"
#include "cli/options.h"
#include "tests/cli/strictjson.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nash2x2::cli {
namespace {

// Returns the parsed options without running anything, so the option tests can look at run and
// error directly, while Grade hands the same result to RunCommandLine.
Options Parse(const std::vector<std::string>& arguments)
{
    // The views point into the caller's strings, and the vector holding them lasts only for the
    // ParseArguments call.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return ParseArguments(views);
}

// Payoffs come in pairs, player 1 then player 2, for (s11;s21), (s11;s22), (s12;s21) and
// (s12;s22). At n=2, (s11;s21) pays each player (2-4)/2 = -1, while a player who switches alone
// gets 0. That is the gain of 1 quoted in a verdict below.
const std::vector<std::string> hawkDove = {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"};
// The full answer for hawkDove, in five ranges that meet at n=0 and n=4. Between those points the
// mixed equilibrium has p = q = n/4, so n=2 gives 1/2. The scores out of 5 below count these
// ranges.
const std::string hawkDoveListing
    = "E=  (s12;s22),  n<0\n"
      "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0\n"
      "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4\n"
      "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4\n"
      "E=  (s11;s21),  n>4\n";

struct GradeRun {
    int status;
    std::string out;
    std::string err;
    std::size_t read; // bytes taken from standard input
};

// Runs the whole command line in-process over strings, with input standing in for standard input.
// Arguments that fail to parse don't stop here: the options go to RunCommandLine either way, and
// its status and both outputs are handed back.
GradeRun Grade(const std::vector<std::string>& arguments, const std::string& input)
{
    StringInput in(input);
    StringOutput out;
    StringOutput err;
    const int status = RunCommandLine(Parse(arguments), in, out, err, {".", "help\n", "nash2x2 1", {}});
    // The position is taken after the run, so it shows how far the command got through the input,
    // which the size-limit tests rely on.
    return {status, out.Text(), err.Text(), in.Position()};
}

// Takes front by value and extends that copy, so the shared hawkDove list is never changed and the
// options come before the payoffs.
std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

struct ParseCase {
    std::vector<std::string> arguments;
    bool grades;
    // Left empty for accepted arguments, which makes the loop below also check that a successful
    // parse reports no error.
    std::string error = {};
};

TEST(GradeOptionsTest, DecideTheRun)
{
    // Accepted rows name one game in one of two ways: payoffs, optionally with --n, or --exercise
    // with a seed. Refused rows mix the two, leave out a needed part, or add an option that
    // belongs to another mode, and each pins the exact message.
    const ParseCase cases[] = {
        {With({"--grade", "a.txt"}, hawkDove), true},
        {With({"--grade", "-", "--n", "3", "--json"}, hawkDove), true},
        {{"--grade=-", "--exercise", "--seed", "6", "--kind", "at-n"}, true},
        {{"--exercise", "--seed", "6", "--json", "--grade", "answer.txt"}, true},
        {{"--grade", "-", "--exercise"}, false, "--grade with --exercise needs the exercise's --seed"},
        {With({"--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"}, hawkDove), false,
            "--grade with --exercise grades the exercise's own game: no payoffs or --n"},
        {With({"--grade", "-", "--check", "0,1"}, hawkDove), false,
            "--grade grades an answer to one game and does not go with --check, --batch, --explore, --report, --svg or "
            "--tikz"},
        {{"--grade", "-", "--batch"}, false,
            "--grade grades an answer to one game and does not go with --check, --batch, --explore, --report, --svg or "
            "--tikz"},
        {With({"--grade", ""}, hawkDove), false, "--grade needs a file name, or - for standard input"},
        {{"--grade", "-", "1", "2"}, false, "7 or 8 payoffs expected, 2 found."},
        {With({"--grade", "-", "--seed", "3"}, hawkDove), false, "--seed, --kind and --type go with --exercise only"},
        {{"--grade"}, false, "option '--grade' needs a value"},
        {{"--grade", "-", "--exercise", "--seed", "3", "--kind", "ranges", "--type", "cyclic"}, true},
        {{"--grade", "-", "--exercise", "--seed", "3", "--kind", "all"}, false,
            "option '--kind' takes ranges or at-n, not 'all'"},
        {{"--grade", "-", "--exercise", "--seed", "3", "--type", "chicken"}, false,
            "option '--type' takes dominance, coordination, anti-coordination or cyclic, not 'chicken'"},
        {{"--grade", "-", "--exercise", "--seed", "3", "--curves"}, false,
            "--curves goes with --exercise in the explorer, not with --grade"},
        {With({"--grade", "-", "--kind", "at-n"}, hawkDove), false,
            "--seed, --kind and --type go with --exercise only"},
    };
    for (const ParseCase& c : cases) {
        const Options options = Parse(c.arguments);
        EXPECT_EQ(options.run == nash2x2::cli::Run::Grade, c.grades) << c.arguments.front() << ' ' << options.error;
        EXPECT_EQ(options.error, c.error);
    }
}

TEST(GradeRunTest, VerdictsSummaryAndStatus)
{
    // Expected statuses are 0 for a fully right answer, 1 for one that was read but is wrong or
    // incomplete, and 2 when a line can't be read. An empty err means nothing may be written to
    // the error output.
    struct Case {
        std::vector<std::string> arguments;
        std::string answer;
        int status;
        std::string out;
        std::string err = {};
    };
    const Case cases[] = {
        {With({"--lang", "en", "--grade", "-"}, hawkDove), hawkDoveListing, 0,
            "line 1: right\nline 2: right\nline 3: right\nline 4: right\nline 5: right\nranges right: 5 of 5\n"},
        {With({"--lang", "en", "--grade", "-"}, hawkDove),
            "E=  (s12;s22),  n<0\n\nE=  (s11;s22),  (s12;s21),  0<n<4\r\nE=  (s11;s21),  n>=4\n", 1,
            "line 1: right\nline 3: wrong: the set (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4) is missing for "
            "0<n<4\nline 4: wrong: n=4 does not belong to this range\nn=0 is not covered\nranges right: 2 of 5\n"},
        {With({"--lang", "en", "--grade", "-", "--n", "2"}, hawkDove), "E=  (s11;s22),  (s12;s21),  n=2\n(s11;s21)\n",
            1,
            "line 1: right\nline 2: wrong: (s11;s21) is not an equilibrium: player 1 gains 1 by playing s12; "
            "player 2 gains 1 by playing s22\n"
            "missing: (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/2, q=1/2)\nsets found: 2 of 3\n"},
        {With({"--lang", "ru", "--grade", "-", "--n", "2"}, hawkDove), "(s11;s22)\n(s11;s22),  (s12;s21\n", 2,
            "строка 1: верно\nстрока 2: не прочитана: столбец 21: ожидается «)»\nне найдено: (s12;s21)\n"
            "не найдено: (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/2, q=1/2)\nнайдено множеств: 1 из 3\n",
            "строка 2, столбец 21: ожидается «)»\n"},
        {{"--lang", "en", "--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"}, "(s11;s22)\n", 1,
            "line 1: wrong: (s11;s22) is an equilibrium, but part of the set (s11;q*s21+(1-q)*s22, q[0;1/3])\n"
            "sets found: 0 of 1\n"},
        {{"--lang", "en", "--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"},
            "(s11;q*s21+(1-q)*s22, q[0;1/3])\n", 0, "line 1: right\nsets found: 1 of 1\n"},
        {{"--lang", "en", "--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"}, "\n\n", 1,
            "the answer is empty\nsets found: 0 of 1\n"},
    };
    for (const Case& c : cases) {
        const GradeRun run = Grade(c.arguments, c.answer);
        EXPECT_EQ(run.status, c.status) << c.answer;
        EXPECT_EQ(run.out, c.out) << c.answer;
        EXPECT_EQ(run.err, c.err) << c.answer;
    }
}

// A course's exercise for every n, graded against its own listing, and
// at its n.
TEST(GradeRunTest, GradesCourseExercises)
{
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        // Built with the same seed, kind and type as the command line below, so both sides must
        // arrive at the same game for the listing to be graded right.
        const Exercise exercise = MakeExercise(seed, ExerciseKind::Ranges, GameType::Coordination);
        const GameAnalysis analysis(exercise.payoffs);
        std::string listing;
        for (const std::string& line : ListingLines(analysis))
            listing += line + "\n";
        const std::string s = std::to_string(seed);
        const GradeRun right = Grade(
            {"--lang", "en", "--grade", "-", "--exercise", "--seed", s, "--kind", "ranges", "--type", "coordination"},
            listing);
        EXPECT_EQ(right.status, 0) << listing << right.out;
        // Leaves out --type, which may lead the same seed to another game. The expected status is
        // therefore computed: 0 if the payoffs happen to match, otherwise 1, since the listing can
        // still be read.
        const GradeRun other
            = Grade({"--lang", "en", "--grade", "-", "--exercise", "--seed", s, "--kind", "ranges"}, listing);
        EXPECT_EQ(
            other.status, MakeExercise(seed, ExerciseKind::Ranges, std::nullopt).payoffs == exercise.payoffs ? 0 : 1);

        // A single n needs one line of sets instead of a listing by ranges, so the answer is taken
        // from the analysis at the exercise's own n.
        const Exercise atN = MakeExercise(seed, ExerciseKind::AtN, GameType::Cyclic);
        const GradeRun mixed
            = Grade({"--lang", "en", "--grade", "-", "--exercise", "--seed", s, "--kind", "at-n", "--type", "cyclic"},
                LineAtN(GameAnalysis(atN.payoffs).At(atN.n)) + "\n");
        EXPECT_EQ(mixed.status, 0) << mixed.out;
    }
}

TEST(GradeRunTest, WritesJson)
{
    const GradeRun run = Grade(With({"--lang", "en", "--json", "--grade", "-"}, hawkDove),
        "E=  (s12;s22),  n<=0\nE=  (s11;s22),  (s12;s21),  0<n<4\nE= (s11;s21) n>4\nE=  (s11;s21),  n>=4\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(testsupport::StrictJson::IsValid(run.out)) << run.out;
    EXPECT_EQ(run.out,
        "{\"right\":false,\"score\":[2,5],\"lines\":["
        "{\"line\":1,\"text\":\"E=  (s12;s22),  n<=0\",\"verdict\":\"wrong\",\"reason\":\"n=0 does not belong to this "
        "range\"},"
        "{\"line\":2,\"text\":\"E=  (s11;s22),  (s12;s21),  0<n<4\",\"verdict\":\"wrong\",\"reason\":\"the set "
        "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4) is missing for 0<n<4\"},"
        "{\"line\":3,\"text\":\"E= (s11;s21) n>4\",\"verdict\":\"unread\",\"reason\":\"column 14: expected ',' "
        "between the sets\"},"
        "{\"line\":4,\"text\":\"E=  (s11;s21),  n>=4\",\"verdict\":\"wrong\",\"reason\":\"n=4 does not belong to this "
        "range\"}],\"missing\":5,\"uncovered\":[]}\n");
    // Reading errors go to the error output as plain text even with --json, which keeps the
    // standard output a single JSON document.
    EXPECT_EQ(run.err, "line 3, column 14: expected ',' between the sets\n");
}

TEST(GradeRunTest, RefusesLongAnswersWithoutReadingThemWhole)
{
    const std::string line = "(s11;s22)\n";
    std::string big;
    // Stops just past 1 MiB, at 1048580 bytes, far above the limit, so reading everything would
    // show clearly in the position.
    while (big.size() <= std::size_t{1024} * 1024)
        big += line;
    const std::vector<std::string> exercise
        = {"--lang", "en", "--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"};
    const GradeRun tooBig = Grade(exercise, big);
    EXPECT_EQ(tooBig.status, 2);
    EXPECT_EQ(tooBig.out, "");
    EXPECT_EQ(tooBig.err, "the answer is longer than 65536 bytes\n");
    // Allows one 4096-byte block beyond the limit, as an overrun can be noticed only after reading
    // past it.
    EXPECT_LE(tooBig.read, MaxAnswerBytes + 4096);

    const GradeRun tooLong = Grade(exercise, "(s11;s22)\n" + std::string(100000, ' ') + "\n");
    EXPECT_EQ(tooLong.status, 2);
    EXPECT_EQ(tooLong.err, "line 2 is longer than 4096 bytes\n");
    EXPECT_LE(tooLong.read, 2 * MaxAnswerLineBytes);

    // Just within both limits: read and graded.
    std::string within(MaxAnswerLineBytes - line.size() + 1, ' ');
    // With a line limit of 4096, 4087 spaces and the 10-byte line make 4097 bytes, or exactly 4096
    // without the newline.
    within += line;
    // Adds lines while another still fits: 4097 + 6143 * 10 = 65527 bytes, under 65536.
    while (within.size() + line.size() <= MaxAnswerBytes)
        within += line;
    const GradeRun graded = Grade(exercise, within);
    // Status 1 rather than 2 shows the answer was read and graded; (s11;s22) is only a part of
    // this exercise's one set, so none is found.
    EXPECT_EQ(graded.status, 1) << graded.err;
    EXPECT_EQ(graded.read, within.size());
    EXPECT_NE(graded.out.find("sets found: 0 of 1"), std::string::npos);

    const GradeRun russian
        = Grade({"--lang", "ru", "--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"}, big);
    EXPECT_EQ(russian.err, "ответ длиннее 65536 байт\n");
}

TEST(GradeRunTest, ReadsTheAnswerFromAFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nash2x2_grade_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path answer = folder / "answer.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Grade opens it.
    std::ofstream(answer) << hawkDoveListing;
    // Standard input is empty here, so a status of 0 can come only from the file's contents.
    const GradeRun run = Grade(With({"--lang", "en", "--grade", answer.string()}, hawkDove), {});
    EXPECT_EQ(run.status, 0) << run.err;

    const std::string missing = (folder / "none.txt").string();
    const GradeRun none = Grade(With({"--lang", "en", "--grade", missing}, hawkDove), {});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "cannot read '" + missing + "': No such file or directory\n");
    const GradeRun directory = Grade(With({"--lang", "en", "--grade", folder.string()}, hawkDove), {});
    EXPECT_EQ(directory.status, 2);
    // Only the start of the message is compared, because the reason given for failing to read a
    // directory can differ between platforms.
    EXPECT_TRUE(directory.err.starts_with("cannot read '" + folder.string() + "': ")) << directory.err;
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace nash2x2::cli
