// SPDX-License-Identifier: MIT
#include "analysis/exercisesession.h"

#include <algorithm>

namespace nash2x2 {

// Tracks one exercise's progress: Start resets it, FindSet and SetRangesRight record only while it
// runs, and End stops it but leaves the kind and range count readable.
void ExerciseSession::Start(ExerciseKind kind, std::size_t sets, std::size_t ranges, bool curvesShown)
{
    active_ = true;
    kind_ = kind;
    curvesShown_ = curvesShown;
    curvesHinted_ = false;
    found_.assign(sets, false);
    ranges_ = ranges;
    rangesRight_ = 0;
}

bool ExerciseSession::End()
{
    const bool wasActive = active_;
    active_ = false;
    found_.clear();
    curvesShown_ = true;
    curvesHinted_ = false;
    rangesRight_ = 0;
    return wasActive;
}

void ExerciseSession::ShowCurves()
{
    // Outside an exercise CurvesShown() is true, so this return also keeps a hint from being
    // recorded then.
    if (CurvesShown())
        return;
    curvesShown_ = true;
    curvesHinted_ = true;
}

bool ExerciseSession::FindSet(std::size_t index)
{
    if (!active_ || kind_ != ExerciseKind::AtN || index >= found_.size())
        return false;
    // Read before the write, so a set named twice returns true yet counts once in SetsFound.
    const bool before = found_[index];
    found_[index] = true;
    return before;
}

std::size_t ExerciseSession::SetsFound() const
{
    return static_cast<std::size_t>(std::count(found_.begin(), found_.end(), true));
}

void ExerciseSession::SetRangesRight(std::size_t right)
{
    if (active_)
        rangesRight_ = right;
}

} // namespace nash2x2
