// SPDX-License-Identifier: MIT
// An exercise under way in the explorer: its kind, whether its
// best-response curves show, and what the student has found so far: the
// sets of equilibria at n, each counted once and only when named whole, or
// the ranges right in the last graded answer for every n. The explorer owns
// it; the check area counts into it and shows its counts.
#pragma once

#include "analysis/exercise.h"

#include <cstddef>
#include <vector>

namespace nash2x2 {

class ExerciseSession {
public:
    // Starts an exercise, from none found, on a game with `sets` sets of
    // equilibria at its n and `ranges` ranges of n. `curvesShown`: the
    // curves show from the start, so showing them is no hint.
    void Start(ExerciseKind kind, std::size_t sets, std::size_t ranges, bool curvesShown);
    // Ends the exercise; whether one was under way.
    bool End();

    [[nodiscard]] bool Active() const { return active_; }
    // The last exercise's kind.
    [[nodiscard]] ExerciseKind Kind() const { return kind_; }
    // Whether the curves show: always outside an exercise.
    [[nodiscard]] bool CurvesShown() const { return !active_ || curvesShown_; }
    // Whether the curves were shown as a hint during this exercise.
    [[nodiscard]] bool CurvesHinted() const { return active_ && curvesHinted_; }
    // The curves shown as a hint; nothing if they show already.
    void ShowCurves();

    // The set at n with this index found; whether it had been found before.
    // Outside an exercise at n, or past its sets, nothing counts.
    bool FindSet(std::size_t index);
    [[nodiscard]] std::size_t SetsFound() const;
    [[nodiscard]] std::size_t Sets() const { return found_.size(); }

    // The ranges right in the last answer graded for every n.
    void SetRangesRight(std::size_t right);
    [[nodiscard]] std::size_t RangesRight() const { return rangesRight_; }
    [[nodiscard]] std::size_t Ranges() const { return ranges_; }

private:
    bool active_ = false;
    ExerciseKind kind_ = ExerciseKind::AtN;
    bool curvesShown_ = true;
    bool curvesHinted_ = false;
    std::vector<bool> found_; // by index into the sets at n
    std::size_t ranges_ = 0;
    std::size_t rangesRight_ = 0;
};

} // namespace nash2x2
