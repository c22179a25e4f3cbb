// SPDX-License-Identifier: MIT
// A sheet's problems are the games that their printed commands open.
#include "analysis/exercise.h"
#include "cli/options.h"
#include "documents/problemsheet.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2 {
namespace {

TEST(ProblemSheetTest, EachProblemIsTheExerciseItsCommandOpens)
{
    // A sheet's kind and type, as --sheet takes them.
    struct Options {
        std::optional<std::string> kind;
        std::optional<std::string> type;
    };
    const Options sheetOptions[] = {{}, {"at-n", "cyclic"}, {"ranges", "coordination"}, {std::nullopt, "dominance"}};
    for (const Options& given : sheetOptions) {
        for (const std::uint64_t seed :
            {std::uint64_t{0}, std::uint64_t{7}, std::numeric_limits<std::uint64_t>::max()}) {
            const ProblemSheet sheet = MakeProblemSheet(seed, 6, QString(), given.kind, given.type);
            ASSERT_EQ(sheet.problems.size(), 6U);
            EXPECT_FALSE(sheet.title.isEmpty());
            for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
                const SheetProblem& problem = sheet.problems[i];
                EXPECT_EQ(problem.number, i + 1);
                // The command as a student types it, read as the program reads it.
                const QStringList words = ProblemCommand(problem).split(QLatin1Char(' '));
                ASSERT_EQ(words.front(), QStringLiteral("nash2x2"));
                std::vector<std::string> arguments;
                for (qsizetype w = 1; w < words.size(); ++w)
                    arguments.push_back(words[w].toStdString());
                const std::vector<std::string_view> views(arguments.begin(), arguments.end());
                const cli::Options options = cli::ParseArguments(views);
                ASSERT_EQ(options.run, cli::Run::Exercise) << options.error;
                ASSERT_TRUE(options.seed);
                // What the explorer opens for these options: for every n
                // unless --kind says otherwise.
                const ExerciseKind kind = options.exerciseKind == "at-n" ? ExerciseKind::AtN : ExerciseKind::Ranges;
                EXPECT_EQ(kind == ExerciseKind::AtN, given.kind == "at-n");
                EXPECT_EQ(options.exerciseType, given.type);
                const Exercise exercise
                    = MakeExercise(*options.seed, kind, given.type ? ExerciseTypeNamed(*given.type) : std::nullopt);
                EXPECT_EQ(exercise.payoffs, problem.game.Payoffs()) << ProblemCommand(problem).toStdString();
                // A task at one n asks about the exercise's n.
                EXPECT_EQ(problem.n, kind == ExerciseKind::AtN ? std::optional<Rational>(exercise.n) : std::nullopt);
            }
        }
    }
    // Problems differ from sheet to sheet and within a sheet.
    const ProblemSheet seven = MakeProblemSheet(7, 20, QString());
    const ProblemSheet eight = MakeProblemSheet(8, 20, QString());
    int same = 0;
    for (std::size_t i = 0; i + 1 < seven.problems.size(); ++i)
        same += seven.problems[i].game.Payoffs() == seven.problems[i + 1].game.Payoffs()
            || seven.problems[i].game.Payoffs() == eight.problems[i].game.Payoffs();
    EXPECT_EQ(same, 0);
}

} // namespace
} // namespace nash2x2
