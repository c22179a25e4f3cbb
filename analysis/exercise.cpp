// SPDX-License-Identifier: MIT
#include "analysis/exercise.h"

#include <array>
#include <limits>
#include <random>

namespace nash2x2 {

namespace {

// A whole number from low to high, each equally likely. The standard
// library's distributions may map the generator's output differently on
// each platform; mt19937_64's output itself is fixed by the standard, and
// so is this mapping: values that would favour the low numbers are drawn
// again.
int Draw(std::mt19937_64& random, int low, int high)
{
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    constexpr std::uint64_t highest = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t excess = (highest % span + 1) % span; // 2^64 mod span
    std::uint64_t value = random();
    while (value > highest - excess)
        value = random();
    return low + static_cast<int>(value % span);
}

} // namespace

namespace {

// The type first, then games until one has it: every type comes as often
// as chosen, whatever share of random games it makes up.
GameType DrawType(std::mt19937_64& random)
{
    constexpr std::array shares
        = {GameType::Dominance, GameType::Coordination, GameType::AntiCoordination, GameType::Cyclic};
    const int share = Draw(random, 0, 39);
    return share < 4 ? GameType::Degenerate : shares[static_cast<std::size_t>((share - 4) / 9)];
}

Exercise ExerciseAtN(std::mt19937_64& random, GameType wanted)
{
    Exercise exercise;
    for (;;) {
        for (Affine& payoff : exercise.payoffs)
            payoff = {0, Draw(random, -9, 9)};
        // Half the exercises hold n, in any of the eight places; the others
        // are games of numbers alone.
        const int place = Draw(random, 0, 15);
        exercise.nAt.reset();
        if (place < 8) {
            exercise.nAt = static_cast<std::size_t>(place);
            exercise.payoffs[*exercise.nAt] = {1, 0};
        }
        exercise.n = Draw(random, -9, 9);
        const PayoffDifferences differences = DifferencesOf(exercise.payoffs);
        exercise.type = TypeOfSigns(differences.a.SignAt(exercise.n), differences.c.SignAt(exercise.n),
            differences.d.SignAt(exercise.n), differences.e.SignAt(exercise.n));
        if (exercise.type == wanted)
            return exercise;
    }
}

Exercise ExerciseForEveryN(std::mt19937_64& random, std::optional<GameType> wanted)
{
    Exercise exercise;
    for (;;) {
        int holdingN = 0;
        for (Affine& payoff : exercise.payoffs) {
            // Half the payoffs are numbers; the others n + b or b - n.
            const int form = Draw(random, 0, 3);
            const int slope = form < 2 ? 0 : (form == 2 ? 1 : -1);
            payoff = {slope, Draw(random, -9, 9)};
            holdingN += slope != 0 ? 1 : 0;
        }
        if (holdingN < 2)
            continue;
        const GameAnalysis analysis(exercise.payoffs);
        if (analysis.Ranges().size() < 3)
            continue;
        for (std::size_t r = 0; r < analysis.Ranges().size(); ++r) {
            const NInterval& range = analysis.Ranges()[r];
            const bool interval = !(range.low && range.high && *range.low == *range.high);
            const GameType type = TypeOfRange(analysis, r);
            if (interval && (!wanted || type == *wanted)) {
                exercise.nAt.reset();
                exercise.n = analysis.PointIn(r);
                exercise.type = type;
                return exercise;
            }
        }
    }
}

} // namespace

Exercise MakeExercise(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    const GameType wanted = DrawType(random);
    return ExerciseAtN(random, wanted);
}

Exercise MakeExercise(std::uint64_t seed, ExerciseKind kind, std::optional<GameType> type)
{
    std::mt19937_64 random(seed);
    const GameType drawn = DrawType(random);
    if (kind == ExerciseKind::AtN)
        return ExerciseAtN(random, type.value_or(drawn));
    // A range of any type will do where none is asked for and the draw
    // says degenerate: every game of three ranges has a degenerate value.
    if (!type && drawn != GameType::Degenerate)
        type = drawn;
    return ExerciseForEveryN(random, type);
}

std::optional<ExerciseKind> ExerciseKindNamed(std::string_view name)
{
    if (name == "ranges")
        return ExerciseKind::Ranges;
    if (name == "at-n")
        return ExerciseKind::AtN;
    return std::nullopt;
}

std::optional<GameType> ExerciseTypeNamed(std::string_view name)
{
    if (name == "dominance")
        return GameType::Dominance;
    if (name == "coordination")
        return GameType::Coordination;
    if (name == "anti-coordination")
        return GameType::AntiCoordination;
    if (name == "cyclic")
        return GameType::Cyclic;
    return std::nullopt;
}

} // namespace nash2x2
