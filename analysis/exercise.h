// SPDX-License-Identifier: MIT
// Exercises for students: a random game with small whole payoffs, one of
// them perhaps n, and a whole n, of a chosen type. A seed makes the same
// exercise on every platform, so a teacher hands out seeds and every
// student meets the same game.
#pragma once

#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/gametype.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nash2x2 {

struct Exercise {
    // Each a whole number from -9 to 9, or n at `nAt`.
    AffinePayoffs payoffs;
    std::optional<std::size_t> nAt; // into payoffs; none when no payoff is n
    Rational n; // a whole number from -9 to 9
    GameType type; // at n

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// One in ten exercises is degenerate; the rest are dominance, coordination,
// anti-coordination and cyclic games in equal shares.
Exercise MakeExercise(std::uint64_t seed);

// What a course's exercise asks: the equilibria for every n, with the
// ranges, or at the exercise's n.
enum class ExerciseKind { Ranges, AtN };

// A course's exercise. AtN is MakeExercise(seed), of `type` when given. A
// Ranges exercise has payoffs b, n + b or b - n (b a whole number from -9
// to 9, no `nAt`), n in at least two of them and at least three merged
// ranges, one of them (an interval) of `type` when given; its `n` lies
// inside that range and `type` is the type there.
Exercise MakeExercise(std::uint64_t seed, ExerciseKind kind, std::optional<GameType> type);

// As --kind and --type name them: "ranges" or "at-n"; "dominance",
// "coordination", "anti-coordination" or "cyclic". None for any other name.
std::optional<ExerciseKind> ExerciseKindNamed(std::string_view name);
std::optional<GameType> ExerciseTypeNamed(std::string_view name);

} // namespace nash2x2
